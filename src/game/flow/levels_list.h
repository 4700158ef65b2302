#pragma once
// The level record and the ordered level list; a level's position in the list is its level index.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/result.h"
#include "platform/scene/build_list.h"
#include "platform/scene/object.h"

namespace tank {
template <class T>
class TypeBuilder;
}  // namespace tank

namespace tank::game {

class LevelInfo {
public:
    /// Display name; the game logic does not read it.
    const std::string& LevelName() const { return _levelName; }
    int LevelId() const { return _levelId; }
    /// The scene holding the level, loaded and unloaded additively.
    const std::string& SceneName() const { return _sceneName; }
    /// Coins granted for completing the level.
    int Reward() const { return _reward; }
    /// May be picked when levels are chosen at random after the list has been played through.
    bool CanBeFoundInRandom() const { return _canBeFoundInRandom; }

    static void Describe(TypeBuilder<LevelInfo>& type);

private:
    std::string _levelName;
    int _levelId = 0;
    std::string _sceneName;
    int _reward = 0;
    bool _canBeFoundInRandom = false;
};

/// Holders of the current level keep a pointer into Levels(), so levels compare by identity.
class LevelsList {
public:
    const std::vector<LevelInfo>& Levels() const { return _levels; }

    static void Describe(TypeBuilder<LevelsList>& type);
    /// Reads {"_levels": [{"_levelName": ..., "_sceneName": ..., ...}, ...]}.
    static Result<LevelsList> Load(const std::filesystem::path& file);

    /// Every level's scene is in `builds`; otherwise an error naming `fileName`, the entry and the field.
    Status CheckScenesAreBuilt(const BuildList& builds, const std::string& fileName) const;
    /// Checks the game's level list, `assetsDir`/data/LevelsList.json when there is one, against `builds`: a level
    /// that cannot be loaded is found at start-up rather than when the player taps it.
    static Status CheckGameLevels(const std::filesystem::path& assetsDir, const BuildList& builds);

private:
    std::vector<LevelInfo> _levels;
};

}  // namespace tank::game
