#pragma once
// Swaps a model's materials for their alternatives: each material slot of the mesh renderer on the same object,
// except the last, takes the first material of `mats` named `Prefix` + the slot's material name + " 1".
#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace tank {
template <class T>
class TypeBuilder;
}

namespace tank::game {

class ChangeTextures : public Component {
public:
    std::string Prefix;
    std::vector<MaterialRef> mats;

    /// For binding to a scene event; nothing in the game calls it.
    void ChangeTexture();

    static void Describe(TypeBuilder<ChangeTextures>& type);
};

}  // namespace tank::game
