/*
 * Derives the possible asset folders from the executable's path and picks the first one holding
 * `build_list.json`.
 */
#include "app/asset_folder.h"

#include <system_error>

namespace tank::app {

std::vector<std::filesystem::path> AssetFolderCandidates(const std::filesystem::path& executable) {
    const std::filesystem::path beside = executable.parent_path();
    // Works on the text alone: /opt/bin/tankgame gives /opt/share/tankgame.
    return {(beside / ".." / "share" / "tankgame").lexically_normal(), beside / "assets"};
}

std::optional<std::filesystem::path> FindAssetFolder(const std::filesystem::path& executable) {
    for (const std::filesystem::path& folder : AssetFolderCandidates(executable)) {
        std::error_code error;
        // With the error code, a folder that cannot be read counts as no match instead of
        // throwing.
        if (std::filesystem::is_regular_file(folder / "build_list.json", error)) return folder;
    }
    return std::nullopt;
}

std::filesystem::path RunningExecutable() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // An empty path tells the caller the link could not be read.
    return error ? std::filesystem::path() : self;
}

}  // namespace tank::app
