/*
 * Converts a recorded run to and from its JSON file. Load reads the text and hands it to Parse,
 * which lets Read check each field and copy it into a ReplayFile; Save writes what ToJson builds.
 * Read and ToJson must agree on key names, types and what may be left out, so a change to one
 * needs the same change in the other. Errors gain their context on the way up: the field, then the
 * section, then the file.
 */
#include "app/replay/replay_file.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>

#include "platform/core/json_file.h"
#include "platform/data/field_codec.h"

namespace tank::app {
namespace {

using nlohmann::json;

// Two digits a byte, with a leading zero where needed, since FromHex splits the text into pairs:
// bytes 0 and 255 give "00ff".
std::string Hex(const std::vector<uint8_t>& bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

// The reverse of Hex, taking capital digits as well. An odd length is refused, and an empty text
// gives no bytes.
std::optional<std::vector<uint8_t>> FromHex(const std::string& text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<uint8_t> bytes(text.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto [end, error] = std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, bytes[i], 16);
        // from_chars stops at the first character that is no hex digit, so "1g" reads as 1 without
        // an error and is caught by `end`.
        if (error != std::errc() || end != text.data() + 2 * i + 2) return std::nullopt;
    }
    return bytes;
}

std::optional<uint64_t> StateFromHex(const std::string& text) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Exactly 16 digits, as ToJson pads them; a shorter text such as "ff" is refused although it
    // is a number.
    if (text.size() != 16 || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Reads root[key] when it has the type `is` checks for; an error naming the field otherwise.
template <class Check>
Result<const json*> Field(const json& object, const char* key, Check is, const char* expected) {
    auto found = object.find(key);
    if (found == object.end() || !is(*found)) return Error{fmt::format("\"{}\" must be {}", key, expected)};
    // Points into `object`, which must outlive the result.
    return &*found;
}

// Fills `file` as it goes, so after an error it may be half filled; Parse then drops it.
Status Read(const json& root, ReplayFile& file) {
    const auto isString = [](const json& value) { return value.is_string(); };
    const auto isObject = [](const json& value) { return value.is_object(); };
    const auto isArray = [](const json& value) { return value.is_array(); };
    // nlohmann's parser stores a whole number without a minus sign as unsigned, so this refuses -1
    // and 1.5.
    const auto isCount = [](const json& value) { return value.is_number_unsigned(); };
    const auto isBool = [](const json& value) { return value.is_boolean(); };

    Result<const json*> format = Field(root, "tankgameReplay", isCount, "the replay format number");
    if (!format) return Error{format.Message() + " (not a replay file?)"};
    // Checked before any other field, so that a file of another format is told as such and not by
    // the first field that differs.
    if ((*format)->get<int>() != ReplayFile::kFormat)
        return Error{fmt::format("replay format {} cannot be read (this game reads format {})", (*format)->get<int>(),
                                 ReplayFile::kFormat)};
    Result<const json*> version = Field(root, "version", isString, "the game's version");
    Result<const json*> assets = Field(root, "assets", isString, "the assets' hash");
    Result<const json*> seed = Field(root, "seed", isCount, "a whole number");
    Result<const json*> options = Field(root, "options", isObject, "an object");
    Result<const json*> start = Field(root, "start", isObject, "an object");
    Result<const json*> frames = Field(root, "frames", isCount, "a whole number");
    Result<const json*> input = Field(root, "input", isArray, "a list of input events");
    Result<const json*> checks = Field(root, "checks", isArray, "a list of checks");
    // All the fields are looked up first and tested here, before any of them is dereferenced; the
    // first bad one in this order is the one reported.
    for (const auto* read : {&version, &assets, &seed, &options, &start, &frames, &input, &checks})
        if (!*read) return Error{read->Message()};
    file.Version = (*version)->get<std::string>();
    file.Assets = (*assets)->get<std::string>();
    file.Seed = (*seed)->get<uint64_t>();
    file.Frames = (*frames)->get<int64_t>();
    file.Input = **input;

    const json& chosen = **options;
    Result<const json*> scene = Field(chosen, "scene", isString, "a scene name or \"\"");
    Result<const json*> cheats = Field(chosen, "cheats", isBool, "true or false");
    Result<const json*> autoplay = Field(chosen, "autoplay", isBool, "true or false");
    for (const auto* read : {&scene, &cheats, &autoplay})
        if (!*read) return Error{"options: " + read->Message()};
    file.Scene = (*scene)->get<std::string>();
    file.Cheats = (*cheats)->get<bool>();
    file.Autoplay = (*autoplay)->get<bool>();
    // Missing and null both mean that no level was chosen; ToJson writes null.
    if (auto level = chosen.find("level"); level != chosen.end() && !level->is_null()) {
        // The range is tested on 64 bits before the value is narrowed to int: 0 and 1000001 are
        // refused.
        if (!level->is_number_unsigned() || level->get<int64_t>() < 1 || level->get<int64_t>() > 1000000)
            return Error{"options: \"level\" must be a level number from 1"};
        file.Level = level->get<int>();
    }
    // Optional like the level, with null for a run that set no size.
    if (auto size = chosen.find("windowSize"); size != chosen.end() && !size->is_null()) {
        if (!size->is_array() || size->size() != 2 || !(*size)[0].is_number_unsigned() ||
            !(*size)[1].is_number_unsigned() || (*size)[0].get<int64_t>() > 16384 || (*size)[1].get<int64_t>() > 16384)
            return Error{"options: \"windowSize\" must be [width, height]"};
        file.WindowSize = glm::ivec2((*size)[0].get<int>(), (*size)[1].get<int>());
    }

    // Unlike the window size this is required: a missing or null value is an error.
    auto screen = root.find("screen");
    if (screen == root.end() || !screen->is_array() || screen->size() != 2 || !(*screen)[0].is_number_unsigned() ||
        !(*screen)[1].is_number_unsigned() || (*screen)[0].get<int64_t>() > 65536 ||
        (*screen)[1].get<int64_t>() > 65536)
        return Error{"\"screen\" must be [width, height] in pixels"};
    file.Screen = glm::ivec2((*screen)[0].get<int>(), (*screen)[1].get<int>());

    Result<const json*> save = Field(**start, "save", isString, "the save file's bytes in hex");
    Result<const json*> preferences = Field(**start, "preferences", isObject, "an object");
    for (const auto* read : {&save, &preferences})
        if (!*read) return Error{"start: " + read->Message()};
    std::optional<std::vector<uint8_t>> bytes = FromHex((*save)->get<std::string>());
    if (!bytes) return Error{"start: \"save\" must be the save file's bytes in hex"};
    file.StartSave = std::move(*bytes);
    for (const auto& [key, value] : (*preferences)->items()) {
        // Only these two kinds are taken: true, 1.5, null or a list is refused with the key named.
        if (!value.is_number_integer() && !value.is_string())
            return Error{fmt::format("start: preference \"{}\" must be an integer or a string", key)};
        file.StartPreferences[key] = value;
    }
    // May be missing, in which case StartTime stays unset, but null is refused, unlike for the
    // level and the window size.
    if (auto time = (*start)->find("time"); time != (*start)->end()) {
        if (!time->is_number_unsigned() || time->get<uint64_t>() > ReplayFile::kLatestStartTime)
            return Error{"start: \"time\" must be milliseconds since 1970, before the year 2200"};
        file.StartTime = time->get<int64_t>();
    }
    if (auto found = (*start)->find("zone"); found != (*start)->end()) {
        int zone = 0;
        // A zone can be negative, so the test for unsigned numbers does not fit: five hours behind
        // universal time is -18000.
        if (!ReadJsonInteger(*found, zone) || zone < -ReplayFile::kFarthestZone || zone > ReplayFile::kFarthestZone)
            return Error{"start: \"zone\" must be seconds ahead of universal time, at most 18 hours either way"};
        file.Zone = zone;
    }

    // Starting from 0 makes 1 the lowest frame a check can have.
    int64_t previous = 0;
    for (const json& check : **checks) {
        if (!check.is_object() || !check.contains("frame") || !check["frame"].is_number_unsigned() ||
            !check.contains("state") || !check["state"].is_string())
            return Error{"checks: each check must be {\"frame\": N, \"state\": \"<16 hex>\"}"};
        const int64_t frame = check["frame"].get<int64_t>();
        std::optional<uint64_t> state = StateFromHex(check["state"].get<std::string>());
        // Frames must rise strictly: 60 then 120 passes, 60 then 60 does not. A state that is not
        // 16 hex digits gets the same message.
        if (!state || frame <= previous) return Error{fmt::format("checks: the check of frame {} is not valid", frame)};
        file.Checks.push_back({frame, *state});
        previous = frame;
    }
    return Status::Success();
}

}  // namespace

json ReplayFile::ToJson() const {
    json options = {{"scene", Scene}, {"cheats", Cheats}, {"autoplay", Autoplay}};
    // Both sides of the choice have to be json for the expression to have one type.
    options["level"] = Level ? json(*Level) : json(nullptr);
    options["windowSize"] = WindowSize ? json::array({WindowSize->x, WindowSize->y}) : json(nullptr);
    json preferences = json::object();
    for (const auto& [key, value] : StartPreferences) preferences[key] = value;
    json start = {{"save", Hex(StartSave)}, {"preferences", preferences}};
    // Written only when set, since Read takes a missing time or zone but not a null one.
    if (StartTime) start["time"] = *StartTime;
    if (Zone) start["zone"] = *Zone;
    json checks = json::array();
    // The state goes out as text padded to 16 digits, the one form StateFromHex takes: 255 becomes
    // "00000000000000ff".
    for (const Check& check : Checks)
        checks.push_back({{"frame", check.Frame}, {"state", fmt::format("{:016x}", check.State)}});
    return {{"tankgameReplay", kFormat},
            {"version", Version},
            {"assets", Assets},
            {"seed", Seed},
            {"options", options},
            {"screen", json::array({Screen.x, Screen.y})},
            {"start", start},
            {"frames", Frames},
            {"input", Input},
            {"checks", checks}};
}

Result<ReplayFile> ReplayFile::Parse(std::string_view text, const std::string& origin) {
    Result<json> parsed = ParseJson(text, origin);
    if (!parsed) return Error{parsed.Message()};
    // Field looks keys up in an object, so a list or a bare number at the top has to be turned
    // away first.
    if (!parsed->is_object()) return Error{origin + ": expected a replay object (not a replay file?)"};
    ReplayFile file;
    if (Status read = Read(*parsed, file); !read) return Error{origin + ": " + read.Message()};
    return file;
}

Result<ReplayFile> ReplayFile::Load(const std::filesystem::path& file) {
    // Opened in binary, as Save does, so that the bytes reach the parser unchanged on every
    // platform.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return Error{file.string() + ": cannot be opened"};
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    return Parse(text, file.string());
}

Status ReplayFile::Save(const std::filesystem::path& file) const {
    // An existing file is emptied on opening, before anything new is written.
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (!stream) return Error{file.string() + ": cannot be written"};
    // One input event or check a line: readable, and diffs of two recordings stay small.
    const json root = ToJson();
    stream << "{";
    bool first = true;
    // nlohmann::json keeps its keys sorted, so the fields come out in the same order on each save.
    for (const auto& [key, value] : root.items()) {
        // Dumping the key as JSON adds the quotes and any escapes it needs.
        stream << (first ? "\n" : ",\n") << json(key).dump() << ": ";
        first = false;
        // Applies to top-level lists only, "screen" among them; lists deeper down stay on their
        // parent's line, and an empty list is written as [].
        if (value.is_array() && !value.empty()) {
            stream << "[";
            for (size_t i = 0; i < value.size(); ++i) stream << (i ? ",\n  " : "\n  ") << value[i].dump();
            stream << "\n]";
        } else {
            stream << value.dump();
        }
    }
    stream << "\n}\n";
    // Flushed before the test so that a failure to write the buffered rest, as on a full disk, is
    // reported too.
    stream.flush();
    if (!stream) return Error{file.string() + ": cannot be written"};
    return Status::Success();
}

}  // namespace tank::app
