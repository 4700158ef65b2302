#pragma once
// The tankgame executable: reads the command line, sets up the engine and runs the frame loop.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <glm/ext/vector_int2.hpp>

namespace tank::app {

struct Options {
    bool Headless = false;
    std::optional<uint64_t> Seed;
    std::filesystem::path DataDir;
    std::filesystem::path AssetsDir;
    std::string Scene;
    /// One-based: the game scene goes straight into this level, as a tap on level select would.
    std::optional<int> Level;
    std::optional<int64_t> Frames;
    std::optional<double> Seconds;
    std::string LogLevel = "info";
    /// PNG file to save the last frame to when the run ends (needs a window).
    std::filesystem::path Screenshot;
    /// Input timeline to replay, fed like a live device.
    std::filesystem::path InputFile;
    /// JSON file to write what the screen-space UI shows to when the run ends.
    std::filesystem::path DumpUi;
    /// The in-game cheats panel is offered.
    bool Cheats = false;
    /// Unix time in seconds the game's calendar clock (sign-in days, stamina) starts at; it runs on from there.
    std::optional<int64_t> StartTime;
    /// The address service's origin ("https://host[:port]") and a PEM file of authorities to trust for it.
    std::string AreaOrigin;
    std::string AreaCaFile;
    /// A level file to play as the first level, played again whenever it is saved.
    std::filesystem::path LevelFile;
    /// Window size in screen points, for screenshots of other shapes.
    std::optional<glm::ivec2> WindowSize;
    /// The built-in player plays.
    bool Autoplay = false;
    /// With Autoplay: the run ends once the built-in player has won a level.
    bool UntilWon = false;
    /// Check every level of the level list (data, then the built-in player under fixed seeds) and stop.
    bool CheckLevels = false;
    /// Write the run as a replay to this file when it ends.
    std::filesystem::path Record;
    /// Play this replay back and check it against its recorded states.
    std::filesystem::path Replay;
    /// Draw the desktop icon, this many pixels square, to IconFile and stop.
    std::optional<int> IconSide;
    std::filesystem::path IconFile;
    /// "en" or "zh" from --lang; empty to take the settings or the locale.
    std::string Lang;
};

/// Parses the command line; returns the exit code to stop with, or nothing to go on.
std::optional<int> ParseOptions(int argc, char** argv, Options& options);
/// Runs the game until it quits or the frame or time budget is spent; returns the exit code.
int Run(const Options& options);
int Main(int argc, char** argv);

}  // namespace tank::app
