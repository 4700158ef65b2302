/*
 * Reads a box collider's dimensions for avoidance and passes its size to the obstacle component
 * when enabled.
 */
#include "game/enemies/rvo_box_collider_obstacle.h"

#include "platform/data/component_registration.h"
#include "platform/nav/avoidance_obstacle.h"
#include "platform/scene/game_object.h"

namespace tank::game {

void RVOBoxColliderObstacle::Describe(TypeBuilder<RVOBoxColliderObstacle>& type) {
    type.Field("_boxCollider", &RVOBoxColliderObstacle::_boxCollider);
}

TANK_REGISTER_COMPONENT(RVOBoxColliderObstacle);

// The box is looked up on each call, so a missing one gives 0 and a changed one is seen at once.
float RVOBoxColliderObstacle::Height() const {
    const BoxCollider* box = _boxCollider.Get();
    return box ? box->Size().y : 0.0f;
}

// A box of 4 by 2 by 6 gives (4, 2); depth is left out.
glm::vec2 RVOBoxColliderObstacle::size() const {
    const BoxCollider* box = _boxCollider.Get();
    return box ? glm::vec2(box->Size().x, box->Size().y) : glm::vec2(0.0f);
}

glm::vec2 RVOBoxColliderObstacle::center() const {
    const BoxCollider* box = _boxCollider.Get();
    return box ? glm::vec2(box->Centre().x, box->Centre().y) : glm::vec2(0.0f);
}

void RVOBoxColliderObstacle::OnEnable() {
    const BoxCollider* box = _boxCollider.Get();
    AvoidanceObstacle* obstacle = GetGameObject().GetComponent<AvoidanceObstacle>();
    // The avoidance footprint lies on the ground: the box's x and z.
    if (box && obstacle) obstacle->SetSize(box->Size());
}

}  // namespace tank::game
