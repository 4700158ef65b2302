/*
 * Runs a level from its set-up to a win or a death. InitializeLevel creates the tank and orders
 * the rooms, StartLevel starts the clock, and FrameStep then handles the navigation refresh, room
 * changes, input and the completion check, in that order. _gameInProgress gates FrameStep, while
 * _levelEnded tells a finished level from one that is merely stopped. CompleteLevel and
 * OnPlayersDeath both end play and bring up a result view; RevivePlayer returns to play through
 * ResumePlay. DeinitializeLevel clears the level's objects before the next set-up.
 */
#include "game/flow/gameplay_manager.h"

#include <array>

#include "game/combat/projectile.h"
#include "game/data/player_data.h"
#include "game/data/preference_keys.h"
#include "game/enemies/enemy_base.h"
#include "game/enemies/enemy_manager.h"
#include "game/enemies/enemy_movement_zone.h"
#include "game/flow/game_manager.h"
#include "game/flow/in_game_events.h"
#include "game/flow/ui_manager.h"
#include "game/level/door.h"
#include "game/level/drop_item.h"
#include "game/level/room.h"
#include "game/player/character.h"
#include "game/player/character_camera_handler.h"
#include "game/player/my_camera.h"
#include "game/util/cached_find.h"
#include "platform/core/random.h"
#include "platform/data/component_registration.h"
#include "platform/events/event_bus.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/physics/physics.h"
#include "platform/render/effect_pool.h"
#include "platform/storage/preference_store.h"
#include "platform/ui/joystick.h"
#include "platform/ui/touch_detector.h"

namespace tank::game {
namespace {
constexpr float kGraphRebuildSeconds = 1.0f;
constexpr float kNextRoomCheckSeconds = 0.1f;
constexpr float kDropCollectionDelaySeconds = 0.3f;

// The raw pointers are meant for use within the calling method; whatever is kept longer, such as
// _currentRooms, goes into Refs.
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> found;
    FindObjectsOfType<T>(found);
    return found;
}
}  // namespace

void GameplayManager::OnAwake() {
    _cameraHandler = FindObjectOfType<CharacterCameraHandler>();
    for (const Ref<FeedbackPlayer>& feedback : {_defeatFeedback, _winFeedback, _onReviveFeedback})
        if (FeedbackPlayer* player = feedback.Get()) player->Initialise(GetGameObject());
    // The setting is handed over here, on waking; FrameStep does not pass it on again.
    _playerInput.SetShootOnButton(_shootOnButton);
}

// Null before a tank is created, after DeinitializeLevel, or when the object has no Character
// component. Callers have to allow for that.
Character* GameplayManager::GetCharacter() const {
    GameObject* character = _character.Get();
    return character ? character->GetComponent<Character>() : nullptr;
}

