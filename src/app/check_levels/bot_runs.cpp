/*
 * Plays every requested level with every check seed by running the game headless in child
 * processes, and reads each result from the log its child wrote. PlayLevels lists the runs, keeps
 * a limited number of children going and waits for whichever ends next. Start gives a child its
 * own folder and log; Finish turns its exit status and log into the run's result. Each child
 * carries the index of its run, so results stay in level, then seed order however the children
 * end.
 */
#include "app/check_levels/bot_runs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <regex>

extern char** environ;

namespace tank::app {
namespace {

struct Child {
    pid_t Pid = 0;
    size_t Run = 0;
    std::filesystem::path Log;
};

std::optional<Child> Start(const std::filesystem::path& self, const std::filesystem::path& assets,
                           const std::filesystem::path& folder, const BotRun& run, size_t index) {
    // Clears what an earlier check left, so an old log or old player data cannot affect this run.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path log = folder / "log.txt";
    std::vector<std::string> args = {self.string(), "--headless",
                                     "--autoplay",  "--until-won",
                                     "--log-level", "info",
                                     "--level",     std::to_string(run.Level),
                                     "--seed",      std::to_string(run.Seed),
                                     "--seconds",   std::to_string(kCheckRunSeconds),
                                     "--assets",    assets.string(),
                                     "--data-dir",  (folder / "data").string()};
    std::vector<char*> argv;
    // These pointers lead into the strings of `args`, which must stay unchanged until the spawn.
    // The null entry ends the list.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the opening of the log as descriptor 1; the other way round, errors would go to
    // the parent's output.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return std::nullopt;
    return Child{pid, index, log};
}

void Finish(const Child& child, int status, BotRun& run) {
    std::ifstream stream(child.Log);
    const std::string log{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    std::optional<BotRun> report = ReadBotReport(log);
    // A child killed by a signal counts as failed even if its report was already written.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !report) {
        run.Failure = "the run failed (see " + child.Log.string() + ")";
        return;
    }
    run.Won = report->Won;
    run.SecondsToClear = report->SecondsToClear;
    run.Kills = report->Kills;
    run.Deaths = report->Deaths;
    run.Revives = report->Revives;
}

}  // namespace

std::optional<BotRun> ReadBotReport(const std::string& log) {
    static const std::regex line(
        R"(Built-in player: (\d+) wins, (\d+) kills, (\d+) deaths, (\d+) revives, first win after ([0-9.]+) s)");
    std::smatch match;
    if (!std::regex_search(log, match, line)) return std::nullopt;
    // Level and seed stay unset here, which is why Finish copies the fields one by one. "2 wins"
    // and "first win after 41.5 s" give Won true and 41.5 seconds; "0 wins" gives Won false.
    BotRun run;
    run.Won = std::stoi(match[1]) > 0;
    run.Kills = std::stoi(match[2]);
    run.Deaths = std::stoi(match[3]);
    run.Revives = std::stoi(match[4]);
    run.SecondsToClear = std::stod(match[5]);
    return run;
}

std::vector<BotRun> PlayLevels(const std::filesystem::path& self, const std::filesystem::path& assets,
                               const std::filesystem::path& work, const std::vector<int>& levels, unsigned jobs) {
    std::vector<BotRun> runs;
    for (int level : levels)
        for (unsigned seed : kCheckSeeds) {
            BotRun run;
            run.Level = level;
            run.Seed = seed;
            runs.push_back(run);
        }
    std::vector<Child> running;
    size_t next = 0;
    while (next < runs.size() || !running.empty()) {
        // At least one child is allowed: with `jobs` at 0 nothing would ever start and the outer
        // loop would not end.
        while (next < runs.size() && running.size() < std::max(1u, jobs)) {
            const BotRun& run = runs[next];
            const auto folder = work / ("level" + std::to_string(run.Level) + "-seed" + std::to_string(run.Seed));
            if (std::optional<Child> child = Start(self, assets, folder, run, next)) running.push_back(*child);
            else runs[next].Failure = "the run could not be started";
            // Moves on after a failed start too, so that run is not tried again.
            ++next;
        }
        // Reached with no children only when the last starts failed; there is nothing to wait for
        // and the outer loop ends.
        if (running.empty()) continue;
        int status = 0;
        const pid_t done = waitpid(-1, &status, 0);
        if (done < 0) {
            for (const Child& child : running) runs[child.Run].Failure = "the run was lost";
            break;
        }
        // The wait takes any child of this process; one not listed here matches nothing and is
        // passed over.
        for (auto it = running.begin(); it != running.end(); ++it)
            if (it->Pid == done) {
                Finish(*it, status, runs[it->Run]);
                // Erasing invalidates `it`, so the result is taken first and the loop is left at
                // once.
                running.erase(it);
                break;
            }
    }
    return runs;
}

}  // namespace tank::app
