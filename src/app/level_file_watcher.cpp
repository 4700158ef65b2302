/*
 * Plays a level file in place of the first level and restarts the game when the file changes.
 * Start redirects the first level's scene to the file and makes the watcher, whose constructor
 * notes the file's present time so that the first look does not count as a change. AfterFrame then
 * compares against that time.
 */
#include "app/level_file_watcher.h"

#include "game/flow/game_manager.h"
#include "game/flow/levels_list.h"
#include "platform/core/log.h"
#include "platform/data/scene_sources.h"
#include "platform/engine/engine.h"

namespace tank::app {
namespace {
constexpr double kLookEverySeconds = 1.0;
}

// `_seen` is read through ChangedAt, which uses `_file`, so `_file` must stay declared before it.
LevelFileWatcher::LevelFileWatcher(std::filesystem::path file) : _file(std::move(file)), _seen(ChangedAt()) {}

Result<LevelFileWatcher> LevelFileWatcher::Start(const std::filesystem::path& file,
                                                 const std::filesystem::path& assetsDir) {
    const std::filesystem::path listFile = assetsDir / "data" / "LevelsList.json";
    Result<game::LevelsList> levels = game::LevelsList::Load(listFile);
    if (!levels) return Error{levels.Message()};
    if (levels->Levels().empty()) return Error{listFile.string() + ": no level to play the level file as"};
    SceneSources::ServeFrom(levels->Levels().front().SceneName(), file);
    Log::Info("Playing the level file {} as level 1; it reloads when saved", file.string());
    return LevelFileWatcher(file);
}

std::optional<std::filesystem::file_time_type> LevelFileWatcher::ChangedAt() const {
    std::error_code error;
    const std::filesystem::file_time_type at = std::filesystem::last_write_time(_file, error);
    if (error) return std::nullopt;
    return at;
}

void LevelFileWatcher::AfterFrame(Engine& engine) {
    // Unscaled time keeps the looks coming while the game's time is slowed or stopped.
    const double now = engine.GetClock().UnscaledTime();
    if (now < _nextLookSeconds) return;
    _nextLookSeconds = now + kLookEverySeconds;
    const std::optional<std::filesystem::file_time_type> changedAt = ChangedAt();
    // A file being rewritten may be missing for a moment: wait for it to come back.
    if (!changedAt || changedAt == _seen) return;
    // Noted before the restart, so one save leads to one restart.
    _seen = changedAt;
    game::GameManager* manager = game::GameManager::Instance();
    if (!manager) return;
    Log::Info("{} changed: playing it again", _file.string());
    manager->RestartNew();
}

}  // namespace tank::app
