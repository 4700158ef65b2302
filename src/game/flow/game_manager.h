#pragma once
// Decides which level is on screen: loads a level's scene next to the game scene, unloads the previous one, has
// the gameplay manager initialise the level once both are done, and advances, restarts or resets on request.
#include <optional>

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
    /// Starts the level's load, or, while another is under way, keeps it to start when that one is done.
    void LoadLevelScene(int levelIndex);
    void StartLoadingLevelScene(int levelIndex);
    void OnLoadOperationComplete(bool failed);
    void OnUnloadOperationCompleted();
    /// Both operations are done: the level is initialised, unless a newer request replaces it first.
    void FinishLoading();
    /// Keeps the record's progress counters when advancing; they do not choose the scene.
    void AdvanceProgressCounters();

    DataAsset<LevelsList> _levelsList;
    Ref<FeedbackPlayer> _musicFeedback;
    const LevelInfo* _prevLevelInfo = nullptr;
    bool _unloadOperationCompleted = false;
    bool _loadOperationCompleted = false;
    bool _loadFailed = false;
    /// A load and an unload are under way. Loads never overlap, so exactly one level scene ends up open.
    bool _loading = false;
    /// The latest level asked for while loading; it replaces the level being loaded once that is done.
    std::optional<int> _queuedLevel;
    RoutineHandle _levelSelectLoad;
};

}  // namespace tank::game
