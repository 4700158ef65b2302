/*
 * Steers a tank towards a point near the player, once per physics step. A timer decides when the
 * destination is reviewed: NeedToChangeDestinationPosition() judges the current one and
 * FindNewPointToMove() replaces it. The straight direction then passes through CheckObstacles(),
 * which may turn it along a surface, before it reaches the TankController.
 */
#include "game/enemies/aggressive_movement.h"

#include <glm/geometric.hpp>

#include <limits>

#include "game/enemies/movement_steering.h"
#include "game/flow/gameplay_manager.h"
#include "platform/core/random.h"
#include "platform/core/vector_rules.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"

namespace tank::game {
namespace {
constexpr double kReviewSeconds = 0.5;
constexpr float kRingMin = 10.0f;
constexpr float kRingMax = 15.0f;
constexpr int kCandidateTests = 1000;
// Slightly more than a right angle, so an obstacle right beside the tank still counts as being in
// the way.
constexpr float kBehindDegrees = 100.0f;
constexpr float kSlideRayLength = 100.0f;
}  // namespace

const GameObject* AggressiveMovement::Player() {
    GameplayManager* gameplay = GameplayManager::Instance();
    return gameplay ? gameplay->CharacterObject() : nullptr;
}

void AggressiveMovement::FixedUpdate() {
    TankController* controller = _tankController.Get();
    if (!controller) return;
    const float step = Engine::Get().GetClock().FixedDeltaTime();
    const float scale = Steering::GameTimeScale();
    if (_checkTimer > 0.0) {
        // Scaled like the movement: at a scale of 0.5 a review comes after about one second of
        // physics time instead of half a second.
        _checkTimer -= step * scale;
    } else {
        if (NeedToChangeDestinationPosition()) _destinationPosition = FindNewPointToMove();
        _checkTimer = kReviewSeconds;
    }
    float distance = 0.0f;
    glm::vec3 direction = Steering::FlatDirectionTo(GetTransform().Position(), _destinationPosition, distance);
    // Within this step's travel: the controller keeps the previous input.
    if (distance <= step * scale * controller->CurrentSpeed()) return;
    direction = CheckObstacles(direction);
    _lastDirection = direction;
    controller->SetMovement(direction, 1.0f);
}

bool AggressiveMovement::NeedToChangeDestinationPosition() {
    // The zero vector means that no destination has been chosen yet, so the first review always
    // looks for one.
    if (Vec::IsZero(_destinationPosition)) return true;
    const GameObject* player = Player();
    // Without a player there is nothing to hunt: keep the destination.
    if (!player) return false;
    float distance = 0.0f;
    const glm::vec3 towards =
        Steering::FlatDirectionTo(_destinationPosition, player->GetTransform().Position(), distance);
    RaycastHit hit;
    // A sphere is swept from the destination, not from the tank, towards the player; a hit means
    // the view from there is blocked.
    return Physics::SphereCast(_destinationPosition, _newPointCheckRadius, towards, distance, _newPointCheckMask, hit);
}

glm::vec3 AggressiveMovement::FindNewPointToMove() {
    const GameObject* player = Player();
    if (!player) return _destinationPosition;
    const glm::vec3 centre = player->GetTransform().Position();
    Random& random = Random::Shared();
    auto candidate = [&] {
        const glm::vec3 direction = Vec::FlatDirection(random.InsideUnitSphere());
        return centre + direction * random.Range(kRingMin, kRingMax);
    };
    for (int test = 0; test < kCandidateTests; ++test) {
        const glm::vec3 point = candidate();
        if (Physics::OverlapSphere(point, _newPointCheckRadius, _newPointCheckMask, _newPointCheckResult) == 0)
            return point;
    }
    // After 1000 blocked candidates an unchecked point is accepted, which bounds the search; a
    // later review can replace it.
    return candidate();
}

glm::vec3 AggressiveMovement::CheckObstacles(glm::vec3 direction) {
    const glm::vec3 position = GetTransform().Position();
    // Shares its ten-entry result buffer with FindNewPointToMove(). That works because neither
    // needs the contents after it returns.
    const int found =
        Physics::OverlapSphere(position, _obstaclesCheckDistance, _obstaclesCheckMask, _newPointCheckResult);
    if (found == 0) return direction;
    const Collider* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < found; ++i) {
        const glm::vec3 closest = _newPointCheckResult[static_cast<size_t>(i)]->ClosestPoint(position);
        float flatDistance = 0.0f;
        const glm::vec3 towards = Steering::FlatDirectionTo(position, closest, flatDistance);
        const float distance = glm::distance(position, closest);
        // Obstacles behind the direction of travel are passed over, so the tank can drive away
        // from a wall it is touching.
        if (Vec::Angle(direction, towards) < kBehindDegrees && distance < bestDistance) {
            best = _newPointCheckResult[static_cast<size_t>(i)];
            bestDistance = distance;
        }
    }
    // The pick only answers whether something close lies ahead; the surface to follow comes from
    // the ray below.
    if (!best) return direction;
    RaycastHit hit;
    // No surface ahead: the zero normal leaves the tank without input, so it brakes.
    if (!Physics::Raycast(position, direction, kSlideRayLength, _obstaclesCheckMask, hit)) hit.Normal = glm::vec3(0.0f);
    // Turns the normal a quarter turn about the vertical axis, giving a direction along the
    // surface: a wall facing (1, 0, 0) yields (0, 0, -1).
    return {hit.Normal.z, hit.Normal.y, -hit.Normal.x};
}

void AggressiveMovement::Describe(TypeBuilder<AggressiveMovement>& type) {
    type.Field("_newPointCheckMask", &AggressiveMovement::_newPointCheckMask)
        .Field("_newPointCheckRadius", &AggressiveMovement::_newPointCheckRadius)
        .Field("_obstaclesCheckDistance", &AggressiveMovement::_obstaclesCheckDistance)
        .Field("_obstaclesCheckMask", &AggressiveMovement::_obstaclesCheckMask);
}

TANK_REGISTER_COMPONENT(AggressiveMovement);

}  // namespace tank::game
