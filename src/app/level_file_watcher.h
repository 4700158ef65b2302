#pragma once
// --level-file: the level being edited is served as the first level's scene, and played again whenever the
// file is saved, so that a level can be edited and played side by side.
#include <filesystem>
#include <optional>

#include "platform/core/result.h"

namespace tank {
class Engine;
}

namespace tank::app {

class LevelFileWatcher {
public:
    /// Serves `file` as the scene of the first level of `assetsDir`'s level list.
    static Result<LevelFileWatcher> Start(const std::filesystem::path& file, const std::filesystem::path& assetsDir);

    /// After each frame: about once a second, looks at the file's time of change, and restarts the level
    /// when it has changed.
    void AfterFrame(Engine& engine);

private:
    explicit LevelFileWatcher(std::filesystem::path file);
    std::optional<std::filesystem::file_time_type> ChangedAt() const;

    std::filesystem::path _file;
    std::optional<std::filesystem::file_time_type> _seen;
    double _nextLookSeconds = 0.0;
};

}  // namespace tank::app
