/*
 * Steers a tank from waypoint to waypoint by giving its TankController a direction on each physics
 * step. An index picks the current target and moves on when the tank is about to arrive, returning
 * to the start after the last point.
 */
#include "game/enemies/enemy_way_points_movement.h"

#include "game/enemies/movement_steering.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"

namespace tank::game {

using Steering::FlatDirectionTo;
using Steering::GameTimeScale;

void EnemyWayPointsMovement::Awake() {
    _pointsIndex = 0;
    // A usable heading from the start, in case the tank begins exactly on its first waypoint.
    _destinationDirection = GetTransform().Forward();
    _tankController = GetGameObject().GetComponent<TankController>();
}

void EnemyWayPointsMovement::FixedUpdate() {
    TankController* controller = _tankController.Get();
    // A walker without waypoints has nowhere to go.
    if (!controller || _points.empty()) return;
    const float step = Engine::Get().GetClock().FixedDeltaTime() * GameTimeScale();
    const Transform* waypoint = _points[static_cast<size_t>(_pointsIndex)].Get();
    if (!waypoint) return;
    float distance = 0.0f;
    const glm::vec3 direction = FlatDirectionTo(GetTransform().Position(), waypoint->Position(), distance);
    // Reached means closer than one step of travel: at speed 5 and a step of 0.02 s that is 0.1.
    // The new target takes effect on the next step.
    if (distance < step * controller->CurrentSpeed()) ChangePointsIndex();
    // A zero direction keeps the last heading, so the controller is not handed an empty one.
    if (!Vec::IsZero(direction)) _destinationDirection = direction;
    controller->SetMovement(_destinationDirection, 1.0f);
}

void EnemyWayPointsMovement::ChangePointsIndex() {
    ++_pointsIndex;
    if (_pointsIndex >= static_cast<int>(_points.size())) _pointsIndex = 0;
}

void EnemyWayPointsMovement::Describe(TypeBuilder<EnemyWayPointsMovement>& type) {
    type.Field("_speed", &EnemyWayPointsMovement::_speed).Field("_points", &EnemyWayPointsMovement::_points);
}

TANK_REGISTER_COMPONENT(EnemyWayPointsMovement);

}  // namespace tank::game