// The tank appears at the origin and the caller moves it: InitializeLevel to the tagged start,
// RevivePlayer to the place of death. Without a template, null is returned and _character keeps
// its old value.
GameObject* GameplayManager::CreateCharacter() {
    if (!_characterTemplate) return nullptr;
    _character = Instantiate(*_characterTemplate, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return _character.Get();
}

// The order matters. The tank comes first because SetCurrentRoomIndex resets input on it, and the
// rooms must be stored by then because that method returns at once on an empty list. The callback
// comes last, so that the views it brings up find a finished level.
void GameplayManager::InitializeLevel(const std::function<void()>& levelInitialized) {
    CreateCharacter();
    std::vector<Room*> rooms = FindAll<Room>();
    // Room indices are used as the route through the level: 0 is the start and index + 1 the next
    // room. The sort by id provides that order.
    Room::SortByRoomId(rooms);
    _currentRooms.assign(rooms.begin(), rooms.end());
    for (Room* room : rooms) room->Initialize();
    // A camera handler of a game scene loaded after this manager woke up is found now.
    if (!_cameraHandler) _cameraHandler = FindObjectOfType<CharacterCameraHandler>();
    SetCurrentRoomIndex(0, true);
    MyCamera::index = 0;
    _tankDestroyDictionary.Clear();
    _tanksDestroyCount = 0;
    // Scorch marks and smoke of the last level (or the last try) do not carry into this one.
    ClearEffects();
    if (GameObject* start = FindWithTag("PlayersPosition"); start && _character)
        _character->GetTransform().SetPosition(start->GetTransform().Position());
    _freeRevive = true;
    _levelEnded = false;
    if (EnemyManager* enemies = EnemyManager::Instance()) enemies->UpdateCurrentEnemies();
    if (levelInitialized) levelInitialized();
}

void GameplayManager::OnEnemyDeath(EnemyBase& enemy) {
    const glm::vec3 position = enemy.GetTransform().Position();
    if (_dropItemTemplate) {
        GameObject& drop = Instantiate(*_dropItemTemplate, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (DropItem* item = drop.GetComponent<DropItem>()) item->Drop(FindDropPosition(position), 1);
    }
    // Counted even when no drop template is set.
    _tankDestroyDictionary.Add(enemy.Icon());
    ++_tanksDestroyCount;
}

// Tries random spots around `center`, at its height, until one has no obstacle within a radius of
// 1. The random offset is scaled by a factor between 2 and 4.
glm::vec3 GameplayManager::FindDropPosition(glm::vec3 center) const {
    constexpr int kCandidates = 1000;
    constexpr float kMinDistance = 2.0f;
    constexpr float kMaxDistance = 4.0f;
    constexpr float kFreeRadius = 1.0f;
    const LayerMask obstacles = Layers::GetMask({"Obstacle"});
    // One slot is enough, as only zero or non-zero overlaps matter.
    std::array<Collider*, 1> found{};
    Random& random = Random::Shared();
    glm::vec3 candidate = center;
    for (int i = 0; i < kCandidates; ++i) {
        const glm::vec2 offset = random.InsideUnitCircle() * random.Range(kMinDistance, kMaxDistance);
        candidate = center + glm::vec3(offset.x, 0.0f, offset.y);
        if (Physics::OverlapSphere(candidate, kFreeRadius, obstacles, found) == 0) return candidate;
    }
    // After 1000 blocked tries the last candidate is used, obstacle or not, so the search always
    // ends and the drop always gets a target.
    return candidate;
}

void GameplayManager::ClearEffects() {
    if (EffectPool* effects = Engine::Get().Find<EffectPool>()) effects->Clear();
}

// The pool is found through the engine and is not part of this manager, so its effects have to be
// cleared explicitly.
void GameplayManager::OnDestroy() { ClearEffects(); }

void GameplayManager::DeinitializeLevel() {
    for (DropItem* drop : FindAll<DropItem>()) Destroy(drop->GetGameObject());
    _currentRooms.clear();
    if (GameObject* character = _character.Get()) Destroy(*character);
    // From here GetCharacter returns null, whenever the destroyed object itself disappears.
    // _levelEnded is left as it is until InitializeLevel clears it.
    _character.Reset();
    _gameInProgress = false;
}

void GameplayManager::StartLevel() {
    // Reset here and not in ResumePlay, so a revive goes on with the time already played.
    _gameTimer = 0.0f;
    if (UIManager* views = CachedFind(_views)) HideView(views->LevelInfoUi());
    ResumePlay();
}

void GameplayManager::ResumePlay() {
    // Nothing was read while play was stopped: a stick held through it counts as a new touch.
    _playerTouch.Forget();
    _gameInProgress = true;
    // Must be noted before FrameStep, which reads input within this same frame: HandleDesktopAim
    // compares against it to ignore the click that started or resumed play.
    _startFrame = Engine::Get().GetClock().FrameCount();
    FrameStep();
}

// Clamps only from above: with three rooms, index 5 becomes 2. Callers pass an index of 0 or more.
void GameplayManager::SetCurrentRoomIndex(int index, bool force) {
    if (_currentRooms.empty()) return;
    _currentRoomIndex = std::min(index, static_cast<int>(_currentRooms.size()) - 1);
    Room* room = _currentRooms[static_cast<size_t>(_currentRoomIndex)].Get();
    if (CharacterCameraHandler* camera = _cameraHandler.Get(); camera && room)
        camera->SetCameraPosition(room->CameraBounds(), force);
    ResetInput();
    // Brings back the door of the room just left, which CheckRoomCompletion hides when a room is
    // cleared.
    if (_currentRoomIndex > 0)
        if (Room* behind = _currentRooms[static_cast<size_t>(_currentRoomIndex - 1)].Get()) behind->ShowDoor(false);
    // Stays set until a new touch or a desktop shot clears it.
    IsGamePausedAfterRoomChange = true;
    _currentRoomCompleted = false;
}

void GameplayManager::FrameStep() {
    if (!_gameInProgress) return;
    const float delta = Engine::Get().GetClock().DeltaTime();
    _gameTimer += delta;

    // Counts down in game time, so a frozen game does not advance it. At 0.02 s a frame, the graph
    // is refreshed about every 50 frames.
    if (_recalcTimer <= 0.0f) {
        if (NavMeshSurface* graph = NavMeshSurface::Active()) graph->Refresh();
        _recalcTimer = kGraphRebuildSeconds;
    } else {
        _recalcTimer -= delta;
    }

    // With no rooms this is 0 + 1 >= 0, hence true, which keeps the lookup of the next room below
    // from running on an empty list.
    const bool lastRoom = _currentRoomIndex + 1 >= static_cast<int>(_currentRooms.size());
    if (!lastRoom) {
        if (_cameraCheckTimer <= 0.0f) {
            Room* next = _currentRooms[static_cast<size_t>(_currentRoomIndex) + 1].Get();
            CharacterCameraHandler* camera = _cameraHandler.Get();
            // The change of room depends on this camera test alone, not on _currentRoomCompleted;
            // clearing a room only hides its door.
            if (next && camera && camera->IsCameraWithinPosition(next->CameraBounds(), _character.Get())) {
                ++MyCamera::index;
                SetCurrentRoomIndex(_currentRoomIndex + 1, false);
                GatherCrystals(true);
            }
            _cameraCheckTimer = kNextRoomCheckSeconds;
        } else {
            _cameraCheckTimer -= delta;
        }
    }

    UIManager* views = CachedFind(_views);
    // The panel's buttons take the arrows and Enter, and a frozen game (the eye-care pause) takes no keys or pads
    // either, which would fire shots that hang at the muzzle: the tank waits, and a new touch resumes after.
    const UIViewWrapper* settings = views ? views->SettingsUi() : nullptr;
    const bool frozen = Engine::Get().GetClock().TimeScale() == 0.0f;
    const bool held = frozen || (settings && settings->IsShown());
    // Resets once, on the frame the hold begins; _inputHeld keeps the following frames from
    // repeating it.
    if (held && !_inputHeld) ResetInput();
    _inputHeld = held;
    if (!held) HandleInput(views);

    // Checked even while input is held. It comes last because it may end the level and stop play.
    if (!_currentRoomCompleted) CheckRoomCompletion();
}

void GameplayManager::HandleInput(UIManager* views) {
    ui::Joystick* joystick = views ? views->Joystick() : nullptr;
    const TouchInfo touch = _playerTouch.Read(CachedFind(_touchDetector), joystick, true);
    if (_playerInput.NoticeNewTouch(touch)) IsGamePausedAfterRoomChange = false;
    const StickReading stick = StickReading::Read(joystick);
    Character* character = GetCharacter();
    _playerInput.HandlePlayerInput3(touch, stick, character);
    // A touch that also aims takes the turret over. Forgetting the desktop aim keeps a resting
    // mouse from pulling the turret back when the finger lifts. A touch that only drives leaves
    // aiming to the desktop devices, so both work together.
    if (touch.InProgress && !touch.DrivesOnly) {
        _playerInput.HandleTurretTarget(touch, stick, character);
        _desktopAim.Forget();
    } else {
        HandleDesktopAim(character);
    }
    // The release has been acted on: a later tap elsewhere must not read the old aim again.
    if (joystick && touch.InProgress && touch.Phase == TouchPhase::Ended) joystick->ForgetLastDirection();
}

void GameplayManager::HandleDesktopAim(Character* character) {
    if (!character) return;
    // Aimed from the turret's pivot at the muzzle's height: the pivot stays put while the turret turns, and a
    // shot from the muzzle then passes under the pointer.
    const Transform* muzzle = character->ProjectileSpawnPoint();
    glm::vec3 from = character->GetCenterPoint();
    if (muzzle) from.y = muzzle->Position().y;
    const AimDevices devices = AimDevices::Read();
    const DesktopAim::Command command =
        _desktopAim.Next(devices, from, DesktopAim::PointerOnPlane(devices.Pointer, from.y));
    // Aiming happens whether or not a shot follows, and also on the start frame; only the shot is
    // held back below.
    if (command.Aims) {
        character->TurretLookAt(command.Direction, 1.0f);
        character->ShowInputIndicator(true, false);
    }
    // The click that starts the level is only the start.
    if (!command.Fires || Engine::Get().GetClock().FrameCount() == _startFrame) return;
    _playerInput.ResumeInput();
    // A desktop shot ends the pause after a room change just as a new touch does in HandleInput.
    IsGamePausedAfterRoomChange = false;
    // A zero direction stands for no aim of its own: the shot goes along the turret's current aim.
    character->Shoot(command.Aims ? command.Direction : glm::vec3(0.0f));
}

void GameplayManager::CheckRoomCompletion() {
    if (_currentRooms.empty()) return;
    Room* room = _currentRooms[static_cast<size_t>(_currentRoomIndex)].Get();
    if (!room || !room->AllEnemiesDestroyed()) return;
    // Set before the rest so that the door and the end of the level are handled once per room;
    // SetCurrentRoomIndex clears it for the next one.
    _currentRoomCompleted = true;
    room->HideDoor(false);
    if (_currentRoomIndex == static_cast<int>(_currentRooms.size()) - 1) CompleteLevel();
}

void GameplayManager::CompleteLevel() {
    DestroyAllBullets();
    // The wait leaves time for the last enemy's drop to appear before everything is collected. The
    // routine runs on although _gameInProgress is now false.
    StartRoutine(CollectDropsAfter(kDropCollectionDelaySeconds));
    ResetInput();
    _gameInProgress = false;
    // Keeps GameManager::HideSettings from restarting play behind the result view.
    _levelEnded = true;
    Engine::Get().Events().Publish(InGameEvents::LevelComplete);
    if (Character* character = GetCharacter()) PlayAt(_winFeedback.Get(), character->GetCenterPoint());
    UIManager* views = CachedFind(_views);
    if (!views) return;
    ShowViewDelayed(_delayBeforeWinWindow, views->WinUi());
    if (_shootOnButton) ShowView(views->ShootButtonUi());
    else HideView(views->ShootButtonUi());
}

void GameplayManager::OnPlayersDeath() {
    DestroyAllBullets();
    ResetInput();
    _gameInProgress = false;
    _levelEnded = true;
    // The position is saved for RevivePlayer while the tank still exists. If it is already gone,
    // the earlier value stays and the feedback plays where it stands.
    if (GameObject* character = _character.Get()) {
        _lastCharacterPositionOnDefeat = character->GetTransform().Position();
        PlayAt(_defeatFeedback.Get(), _lastCharacterPositionOnDefeat);
    } else if (FeedbackPlayer* feedback = _defeatFeedback.Get()) {
        feedback->Play(feedback->GetTransform().Position());
    }
    if (UIManager* views = CachedFind(_views)) ShowViewDelayed(_delayBeforeDefeatWindow, views->DefeatUi());
}

// RevivePlayer takes the price without asking this, so the check belongs to its caller.
bool GameplayManager::CanBuyReward() const {
    return Preferences::Store().GetInt(PreferenceKeys::Coin, 0) >= _crystalsForRevive;
}

// The rooms, their enemies and the timer are kept, so play goes on in the same room. ResumePlay
// has to come last: it runs a frame at once, and by then the new tank must stand in its place.
void GameplayManager::RevivePlayer() {
    PlayerData::Instance().AddCrystals(-_crystalsForRevive);
    CreateCharacter();
    if (FeedbackPlayer* feedback = _onReviveFeedback.Get()) feedback->Play(feedback->GetTransform().Position());
    if (UIManager* views = CachedFind(_views)) HideView(views->DefeatUi());
    if (GameObject* character = _character.Get()) character->GetTransform().SetPosition(_lastCharacterPositionOnDefeat);
    _levelEnded = false;
    ResumePlay();
}

void GameplayManager::AddCrystal(int amount) { PlayerData::Instance().AddCrystals(amount); }

int GameplayManager::GetCrystalsForLevel() const {
    GameManager* levels = FindObjectOfType<GameManager>();
    const LevelInfo* level = levels ? levels->Level() : nullptr;
    // Zero when there is no game manager or no level has been loaded yet.
    return level ? level->Reward() : 0;
}

// One entry for each enemy that still exists, in room order and with duplicates: three tanks
// sharing an icon give three entries.
std::vector<std::string> GameplayManager::GetCurrentMissionTankIcons() const {
    std::vector<std::string> icons;
    for (const Ref<Room>& room : _currentRooms) {
        if (!room) continue;
        for (const Ref<EnemyBase>& enemy : room->Enemies())
            if (const EnemyBase* alive = enemy.Get()) icons.push_back(alive->Icon());
    }
    return icons;
}

void GameplayManager::OnShootButton() { PlayerInput::OnShootButton(GetCharacter()); }

void GameplayManager::ResetInput() {
    UIManager* views = CachedFind(_views);
    _playerInput.ResetInput(GetCharacter(), views ? views->Joystick() : nullptr);
}

// With `onlyAfterRoom` false every drop is collected whatever the setting says. With true, the
// setting must be on and each drop must allow it.
void GameplayManager::GatherCrystals(bool onlyAfterRoom) {
    if (onlyAfterRoom && !_gatherCrystalsOnRoomCompletion) return;
    GameObject* character = _character.Get();
    if (!character) return;
    for (DropItem* drop : FindAll<DropItem>())
        if (!onlyAfterRoom || drop->CanCollectAfterRoom()) drop->Collect(character->GetTransform(), false);
}

void GameplayManager::DestroyAllBullets() {
    // Removed outright: these bullets do not end, so none returns to the magazine.
    for (Projectile* bullet : FindAll<Projectile>()) Destroy(bullet->GetGameObject());
}

Routine GameplayManager::CollectDropsAfter(float seconds) {
    co_await Wait::Seconds(seconds);
    // The tank is looked up after the wait, so one destroyed in the meantime simply collects
    // nothing.
    GatherCrystals(false);
}

// Holds a Ref because the view may be gone by the time the wait is over.
Routine GameplayManager::ShowViewAfter(float seconds, Ref<UIViewWrapper> view) {
    co_await Wait::Seconds(seconds);
    if (UIViewWrapper* shown = view.Get()) shown->ShowView(false);
}

void GameplayManager::ShowViewDelayed(float seconds, UIViewWrapper* view) {
    if (!view) return;
    // A delay of zero or less shows the view in this same call, without a routine.
    if (seconds > 0.0f) StartRoutine(ShowViewAfter(seconds, view));
    else view->ShowView(false);
}

void GameplayManager::PlayAt(FeedbackPlayer* feedback, glm::vec3 position) {
    if (!feedback) return;
    // The feedback object itself is moved as well, so its own transform agrees with the position
    // passed to Play.
    feedback->GetTransform().SetPosition(position);
    feedback->Play(position);
}

void GameplayManager::Describe(TypeBuilder<GameplayManager>& type) {
    // Registers settings, templates and feedbacks. Level state such as _currentRooms is not among
    // them; it is built anew for each level.
    type.Inherit<Singleton<GameplayManager>>()
        .Field("_shootOnButton", &GameplayManager::_shootOnButton)
        .Field("_gatherCrystalsOnRoomCompletion", &GameplayManager::_gatherCrystalsOnRoomCompletion)
        .Field("_characterTemplate", &GameplayManager::_characterTemplate)
        .Field("_dropItemTemplate", &GameplayManager::_dropItemTemplate)
        .Field("_defeatFeedback", &GameplayManager::_defeatFeedback)
        .Field("_winFeedback", &GameplayManager::_winFeedback)
        .Field("_onReviveFeedback", &GameplayManager::_onReviveFeedback)
        .Field("_delayBeforeWinWindow", &GameplayManager::_delayBeforeWinWindow)
        .Field("_delayBeforeDefeatWindow", &GameplayManager::_delayBeforeDefeatWindow)
        .Field("_crystalsForRevive", &GameplayManager::_crystalsForRevive)
        .Method("StartLevel", &GameplayManager::StartLevel)
        .Method("RevivePlayer", &GameplayManager::RevivePlayer)
        .Method("OnShootButton", &GameplayManager::OnShootButton);
}

TANK_REGISTER_COMPONENT(GameplayManager);

}  // namespace tank::game
