#include "game/flow/gameplay_manager.h"

#include "game/flow/time_manager.h"
#include "game/player/character.h"
#include "game/data/player_data.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/nav/nav_mesh_surface.h"

namespace tank::game {

void GameplayManager::InitializeLevel(const std::function<void()>& levelInitialized) {
    if (_characterTemplate) _character = Instantiate(*_characterTemplate, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    if (GameObject* start = FindWithTag("PlayersPosition"); start && _character)
        _character->GetTransform().SetPosition(start->GetTransform().Position());
    if (levelInitialized) levelInitialized();
}

Character* GameplayManager::GetCharacter() const {
    GameObject* character = _character.Get();
    return character ? character->GetComponent<Character>() : nullptr;
}

void GameplayManager::DeinitializeLevel() {
    if (GameObject* character = _character.Get()) Destroy(*character);
    _character.Reset();
}

void GameplayManager::AddCrystal(int amount) { PlayerData::Instance().AddCrystals(amount); }

void GameplayManager::Update() {
    if (!_gameInProgress) return;
    const TimeManager* time = TimeManager::Instance();
    RefreshNavigation(Engine::Get().GetClock().DeltaTime() * (time ? time->TimeScale() : 1.0f));
}

void GameplayManager::RefreshNavigation(float deltaTime) {
    if (_recalcTimer > 0.0f) {
        _recalcTimer -= deltaTime;
        return;
    }
    // Paths follow obstacles that moved or went (doors, destroyed blocks).
    if (NavMeshSurface* surface = NavMeshSurface::Active()) surface->Refresh();
    _recalcTimer = 1.0f;
}

void GameplayManager::Describe(TypeBuilder<GameplayManager>& type) {
    type.Inherit<Singleton<GameplayManager>>().Field("_characterTemplate", &GameplayManager::_characterTemplate);
}

TANK_REGISTER_COMPONENT(GameplayManager);

}  // namespace tank::game
