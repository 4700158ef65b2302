/*
 * Chooses a default data folder for an app and holds the folder in use in one process-wide path.
 * That path stays empty until SetFolder first succeeds, and a failed SetFolder leaves the previous
 * choice in place.
 */
#include "platform/storage/persistent_data.h"

#include <cstdlib>
#include <system_error>

namespace tank::PersistentData {
namespace {
std::filesystem::path& Current() {
    static std::filesystem::path folder;
    return folder;
}
}  // namespace

std::filesystem::path DefaultFolder(const char* appName) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty variable is not an absolute path either, so it also falls through to HOME.
    if (xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / appName;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local" / "share" / appName;
}

Status SetFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Error{folder.string() + ": cannot be created: " + error.message()};
    Current() = folder;
    return Status::Success();
}

const std::filesystem::path& Folder() { return Current(); }

}  // namespace tank::PersistentData
