#pragma once
// Runs the play of one level: creates and places the player's tank, orders the rooms, waits for the first touch,
// then every frame keeps the path-finding graph fresh, moves the current room on when the tank enters the next
// room's band, feeds the stick to the tank and watches the current room for its last enemy; it ends the level
// in completion (win view) or in the tank's death (defeat view, with a revive for coins).
#include <functional>
#include <string>
#include <vector>

#include "game/flow/desktop_aim.h"
#include "game/flow/player_input.h"
#include "game/flow/player_touch.h"
#include "game/flow/singleton.h"
#include "game/flow/tank_tally.h"
#include "platform/data/template_library.h"
#include "platform/feedback/feedback_player.h"

namespace tank::ui {
class TouchDetector;
}  // namespace tank::ui

namespace tank::game {

class Character;
class CharacterCameraHandler;
class EnemyBase;
class Room;
class UIManager;
class UIViewWrapper;

class GameplayManager : public Singleton<GameplayManager> {
public:
    /// Play waits for a new touch after a room change.
    bool IsGamePausedAfterRoomChange = false;

    bool GameInProgress() const { return _gameInProgress; }
    void SetGameInProgress(bool inProgress) { _gameInProgress = inProgress; }
    bool CurrentRoomCompleted() const { return _currentRoomCompleted; }
    /// The level was won or the tank destroyed, and no revive or new level has followed yet.
    bool LevelEnded() const { return _levelEnded; }
    int TanksDestroyCount() const { return _tanksDestroyCount; }
    /// Enemies destroyed in this level by icon (sprite name), in the order of each icon's first kill.
    const TankTally& TankDestroyDictionary() const { return _tankDestroyDictionary; }
    float GameTimer() const { return _gameTimer; }
    /// The player's tank object, or nullptr between levels.
    GameObject* CharacterObject() const { return _character.Get(); }
    /// The `Character` of the player's tank, or nullptr between levels.
    Character* GetCharacter() const;
    const std::vector<Ref<Room>>& CurrentRooms() const { return _currentRooms; }
    int CurrentRoomIndex() const { return _currentRoomIndex; }

    void OnAwake() override;
    void Update() override { FrameStep(); }
    /// The game scene is going: its scorch marks and smoke go with it.
    void OnDestroy() override;

    /// Prepares the level whose scene has just loaded and calls `levelInitialized`.
    void InitializeLevel(const std::function<void()>& levelInitialized);
    /// Removes the drops, the rooms and the tank of the current level.
    void DeinitializeLevel();
    /// Starts play at the first touch.
    void StartLevel();
    /// An enemy died: throws a drop worth 1 to a free spot near it and counts it under its icon.
    void OnEnemyDeath(EnemyBase& enemy);
    /// The player's tank died.
    void OnPlayersDeath();
    /// The coin balance covers a revive.
    bool CanBuyReward() const;
    /// Takes the revive's coins and puts a new tank where the old one died.
    void RevivePlayer();
    bool CanFreeRevive() const { return _freeRevive; }
    /// Credits collected coins to the player record.
    void AddCrystal(int amount);
    /// The reward of the level being played.
    int GetCrystalsForLevel() const;
    /// The icons of the level's enemies, room by room in play order and each room's enemies in its order,
    /// one per enemy with repeats kept (an enemy already destroyed has none).
    std::vector<std::string> GetCurrentMissionTankIcons() const;
    void OnShootButton();
    void ResetInput();
    /// Where the touch began in its first frame, else where it is now, pixels.
    glm::vec2 GetTouchPosition(const TouchInfo& touchInfo) const { return PlayerInput::GetTouchPosition(touchInfo); }

    static void Describe(TypeBuilder<GameplayManager>& type);

private:
    /// Stops the pooled effects and removes their particles and marks, where any were played.
    static void ClearEffects();
    void FrameStep();
    /// Play runs again from this frame, reading the touch and the stick afresh.
    void ResumePlay();
    void SetCurrentRoomIndex(int index, bool force);
    void CheckRoomCompletion();
    /// The stick, the touch and the desktop devices, handed to the tank.
    void HandleInput(UIManager* views);
    /// Turns the turret to the mouse pointer or the right stick and fires on a click, Space or the trigger.
    void HandleDesktopAim(Character* character);
    void CompleteLevel();
    void GatherCrystals(bool onlyAfterRoom);
    void DestroyAllBullets();
    GameObject* CreateCharacter();
    /// A point 2-4 m around `center` with no obstacle within 1 m (the last candidate if none is free).
    glm::vec3 FindDropPosition(glm::vec3 center) const;
    Routine CollectDropsAfter(float seconds);
    Routine ShowViewAfter(float seconds, Ref<UIViewWrapper> view);
    void ShowViewDelayed(float seconds, UIViewWrapper* view);
    static void PlayAt(FeedbackPlayer* feedback, glm::vec3 position);

    bool _shootOnButton = false;
    bool _gatherCrystalsOnRoomCompletion = false;
    TemplateRef _characterTemplate;
    TemplateRef _dropItemTemplate;
    Ref<FeedbackPlayer> _defeatFeedback;
    Ref<FeedbackPlayer> _winFeedback;
    Ref<FeedbackPlayer> _onReviveFeedback;
    float _delayBeforeWinWindow = 0.0f;
    float _delayBeforeDefeatWindow = 0.0f;
    int _crystalsForRevive = 10;
    bool _gameInProgress = false;
    float _recalcTimer = 0.0f;
    std::vector<Ref<Room>> _currentRooms;
    int _currentRoomIndex = 0;
    float _cameraCheckTimer = 0.0f;
    Ref<CharacterCameraHandler> _cameraHandler;
    Ref<GameObject> _character;
    bool _currentRoomCompleted = false;
    bool _levelEnded = false;
    int _tanksDestroyCount = 0;
    TankTally _tankDestroyDictionary;
    bool _freeRevive = false;
    glm::vec3 _lastCharacterPositionOnDefeat{0.0f};
    float _gameTimer = 0.0f;
    PlayerInput _playerInput;
    PlayerTouch _playerTouch;
    DesktopAim _desktopAim;
    /// The frame play started in: the touch that started it does not fire.
    int64_t _startFrame = -1;
    /// Play input was held last frame (the settings panel, or a frozen game): it was reset when the hold began.
    bool _inputHeld = false;
    Ref<UIManager> _views;
    Ref<ui::TouchDetector> _touchDetector;
};

}  // namespace tank::game
