// Level3 in play with a window (SDL's offscreen driver when there is no display: software GL, no X server), the
// tank fighting as in the headless benchmark. Counted per frame: the draw calls the renderer made and the CPU time
// from the start of the render point to the backend's draw, that is, building the frame's draw list (gathering the
// scene, effects and overlay). GL's own time is left out: it depends on the driver, not on this code.
#include <benchmark/benchmark.h>

#include "fight_timeline.h"
#include "headless_game.h"

#include <chrono>
#include <cstdlib>
#include <memory>

#include "platform/render/gl/gl_backend.h"
#include "platform/render/render_frame.h"
#include "platform/render/window.h"

namespace {

using namespace tank;
using Clock = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 240;
constexpr int kMeasuredFrames = 300;

/// Passes frames on to the GL backend, noting when the renderer handed the frame over.
class TimedBackend final : public RenderBackend {
public:
    TimedBackend(std::unique_ptr<RenderBackend> inner, Clock::time_point& handedOver)
        : _inner(std::move(inner)), _handedOver(handedOver) {}
    glm::ivec2 OutputSize() const override { return _inner->OutputSize(); }
    void Draw(const RenderFrame& frame) override {
        _handedOver = Clock::now();
        _inner->Draw(frame);
    }
    Result<Image> CaptureFrame() override { return _inner->CaptureFrame(); }
    int DrawCalls() const override { return _inner->DrawCalls(); }

private:
    std::unique_ptr<RenderBackend> _inner;
    Clock::time_point& _handedOver;
};

/// Plays Level3 drawing through `backend` and counts what the renderer did per frame.
void MeasureDrawList(benchmark::State& state, std::unique_ptr<RenderBackend> backend) {
    Clock::time_point renderStart;
    Clock::time_point handedOver;
    {
        bench::HeadlessGame game({bench::ShippedAssets(), 7, 3,
                                  bench::FightTimeline(kWarmUpFrames + kMeasuredFrames, true),
                                  std::make_unique<TimedBackend>(std::move(backend), handedOver),
                                  [&renderStart] { renderStart = Clock::now(); }});
        if (!game.Started()) {
            state.SkipWithError(game.Started().Message().c_str());
            return;
        }
        for (int frame = 0; frame < kWarmUpFrames; ++frame) game.RunFrame();
        double buildSeconds = 0.0;
        double drawCalls = 0.0;
        double items = 0.0;
        for (auto _ : state) {
            game.RunFrame();
            buildSeconds += std::chrono::duration<double>(handedOver - renderStart).count();
            drawCalls += game.GetRenderer().DrawCalls();
            items += static_cast<double>(game.GetRenderer().LastFrame().Items.size());
        }
        const double frames = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
        state.counters["draw calls"] = drawCalls / frames;
        state.counters["mesh items"] = items / frames;
        state.counters["draw list us"] = 1e6 * buildSeconds / frames;
    }
}

void BM_Level3DrawList(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Result<std::unique_ptr<Window>> window = Window::Open({});
    if (!window) {
        state.SkipWithError(window.Message().c_str());
        return;
    }
    Result<std::unique_ptr<GlBackend>> gl = GlBackend::Create(**window);
    if (!gl) {
        state.SkipWithError(gl.Message().c_str());
        return;
    }
    MeasureDrawList(state, std::move(*gl));
}
BENCHMARK(BM_Level3DrawList)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

/// The same frames built for a backend that draws nothing: the draw list's cost without GL beside it.
void BM_Level3DrawListWithoutGl(benchmark::State& state) {
    MeasureDrawList(state, std::make_unique<RecordingBackend>());
}
BENCHMARK(BM_Level3DrawListWithoutGl)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
