// Scenes may be written as level files: assets/levels/NAME.level is built when the scene NAME loads.
#include "game/level_format/level_builder.h"
#include "game/level_format/level_parser.h"
#include "game/level_format/level_templates.h"
#include "platform/data/scene_sources.h"
#include "platform/data/template_library.h"
#include "platform/engine/engine.h"

namespace tank::game::level_format {
namespace {

// The lambda runs when this constant is initialised at program start, which registers the format
// without a call from elsewhere. The value itself carries no information.
const bool kLevelFilesRead = [] {
    SceneSources::AddFormat("levels", ".level", [](const std::string& text, const std::string& fileName) {
        Result<Level> level = ParseLevel(text, fileName);
        if (!level) return Result<nlohmann::json>(Error{level.Message()});
        // The template library is asked only when an engine exists; without one the scene is built
        // with its template names unchecked.
        if (Engine::Exists()) {
            Status templates = CheckTemplates(*level, [](const std::string& name) {
                // CheckTemplates expects an empty text for a template that is found.
                Result<TemplateRef> found = TemplateLibrary::Current().Get(name);
                return found ? std::string() : found.Message();
            });
            if (!templates) return Result<nlohmann::json>(Error{templates.Message()});
        }
        return Result<nlohmann::json>(BuildScene(*level));
    });
    return true;
}();

}  // namespace
}  // namespace tank::game::level_format
