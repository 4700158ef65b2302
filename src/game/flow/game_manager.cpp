/*
 * Swaps level scenes through two asynchronous operations, an unload of the old scene and an
 * additive load of the new one; whichever completes last calls FinishLoading. Requests that arrive
 * in between wait in _queuedLevel, where only the latest survives. Once a scene is in, the
 * gameplay manager initialises the level and calls back into OnLevelInitialized, which changes the
 * views and counts the level. The scene is picked by curLevel, while the player record's counters
 * are kept beside it.
 */
#include "game/flow/game_manager.h"

#include "game/data/player_data.h"
#include "game/data/preference_keys.h"
#include "game/flow/gameplay_manager.h"
#include "game/flow/in_game_events.h"
#include "game/flow/scene_names.h"
#include "game/flow/ui_manager.h"
#include "game/util/array_extensions.h"
#include "platform/core/saturating.h"
#include "platform/data/component_registration.h"
#include "platform/events/event_bus.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preference_store.h"

namespace tank::game {
namespace {
constexpr float kLoadingCoverSeconds = 0.5f;

// Null while there is no UI manager; callers test it and carry on without views.
UIManager* Views() { return UIManager::Instance(); }
}  // namespace

void GameManager::LoadLevel(int levelIndex) {
    curLevel = levelIndex;
    SceneManager& scenes = Engine::Get().Scenes();
    if (scenes.GetSceneByName(SceneNames::kLevelSelect)) scenes.UnloadSceneAsync(SceneNames::kLevelSelect);
    if (UIManager* views = Views()) ShowView(views->LoadingUi());
    // A second tap before the cover is done replaces the first: one level starts, once.
    StopRoutine(_levelSelectLoad);
    _levelSelectLoad = StartRoutine(LoadLevelRoutine(levelIndex));
}

Routine GameManager::LoadLevelRoutine(int levelIndex) {
    co_await Wait::Seconds(kLoadingCoverSeconds);
    if (UIManager* views = Views()) HideView(views->LoadingUi());
    LoadLevelScene(levelIndex);
    // Runs without waiting for the load to finish, so the music and permanent views do not depend
    // on the level being initialised.
    StartGame();
}

void GameManager::StartGame() {
    if (UIManager* views = Views()) {
        ShowView(views->CheatsUi());
        ShowView(views->SettingsButton());
    }
    if (FeedbackPlayer* music = _musicFeedback.Get()) {
        music->Initialise(GetGameObject());
        music->Play(GetTransform().Position());
    }
}

// If levels 3 and then 5 are asked for while 2 is loading, 2 finishes, 5 follows and 3 is never
// opened.
void GameManager::LoadLevelScene(int levelIndex) {
    if (_loading) {
        _queuedLevel = levelIndex;
        return;
    }
    StartLoadingLevelScene(levelIndex);
}

void GameManager::StartLoadingLevelScene(int levelIndex) {
    const std::vector<LevelInfo>* levels = _levelsList ? &_levelsList->Levels() : nullptr;
    if (!levels || levels->empty()) {
        Log::Error("GameManager has no levels to load");
        return;
    }
    // An index outside the list falls back to the first level: with ten levels, both -1 and 12
    // load entry 0. The reference stays valid in _prevLevelInfo because it points into the list
    // itself, not to a copy.
    const LevelInfo& level =
        levelIndex >= 0 && levelIndex < static_cast<int>(levels->size()) ? (*levels)[levelIndex] : levels->front();

    SceneManager& scenes = Engine::Get().Scenes();
    // The operations can outlive this manager, so their callbacks hold a Ref and do nothing once
    // it no longer resolves.
    Ref<GameManager> self(this);
    if (_prevLevelInfo) {
        // The level is taken down before its scene is asked to unload, and both flags are cleared
        // before either operation starts. A flag left over from the previous change would let the
        // first completion pass for the last.
        Engine::Get().Events().Publish(InGameEvents::DeinitializeLevel);
        if (GameplayManager* gameplay = GameplayManager::Instance()) gameplay->DeinitializeLevel();
        _unloadOperationCompleted = false;
        _loadOperationCompleted = false;
        const std::string oldScene = _prevLevelInfo->SceneName();
        _prevLevelInfo = &level;
        // On a restart the old and new scene names are equal. The unload therefore has to be
        // requested before the load, while the name can only mean the old copy.
        auto unload = scenes.GetSceneByName(oldScene) ? scenes.UnloadSceneAsync(oldScene) : nullptr;
        // A scene that is not open (it failed to load) has nothing to wait for.
        if (unload) {
            unload->OnCompleted([self](SceneOperation&) {
                if (GameManager* manager = self.Get()) manager->OnUnloadOperationCompleted();
            });
        } else {
            _unloadOperationCompleted = true;
        }
    } else {
        _loadOperationCompleted = false;
        _prevLevelInfo = &level;
        _unloadOperationCompleted = true;
    }
    auto load = scenes.LoadSceneAsync(level.SceneName(), LoadSceneMode::Additive);
    if (!load) return;  // the name is not in the build list: logged, and nothing is initialised
    // Set only once there is a load to wait for. Its completion leads to FinishLoading, which
    // clears the flag; set without a load, it would leave every later request in the queue.
    _loading = true;
    load->OnCompleted([self](SceneOperation& operation) {
        if (GameManager* manager = self.Get()) manager->OnLoadOperationComplete(operation.Failed());
    });
}

// A failed load still counts as completed. FinishLoading then runs, clears _loading and can start
// a queued level.
void GameManager::OnLoadOperationComplete(bool failed) {
    if (failed) Log::Error("Level scene '{}' could not be loaded", _prevLevelInfo ? _prevLevelInfo->SceneName() : "");
    _loadFailed = failed;
    _loadOperationCompleted = true;
    if (_unloadOperationCompleted) FinishLoading();
}

void GameManager::OnUnloadOperationCompleted() {
    _unloadOperationCompleted = true;
    if (_loadOperationCompleted) FinishLoading();
}

void GameManager::FinishLoading() {
    _loading = false;
    // A newer request wins before anything is initialised. The scene that has just loaded is
    // unloaded again by StartLoadingLevelScene, as _prevLevelInfo points at it. The queue is
    // emptied first so that the same request does not start twice.
    if (_queuedLevel) {
        const int next = *_queuedLevel;
        _queuedLevel.reset();
        StartLoadingLevelScene(next);
        return;
    }
    if (_loadFailed) return;
    GameplayManager* gameplay = GameplayManager::Instance();
    if (!gameplay) return;
    Ref<GameManager> self(this);
    gameplay->InitializeLevel([self] {
        if (GameManager* manager = self.Get()) manager->OnLevelInitialized();
    });
}

void GameManager::OnLevelInitialized() {
    if (_prevLevelInfo) Log::Info("Level {} ready: {}", curLevel + 1, _prevLevelInfo->SceneName());
    if (UIManager* views = Views()) {
        HideView(views->LoadingUi());
        ShowView(views->MovementTutorUi());
        ShowView(views->LevelInfoUi());
        ShowView(views->CrystalsUi());
    }
    PlayerData& record = PlayerData::Instance();
    // Counts every initialised level, so restarts add to it as well.
    record.LevelCount = SaturatingAdd(record.LevelCount, 1);
    record.Save(false);
}

// On the first pass the index climbs in list order: with ten levels, 8 becomes 9 and the method
// returns. From 9 it becomes 10, which is past the end, so LevelLoop turns 1 and the next index is
// drawn at random. Every later call goes to the random draw directly.
void GameManager::AdvanceProgressCounters() {
    PlayerData& record = PlayerData::Instance();
    record.LevelNumber = SaturatingAdd(record.LevelNumber, 1);
    record.LevelNumberThroughLoops = SaturatingAdd(record.LevelNumberThroughLoops, 1);
    const std::vector<LevelInfo>& levels = _levelsList->Levels();
    if (record.LevelLoop == 0) {
        record.CurrentLevelIndex = SaturatingAdd(record.CurrentLevelIndex, 1);
        if (record.CurrentLevelIndex < static_cast<int>(levels.size())) return;
        record.LevelLoop = SaturatingAdd(record.LevelLoop, 1);
    }
    std::vector<int> eligible;
    // Compares addresses to leave out the level just played. This works because NextLevelNew
    // advances the counters before LoadLevelScene moves _prevLevelInfo on.
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].CanBeFoundInRandom() && &levels[i] != _prevLevelInfo) eligible.push_back(static_cast<int>(i));
    if (eligible.empty()) {
        // No other level may be picked: stay on the current one rather than point past the list.
        const int current = _prevLevelInfo ? static_cast<int>(_prevLevelInfo - levels.data()) : 0;
        record.CurrentLevelIndex = current;
        return;
    }
    record.CurrentLevelIndex = ArrayExtensions::GetRandomElement(eligible);
}

