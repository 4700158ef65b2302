#pragma once
// Runs the play of one level: prepares the level whose scene has just loaded and tears it down again.
#include <functional>

#include "game/flow/singleton.h"
#include "platform/data/template_library.h"

namespace tank::game {

class Character;

class GameplayManager : public Singleton<GameplayManager> {
public:
    /// Play is running.
    bool GameInProgress() const { return _gameInProgress; }
    void SetGameInProgress(bool inProgress) { _gameInProgress = inProgress; }
    /// The player's tank, or nullptr between levels.
    GameObject* CharacterObject() const { return _character.Get(); }
    /// The `Character` of the player's tank, or nullptr between levels.
    Character* GetCharacter() const;

    /// Creates the player's tank, places it at the object tagged "PlayersPosition" and calls `levelInitialized`.
    void InitializeLevel(const std::function<void()>& levelInitialized);
    /// Removes the tank of the current level.
    void DeinitializeLevel();
    /// Credits `amount` collected coins to the player record (saved, "CrystalsChanged" announced).
    void AddCrystal(int amount);

    static void Describe(TypeBuilder<GameplayManager>& type);

protected:
    void Update() override;

private:
    /// Rebuilds the navigation mesh at once, then once per `deltaTime`-counted second (game time).
    void RefreshNavigation(float deltaTime);

    TemplateRef _characterTemplate;
    bool _gameInProgress = false;
    Ref<GameObject> _character;
    /// Seconds of game time until the next navigation mesh refresh.
    float _recalcTimer = 0.0f;
};

}  // namespace tank::game
