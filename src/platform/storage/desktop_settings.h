#pragma once
// settings.json in the desktop's configuration folder: what a desktop game remembers between runs apart from the
// player's progress (which lives in the data folder): the window's place and the language.
//
// The file is JSON, one object. Keys this version does not know are kept as they were. A broken file, or a broken
// value, is ignored with a warning and the defaults stand; it never stops the game. Save writes the file whole and
// atomically, and changes only the keys set through this object: two holders of the same file each keep what the
// other set.
#include <glm/ext/vector_int2.hpp>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/result.h"

namespace tank {

class DesktopSettings {
public:
    /// Where the window was and how it was, in screen points.
    struct WindowPlace {
        /// The window's size when it is not fullscreen.
        glm::ivec2 Size{0, 0};
        /// Its top left corner on the desktop (all displays), when known.
        std::optional<glm::ivec2> Position;
        /// The display it was on, from 0.
        int Display = 0;
        bool Fullscreen = false;

        bool operator==(const WindowPlace&) const = default;
    };

    /// $XDG_CONFIG_HOME/<app>/settings.json, or ~/.config/<app>/settings.json when XDG_CONFIG_HOME is unset or not
    /// absolute.
    static std::filesystem::path DefaultFile(const char* appName);
    /// Reads `file`; a missing file gives the defaults quietly, a broken one the defaults with a warning.
    static DesktopSettings Load(const std::filesystem::path& file);
    /// As Load, from the text of `file` already read.
    static DesktopSettings Parse(std::string_view text, const std::filesystem::path& file);

    const std::filesystem::path& File() const { return _file; }

    /// The window as it was last; nothing when never saved or broken.
    std::optional<WindowPlace> Window() const;
    void SetWindow(const WindowPlace& place);
    /// The language chosen last ("en", "zh"...); nothing when never chosen.
    std::optional<std::string> Language() const;
    void SetLanguage(const std::string& language);

    /// Writes the keys set since loading over what the file holds now, making its folder when missing.
    Status Save();

private:
    explicit DesktopSettings(std::filesystem::path file) : _file(std::move(file)) {}
    static nlohmann::json ReadObject(const std::filesystem::path& file, bool warn);
    static nlohmann::json ParseObject(std::string_view text, const std::filesystem::path& file, bool warn);

    std::filesystem::path _file;
    nlohmann::json _values = nlohmann::json::object();
    std::set<std::string> _changed;
};

}  // namespace tank
