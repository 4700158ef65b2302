/*
 * Binds the level records to their data keys, so that one generic loader call can turn a file into
 * a LevelsList or an error result.
 */
#include "game/flow/levels_list.h"

#include "platform/data/record_file.h"

namespace tank::game {

void LevelInfo::Describe(TypeBuilder<LevelInfo>& type) {
    type.Field("_levelName", &LevelInfo::_levelName)
        .Field("_levelId", &LevelInfo::_levelId)
        .Field("_sceneName", &LevelInfo::_sceneName)
        .Field("_reward", &LevelInfo::_reward)
        .Field("_canBeFoundInRandom", &LevelInfo::_canBeFoundInRandom);
}

// The vector keeps the order of the loaded entries, which decides each level's index.
void LevelsList::Describe(TypeBuilder<LevelsList>& type) { type.Field("_levels", &LevelsList::_levels); }

Result<LevelsList> LevelsList::Load(const std::filesystem::path& file) { return LoadRecordFile<LevelsList>(file); }

}  // namespace tank::game
