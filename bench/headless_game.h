#pragma once
// The game as `tankgame --headless` runs it, inside the benchmark binary: the same services in the same order
// (sound and haptics without devices, the desktop host, input with an optional timeline, the renderer on the
// null backend, the UI), the same start scene, and frames of a fixed 1/60 s. A window backend can stand in for
// the null one. Each session gets a fresh data folder (in memory when the system has a memory file system).
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/runner.h"
#include "app/start_scene.h"
#include "platform/core/result.h"
#include "platform/engine/engine.h"
#include "platform/input/input_timeline.h"
#include "platform/render/render_backend.h"
#include "platform/render/renderer.h"

namespace tank::bench {

class HeadlessGame {
public:
    struct Setup {
        std::filesystem::path Assets;
        uint64_t Seed = 7;
        /// One-based level to go straight into, as `--level N`; none: the first scene of the build list.
        std::optional<int> Level;
        /// Input timeline (see fight_timeline.h); null for none.
        nlohmann::json Timeline;
        /// Draws frames instead of the null backend (made on the caller's window, which must outlive the game).
        std::unique_ptr<RenderBackend> Backend;
        /// Runs at the render point of every frame just before the renderer (to time what it does).
        std::function<void()> BeforeRender;
    };

    /// Starts the game; Started() says whether it did.
    explicit HeadlessGame(Setup setup);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    const Status& Started() const { return _started; }
    Engine& GetEngine() { return *_engine; }
    Renderer& GetRenderer() { return *_renderer; }
    /// One frame of 1/60 s, with the start scene's level tap after the first.
    void RunFrame();
    int64_t FrameCount() const;

    static constexpr float kFrameSeconds = 1.0f / 60.0f;

private:
    Status Start(std::unique_ptr<RenderBackend> backend, std::function<void()> beforeRender);

    app::Options _options;
    std::filesystem::path _data;
    std::optional<InputTimeline> _timeline;
    std::unique_ptr<Engine> _engine;
    Renderer* _renderer = nullptr;
    std::unique_ptr<app::StartScene> _start;
    Status _started = Status::Success();
};

/// The checkout's assets folder.
std::filesystem::path ShippedAssets();

}  // namespace tank::bench
