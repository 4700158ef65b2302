#include "game/flow/gameplay_manager.h"

#include "platform/data/component_registration.h"

namespace tank::game {

void GameplayManager::InitializeLevel(const std::function<void()>& levelInitialized) {
    if (_characterTemplate) _character = Instantiate(*_characterTemplate, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    if (GameObject* start = FindWithTag("PlayersPosition"); start && _character)
        _character->GetTransform().SetPosition(start->GetTransform().Position());
    if (levelInitialized) levelInitialized();
}

void GameplayManager::DeinitializeLevel() {
    if (GameObject* character = _character.Get()) Destroy(*character);
    _character.Reset();
}

void GameplayManager::Describe(TypeBuilder<GameplayManager>& type) {
    type.Inherit<Singleton<GameplayManager>>().Field("_characterTemplate", &GameplayManager::_characterTemplate);
}

TANK_REGISTER_COMPONENT(GameplayManager);

}  // namespace tank::game
