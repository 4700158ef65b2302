#pragma once
// What a room's camera point asks of the camera besides where to stand: the room's width, walls included, stays
// whole across any window, so a tall window shows that room as large as it fits rather than a fixed width of it.
#include <glm/vec3.hpp>

#include "platform/scene/component.h"

namespace tank {
class Camera;
template <class T>
class TypeBuilder;
}  // namespace tank

namespace tank::game {

class CameraFrame : public Component {
public:
    /// Metres across to keep in view, margins included.
    float Width() const { return _width; }
    /// Middle of the top of the room's near wall, as an offset from this point in world axes.
    glm::vec3 NearEdge() const { return _nearEdge; }

    /// Makes `camera` keep the width at the depth the near edge will have once the camera stands on this point,
    /// looking the way it looks now.
    void ApplyTo(Camera& camera) const;

    static void Describe(TypeBuilder<CameraFrame>& type);

private:
    float _width = 0.0f;
    glm::vec3 _nearEdge{0.0f};
};

}  // namespace tank::game
