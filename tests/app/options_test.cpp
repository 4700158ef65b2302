// The command line: numbers the run depends on are checked before it starts, each with a short message.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/runner.h"

namespace tank::app {
namespace {

// These tests run ParseOptions on made-up command lines and look at its three results: an exit
// code if the program should stop, the text it wrote to stderr, and the options it filled in.
// Parse gathers them into one Parsed, so a test can check a refusal by code and message, or an
// accepted line by its values. An option given alone is tested at the limits of its range, and
// combinations are tested for whether they may stand together.
struct Parsed {
    // Empty when the run may go on. Otherwise it is the exit code to stop with: 0 after --version,
    // non-zero after a refused option.
    std::optional<int> Exit;
    std::string Errors;
    Options Values;
};

// Takes the arguments without the program name, which it puts in front because argv[0] is not an
// option. The list is taken by value, so the parser gets writable strings that belong to this
// call.
Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "tankgame");
    std::vector<char*> argv;
    // The pointers are taken after the insert above, which may move the strings. Changing args
    // from here on could leave argv dangling.
    for (std::string& arg : args) argv.push_back(arg.data());
    Parsed parsed;
    ::testing::internal::CaptureStderr();
    parsed.Exit = ParseOptions(static_cast<int>(argv.size()), argv.data(), parsed.Values);
    parsed.Errors = ::testing::internal::GetCapturedStderr();
    return parsed;
}

TEST(OptionsTest, BadNumbersAreRefusedWithAShortMessage) {
    struct Case {
        std::vector<std::string> Args;
        // A piece that must occur somewhere in the error output, not the whole of it, so a row may
        // give just the end, such as "got 640x-480".
        const char* Message;
    };
    // Many rows sit one step outside a limit: 18446744073709551616 is 2^64, one more than a 64-bit
    // seed holds, and 63x480 and 640x16385 each miss the range 64 to 16384 by one. Others are
    // numbers that a lenient parser would take in part or as special values, such as 48px, 2.5,
    // nan, or 1e400, which is too large for a double.
    const Case cases[] = {
        {{"--seed", "-5"}, "--seed: expected a whole number from 0 to 18446744073709551615, got -5"},
        {{"--seed", "18446744073709551616"},
         "--seed: expected a whole number from 0 to 18446744073709551615, got 1844"},
        {{"--frames", "0"}, "--frames: expected a whole number of frames from 1 to 9223372036854775807, got 0"},
        {{"--frames", "2.5"}, "--frames: expected a whole number of frames from 1 to 9223372036854775807, got 2.5"},
        {{"--seconds", "nan"}, "--seconds: expected a finite number of seconds above 0, got nan"},
        {{"--seconds", "inf"}, "--seconds: expected a finite number of seconds above 0, got inf"},
        {{"--seconds", "1e400"}, "--seconds: expected a finite number of seconds above 0, got 1e400"},
        {{"--seconds", "0"}, "--seconds: expected a finite number of seconds above 0, got 0"},
        {{"--window-size", "1024"}, "--window-size: expected WxH, each side a whole number from 64 to 16384, got 1024"},
        {{"--window-size", "63x480"}, "expected WxH, each side a whole number from 64 to 16384, got 63x480"},
        {{"--window-size", "640x16385"}, "got 640x16385"},
        {{"--window-size", "640x-480"}, "got 640x-480"},
        {{"--window-size", "640x480x2"}, "got 640x480x2"},
        {{"--window-size", "640X480"}, "got 640X480"},
        {{"--start-time", "-1"}, "--start-time: expected a whole number of seconds from 0"},
        // Past what the system clock can count in nanoseconds.
        {{"--start-time", "9999999999"}, "--start-time: Value 9999999999 not in range 0 to 7258118400"},
        {{"--log-level", "loud"}, "--log-level: expected info, warning, error or off, got loud"},
        {{"--render-icon", "8", "icon.png"}, "--render-icon: expected a SIZE in pixels from 16 to 1024, got 8"},
        {{"--render-icon", "1025", "icon.png"}, "--render-icon: expected a SIZE in pixels from 16 to 1024, got 1025"},
        {{"--render-icon", "48px", "icon.png"}, "--render-icon: expected a SIZE in pixels from 16 to 1024, got 48px"},
    };
    for (const Case& c : cases) {
        const Parsed parsed = Parse(c.Args);
        ASSERT_TRUE(parsed.Exit) << c.Message;
        EXPECT_NE(*parsed.Exit, 0) << c.Message;
        EXPECT_NE(parsed.Errors.find(c.Message), std::string::npos) << parsed.Errors;
        // Keeps the message short: a full usage text printed along with the error would exceed
        // this.
        EXPECT_LT(parsed.Errors.size(), 200u) << parsed.Errors;
    }
}

