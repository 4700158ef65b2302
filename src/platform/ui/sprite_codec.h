#pragma once
// Sprites in scene data: by the name they were registered under.
#include "platform/data/field_codec.h"
#include "platform/ui/sprite_atlas.h"

namespace tank {

template <>
struct FieldCodec<ui::Sprite> {
    static Status Read(const nlohmann::json& json, ui::Sprite& out, LoadContext& context);
};

}  // namespace tank
