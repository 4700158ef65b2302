/*
 * Resolves a JSON string to a registered sprite; the output is written only on success, and an
 * unknown name gives an error that lists the names that would have worked.
 */
#include "platform/ui/sprite_codec.h"

#include <nlohmann/json.hpp>

namespace tank {

Status FieldCodec<ui::Sprite>::Read(const nlohmann::json& json, ui::Sprite& out, LoadContext&) {
    if (!json.is_string()) return Error{"expected a sprite name"};
    const std::string name = json.get<std::string>();
    if (std::optional<ui::Sprite> found = ui::SpriteAtlas::Find(name)) {
        out = *found;
        return Status::Success();
    }
    std::string known;
    // The separator is left out while the list is still empty.
    for (const std::string& each : ui::SpriteAtlas::Names()) known += (known.empty() ? "" : ", ") + each;
    return Error{"unknown sprite '" + name + "' (known: " + known + ")"};
}

}  // namespace tank
