/*
 * Builds the wanted name from the material now in a slot and searches the candidates in order; a
 * slot without a match keeps what it has.
 */
#include "game/home/change_textures.h"

#include "platform/data/component_registration.h"
#include "platform/render/material_codec.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"

namespace tank::game {

void ChangeTextures::ChangeTexture() {
    auto* renderer = GetGameObject().GetComponent<MeshRenderer>();
    if (!renderer) return;
    // Stopping one short of the count spares the last slot, and a renderer with one slot or none
    // is left alone.
    for (int slot = 0; slot + 1 < renderer->MaterialCount(); ++slot) {
        const MaterialRef& current = renderer->SharedMaterial(slot);
        if (!current) continue;
        // With Prefix "Red" and a slot material named "Body", the name sought is "RedBody 1".
        const std::string wanted = Prefix + current->Name + " 1";
        for (const MaterialRef& candidate : mats)
            if (candidate && candidate->Name == wanted) {
                renderer->SetSharedMaterial(slot, candidate);
                break;
            }
    }
}

void ChangeTextures::Describe(TypeBuilder<ChangeTextures>& type) {
    type.Field("Prefix", &ChangeTextures::Prefix)
        .Field("mats", &ChangeTextures::mats)
        .Method("ChangeTexture", &ChangeTextures::ChangeTexture);
}

TANK_REGISTER_COMPONENT(ChangeTextures);

}  // namespace tank::game
