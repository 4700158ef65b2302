/*
 * Reads settings from a JSON object, checks each value when it is asked for, and writes changed
 * keys back. Load and Parse both end in ParseObject, where unusable text becomes an empty object,
 * so the getters then simply find no key. Setters change the values in memory and note the key;
 * nothing reaches the disk until Save, which reads the file afresh, lays the noted keys over it
 * and passes the text to ReplaceFile.
 */
#include "platform/storage/desktop_settings.h"

#include <cstdlib>
#include <system_error>

#include "platform/core/json_file.h"
#include "platform/core/log.h"
#include "platform/storage/durable_file.h"

namespace tank {
namespace {

constexpr const char* kWindow = "window";
constexpr const char* kLanguage = "language";
// A settings file is small; anything much larger is not ours.
constexpr uintmax_t kLargestFile = 1 << 20;
// Window sides outside this are not a window anyone had.
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 16384;
constexpr int kFarthestCorner = 1 << 20;

// Gives nothing for a missing key, a fraction, a string or a value outside least to most, both
// ends included. The comparison is made in 64 bits before narrowing, so 4294967396 is refused
// rather than cut down to 100.
std::optional<int> IntIn(const nlohmann::json& object, const char* key, int least, int most) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) return std::nullopt;
    const int64_t value = found->get<int64_t>();
    if (value < least || value > most) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::filesystem::path DesktopSettings::DefaultFile(const char* appName) {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // An empty value is not an absolute path either, so it falls through to HOME.
    if (xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / appName / "settings.json";
    const char* home = std::getenv("HOME");
    // With no HOME the path starts at the working directory.
    return std::filesystem::path(home ? home : ".") / ".config" / appName / "settings.json";
}

nlohmann::json DesktopSettings::ReadObject(const std::filesystem::path& file, bool warn) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return nlohmann::json::object();
    // The size is asked for before reading, so an oversized file is turned away unread; a failed
    // size query takes the same way out.
    const uintmax_t size = std::filesystem::file_size(file, error);
    Result<std::vector<uint8_t>> bytes =
        error || size > kLargestFile ? Result<std::vector<uint8_t>>(Error{file.string() + ": not a settings file"})
                                     : ReadWholeFile(file);
    if (!bytes) {
        if (warn) Log::Warning("{}; the defaults are used", bytes.Message());
        return nlohmann::json::object();
    }
    return ParseObject(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), file, warn);
}

nlohmann::json DesktopSettings::ParseObject(std::string_view text, const std::filesystem::path& file, bool warn) {
    Result<nlohmann::json> document = ParseJson(text, file.string());
    if (!document) {
        if (warn) Log::Warning("{}; the defaults are used", document.Message());
        return nlohmann::json::object();
    }
    // Text such as [1, 2] is valid JSON, but the lookups by key need an object.
    if (!document->is_object()) {
        if (warn) Log::Warning("{}: not a JSON object; the defaults are used", file.string());
        return nlohmann::json::object();
    }
    return std::move(*document);
}

DesktopSettings DesktopSettings::Load(const std::filesystem::path& file) {
    DesktopSettings settings(file);
    settings._values = ReadObject(file, true);
    return settings;
}

DesktopSettings DesktopSettings::Parse(std::string_view text, const std::filesystem::path& file) {
    DesktopSettings settings(file);
    settings._values = ParseObject(text, file, true);
    return settings;
}

std::optional<DesktopSettings::WindowPlace> DesktopSettings::Window() const {
    const auto found = _values.find(kWindow);
    if (found == _values.end()) return std::nullopt;
    const nlohmann::json& window = *found;
    if (!window.is_object()) {
        Log::Warning("{}: \"window\" is not an object; the default window is used", _file.string());
        return std::nullopt;
    }
    const std::optional<int> width = IntIn(window, "width", kSmallestSide, kLargestSide);
    const std::optional<int> height = IntIn(window, "height", kSmallestSide, kLargestSide);
    if (!width || !height) {
        Log::Warning(
            "{}: window.width and window.height must be whole numbers from {} to {}; the default window is used",
            _file.string(), kSmallestSide, kLargestSide);
        return std::nullopt;
    }
    WindowPlace place;
    place.Size = {*width, *height};
    // Corners may be negative, as a display can lie to the left of the main one or above it.
    const std::optional<int> x = IntIn(window, "x", -kFarthestCorner, kFarthestCorner);
    const std::optional<int> y = IntIn(window, "y", -kFarthestCorner, kFarthestCorner);
    // One coordinate alone is no place: with y missing or out of range, Position stays empty while
    // the size is still used.
    if (x && y) place.Position = glm::ivec2(*x, *y);
    place.Display = IntIn(window, "display", 0, 255).value_or(0);
    const auto fullscreen = window.find("fullscreen");
    // The type is tested before get<bool>, which throws on another type; a missing key or the
    // string "true" counts as not fullscreen.
    place.Fullscreen = fullscreen != window.end() && fullscreen->is_boolean() && fullscreen->get<bool>();
    return place;
}

// The new object replaces the old one whole, so an x and y stored earlier do not linger when
// Position is empty.
void DesktopSettings::SetWindow(const WindowPlace& place) {
    nlohmann::json window = {{"width", place.Size.x},
                             {"height", place.Size.y},
                             {"display", place.Display},
                             {"fullscreen", place.Fullscreen}};
    if (place.Position) {
        window["x"] = place.Position->x;
        window["y"] = place.Position->y;
    }
    _values[kWindow] = std::move(window);
    _changed.insert(kWindow);
}

std::optional<std::string> DesktopSettings::Language() const {
    const auto found = _values.find(kLanguage);
    if (found == _values.end()) return std::nullopt;
    if (!found->is_string()) {
        Log::Warning("{}: \"language\" is not a string; the default language is used", _file.string());
        return std::nullopt;
    }
    return found->get<std::string>();
}

void DesktopSettings::SetLanguage(const std::string& language) {
    _values[kLanguage] = language;
    _changed.insert(kLanguage);
}

// A missing or broken file reads as an empty object here, quietly, so the result then holds just
// the keys set through this object.
Status DesktopSettings::Save() {
    // What the file holds now, so that keys another holder wrote since this one loaded stay.
    nlohmann::json document = ReadObject(_file, false);
    // The noted keys are not cleared by a save, so a later Save writes them again over whatever
    // the file holds by then.
    for (const std::string& key : _changed) document[key] = _values[key];
    std::error_code error;
    // A folder that already exists is no error, but the call returns false for it, so the error
    // code is what gets tested.
    std::filesystem::create_directories(_file.parent_path(), error);
    if (error) return Error{_file.parent_path().string() + ": cannot be created: " + error.message()};
    const std::string text = document.dump(2) + "\n";
    return ReplaceFile(_file, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace tank
