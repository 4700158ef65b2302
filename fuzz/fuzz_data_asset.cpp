// Data assets (the level list, the drop and collect animations): any JSON is read into the record or refused.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_engine.h"
#include "game/flow/levels_list.h"
#include "game/level/collect_animation.h"
#include "game/level/drop_animation.h"
#include "platform/core/json_file.h"
#include "platform/data/template_library.h"
#include "platform/data/type_builder.h"

namespace {

template <class Record>
void Read(const nlohmann::json& json) {
    Record record;
    tank::LoadContext context("fuzz.json", &tank::TemplateLibrary::Current());
    const tank::Status read = tank::codec::ReadRecord(json, &record, tank::RecordTypeOf<Record>(), context);
    if (!read && read.Message().empty()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The template library that fields naming templates resolve through is a service of the running engine.
    tank::fuzz::SharedEngine();
    tank::Result<nlohmann::json> parsed =
        tank::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    if (!parsed) return 0;
    Read<tank::game::LevelsList>(*parsed);
    Read<tank::game::DropAnimation>(*parsed);
    Read<tank::game::CollectAnimation>(*parsed);
    return 0;
}
