/*
 * Looks for a pictures folder in the environment first and in the user-dirs.dirs text second, and
 * returns an empty path when neither gives a usable one. Both sources go through the same filter,
 * so a relative path or the home folder is dropped whichever way it comes in. The parser works
 * purely on its arguments, while Pictures does the environment and disk reads. Nothing is cached,
 * so each call reads the settings again.
 */
#include "platform/storage/user_folders.h"

#include <cstdlib>
#include <string>

#include "platform/storage/durable_file.h"

namespace tank::UserFolders {
namespace {

/// An absolute folder other than home itself, or nothing.
std::filesystem::path Usable(const std::filesystem::path& folder, const std::filesystem::path& home) {
    if (!folder.is_absolute()) return {};
    // Appending an empty part gives both paths a trailing separator, so "/home/a" and "/home/a/"
    // compare equal. The comparison is on text alone and does not touch the disk.
    if (!home.empty() && (folder / "").lexically_normal() == (home / "").lexically_normal()) return {};
    return folder;
}

std::filesystem::path Home() {
    const char* home = std::getenv("HOME");
    return home ? std::filesystem::path(home) : std::filesystem::path();
}

}  // namespace

std::filesystem::path PicturesFromUserDirs(std::string_view text, const std::filesystem::path& home) {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    std::filesystem::path found;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line.substr(first, kKey.size()) != kKey) continue;
        std::string_view value = line.substr(first + kKey.size());
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
            value.remove_suffix(1);
        // The size test has to come first: a lone quote is both front and back, and size() - 2
        // would wrap around.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        value = value.substr(1, value.size() - 2);
        // The file's own rule: a path starts with "$HOME/" or "/", nothing else is expanded.
        std::string path(value);
        if (value == "$HOME" || value.substr(0, 6) == "$HOME/") {
            if (home.empty()) continue;
            // Dropping five characters keeps the slash: "$HOME/Pictures" with home "/home/a"
            // becomes "/home/a/Pictures". A bare "$HOME" becomes home itself, which Usable then
            // turns into "none".
            path = home.string() + std::string(value.substr(5));
        }
        // An unusable path is assigned too, so a later line naming home clears an earlier folder;
        // malformed lines were skipped above and clear nothing.
        found = Usable(path, home);  // a later line wins, as in the shell
    }
    return found;
}

std::filesystem::path Pictures() {
    const std::filesystem::path home = Home();
    if (const char* set = std::getenv("XDG_PICTURES_DIR"); set && *set) {
        // An unusable variable does not end the search; the config file is still tried.
        if (std::filesystem::path usable = Usable(set, home); !usable.empty()) return usable;
    }
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path configFolder =
        config && std::filesystem::path(config).is_absolute() ? std::filesystem::path(config) : home / ".config";
    Result<std::vector<uint8_t>> text = ReadWholeFile(configFolder / "user-dirs.dirs");
    if (!text) return {};
    return PicturesFromUserDirs(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), home);
}

}  // namespace tank::UserFolders
