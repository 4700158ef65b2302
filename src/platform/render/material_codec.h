#pragma once
// A material slot in data is an inline record, {"color": [1, 0, 0]}; each one read is a new shared material.
#include "platform/data/field_codec.h"
#include "platform/render/material.h"

namespace tank {

template <>
struct FieldCodec<MaterialRef> {
    static Status Read(const nlohmann::json& json, MaterialRef& out, LoadContext& context);
};

}  // namespace tank
