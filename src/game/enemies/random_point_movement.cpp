#include "game/enemies/random_point_movement.h"

#include "game/enemies/movement_steering.h"
#include "game/flow/gameplay_manager.h"
#include "platform/core/random.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"

namespace tank::game {

using Steering::FlatDirectionTo;
using Steering::GameTimeScale;

void RandomPointMovement::Awake() { _tankController = GetGameObject().GetComponent<TankController>(); }

void RandomPointMovement::Update() {
    TankController* controller = _tankController.Get();
    if (!controller) return;
    const float step = Engine::Get().GetClock().DeltaTime() * GameTimeScale();
    float distance = 0.0f;
    const glm::vec3 direction = FlatDirectionTo(GetTransform().Position(), _currentDestination, distance);
    if (distance < step * _speed) ChooseNextPosition();
    controller->SetMovement(direction, 1.0f);
}

void RandomPointMovement::ChooseNextPosition() {
    GameplayManager* gameplay = GameplayManager::Instance();
    const GameObject* player = gameplay ? gameplay->CharacterObject() : nullptr;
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
