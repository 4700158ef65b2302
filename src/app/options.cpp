#include <CLI/CLI.hpp>

#include <limits>

#include "app/runner.h"
#include "platform/storage/persistent_data.h"

namespace tank::app {

std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    CLI::App cli{"tankgame: a top-down tank action game"};
    auto* headless =
        cli.add_flag("--headless", options.Headless, "Run without a window or sound, with a fixed frame time");
    cli.add_option("--seed", options.Seed, "Seed of the random generator, for reproducible runs");
    cli.add_option("--data-dir", options.DataDir, "Folder for the save file and preferences");
    cli.add_option("--assets", options.AssetsDir, "Folder holding the game's scenes and templates");
    auto* scene = cli.add_option("--scene", options.Scene, "Scene to start in (a name from the build list)");
    cli.add_option("--level", options.Level, "Start in the game scene, straight into level N (1 is the first)")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->excludes(scene);
    auto* frames = cli.add_option("--frames", options.Frames, "Run this many frames, then quit")->check(CLI::PositiveNumber);
    cli.add_option("--seconds", options.Seconds, "Run this many seconds of game time, then quit")
        ->check(CLI::PositiveNumber)
        ->excludes(frames);
    cli.add_option("--log-level", options.LogLevel, "info, warning, error or off")
        ->check(CLI::IsMember({"info", "warning", "error", "off"}));
    cli.add_option("--screenshot", options.Screenshot, "Save the last frame to this PNG file when the run ends")
        ->excludes(headless);
    cli.add_option("--input", options.InputFile, "Replay this input timeline (JSON list of events by frame)")
        ->check(CLI::ExistingFile);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    if (options.AssetsDir.empty()) {
        const char* fromEnvironment = std::getenv("TANK_ASSETS_DIR");
        options.AssetsDir = fromEnvironment ? fromEnvironment : TANK_DEFAULT_ASSETS_DIR;
    }
    if (options.DataDir.empty()) options.DataDir = PersistentData::DefaultFolder("tankgame");
    return std::nullopt;
}

}  // namespace tank::app
