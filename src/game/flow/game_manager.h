#pragma once
// Decides which level is on screen: loads a level's scene next to the game scene, unloads the previous one, has
// the gameplay manager initialise the level once both are done, and advances, restarts or resets on request.
#include "game/flow/levels_list.h"
#include "game/flow/singleton.h"
#include "platform/data/data_asset.h"
#include "platform/feedback/feedback_player.h"

namespace tank::game {

class GameManager : public Singleton<GameManager> {
public:
    /// Index in the level list of the level being played.
    int curLevel = 0;
    /// Highest level index that can be played; advancing past it wraps to 0.
    int maxLevel = 0;

    /// From level select: plays the level at `levelIndex`.
    void LoadLevel(int levelIndex);
    /// From the win screen: advances to the next level.
    void NextLevelNew();
    /// From the defeat screen: plays the current level again.
    void RestartNew();
    /// From the cheats: resets the player record and moves on one level.
    void ClearData();
    void ShowSettings();
    void HideSettings();
    /// Shows the level's permanent views and starts the music.
    void StartGame();
    /// Called by the gameplay manager once the level is ready.
    void OnLevelInitialized();
    /// The level whose scene is loaded or loading; nullptr before the first level.
    const LevelInfo* Level() const { return _prevLevelInfo; }
    const LevelsList* Levels() const { return _levelsList.Get(); }

    static void Describe(TypeBuilder<GameManager>& type);

private:
    Routine LoadLevelRoutine(int levelIndex);
    void LoadLevelScene(int levelIndex);
    void OnLoadOperationComplete(int generation, bool failed);
    void OnUnloadOperationCompleted(int generation);
    void InitializeWhenBothDone();
    /// Keeps the record's progress counters when advancing; they do not choose the scene.
    void AdvanceProgressCounters();

    DataAsset<LevelsList> _levelsList;
    Ref<FeedbackPlayer> _musicFeedback;
    const LevelInfo* _prevLevelInfo = nullptr;
    bool _unloadOperationCompleted = false;
    bool _loadOperationCompleted = false;
    /// Which load the completions belong to, so a late completion of a superseded load changes nothing.
    int _loadGeneration = 0;
};

}  // namespace tank::game
