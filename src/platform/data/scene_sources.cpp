/*
 * Finds a scene's document somewhere other than its usual JSON file. Registration fills two
 * process-wide tables, formats and served files, and Read consults them in a fixed order: a served
 * file wins, then an existing scene JSON ends the search with nothing, then the format folders are
 * tried. Both routes end in ReadWith, which hands the file's text to the format's reader.
 */
#include "platform/data/scene_sources.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace tank {
namespace {

struct Format {
    std::string Folder;
    std::string Extension;
    SceneSources::Reader Reader;
};

// Built on first call, so formats can be registered even while other statics are still being
// initialized.
std::vector<Format>& Formats() {
    static std::vector<Format> formats;
    return formats;
}

std::map<std::string, std::filesystem::path>& Served() {
    static std::map<std::string, std::filesystem::path> served;
    return served;
}

// Level files are hand-written and small; anything far larger is not one.
constexpr std::uintmax_t kLargestFileBytes = 4 * 1024 * 1024;

Result<SceneSources::Document> ReadWith(const Format& format, const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || std::filesystem::is_directory(file, error)) return Error{file.string() + ": cannot be read"};
    // Checked before opening, so an oversized file is never pulled into memory; exactly 4 MiB
    // still passes.
    if (size > kLargestFileBytes) return Error{file.string() + ": is too large for a scene"};
    std::ifstream in(file, std::ios::binary);
    if (!in) return Error{file.string() + ": cannot be opened"};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return Error{file.string() + ": cannot be read"};
    Result<nlohmann::json> data = format.Reader(text.str(), file.string());
    if (!data) return Error{data.Message()};
    return SceneSources::Document{std::move(*data), file.string()};
}

}  // namespace

void SceneSources::AddFormat(std::string folder, std::string extension, Reader reader) {
    // Order matters: Read takes the first format that matches, so an earlier registration wins
    // over a later one.
    Formats().push_back({std::move(folder), std::move(extension), std::move(reader)});
}

void SceneSources::ServeFrom(std::string name, std::filesystem::path file) {
    Served()[std::move(name)] = std::move(file);
}

void SceneSources::ClearServed() { Served().clear(); }

std::optional<Result<SceneSources::Document>> SceneSources::Read(const std::filesystem::path& sceneFile) {
    const std::string name = sceneFile.stem().string();
    if (auto served = Served().find(name); served != Served().end()) {
        for (const Format& format : Formats())
            if (served->second.extension() == format.Extension) return ReadWith(format, served->second);
        // An unknown extension is an error here; it does not fall back to the scene's own JSON.
        return Result<Document>(Error{served->second.string() + ": not a scene format the game reads"});
    }
    std::error_code error;
    if (std::filesystem::exists(sceneFile, error)) return std::nullopt;
    // Two levels up: assets/scenes/Arena.json gives assets, so a format with folder "levels" and
    // extension ".level" is tried as assets/levels/Arena.level.
    const std::filesystem::path assets = sceneFile.parent_path().parent_path();
    for (const Format& format : Formats()) {
        const std::filesystem::path file = assets / format.Folder / (name + format.Extension);
        if (std::filesystem::exists(file, error)) return ReadWith(format, file);
    }
    return std::nullopt;
}

}  // namespace tank
