/*
 * Steers a tank at a stored destination and replaces it on arrival or when the tank stops getting
 * closer. Update measures the flat distance, Blocked keeps the closest distance so far and the
 * time since it last improved, and ChooseNextPosition resets both along with picking a point.
 */
#include "game/enemies/random_point_movement.h"

#include <limits>

#include "game/enemies/movement_steering.h"
#include "game/flow/gameplay_manager.h"
#include "platform/core/random.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"

namespace tank::game {
namespace {
// A tank pinned against a wall by a point behind it gives that point up after this long without this much headway.
constexpr float kGiveUpSeconds = 2.0f;
constexpr float kHeadwayMetres = 0.5f;
}  // namespace

using Steering::FlatDirectionTo;
using Steering::GameTimeScale;

void RandomPointMovement::Awake() { _tankController = GetGameObject().GetComponent<TankController>(); }

void RandomPointMovement::Update() {
    TankController* controller = _tankController.Get();
    if (!controller) return;
    const float step = Engine::Get().GetClock().DeltaTime() * GameTimeScale();
    float distance = 0.0f;
    const glm::vec3 direction = FlatDirectionTo(GetTransform().Position(), _currentDestination, distance);
    // _speed only sets the arrival distance: at 5 and a step of 0.02 s, a point nearer than 0.1 m
    // counts as reached. The direction was worked out before this line, so a new point is steered
    // at from the next Update.
    if (distance < step * _speed || Blocked(distance, step)) ChooseNextPosition();
    controller->SetMovement(direction, 1.0f);
}

bool RandomPointMovement::Blocked(float distance, float step) {
    // After a reset the closest distance is infinite, so the first finite distance counts as
    // headway. From 12 m, 11.6 keeps the timer running and 11.4 restarts it.
    if (distance < _closestDistance - kHeadwayMetres) {
        _closestDistance = distance;
        _withoutHeadway = 0.0f;
        return false;
    }
    _withoutHeadway += step;
    return _withoutHeadway > kGiveUpSeconds;
}

void RandomPointMovement::ChooseNextPosition() {
    _closestDistance = std::numeric_limits<float>::infinity();
    _withoutHeadway = 0.0f;
    GameplayManager* gameplay = GameplayManager::Instance();
    const GameObject* player = gameplay ? gameplay->CharacterObject() : nullptr;
    // Without a player the old destination stays, with a fresh time allowance.
    if (!player) return;
    const glm::vec3 direction = Vec::FlatDirection(Random::Shared().InsideUnitSphere());
    const float distance = Random::Shared().Range(10.0f, 25.0f);
    _currentDestination = player->GetTransform().Position() + direction * distance;
}

void RandomPointMovement::Describe(TypeBuilder<RandomPointMovement>& type) {
    type.Field("_speed", &RandomPointMovement::_speed);
}

TANK_REGISTER_COMPONENT(RandomPointMovement);

}  // namespace tank::game