void GameManager::NextLevelNew() {
    if (_levelsList) AdvanceProgressCounters();
    PlayerData::Instance().Save(false);
    if (UIManager* views = Views()) {
        HideView(views->WinUi());
        ShowView(views->LoadingUi());
    }
    // With maxLevel 9, level 9 is followed by 0. The stored preference is only ever raised here,
    // so after the wrap it keeps the highest index reached.
    curLevel = curLevel + 1 > maxLevel ? 0 : curLevel + 1;
    PreferenceStore& preferences = Preferences::Store();
    if (preferences.GetInt(PreferenceKeys::Level, 0) < curLevel) preferences.SetInt(PreferenceKeys::Level, curLevel);
    LoadLevelScene(curLevel);
}

void GameManager::RestartNew() {
    PlayerData::Instance().Save(false);
    if (UIManager* views = Views()) {
        HideView(views->DefeatUi());
        ShowView(views->LoadingUi());
    }
    // The index is unchanged, yet the scene is unloaded and loaded afresh, so nothing from the
    // failed try remains in it.
    LoadLevelScene(curLevel);
}

void GameManager::ClearData() {
    PlayerData::NewSave();
    curLevel += 1;
    LoadLevelScene(curLevel);
}

void GameManager::ShowSettings() {
    if (UIManager* views = Views()) {
        ShowView(views->SettingsUi());
        HideView(views->SettingsButton());
    }
}

void GameManager::HideSettings() {
    if (UIManager* views = Views()) {
        HideView(views->SettingsUi());
        ShowView(views->SettingsButton());
    }
    // After a win or a death the result view owns the screen: there is no tank to drive until a revive.
    if (GameplayManager* gameplay = GameplayManager::Instance(); gameplay && !gameplay->LevelEnded())
        gameplay->SetGameInProgress(true);
}

void GameManager::Describe(TypeBuilder<GameManager>& type) {
    type.Inherit<Singleton<GameManager>>()
        .Field("_levelsList", &GameManager::_levelsList)
        .Field("_musicFeedback", &GameManager::_musicFeedback)
        .Field("curLevel", &GameManager::curLevel)
        .Field("maxLevel", &GameManager::maxLevel)
        .Method("NextLevelNew", &GameManager::NextLevelNew)
        .Method("RestartNew", &GameManager::RestartNew)
        .Method("ClearData", &GameManager::ClearData)
        .Method("ShowSettings", &GameManager::ShowSettings)
        .Method("HideSettings", &GameManager::HideSettings)
        .Method("StartGame", &GameManager::StartGame);
}

TANK_REGISTER_COMPONENT(GameManager);

}  // namespace tank::game
