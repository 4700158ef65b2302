#include "app/runner.h"

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/persistent_data.h"
#include "platform/storage/preference_store.h"

namespace tank::app {
namespace {
// Headless frames are of fixed length so that a seeded run repeats exactly.
constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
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
    if (std::filesystem::exists(options.AssetsDir / "layers.json"))
        if (Status layers = Layers::Load(options.AssetsDir / "layers.json"); !layers) {
            Log::Error("{}", layers.Message());
            return 1;
        }
    Result<BuildList> buildList = BuildList::Load(options.AssetsDir / "build_list.json");
    if (!buildList) {
        Log::Error("{}", buildList.Message());
        return 1;
    }
    if (!options.Headless) Log::Warning("This build has no window yet; running headless");

    Engine engine({options.AssetsDir, options.Seed});
    engine.Scenes().SetBuildList(*buildList);
    const bool loaded = options.Scene.empty() ? engine.Scenes().LoadScene(0) != nullptr
                                              : engine.Scenes().LoadScene(options.Scene) != nullptr;
    if (!loaded) return 1;

    const Clock& clock = engine.GetClock();
    while (!engine.QuitRequested()) {
        if (options.Frames && clock.FrameCount() >= *options.Frames) break;
        if (options.Seconds && clock.UnscaledTime() + 1e-9 >= *options.Seconds) break;
        engine.RunFrame(kHeadlessFrameSeconds);
    }
    Log::Info("Stopped after {} frames ({:.2f} s)", clock.FrameCount(), clock.UnscaledTime());
    return 0;
}

int Main(int argc, char** argv) {
    Options options;
    if (std::optional<int> exit = ParseOptions(argc, argv, options)) return *exit;
    return Run(options);
}

}  // namespace tank::app
