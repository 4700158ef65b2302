// Scenes may be written as level files: assets/levels/NAME.level is built when the scene NAME loads.
#include "game/level_format/level_builder.h"
#include "game/level_format/level_parser.h"
#include "platform/data/scene_sources.h"

namespace tank::game::level_format {
namespace {

const bool kLevelFilesRead = [] {
    SceneSources::AddFormat("levels", ".level", [](const std::string& text, const std::string& fileName) {
        Result<Level> level = ParseLevel(text, fileName);
        if (!level) return Result<nlohmann::json>(Error{level.Message()});
        return Result<nlohmann::json>(BuildScene(*level));
    });
    return true;
}();

}  // namespace
}  // namespace tank::game::level_format
