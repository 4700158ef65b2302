#pragma once
// How a surface looks. Renderers point at shared materials; each renderer makes its own copy the first time
// it is changed through MeshRenderer::GetMaterial, so recolouring one tank never recolours the others.
#include <memory>

#include "platform/core/color.h"

namespace tank {

template <class T>
class TypeBuilder;

struct Material {
    /// Linear RGB; alpha is kept for later transparent materials.
    Color BaseColor{0.8f, 0.8f, 0.8f, 1.0f};

    static void Describe(TypeBuilder<Material>& type);
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace tank
