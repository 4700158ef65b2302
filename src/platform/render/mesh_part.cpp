/*
 * Builds a piece's placement matrix and names its data fields.
 */
#include "platform/render/mesh_part.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/data/type_builder.h"

namespace tank {

glm::mat4 MeshPart::Matrix() const {
    // The rightmost factor acts first: unrotated, with scale 2 and position x = 1, a point at x =
    // 0.5 lands at 2.
    return glm::translate(glm::mat4(1.0f), Position) * glm::mat4_cast(Rotation) * glm::scale(glm::mat4(1.0f), Scale);
}

void MeshPart::Describe(TypeBuilder<MeshPart>& type) {
    type.Field("mesh", &MeshPart::Mesh)
        .Field("position", &MeshPart::Position)
        .Field("rotation", &MeshPart::Rotation)
        .Field("scale", &MeshPart::Scale)
        .Field("slot", &MeshPart::Slot);
}

}  // namespace tank
