#pragma once
// Where the camera stands while a room is current, and the stretch of the z axis over which the room
// counts as entered.
#include <glm/vec2.hpp>

#include "platform/data/type_builder.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace tank::game {

struct CameraBounds {
    /// The point the camera glides to while the room is current.
    Ref<Transform> CameraPoint;
    /// World z band of the player's tank in which the room counts as entered (x lower, y upper, both inclusive).
    glm::vec2 CameraYBounds{0.0f};
    /// Camera limit carried for the camera handler; (0, 0) means none.
    glm::vec2 CameraXBounds{0.0f};
    /// Camera limit carried for the camera handler; (0, 0) means none.
    glm::vec2 CameraPositionZBounds{0.0f};

    static void Describe(TypeBuilder<CameraBounds>& type) {
        type.Field("CameraPoint", &CameraBounds::CameraPoint)
            .Field("CameraYBounds", &CameraBounds::CameraYBounds)
            .Field("CameraXBounds", &CameraBounds::CameraXBounds)
            .Field("CameraPositionZBounds", &CameraBounds::CameraPositionZBounds);
    }
};

}  // namespace tank::game
