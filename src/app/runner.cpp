/*
 * Takes a run of the game from its command line to an exit code. Main answers the short jobs, an
 * icon or a level check, and hands the rest to Run. Run settles the options, with a replay file
 * overriding part of them, prepares the data folder, the engine and the input, plays frames until
 * a limit or a request to quit, and last writes the files asked for. Recording and replaying share
 * this path, with the same fixed frames and the same checksum point, because a replay can match
 * only if both take the same steps.
 */
#include "app/runner.h"
#include "app/asset_folder.h"
#include "app/check_levels/level_checker.h"
#include "app/controls_help_key.h"
#include "app/desktop_host.h"
#include "app/game_version.h"
#include "app/icon_render.h"
#include "app/language_choice.h"
#include "app/layer_files.h"
#include "app/level_file_watcher.h"
#include "app/remembered_window.h"
#include "app/replay/asset_hash.h"
#include "app/replay/muted_source.h"
#include "app/replay/replay_calendar.h"
#include "app/replay/replay_recorder.h"
#include "app/replay/replay_start.h"
#include "app/replay/replay_verifier.h"
#include "app/screenshot_key.h"
#include "app/start_scene.h"
#include "app/ui_dump.h"

#include <unistd.h>

#include <chrono>

#include "game/area/area_ad_mgr.h"
#include "game/autoplay/auto_player.h"
#include "game/flow/levels_list.h"
#include "game/ui/cheats_ui.h"
#include "game/util/game_clock.h"
#include "platform/audio/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"
#include "platform/feedback/feedback_effects.h"
#include "platform/haptics/haptics.h"
#include "platform/host/host_bridge.h"
#include "platform/input/input.h"
#include "platform/input/input_timeline.h"
#include "platform/render/gl/gl_backend.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "platform/storage/persistent_data.h"
#include "platform/storage/preference_store.h"
#include "platform/ui/ui_system.h"

