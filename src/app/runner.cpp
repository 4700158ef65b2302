#include "app/runner.h"
#include "app/desktop_host.h"
#include "app/level_file_watcher.h"
#include "app/start_scene.h"
#include "app/ui_dump.h"

#include <chrono>

#include "game/flow/levels_list.h"
#include "game/ui/cheats_ui.h"
#include "platform/audio/sound_manager.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/haptics/haptics.h"
#include "platform/host/host_bridge.h"
#include "platform/input/input.h"
#include "platform/input/input_timeline.h"
#include "platform/physics/collision_matrix.h"
#include "platform/render/gl/gl_backend.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/persistent_data.h"
#include "platform/storage/preference_store.h"
#include "platform/ui/ui_system.h"

namespace tank::app {
namespace {
// Headless frames are of fixed length so that a seeded run repeats exactly.
constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

/// The window and its GL backend, or the null backend when headless.
Result<std::unique_ptr<RenderBackend>> OpenDisplay(const Options& options, std::unique_ptr<Window>& window) {
    if (options.Headless) return std::unique_ptr<RenderBackend>(std::make_unique<NullBackend>());
    Window::Settings settings;
    if (options.WindowSize) settings.Size = *options.WindowSize;
    Result<std::unique_ptr<Window>> opened = Window::Open(settings);
    if (!opened) return Error{opened.Message()};
    window = std::move(*opened);
    Result<std::unique_ptr<GlBackend>> backend = GlBackend::Create(*window);
    if (!backend) return Error{backend.Message()};
    return std::unique_ptr<RenderBackend>(std::move(*backend));
}
}  // namespace

int Run(const Options& options) {
    Log::Level level = Log::Level::Info;
    Log::ParseLevel(options.LogLevel, level);
    Log::SetLevel(level);

    if (Status folder = PersistentData::SetFolder(options.DataDir); !folder) {
        Log::Error("{}", folder.Message());
        return 1;
    }
    if (Status preferences = Preferences::OpenIn(options.DataDir); !preferences) {
        Log::Error("{}", preferences.Message());
        return 1;
    }
    const std::filesystem::path layersFile = options.AssetsDir / "layers.json";
    if (std::filesystem::exists(layersFile)) {
        for (const Status& loaded : {Layers::Load(layersFile), CollisionMatrix::Load(layersFile)})
            if (!loaded) {
                Log::Error("{}", loaded.Message());
                return 1;
            }
    }
    Result<BuildList> buildList = BuildList::Load(options.AssetsDir / "build_list.json");
    if (!buildList) {
        Log::Error("{}", buildList.Message());
        return 1;
    }
    if (Status levels = game::LevelsList::CheckGameLevels(options.AssetsDir, *buildList); !levels) {
        Log::Error("{}", levels.Message());
        return 1;
    }
    std::optional<LevelFileWatcher> levelFile;
    if (!options.LevelFile.empty()) {
        Result<LevelFileWatcher> started = LevelFileWatcher::Start(options.LevelFile, options.AssetsDir);
        if (!started) {
            Log::Error("{}", started.Message());
            return 1;
        }
        levelFile = std::move(*started);
    }
    std::optional<InputTimeline> timeline;
    if (!options.InputFile.empty()) {
        Result<InputTimeline> loaded = InputTimeline::Load(options.InputFile);
        if (!loaded) {
            Log::Error("{}", loaded.Message());
            return 1;
        }
        timeline = std::move(*loaded);
    }

    // The window and the timeline outlive the engine, whose services (renderer, input) use them.
    std::unique_ptr<Window> window;
    Engine engine({options.AssetsDir, options.Seed});
    engine.Scenes().SetBuildList(*buildList);
    // Without a sound device the game runs on silently.
    if (Status audio = SoundManager::Initialise(options.Headless); !audio) Log::Warning("{}", audio.Message());
    Haptics::Initialise(options.Headless);
    HostBridge::SetHost(std::make_unique<DesktopHost>());
    HostBridge::AttachToEngine();
    Result<std::unique_ptr<RenderBackend>> backend = OpenDisplay(options, window);
    if (!backend) {
        Log::Error("{}", backend.Message());
        return 1;
    }
    Input& input = Input::Start(engine);
    if (timeline) input.AddSource(*timeline);
    if (window) input.AddSource(*window);
    Renderer& renderer = Renderer::Start(engine, std::move(*backend));
    // After Input, so widgets react to this frame's input; it draws into the renderer's overlay.
    ui::UiSystem::Start(engine, &renderer);
    if (timeline) timeline->SetTargetResolver(&ui::UiSystem::PointerPositionOf);
    game::CheatsUi::AllowInThisRun(options.Cheats);
    StartScene start(options);
    if (!start.Load(engine)) return 1;

    // With a window, frames follow the display and last as long as they really took.
    const Clock& clock = engine.GetClock();
    using Steady = std::chrono::steady_clock;
    Steady::time_point frameStart = Steady::now();
    float frameSeconds = kHeadlessFrameSeconds;
    while (!engine.QuitRequested()) {
        if (options.Frames && clock.FrameCount() >= *options.Frames) break;
        if (options.Seconds && clock.UnscaledTime() + 1e-9 >= *options.Seconds) break;
        engine.RunFrame(frameSeconds);
        start.AfterFrame(engine);
        if (levelFile) levelFile->AfterFrame(engine);
        if (window) {
            const Steady::time_point now = Steady::now();
            frameSeconds = std::chrono::duration<float>(now - frameStart).count();
            frameStart = now;
        }
    }
    Log::Info("Stopped after {} frames ({:.2f} s)", clock.FrameCount(), clock.UnscaledTime());
    if (!options.DumpUi.empty()) {
        if (Status written = UiDump::Write(options.DumpUi); !written) {
            Log::Error("{}", written.Message());
            return 1;
        }
        Log::Info("UI dump saved to {}", options.DumpUi.string());
    }
    engine.NotifyApplicationQuit();
    if (!options.Screenshot.empty()) {
        if (Status saved = renderer.SaveScreenshot(options.Screenshot); !saved) {
            Log::Error("{}", saved.Message());
            return 1;
        }
        Log::Info("Screenshot saved to {}", options.Screenshot.string());
    }
    return 0;
}

int Main(int argc, char** argv) {
    Options options;
    if (std::optional<int> exit = ParseOptions(argc, argv, options)) return *exit;
    return Run(options);
}

}  // namespace tank::app
