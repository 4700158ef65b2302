#pragma once
// Runs the play of one level: prepares the level whose scene has just loaded and tears it down again.
#include <functional>

#include "game/flow/singleton.h"
#include "platform/data/template_library.h"

namespace tank::game {

class GameplayManager : public Singleton<GameplayManager> {
public:
    /// Play is running.
    bool GameInProgress() const { return _gameInProgress; }
    void SetGameInProgress(bool inProgress) { _gameInProgress = inProgress; }
    /// The player's tank, or nullptr between levels.
    GameObject* CharacterObject() const { return _character.Get(); }

    /// Creates the player's tank, places it at the object tagged "PlayersPosition" and calls `levelInitialized`.
    void InitializeLevel(const std::function<void()>& levelInitialized);
    /// Removes the tank of the current level.
    void DeinitializeLevel();

    static void Describe(TypeBuilder<GameplayManager>& type);

private:
    TemplateRef _characterTemplate;
    bool _gameInProgress = false;
    Ref<GameObject> _character;
};

}  // namespace tank::game
