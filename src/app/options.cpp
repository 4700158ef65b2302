#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <limits>

#include "app/language_choice.h"
#include "app/runner.h"
#include "app/window_size.h"
#include "platform/storage/persistent_data.h"

namespace tank::app {
namespace {

/// Digits only, from `least` up to the largest `Int`: CLI11 itself would take "-5" for an unsigned option.
template <class Int>
CLI::Validator WholeNumber(Int least, const std::string& unit) {
    const std::string expected = "expected a whole number" + unit + " from " + std::to_string(least) + " to " +
                                 std::to_string(std::numeric_limits<Int>::max());
    return CLI::Validator(
        [least, expected](std::string& text) -> std::string {
            Int value{};
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
            if (!digits || error != std::errc() || end != text.data() + text.size() || value < least)
                return expected + ", got " + text;
            return {};
        },
        "");
}

/// A finite number above 0: "nan" and "inf" would never end the run.
CLI::Validator PositiveSeconds() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            double value = 0.0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0.0)
                return "expected a finite number of seconds above 0, got " + text;
            return {};
        },
        "");
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    CLI::App cli{"tankgame: a top-down tank action game"};
    auto* headless =
        cli.add_flag("--headless", options.Headless, "Run without a window or sound, with a fixed frame time");
    cli.add_option("--seed", options.Seed, "Seed of the random generator, for reproducible runs")
        ->check(WholeNumber<uint64_t>(0, ""));
    cli.add_option("--data-dir", options.DataDir, "Folder for the save file and preferences");
    cli.add_option("--assets", options.AssetsDir, "Folder holding the game's scenes and templates");
    auto* scene = cli.add_option("--scene", options.Scene, "Scene to start in (a name from the build list)");
    auto* level =
        cli.add_option("--level", options.Level, "Start in the game scene, straight into level N (1 is the first)")
            ->check(WholeNumber<int>(1, ""))
            ->excludes(scene);
    cli.add_option("--level-file", options.LevelFile,
                   "Play this level file (assets/levels format) as level 1, again whenever it is saved")
        ->check(CLI::ExistingFile)
        ->excludes(scene)
        ->excludes(level);
    auto* frames = cli.add_option("--frames", options.Frames, "Run this many frames, then quit")
                       ->check(WholeNumber<int64_t>(1, " of frames"));
    cli.add_option("--seconds", options.Seconds, "Run this many seconds of game time, then quit")
        ->check(PositiveSeconds())
        ->excludes(frames);
    cli.add_option("--log-level", options.LogLevel, "info, warning, error or off")
        ->check(CLI::IsMember({"info", "warning", "error", "off"}));
    cli.add_option("--screenshot", options.Screenshot, "Save the last frame to this PNG file when the run ends")
        ->excludes(headless);
    auto* input =
        cli.add_option("--input", options.InputFile, "Replay this input timeline (JSON list of events by frame)")
            ->check(CLI::ExistingFile);
    cli.add_option("--dump-ui", options.DumpUi, "Write what the screen's UI shows to this JSON file when the run ends");
    cli.add_flag("--cheats", options.Cheats, "Offer the in-game cheats panel");
    cli.add_option("--area-origin", options.AreaOrigin, "Origin (https://host[:port]) of the address service");
    cli.add_option("--area-ca-file", options.AreaCaFile, "PEM file of authorities to trust for the address service")
        ->check(CLI::ExistingFile);
    std::string windowSize;
    cli.add_option("--window-size", windowSize, "Window size as WxH in screen points (default 1280x720)")
        ->check(CLI::Validator(
            [](std::string& value) {
                return ParseWindowSize(value)
                           ? std::string()
                           : "expected WxH, each side a whole number from " + std::to_string(kSmallestWindowSide) +
                                 " to " + std::to_string(kLargestWindowSide) + ", got " + value;
            },
            "WxH"))
        ->excludes(headless);
    auto* autoplay = cli.add_flag("--autoplay", options.Autoplay,
                                  "Let the built-in player play (through the same input as a person)")
                         ->excludes(input);
    cli.add_flag("--until-won", options.UntilWon, "With --autoplay: stop once the built-in player has won a level")
        ->needs(autoplay);
    cli.add_flag("--check-levels", options.CheckLevels,
                 "Check every level (its data, then the built-in player under three seeds) and print a table")
        ->excludes(autoplay)
        ->excludes(input)
        ->excludes(scene);
    auto* record = cli.add_option("--record", options.Record, "Record the run as a replay to this file");
    cli.add_option("--replay", options.Replay, "Play this replay back and check it against its recording")
        ->check(CLI::ExistingFile)
        ->excludes(record)
        ->excludes(input)
        ->excludes(scene)
        ->excludes(frames)
        ->excludes("--seconds")
        ->excludes("--seed")
        ->excludes("--level")
        ->excludes("--cheats")
        ->excludes("--autoplay");
    cli.add_option("--lang", options.Lang, "Language of the game's texts: en or zh (default: from the locale)")
        ->check(CLI::Validator(
            [](std::string& value) { return ParseLanguageCode(value) ? std::string() : LanguageCodeError(value); },
            "en|zh"));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    if (!windowSize.empty()) options.WindowSize = ParseWindowSize(windowSize);
    if (options.AssetsDir.empty()) {
        const char* fromEnvironment = std::getenv("TANK_ASSETS_DIR");
        options.AssetsDir = fromEnvironment ? fromEnvironment : TANK_DEFAULT_ASSETS_DIR;
    }
    if (!options.LevelFile.empty()) options.Level = 1;
    if (options.DataDir.empty()) options.DataDir = PersistentData::DefaultFolder("tankgame");
    return std::nullopt;
}

}  // namespace tank::app
