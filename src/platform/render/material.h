#pragma once
// How a surface looks. Renderers point at shared materials; each renderer makes its own copy the first time
// it is changed through MeshRenderer::GetMaterial, so recolouring one tank never recolours the others.
#include <memory>
#include <string>

#include "platform/core/color.h"

namespace tank {

template <class T>
class TypeBuilder;

struct Material {
    /// Linear RGB; alpha is kept for later transparent materials.
    Color BaseColor{0.8f, 0.8f, 0.8f, 1.0f};
    /// What scene data calls it, for behaviours that swap materials by name.
    std::string Name = {};

    static void Describe(TypeBuilder<Material>& type);
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace tank
