// Scenes and templates as the game reads them: the JSON reader, then the loader with the real component registry and
// the game's templates. Any input is loaded or refused with a message; nothing may crash, throw or leak.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_engine.h"
#include "platform/core/json_file.h"
#include "platform/data/scene_loader.h"
#include "platform/data/template_library.h"
#include "platform/scene/game_object.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Loading needs a running engine: its template library is an engine service.
    (void)tank::fuzz::SharedEngine();
    tank::Result<nlohmann::json> parsed =
        tank::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    if (!parsed) return 0;
    // A template file holds one "object"; a scene file an "objects" list.
    if (parsed->is_object() && parsed->contains("object")) {
        auto loaded = tank::SceneLoader::LoadTemplateJson(*parsed, "fuzz.json", tank::TemplateLibrary::Current());
        if (!loaded && loaded.Message().empty()) __builtin_trap();
    } else {
        auto loaded = tank::SceneLoader::LoadJson(*parsed, "fuzz.json", tank::TemplateLibrary::Current());
        if (!loaded && loaded.Message().empty()) __builtin_trap();
    }
    return 0;
}
