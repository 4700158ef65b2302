/*
 * Turns the command line into Options. ParseOptions declares the options with their checks and
 * clashes, parses, then fills in what was left open: the assets folder, the data folder and the
 * level a level file plays as. It returns nothing when the run should go on, and otherwise the
 * exit code to stop with, for help and version as well as for errors. The validators return an
 * empty text to accept a value and the error text to refuse it.
 */
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <limits>

#include "app/asset_folder.h"
#include "app/icon_render.h"
#include "app/language_choice.h"
#include "app/runner.h"
#include "app/version_text.h"
#include "app/window_size.h"
#include "platform/storage/persistent_data.h"

namespace tank::app {
namespace {

/// Digits only, from `least` up to the largest `Int`: CLI11 itself would take "-5" for an unsigned option.
template <class Int>
CLI::Validator WholeNumber(Int least, const std::string& unit) {
    // Built once and copied into the check. For int with a least of 1 and no unit it reads
    // "expected a whole number from 1 to 2147483647".
    const std::string expected = "expected a whole number" + unit + " from " + std::to_string(least) + " to " +
                                 std::to_string(std::numeric_limits<Int>::max());
    return CLI::Validator(
        [least, expected](std::string& text) -> std::string {
            Int value{};
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // from_chars takes a minus sign for a signed `Int`, so the digits are tested apart;
            // "-0" would otherwise pass a least of 0.
            const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
            // The digits test refuses "12x" and an empty text. A value too large for `Int`, such
            // as 99999999999 for int, comes back from from_chars as an error, and 0 with a least
            // of 1 fails the last test.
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
            // from_chars reads "inf" and "nan" without an error, so isfinite has to refuse them;
            // "2.5s" fails because `end` stops before the s.
            if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0.0)
                return "expected a finite number of seconds above 0, got " + text;
            return {};
        },
        "");
}

/// 2200-01-01 00:00 UTC: well inside what the system clock's nanoseconds can count.
constexpr int64_t kLatestStartTime = 7258118400;

/// Each option with its argument and its one-line description; the options it excludes or needs are told by the
/// error when they clash, not on every line.
class OptionsFormatter : public CLI::Formatter {
public:
    std::string make_option_opts(const CLI::Option* option) const override {
        const std::string type = option->get_type_name();
        // A flag has type size 0 and so shows no argument.
        return option->get_type_size() != 0 && !type.empty() ? " " + type : std::string();
    }
};

/// An existing file, without CLI11's ":FILE" after the option's own type name in the help.
CLI::Validator ExistingFile() {
    // A copy, so that clearing the description leaves CLI11's shared validator as it is.
    CLI::Validator validator = CLI::ExistingFile;
    validator.description("");
    return validator;
}

}  // namespace

