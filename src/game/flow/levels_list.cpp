/*
 * Ties the level records to their data field names and checks that the scenes they name can be
 * loaded. CheckGameLevels reads the list through Load and passes it to CheckScenesAreBuilt, which
 * stops at the first entry whose scene the build list lacks.
 */
#include "game/flow/levels_list.h"

#include "platform/data/record_file.h"
#include "platform/data/type_builder.h"

namespace tank::game {

void LevelInfo::Describe(TypeBuilder<LevelInfo>& type) {
    type.Field("_levelName", &LevelInfo::_levelName)
        .Field("_levelId", &LevelInfo::_levelId)
        .Field("_sceneName", &LevelInfo::_sceneName)
        .Field("_reward", &LevelInfo::_reward)
        .Field("_canBeFoundInRandom", &LevelInfo::_canBeFoundInRandom);
}

void LevelsList::Describe(TypeBuilder<LevelsList>& type) { type.Field("_levels", &LevelsList::_levels); }

Result<LevelsList> LevelsList::Load(const std::filesystem::path& file) { return LoadRecordFile<LevelsList>(file); }

Status LevelsList::CheckScenesAreBuilt(const BuildList& builds, const std::string& fileName) const {
    // The index in the error is the zero-based list position: a bad second level is reported as
    // _levels[1]._sceneName.
    for (size_t i = 0; i < _levels.size(); ++i)
        if (!builds.IndexOf(_levels[i].SceneName()))
            return Error{fileName + ": _levels[" + std::to_string(i) + "]._sceneName: '" + _levels[i].SceneName() +
                         "' is not a scene of the build list"};
    return Status::Success();
}

Status LevelsList::CheckGameLevels(const std::filesystem::path& assetsDir, const BuildList& builds) {
    const std::filesystem::path file = assetsDir / "data" / "LevelsList.json";
    // Having no list file counts as success; a file that exists but fails to load is an error.
    if (!std::filesystem::exists(file)) return Status::Success();
    Result<LevelsList> list = Load(file);
    if (!list) return Error{list.Message()};
    return list->CheckScenesAreBuilt(builds, file.string());
}

}  // namespace tank::game
