/*
 * Runs the level checks in two stages and turns both into one table and one exit code. The scenes
 * are first loaded one after another in a single in-process engine, and the data problems found
 * are kept per level. Levels without problems then go on to the bot runs, which start after that
 * engine is gone. Failed runs are appended to the same per-level lists, so a level passes when its
 * list is still empty at the end and at least one seed won.
 */
#include "app/check_levels/level_checker.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "app/check_levels/bot_runs.h"
#include "app/check_levels/level_data_checks.h"
#include "app/layer_files.h"
#include "game/flow/levels_list.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene_manager.h"

namespace tank::app {
namespace {

// Takes its argument by value because it sorts it. {100, 40, 60} gives 60 and {40, 60} gives 50;
// an empty list gives 0, which is what the table shows for a level that no seed won.
double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int CheckLevels(const Options& options) {
    Result<BuildList> buildList = LoadLayersAndBuildList(options.AssetsDir);
    if (!buildList) {
        Log::Error("{}", buildList.Message());
        return 1;
    }
    Result<game::LevelsList> levels = game::LevelsList::Load(options.AssetsDir / "data" / "LevelsList.json");
    if (!levels) {
        Log::Error("{}", levels.Message());
        return 1;
    }
    if (Status built = levels->CheckScenesAreBuilt(*buildList, "LevelsList.json"); !built) {
        Log::Error("{}", built.Message());
        return 1;
    }

    // Shares its index with the level list and with `numbers`: entry 0 belongs to level 1.
    std::vector<std::vector<std::string>> problems(levels->Levels().size());
    std::vector<std::string> templateProblems;
    {
        Engine engine({options.AssetsDir, options.Seed});
        engine.Scenes().SetBuildList(*buildList);
        templateProblems = CheckTankTemplates(options.AssetsDir);
        for (size_t i = 0; i < levels->Levels().size(); ++i)
            problems[i] = CheckLevelData(engine, options.AssetsDir, levels->Levels()[i].SceneName());
    }

    // The process id keeps two checks running at the same time out of each other's directory.
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("tankgame-check-levels-" + std::to_string(getpid()));
    std::vector<int> numbers, playable;
    for (size_t i = 0; i < levels->Levels().size(); ++i) {
        numbers.push_back(static_cast<int>(i) + 1);
        // A level with bad data has failed already; playing it would only take time.
        if (problems[i].empty()) playable.push_back(numbers.back());
    }
    // hardware_concurrency() may return 0 when the core count is unknown, and the outer max turns
    // that into one job. A count of 8 is capped at 2.
    const unsigned jobs = std::max(1u, std::min(2u, std::thread::hardware_concurrency()));
    // On Linux this link leads to the running executable, whatever path it was started by.
    const std::vector<BotRun> runs = PlayLevels("/proc/self/exe", options.AssetsDir, work, playable, jobs);

    bool passed = templateProblems.empty();
    for (const std::string& problem : templateProblems) fmt::print("problem: {}\n", problem);
    fmt::print("{:<6} {:<10} {:>5} {:>10} {:>6} {:>7} {:>8}  {}\n", "level", "scene", "won", "median s", "kills",
               "deaths", "revives", "data");
    for (size_t i = 0; i < numbers.size(); ++i) {
        int won = 0, kills = 0, deaths = 0, revives = 0;
        std::vector<double> clears;
        for (const BotRun& run : runs) {
            if (run.Level != numbers[i]) continue;
            // One unreadable run fails the level even when another seed won, because the list is
            // no longer empty below.
            if (!run.Failure.empty()) problems[i].push_back(fmt::format("seed {}: {}", run.Seed, run.Failure));
            kills += run.Kills, deaths += run.Deaths, revives += run.Revives;
            // Only wins add a clear time, so lost runs do not shift the median.
            if (run.Won) ++won, clears.push_back(run.SecondsToClear);
        }
        const bool levelPassed = problems[i].empty() && won > 0;
        passed = passed && levelPassed;
        fmt::print("{:<6} {:<10} {:>3}/{} {:>10.1f} {:>6} {:>7} {:>8}  {}\n", numbers[i],
                   levels->Levels()[i].SceneName(), won, std::size(kCheckSeeds), Median(clears), kills, deaths, revives,
                   problems[i].empty() ? "ok" : fmt::format("{} problems", problems[i].size()));
        for (const std::string& problem : problems[i]) fmt::print("  problem: {}\n", problem);
    }
    fmt::print("{}\n", passed ? "All levels pass." : "Some levels fail.");
    // After a failure the directory stays, with whatever the runs left in it. The error_code
    // overload keeps a failed removal from throwing and from changing the exit code.
    if (passed) {
        std::error_code ignored;
        std::filesystem::remove_all(work, ignored);
    }
    return passed ? 0 : 1;
}

}  // namespace tank::app
