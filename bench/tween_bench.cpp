// One frame of 10,000 running tweens: the tween phase alone for each kind of tween and two eases, and a
// whole engine frame around it. The "allocs" counter is heap allocations per advanced frame.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/tweens.h"

namespace {

using namespace tank;

constexpr int kTweenCount = 10000;
constexpr float kFrameSeconds = 1.0f / 60.0f;

enum class TweenKind { LocalMove, WorldMove, LocalRotate, Float };

const char* KindName(TweenKind kind) {
    switch (kind) {
        case TweenKind::LocalMove: return "LocalMove";
        case TweenKind::WorldMove: return "Move (under a parent)";
        case TweenKind::LocalRotate: return "LocalRotate";
        case TweenKind::Float: return "Float with callback";
    }
    return "";
}

// Endless yoyo loops keep every tween running however many frames the benchmark asks for.
void StartTweens(TweenKind kind, EaseType ease, float& sink) {
    Transform& parent = GameObject::Create("Parent").GetTransform();
    for (int i = 0; i < kTweenCount; ++i) {
        const float offset = static_cast<float>(i % 100);
        Tween tween;
        if (kind == TweenKind::Float) {
            tween = Tweens::Float(0.0f, offset, 2.0f, [&sink](float value) { sink += value; });
        } else {
            Transform& transform = GameObject::Create("Mover").GetTransform();
            if (kind == TweenKind::WorldMove) transform.SetParent(&parent);
            if (kind == TweenKind::LocalMove) tween = Tweens::LocalMove(transform, {offset, 1.0f, 2.0f}, 2.0f);
            if (kind == TweenKind::WorldMove) tween = Tweens::Move(transform, {offset, 1.0f, 2.0f}, 2.0f);
            if (kind == TweenKind::LocalRotate) tween = Tweens::LocalRotate(transform, {0.0f, offset, 0.0f}, 2.0f);
        }
        tween.SetLoops(-1, LoopType::Yoyo).SetEase(ease);
    }
}

void BM_TweenPhase(benchmark::State& state) {
    Log::SetLevel(Log::Level::Error);
    Engine engine({{}, 1});
    const auto kind = static_cast<TweenKind>(state.range(0));
    // The default ease, or a sine ease whose cosine costs about a third of a position tween's step.
    const EaseType ease = state.range(1) == 0 ? kDefaultEase : EaseType::InOutSine;
    float sink = 0.0f;
    StartTweens(kind, ease, sink);
    TweenManager& manager = TweenManager::Current();
    manager.Step(kFrameSeconds, kFrameSeconds);  // every tween reads its start value
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = bench::AllocationsSoFar();
        manager.Step(kFrameSeconds, kFrameSeconds);
        allocations += bench::AllocationsSoFar() - before;
        benchmark::DoNotOptimize(sink);
    }
    state.counters["tweens"] = static_cast<double>(manager.ActiveCount());
    state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.SetLabel(std::string(KindName(kind)) + ", " + std::string(EaseName(ease)));
}
BENCHMARK(BM_TweenPhase)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMicrosecond);

void BM_EngineFrameWithTenThousandTweens(benchmark::State& state) {
    Log::SetLevel(Log::Level::Error);
    Engine engine({{}, 1});
    float sink = 0.0f;
    StartTweens(TweenKind::LocalMove, kDefaultEase, sink);
    engine.RunFrame(kFrameSeconds);
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = bench::AllocationsSoFar();
        engine.RunFrame(kFrameSeconds);
        allocations += bench::AllocationsSoFar() - before;
    }
    state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EngineFrameWithTenThousandTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
