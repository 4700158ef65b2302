#pragma once
// A simple camera mover for levels of up to three rooms: it keeps one fixed camera position per room and
// slides its camera along z to the position of the current room index, in one second of real time.
#include <glm/vec3.hpp>

#include <vector>

#include "platform/scene/component.h"

namespace tank {
template <class T>
class TypeBuilder;
}  // namespace tank

namespace tank::game {

class MyCamera : public Component {
public:
    /// Height of the camera while it slides and after, metres.
    static constexpr float kSlideHeight = 100.0f;
    /// Closer than this to the target z, metres, the camera counts as arrived.
    static constexpr float kArriveDistance = 0.1f;

    /// The current room, shared by every MyCamera; the gameplay manager sets it to 0 at level start and
    /// raises it at every room change. An index past the last position keeps the camera at the last one.
    static inline int index = 0;

    /// Moves on to the next room.
    static void ChangeCameraPos() { ++index; }

    /// The position for the current index (clamped to the table).
    glm::vec3 TargetPosition() const;
    bool IsMoving() const { return isMove; }

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Describe(TypeBuilder<MyCamera>& type);

private:
    /// Camera positions per room index.
    std::vector<glm::vec3> posS;
    /// Where the camera was when the current slide began.
    glm::vec3 pos{0.0f};
    bool isMove = false;
    /// Seconds since the slide began (real time).
    float time = 0.0f;
    /// The camera's z in the current frame of the slide.
    float temp = 0.0f;
};

}  // namespace tank::game
