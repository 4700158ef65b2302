/*
 * Lists a material's data fields and reads a material slot by filling a fresh Material through
 * them.
 */
#include "platform/render/material.h"

#include "platform/data/type_builder.h"
#include "platform/render/material_codec.h"

namespace tank {

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("color", &Material::BaseColor).Field("name", &Material::Name);
}

Status FieldCodec<MaterialRef>::Read(const nlohmann::json& json, MaterialRef& out, LoadContext& context) {
    auto material = std::make_shared<Material>();
    if (Status read = FieldCodec<Material>::Read(json, *material, context); !read) return read;
    // Reached only after a successful read, so a failed one leaves `out` as it was.
    out = std::move(material);
    return Status::Success();
}

}  // namespace tank