TEST(OptionsTest, VersionPrintsTheProjectVersionAndStops) {
    ::testing::internal::CaptureStdout();
    const Parsed parsed = Parse({"--version"});
    const std::string printed = ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(parsed.Exit);
    EXPECT_EQ(*parsed.Exit, 0);
    // "tankgame 0.1.0", and the git description in brackets when built from a checkout.
    EXPECT_EQ(printed.rfind(std::string("tankgame ") + TANK_VERSION, 0), 0u) << printed;
    // The first line break is also the last character, so exactly one line was printed.
    EXPECT_EQ(printed.find('\n'), printed.size() - 1) << printed;
}

// The counterpart of the refusals: the limits themselves belong to the ranges. An accepted line
// leaves Exit empty, and the errors are shown if it does not.
TEST(OptionsTest, NumbersAtTheEdgesOfTheirRangesAreTaken) {
    // The largest seed needs all 64 bits unsigned; passing through a signed integer or a double on
    // the way would change it.
    const Parsed seed = Parse({"--seed", "18446744073709551615", "--seconds", "0.25"});
    ASSERT_FALSE(seed.Exit) << seed.Errors;
    EXPECT_EQ(seed.Values.Seed, uint64_t{18446744073709551615u});
    EXPECT_EQ(seed.Values.Seconds, 0.25);
    const Parsed frames = Parse({"--seed", "0", "--frames", "1"});
    ASSERT_FALSE(frames.Exit) << frames.Errors;
    EXPECT_EQ(frames.Values.Seed, uint64_t{0});
    EXPECT_EQ(frames.Values.Frames, int64_t{1});
    const Parsed window = Parse({"--window-size", "64x16384"});
    ASSERT_FALSE(window.Exit) << window.Errors;
    // One side is at the lower limit and the other at the upper, so this also shows that width
    // comes first.
    EXPECT_EQ(window.Values.WindowSize, glm::ivec2(64, 16384));
    const Parsed start = Parse({"--start-time", "7258118400"});
    ASSERT_FALSE(start.Exit) << start.Errors;
    EXPECT_EQ(start.Values.StartTime, int64_t{7258118400});
}

TEST(OptionsTest, TheUiDumpAndTheCheatsAreOptionsOfTheirOwnAndAWindowSizeNeedsAWindow) {
    // With no arguments at all the run goes ahead, with cheats off, no dump path and no window
    // size, so the defaults can be told from a choice.
    const Parsed plain = Parse({});
    ASSERT_FALSE(plain.Exit) << plain.Errors;
    EXPECT_FALSE(plain.Values.Cheats);
    EXPECT_TRUE(plain.Values.DumpUi.empty());
    EXPECT_FALSE(plain.Values.WindowSize);
    const Parsed testing = Parse({"--cheats", "--dump-ui", "ui.json", "--headless"});
    ASSERT_FALSE(testing.Exit) << testing.Errors;
    EXPECT_TRUE(testing.Values.Cheats);
    EXPECT_EQ(testing.Values.DumpUi, "ui.json");
    // The size is valid in itself; it is the combination with --headless that must be refused.
    const Parsed headless = Parse({"--headless", "--window-size", "800x600"});
    ASSERT_TRUE(headless.Exit);
    EXPECT_NE(*headless.Exit, 0);
}

TEST(OptionsTest, AReplayDecidesTheRunItPlaysSoWhatWouldChangeTheRunIsRefused) {
    // A real file is written first, in a block of its own so that the stream is closed, and its
    // contents are on disk, before any command line names it.
    const std::string replay = std::string(::testing::TempDir()) + "options_test_replay.json";
    { std::ofstream(replay) << "{}"; }
    // The last two rows involve no replay: --until-won is refused without --autoplay, and
    // --check-levels does not go together with --autoplay.
    const std::vector<std::string> clashes[] = {
        {"--replay", replay, "--seed", "3"},       {"--replay", replay, "--level", "2"},
        {"--replay", replay, "--input", replay},   {"--replay", replay, "--autoplay"},
        {"--replay", replay, "--record", "r"},     {"--replay", replay, "--frames", "5"},
        {"--replay", replay, "--start-time", "0"}, {"--until-won"},
        {"--check-levels", "--autoplay"},
    };
    for (const auto& args : clashes) {
        const Parsed parsed = Parse(args);
        ASSERT_TRUE(parsed.Exit) << args.front() << " ... " << args.back();
        EXPECT_NE(*parsed.Exit, 0);
    }
    // The same options that clash above are accepted here without a replay: --until-won has its
    // --autoplay, and a recording may start at a chosen level.
    const Parsed together = Parse({"--autoplay", "--until-won", "--record", "run.json", "--level", "2"});
    ASSERT_FALSE(together.Exit) << together.Errors;
    EXPECT_TRUE(together.Values.Autoplay && together.Values.UntilWon);
    EXPECT_EQ(together.Values.Record, "run.json");
}

}  // namespace
}  // namespace tank::app