namespace tank::app {
namespace {
// Headless frames are of fixed length so that a seeded run repeats exactly.
constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

/// The window and its GL backend, or the null backend when headless.
Result<std::unique_ptr<RenderBackend>> OpenDisplay(const Options& options, const DesktopSettings* desktop,
                                                   std::unique_ptr<Window>& window) {
    // `window` stays null here, and Run goes by that later: it adds no window source and uses the
    // fixed headless screen size.
    if (options.Headless) return std::unique_ptr<RenderBackend>(std::make_unique<NullBackend>());
    Window::Settings settings;
    settings.Title = DesktopHost::kGameName;
    if (options.WindowSize) settings.Size = *options.WindowSize;
    // The remembered place is applied last, on top of the default settings and a given size.
    if (desktop)
        if (std::optional<DesktopSettings::WindowPlace> remembered = desktop->Window())
            ApplyRememberedWindow(*remembered, settings);
    Result<std::unique_ptr<Window>> opened = Window::Open(settings);
    if (!opened) return Error{opened.Message()};
    window = std::move(*opened);
    Result<std::unique_ptr<GlBackend>> backend = GlBackend::Create(*window);
    if (!backend) return Error{backend.Message()};
    return std::unique_ptr<RenderBackend>(std::move(*backend));
}

/// The run a replay file describes, in a fresh data folder of its own.
Options ReplayedOptions(const Options& given, const ReplayFile& file) {
    // Options that are not overridden below, such as the assets folder and the output files, stay
    // as given for this replay.
    Options options = given;
    options.Seed = file.Seed;
    options.Scene = file.Scene;
    options.Level = file.Level;
    options.Cheats = file.Cheats;
    // The recorded length becomes the limit. A time limit is dropped, since stopping at another
    // frame count makes ReplayVerifier::Finish report a failure.
    options.Frames = file.Frames;
    options.Seconds.reset();
    // The recorded size gives the screen a chance to match the recorded pixels, which Run checks
    // once the window is open. If the file has no size, a given one is cleared too.
    if (!options.Headless) options.WindowSize = file.WindowSize;
    // The process id keeps replays that run at the same time out of each other's folders.
    options.DataDir = std::filesystem::temp_directory_path() / ("tankgame-replay-" + std::to_string(getpid()));
    return options;
}

// options.Seed must be set, and Run fills in the default before calling this. The starting save
// and preferences are added by ReplayStart::Capture, the screen by SetScreen.
ReplayFile RecordingHeader(const Options& options, const std::string& assetHash) {
    ReplayFile header;
    header.Version = kGameVersion;
    header.Assets = assetHash;
    header.Seed = *options.Seed;
    header.Scene = options.Scene;
    header.Level = options.Level;
    header.Cheats = options.Cheats;
    header.WindowSize = options.WindowSize;
    header.Autoplay = options.Autoplay;
    // The calendar a recording plays on: --start-time, else the moment it began, in this system's zone.
    using std::chrono::milliseconds;
    // The option counts seconds and the file milliseconds: a start time of 1780315200 is stored as
    // 1780315200000.
    const milliseconds start =
        options.StartTime ? milliseconds(*options.StartTime * 1000)
                          : std::chrono::duration_cast<milliseconds>(game::GameClock::Now().time_since_epoch());
    header.StartTime = start.count();
    // The offset is asked for at the start moment and not for the present, because a zone's offset
    // can change during the year.
    header.Zone = static_cast<int>(game::GameClock::ZoneOffset(game::GameClock::TimePoint(start)).count());
    return header;
}

/// Removes the replay's private data folder when the run is over.
struct ScratchFolder {
    // Stays empty unless the run is a replay, which keeps the destructor away from a normal run's
    // data folder.
    std::filesystem::path Folder;
    ~ScratchFolder() {
        // With an error code, a folder that cannot be removed does not throw a filesystem error
        // out of the destructor.
        std::error_code ignored;
        if (!Folder.empty()) std::filesystem::remove_all(Folder, ignored);
    }
};
}  // namespace

// Returns 0 when the run went through, 1 when something failed to load, open or be written, 2 when
// a replay does not fit this version, these assets or this screen, and 3 when a replay did not
// match its recording.
int Run(const Options& given) {
    Log::Level level = Log::Level::Info;
    Log::ParseLevel(given.LogLevel, level);
    Log::SetLevel(level);
    // A player's own run remembers the window and the language; tests and replays never read the player's settings.
    std::optional<DesktopSettings> desktop;
    if (RemembersWindow(given)) desktop = DesktopSettings::Load(DesktopSettings::DefaultFile("tankgame"));
    const std::string storedLanguage = desktop ? desktop->Language().value_or("") : std::string();
    Result<Language> language = ChooseLanguage(given.Lang, storedLanguage, LocaleEnvironment::FromProcess());
    if (!language) {
        Log::Error("{}", language.Message());
        return 1;
    }
    ApplyLanguage(*language);
    // Only a language given on the command line is stored. One chosen in another way is not
    // written, so it can still change from run to run.
    if (desktop && !given.Lang.empty()) {
        desktop->SetLanguage(std::string(LanguageCode(*language)));
        if (Status saved = desktop->Save(); !saved) Log::Warning("{}", saved.Message());
    }

    std::optional<ReplayFile> replay;
    // Declared before the engine and so destroyed after it: the replay's folder is removed only
    // when the engine is gone, on the early returns as well.
    ScratchFolder scratch;
    Options options = given;
    if (!given.Replay.empty()) {
        Result<ReplayFile> loaded = ReplayFile::Load(given.Replay);
        if (!loaded) {
            Log::Error("{}", loaded.Message());
            return 1;
        }
        replay = std::move(*loaded);
        options = ReplayedOptions(given, *replay);
        scratch.Folder = options.DataDir;
        // Process ids are reused, so an interrupted replay may have left a folder of this name.
        // Its save.bin would survive in a replay that began without a save, because Restore writes
        // none in that case.
        std::error_code ignored;
        std::filesystem::remove_all(scratch.Folder, ignored);
    }
    // A recording needs its seed written down: without one the run uses the generator's default.
    if (!options.Record.empty() && !options.Seed) options.Seed = Random::kDefaultSeed;
    // Only recordings and replays need the hash; other runs skip the work and leave it empty.
    const std::string assetHash = replay || !options.Record.empty() ? AssetHash(options.AssetsDir) : std::string();
    if (replay) {
        if (std::optional<std::string> mismatch = ReplayVerifier::Mismatch(*replay, assetHash)) {
            Log::Error("{}: {}", given.Replay.string(), *mismatch);
            return 2;
        }
    }

    Log::Info("Assets from {}", options.AssetsDir.string());
    // The folder and the preference store come before Restore and Capture below, which work on
    // exactly these two.
    if (Status folder = PersistentData::SetFolder(options.DataDir); !folder) {
        Log::Error("{}", folder.Message());
        return 1;
    }
    if (Status preferences = Preferences::OpenIn(options.DataDir); !preferences) {
        Log::Error("{}", preferences.Message());
        return 1;
    }
    if (replay) {
        if (Status restored = ReplayStart::Restore(*replay, options.DataDir); !restored) {
            Log::Error("{}", restored.Message());
            return 1;
        }
    }
    // The header is filled before the engine exists, so it holds the save and preferences the run
    // starts from and not what play has changed since.
    std::optional<ReplayRecorder> recorder;
    if (!options.Record.empty()) {
        ReplayFile header = RecordingHeader(options, assetHash);
        ReplayStart::Capture(options.DataDir, header);
        recorder.emplace(std::move(header));
    }
    Result<BuildList> buildList = LoadLayersAndBuildList(options.AssetsDir);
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
    // The recorded input takes the place of an input file. It goes back through the timeline's own
    // parser as text, with the replay's path as the origin for errors.
    if (replay) {
        Result<InputTimeline> recorded = InputTimeline::Parse(replay->Input.dump(), given.Replay.string());
        if (!recorded) {
            Log::Error("{}", recorded.Message());
            return 1;
        }
        timeline = std::move(*recorded);
    } else if (!options.InputFile.empty()) {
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
    Result<std::unique_ptr<RenderBackend>> backend = OpenDisplay(options, desktop ? &*desktop : nullptr, window);
    if (!backend) {
        Log::Error("{}", backend.Message());
        return 1;
    }
    // Taps are placed in pixels of the drawable area, which can differ from the window's size on
    // high-density displays, so this is the size that is recorded and compared.
    const glm::ivec2 screen = window ? window->DrawableSize() : Screen::kHeadlessSize;
    if (recorder) recorder->SetScreen(screen);
    // This test has to wait for the window, whose drawable size is not known earlier; the version
    // and assets were compared before anything was opened.
    if (replay) {
        if (std::optional<std::string> mismatch = ReplayVerifier::ScreenMismatch(*replay, screen)) {
            Log::Error("{}: {}", given.Replay.string(), *mismatch);
            return 2;
        }
    }
    Input& input = Input::Start(engine);
    std::optional<MutedSource> mutedWindow;
    std::optional<game::autoplay::AutoPlayer> player;
    if (options.Autoplay) player.emplace(&UiDump::Describe, options.Level);
    // The recorder is the only source Input gets here and polls the others itself. Adding them to
    // Input as well would deliver their events twice. Player, timeline and window come in the same
    // order in both branches, so recording does not reorder input.
    if (recorder) {
        if (player) recorder->Watch(*player);
        if (timeline) recorder->Watch(*timeline);
        if (window) recorder->Watch(*window);
        input.AddSource(*recorder);
    } else {
        if (player) input.AddSource(*player);
        if (timeline) input.AddSource(*timeline);
        // A recording made with a window already contains that window's events, so in a replay the
        // live window is not added directly.
        if (window && replay) input.AddSource(mutedWindow.emplace(*window));
        else if (window) input.AddSource(*window);
    }
    Renderer& renderer = Renderer::Start(engine, std::move(*backend));
    // Sparks, smoke and shakes only decorate: where no frame is seen they are not played at all.
    if (renderer.Backend().ShowsFrames()) InstallFeedbackEffects();
    // After Input, so widgets react to this frame's input; it draws into the renderer's overlay.
    ui::UiSystem::Start(engine, &renderer);
    // Set before the first frame, so the resolver is in place when the timeline is first polled.
    if (timeline) timeline->SetTargetResolver(&ui::UiSystem::PointerPositionOf);
    game::CheatsUi::AllowInThisRun(options.Cheats);
    game::AreaAdMgr::SetAddressService({options.AreaOrigin, options.AreaCaFile});
    // Recorded and replayed runs keep their own calendar, moving with their frames; replays recorded before
    // runs kept one play on the system's clock.
    std::optional<ReplayCalendar> calendar;
    // RecordingHeader always fills StartTime, which the second branch relies on when it
    // dereferences it. The last branch serves runs without a calendar of their own, and there the
    // option's seconds are used directly.
    if (replay && replay->StartTime) calendar.emplace(*replay->StartTime, replay->Zone);
    else if (recorder) calendar.emplace(*recorder->Header().StartTime, recorder->Header().Zone);
    else if (options.StartTime)
        game::GameClock::StartAt(game::GameClock::TimePoint(std::chrono::seconds(*options.StartTime)));
    StartScene start(options);
    if (!start.Load(engine)) return 1;
    // Desktop keys that work on every screen: F12 saves a screenshot, F1 or "?" shows the controls.
    GameObject& desktopKeys = GameObject::Create("DesktopKeys");
    DontDestroyOnLoad(desktopKeys);
    desktopKeys.AddComponent<ScreenshotKey>();
    desktopKeys.AddComponent<ControlsHelpKey>();
    std::optional<ReplayVerifier> verifier;
    if (replay) verifier.emplace(*replay);
    // Recorded and replayed runs step fixed frames even with a window, so both see the same frames.
    const bool fixedFrames = options.Headless || recorder || replay;

    // With a window, frames follow the display and last as long as they really took.
    const Clock& clock = engine.GetClock();
    using Steady = std::chrono::steady_clock;
    // A steady clock does not jump when the system's time is changed, so a frame's length cannot
    // come out negative.
    Steady::time_point frameStart = Steady::now();
    // The first frame has no earlier one to measure and takes the fixed length. With fixedFrames
    // the value then stays as it is for the whole run.
    float frameSeconds = kHeadlessFrameSeconds;
    while (!engine.QuitRequested()) {
        // Limits are tested before a frame is run, so a limit of 0 plays no frame at all.
        if (options.Frames && clock.FrameCount() >= *options.Frames) break;
        // The small margin keeps rounding in the summed frame times from costing one more frame.
        if (options.Seconds && clock.UnscaledTime() + 1e-9 >= *options.Seconds) break;
        // The calendar moves with played time, not with the system's clock, and moves before the
        // frame so that game code reads the new time within it.
        if (calendar) calendar->BeforeFrame(clock.UnscaledTime());
        engine.RunFrame(frameSeconds);
        start.AfterFrame(engine);
        if (levelFile) levelFile->AfterFrame(engine);
        // Recorder and verifier take the checksum at the same point, after the start scene and the
        // level file have done their work for the frame. Moving that work behind one of them but
        // not the other would make matching runs appear to differ.
        if (recorder) recorder->AfterFrame(clock.FrameCount());
        // There is nothing to gain from playing on after the first difference; the outputs below
        // are still written and Finish reports the frame.
        if (verifier && !verifier->AfterFrame(clock.FrameCount())) break;
        // Wins are counted by the built-in player, so without it this condition does not end the
        // run.
        if (options.UntilWon && player && player->Record().Wins > 0) break;
        if (!fixedFrames) {
            const Steady::time_point now = Steady::now();
            // The time measured for this frame becomes the length of the next: if this one took 20
            // ms, the next advances the game by 0.02 s.
            frameSeconds = std::chrono::duration<float>(now - frameStart).count();
            frameStart = now;
        }
    }
    Log::Info("Stopped after {} frames ({:.2f} s)", clock.FrameCount(), clock.UnscaledTime());
    // Runs that do not remember their window have no `desktop`, so a test or a replay leaves the
    // stored place alone.
    if (desktop && window) {
        desktop->SetWindow(PlaceOf(*window));
        if (Status saved = desktop->Save(); !saved) Log::Warning("The window's place is not kept: {}", saved.Message());
    }
    if (player) {
        const game::autoplay::PlayRecord& played = player->Record();
        Log::Info("Built-in player: {} wins, {} kills, {} deaths, {} revives, first win after {:.2f} s", played.Wins,
                  played.Kills, played.Deaths, played.Revives,
                  static_cast<double>(played.FramesToFirstWin) * kHeadlessFrameSeconds);
    }
    // Written before the quit notification, so the dump shows the UI as the last frame left it and
    // not after the game has reacted to quitting.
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
    if (recorder) {
        // The count comes from the same clock that Finish reads when the file is replayed, so the
        // two lengths can be compared directly.
        if (Status written = recorder->Write(options.Record, clock.FrameCount()); !written) {
            Log::Error("{}", written.Message());
            return 1;
        }
        Log::Info("Replay saved to {}", options.Record.string());
    }
    // The verdict comes last, once the other outputs are written; a failure in one of those has
    // already returned 1.
    if (verifier) return verifier->Finish(clock.FrameCount());
    return 0;
}

int Main(int argc, char** argv) {
    Options options;
    // A value means the process is finished and is its exit code; without one the options are
    // ready to use.
    if (std::optional<int> exit = ParseOptions(argc, argv, options)) return *exit;
    if (options.AssetsDir.empty()) {
        std::string looked;
        for (const std::filesystem::path& folder : AssetFolderCandidates(RunningExecutable()))
            looked += (looked.empty() ? "" : ", ") + folder.string();
        Log::Error("Cannot find the game's assets (looked in {}); give the folder with --assets DIR", looked);
        return 1;
    }
    if (options.IconSide) {
        // Icons are drawn without going through Run, which otherwise applies the log level, so it
        // is applied here.
        Log::Level level = Log::Level::Info;
        Log::ParseLevel(options.LogLevel, level);
        Log::SetLevel(level);
        if (Status drawn = RenderIcon(options.AssetsDir, *options.IconSide, options.IconFile); !drawn) {
            Log::Error("{}", drawn.Message());
            return 1;
        }
        return 0;
    }
    if (options.CheckLevels) return CheckLevels(options);
    return Run(options);
}

}  // namespace tank::app
