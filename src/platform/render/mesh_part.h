#pragma once
// One piece of a MeshRenderer's model: a built-in mesh placed in the renderer's own space and drawn, all its
// submeshes, with one of the renderer's material slots.
//
//   {"mesh": "Box", "position": [0.55, 0.2, 0], "rotation": [0, 0, 0], "scale": [0.3, 0.4, 1.8], "slot": 0}
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/primitive_mesh.h"

namespace tank {

template <class T>
class TypeBuilder;

struct MeshPart {
    Primitive Mesh = Primitive::Box;
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 Scale{1.0f};
    int Slot = 0;

    /// From the piece's space to the renderer's: scale, then rotation, then position.
    glm::mat4 Matrix() const;

    static void Describe(TypeBuilder<MeshPart>& type);
};

}  // namespace tank
