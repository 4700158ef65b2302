/*
 * Runs a whole game session without needing a window, for benchmarks to step frame by frame. The
 * constructor turns the setup into start options and a private data folder, then Start brings up
 * storage, level tables, engine, input, renderer, UI and start scene in that order, stopping at
 * the first failure it checks. RunFrame then advances the session, and the destructor takes it
 * down and deletes its files.
 */
#include "headless_game.h"
#include "fight_timeline.h"

#include <unistd.h>
#include <atomic>

#include "app/desktop_host.h"
#include "game/data/player_data.h"
#include "platform/audio/sound_manager.h"
#include "platform/core/log.h"
#include "platform/haptics/haptics.h"
#include "platform/host/host_bridge.h"
#include "platform/input/input.h"
#include "platform/physics/collision_matrix.h"
#include "platform/scene/build_list.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/persistent_data.h"
#include "platform/storage/preference_store.h"
#include "platform/ui/ui_system.h"

namespace tank::bench {
namespace {

/// In memory where the system has a memory file system: the game makes its saves durable, and a disk busy with
/// other work would make a frame wait for it, which is no cost of this code.
std::filesystem::path FreshDataFolder() {
    // The process id keeps parallel runs apart and this counter keeps sessions within one process
    // apart; remove_all clears what an earlier process with the same id may have left.
    static std::atomic<int> sessions{0};
    std::error_code missing;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", missing) ? "/dev/shm" : std::filesystem::temp_directory_path();
    const std::filesystem::path folder =
        base / ("tank-bench-" + std::to_string(getpid()) + "-" + std::to_string(sessions++));
    std::filesystem::remove_all(folder);
    return folder;
}

}  // namespace

std::filesystem::path ShippedAssets() { return TANK_BENCH_ASSETS_DIR; }

HeadlessGame::HeadlessGame(Setup setup) : _data(FreshDataFolder()) {
    _options.Headless = true;
    _options.Seed = setup.Seed;
    _options.DataDir = _data;
    _options.AssetsDir = setup.Assets;
    _options.Level = setup.Level;
    if (!setup.Timeline.is_null()) {
        // The file sits beside the data folder, not in it, because that folder has not been
        // created yet; the destructor therefore removes it separately.
        _options.InputFile = _data.string() + "-input.json";
        WriteTimeline(setup.Timeline, _options.InputFile);
    }
    _options.LogLevel = "error";
    _started = Start(std::move(setup.Backend), std::move(setup.BeforeRender));
}

Status HeadlessGame::Start(std::unique_ptr<RenderBackend> backend, std::function<void()> beforeRender) {
    Log::SetLevel(Log::Level::Error);
    if (Status folder = PersistentData::SetFolder(_data); !folder) return folder;
    if (Status preferences = Preferences::OpenIn(_data); !preferences) return preferences;
    const std::filesystem::path layers = _options.AssetsDir / "layers.json";
    // Both loads run before the loop looks at either result; the first failure in list order is
    // returned.
    for (const Status& loaded : {Layers::Load(layers), CollisionMatrix::Load(layers)})
        if (!loaded) return loaded;
    Result<BuildList> buildList = BuildList::Load(_options.AssetsDir / "build_list.json");
    if (!buildList) return Error{buildList.Message()};
    if (!_options.InputFile.empty()) {
        Result<InputTimeline> loaded = InputTimeline::Load(_options.InputFile);
        if (!loaded) return Error{loaded.Message()};
        _timeline = std::move(*loaded);
    }
    _engine = std::make_unique<Engine>(Engine::Settings{_options.AssetsDir, _options.Seed});
    _engine->Scenes().SetBuildList(*buildList);
    (void)SoundManager::Initialise(true);
    Haptics::Initialise(true);
    HostBridge::SetHost(std::make_unique<app::DesktopHost>());
    HostBridge::AttachToEngine();
    Input& input = Input::Start(*_engine);
    if (_timeline) input.AddSource(*_timeline);
    // Hooked in before the renderer starts, since the draw-list benchmark takes its starting time
    // here and its end time when the backend receives the frame.
    if (beforeRender) _engine->AddPhaseHook(LoopPhase::Render, std::move(beforeRender));
    _renderer = &Renderer::Start(*_engine, backend ? std::move(backend) : std::make_unique<NullBackend>());
    ui::UiSystem::Start(*_engine, _renderer);
    // Timeline taps name a UI object, such as Canvas/DefeatView/Restart, and this resolver turns
    // the name into a pointer position.
    if (_timeline) _timeline->SetTargetResolver(&ui::UiSystem::PointerPositionOf);
    _start = std::make_unique<app::StartScene>(_options);
    if (!_start->Load(*_engine)) return Error{"the start scene did not load"};
    return Status::Success();
}

HeadlessGame::~HeadlessGame() {
    // After an early failure there is no engine to notify. Otherwise the engine goes before the
    // preferences close and the folder is deleted, so anything saved on the way out still finds
    // its store.
    if (_engine) _engine->NotifyApplicationQuit();
    _engine.reset();
    game::PlayerData::Unload();
    Preferences::Close();
    std::filesystem::remove_all(_data);
    if (!_options.InputFile.empty()) std::filesystem::remove(_options.InputFile);
}

// Needs a successful start, as both pointers are dereferenced unchecked. The fixed step keeps game
// time independent of how long a frame takes to compute.
void HeadlessGame::RunFrame() {
    _engine->RunFrame(kFrameSeconds);
    _start->AfterFrame(*_engine);
}

int64_t HeadlessGame::FrameCount() const { return _engine->GetClock().FrameCount(); }

}  // namespace tank::bench