// CLI11 writes straight into the fields of `options`, so a field whose option is not given keeps
// the value it came with, apart from those filled in after the parse.
std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    CLI::App cli{"tankgame: a top-down tank action game"};
    cli.formatter(std::make_shared<OptionsFormatter>());
    cli.get_formatter()->column_width(28);
    cli.set_help_flag("-h,--help", "Print the options and stop");
    cli.set_version_flag("--version", VersionText(), "Print the version and stop");
    // The pointer is kept so that later options can exclude this one; a clash is written on
    // whichever of the two options is added later.
    auto* headless =
        cli.add_flag("--headless", options.Headless, "Run without a window or sound, with a fixed frame time");
    cli.add_option("--seed", options.Seed, "Seed of the random generator, for reproducible runs")
        ->type_name("N")
        ->check(WholeNumber<uint64_t>(0, ""));
    cli.add_option("--data-dir", options.DataDir, "Folder for the save file and preferences")->type_name("DIR");
    cli.add_option("--assets", options.AssetsDir,
                   "Folder of the game's scenes and templates (default: found beside the executable)")
        ->type_name("DIR");
    auto* scene =
        cli.add_option("--scene", options.Scene, "Scene to start in (a name from the build list)")->type_name("NAME");
    auto* level =
        cli.add_option("--level", options.Level, "Start in the game scene, straight into level N (1 is the first)")
            ->type_name("N")
            ->check(WholeNumber<int>(1, ""))
            ->excludes(scene);
    cli.add_option("--level-file", options.LevelFile,
                   "Play this level file (assets/levels format) as level 1, again whenever it is saved")
        ->type_name("FILE")
        ->check(ExistingFile())
        ->excludes(scene)
        ->excludes(level);
    auto* frames = cli.add_option("--frames", options.Frames, "Run this many frames, then quit")
                       ->type_name("N")
                       ->check(WholeNumber<int64_t>(1, " of frames"));
    cli.add_option("--seconds", options.Seconds, "Run this many seconds of game time, then quit")
        ->type_name("S")
        ->check(PositiveSeconds())
        ->excludes(frames);
    // The names are compared exactly, so "Info" is refused. The validator's empty description
    // keeps the help at the bare type name LEVEL.
    cli.add_option("--log-level", options.LogLevel, "Least level of the messages logged: info, warning, error or off")
        ->type_name("LEVEL")
        ->check(CLI::Validator(
            [](std::string& value) {
                const bool known = value == "info" || value == "warning" || value == "error" || value == "off";
                return known ? std::string() : "expected info, warning, error or off, got " + value;
            },
            ""));
    cli.add_option("--screenshot", options.Screenshot, "Save the last frame to this PNG file when the run ends")
        ->type_name("FILE")
        ->excludes(headless);
    auto* input =
        cli.add_option("--input", options.InputFile, "Replay this input timeline (JSON list of events by frame)")
            ->type_name("FILE")
            ->check(ExistingFile());
    cli.add_option("--dump-ui", options.DumpUi, "Write what the screen's UI shows to this JSON file when the run ends")
        ->type_name("FILE");
    cli.add_flag("--cheats", options.Cheats, "Offer the in-game cheats panel");
    // The two checks work together: the first refuses anything but digits, the second caps the
    // value at kLatestStartTime. That many seconds are about 7.26e18 nanoseconds, below the
    // 9.22e18 that a signed 64-bit count holds.
    cli.add_option(
           "--start-time", options.StartTime,
           "Start the calendar clock (sign-in days, stamina) at this Unix time in seconds; it runs on from there")
        ->type_name("SECONDS")
        ->check(WholeNumber<int64_t>(0, " of seconds"))
        ->check(CLI::Range(int64_t{0}, kLatestStartTime).description(""));
    cli.add_option("--area-origin", options.AreaOrigin, "Origin (https://host[:port]) of the address service")
        ->type_name("URL");
    cli.add_option("--area-ca-file", options.AreaCaFile, "PEM file of authorities to trust for the address service")
        ->type_name("FILE")
        ->check(ExistingFile());
    // Held as text during the parse and turned into a size afterwards; still empty then means the
    // option was not given.
    std::string windowSize;
    cli.add_option("--window-size", windowSize,
                   "Window size as WxH in screen points (default: the size it had last, else 1280x720)")
        ->type_name("WxH")
        ->check(CLI::Validator(
            [](std::string& value) {
                return ParseWindowSize(value)
                           ? std::string()
                           : "expected WxH, each side a whole number from " + std::to_string(kSmallestWindowSide) +
                                 " to " + std::to_string(kLargestWindowSide) + ", got " + value;
            },
            ""))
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
    auto* record =
        cli.add_option("--record", options.Record, "Record the run as a replay to this file")->type_name("FILE");
    // A replay file carries its own seed, scene, level, cheats, start time and input, so the
    // options that set them clash with it. The names in quotes are looked up among the options
    // added so far, so this has to come after them.
    cli.add_option("--replay", options.Replay, "Play this replay back and check it against its recording")
        ->type_name("FILE")
        ->check(ExistingFile())
        ->excludes(record)
        ->excludes(input)
        ->excludes(scene)
        ->excludes(frames)
        ->excludes("--seconds")
        ->excludes("--seed")
        ->excludes("--level")
        ->excludes("--cheats")
        ->excludes("--autoplay")
        ->excludes("--start-time");
    // Takes the two arguments of --render-icon. The size stays text until its range is checked
    // after the parse, since only the first of the pair is a number.
    std::pair<std::string, std::string> icon;
    auto* renderIcon =
        cli.add_option("--render-icon", icon, "Draw the desktop icon, SIZE pixels square, to the PNG FILE and stop")
            ->type_name("SIZE FILE");
    // The check takes the same codes as ChooseLanguage, so a wrong one ends the run here with the
    // usage error.
    cli.add_option("--lang", options.Lang, "Language of the game's texts: en or zh (default: from the locale)")
        ->check(CLI::Validator(
            [](std::string& value) { return ParseLanguageCode(value) ? std::string() : LanguageCodeError(value); },
            "en|zh"));
    // The icon's size is checked inside the try block so that its error goes through cli.exit like
    // CLI11's own.
    try {
        cli.parse(argc, argv);
        if (renderIcon->count() > 0) {
            const std::string& size = icon.first;
            int side = 0;
            const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), side);
            // Trailing characters are refused along with sizes out of range: "64px" leaves `end`
            // before the p.
            if (error != std::errc() || end != size.data() + size.size() || side < kSmallestIconSide ||
                side > kLargestIconSide)
                throw CLI::ValidationError("--render-icon", "expected a SIZE in pixels from " +
                                                                std::to_string(kSmallestIconSide) + " to " +
                                                                std::to_string(kLargestIconSide) + ", got " + size);
            options.IconSide = side;
            options.IconFile = icon.second;
        }
    } catch (const CLI::ParseError& error) {
        // Help and version arrive here too, as CLI11 signals them with exceptions derived from
        // ParseError; exit prints their text and gives 0.
        return cli.exit(error);
    }
    // The option's check has already accepted this text, so a given option yields a size here.
    if (!windowSize.empty()) options.WindowSize = ParseWindowSize(windowSize);
    // Left empty when nothing is found: Main says where it looked.
    if (options.AssetsDir.empty()) {
        // --assets comes first, then TANK_ASSETS_DIR, then the folder found from the executable. A
        // variable set to an empty text counts as unset.
        const char* fromEnvironment = std::getenv("TANK_ASSETS_DIR");
        if (fromEnvironment && *fromEnvironment) options.AssetsDir = fromEnvironment;
        else options.AssetsDir = FindAssetFolder(RunningExecutable()).value_or(std::filesystem::path());
    }
    // The file is served as the first level's scene, so the run has to start there. --level
    // clashes with --level-file, so no choice of the player is overwritten.
    if (!options.LevelFile.empty()) options.Level = 1;
    if (options.DataDir.empty()) options.DataDir = PersistentData::DefaultFolder("tankgame");
    return std::nullopt;
}

}  // namespace tank::app
