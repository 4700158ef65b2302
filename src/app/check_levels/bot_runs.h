#pragma once
// The built-in player's part of --check-levels: each level played headless under fixed seeds, every run a
// child process of this executable (a fresh game each time, two at once on two cores), and what it reports.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tank::app {

/// The seeds every level is played under.
inline constexpr unsigned kCheckSeeds[] = {1, 2, 3};
/// A run that has not won after this much game time counts as lost.
inline constexpr double kCheckRunSeconds = 150.0;

struct BotRun {
    int Level = 0;
    unsigned Seed = 0;
    bool Won = false;
    double SecondsToClear = 0.0;
    int Kills = 0;
    int Deaths = 0;
    int Revives = 0;
    /// Why the run could not be read (crash, no report); empty when it reported.
    std::string Failure;
};

/// The report line a run with the built-in player ends with, read back; nothing when `log` has none.
std::optional<BotRun> ReadBotReport(const std::string& log);

/// Plays each of `levels` (1-based) under every check seed; runs in `work`, `jobs` at a time.
std::vector<BotRun> PlayLevels(const std::filesystem::path& self, const std::filesystem::path& assets,
                               const std::filesystem::path& work, const std::vector<int>& levels, unsigned jobs);

}  // namespace tank::app
