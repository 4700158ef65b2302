/*
 * Slides the camera between fixed room positions. Awake fills the table and Start places the
 * camera; from then on Update compares its z with the target for the shared index and interpolates
 * until the two meet.
 */
#include "game/player/my_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/scene/transform.h"

namespace tank::game {

void MyCamera::Describe(TypeBuilder<MyCamera>& /*type*/) {}

TANK_REGISTER_COMPONENT(MyCamera);

void MyCamera::Awake() {
    pos = glm::vec3(0.0f);
    isMove = false;
    index = 0;
    posS = {{0.0f, 92.0f, -27.0f}, {0.0f, 92.0f, 28.0f}, {0.0f, 92.0f, 83.0f}};
}

glm::vec3 MyCamera::TargetPosition() const {
    // Levels with more rooms than positions stay on the last one rather than reading past the table.
    const int last = static_cast<int>(posS.size()) - 1;
    return posS[std::clamp(index, 0, last)];
}

void MyCamera::Start() { GetTransform().SetPosition(TargetPosition()); }

void MyCamera::Update() {
    Transform& camera = GetTransform();
    const float targetZ = TargetPosition().z;
    if (std::abs(camera.Position().z - targetZ) > kArriveDistance) {
        // The start point is taken once per slide; reading it every frame would turn the even
        // motion into an accelerating one.
        if (!isMove) pos = camera.Position();
        time += Engine::Get().GetClock().UnscaledDeltaTime();
        isMove = true;
        // From z -27 to 28, half a second in gives -27 + 0.5 * 55 = 0.5.
        temp = pos.z + std::clamp(time, 0.0f, 1.0f) * (targetZ - pos.z);
        camera.SetPosition(glm::vec3(0.0f, kSlideHeight, temp));
    } else {
        isMove = false;
        time = 0.0f;
    }
}

}  // namespace tank::game
