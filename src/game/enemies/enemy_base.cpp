/*
 * Runs an enemy tank's behaviour each frame: where it drives, where its turret points and when it
 * fires. The last detection result selects patrol or combat, which sets the distances and pauses
 * used for new destinations. Driving is left to PathfindingMovement, firing to EnemyShooting and
 * sight tests to the detection object, while this component holds the state that links them.
 * Events and the death callback are attached only while it is enabled.
 */
#include "game/enemies/enemy_base.h"

#include <glm/geometric.hpp>

#include "game/combat/health.h"
#include "game/enemies/enemy_manager.h"
#include "game/enemies/enemy_movement_zone.h"
#include "game/enemies/enemy_shooting.h"
#include "game/enemies/pathfinding_movement.h"
#include "game/flow/gameplay_manager.h"
#include "game/flow/in_game_events.h"
#include "game/player/character.h"
#include "platform/core/random.h"
#include "platform/core/vector_rules.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/events/event_bus.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace tank::game {

namespace {
// Bounds the search in zones too small to offer a point far enough away.
constexpr int kMaxDestinationRedraws = 100;
constexpr float kIdleTurretTurnRate = 2.0f;
constexpr float kIdleTargetReachedDegrees = 5.0f;
}  // namespace

// Each of these may be absent from the object, so every later use tests the reference first.
void EnemyBase::Awake() {
    GameObject& object = GetGameObject();
    _movement = object.GetComponent<PathfindingMovement>();
    _shooting = object.GetComponent<EnemyShooting>();
    _health = object.GetComponent<Health>();
}

void EnemyBase::OnEnable() {
    EventBus& events = Engine::Get().Events();
    _levelComplete = events.Subscribe(InGameEvents::LevelComplete, this, &EnemyBase::OnLevelComplete);
    _levelStarted = events.Subscribe(InGameEvents::LevelStarted, this, &EnemyBase::OnLevelStarted);
    // The callback captures this component and is registered under its address; OnDisable() must
    // remove it with the same key, or it could run on a component that is gone.
    if (Health* health = _health.Get()) health->OnDeath.Add(this, [this] { OnDeath(); });
}

void EnemyBase::OnDisable() {
    _levelComplete.Reset();
    _levelStarted.Reset();
    if (Health* health = _health.Get()) health->OnDeath.Remove(this);
}

void EnemyBase::Start() { _movementType = MovementType::Patrol; }

void EnemyBase::OnDeath() {
    if (GameplayManager* gameplay = GameplayManager::Instance()) gameplay->OnEnemyDeath(*this);
}

void EnemyBase::Update() {
    PathfindingMovement* movement = _movement.Get();
    GameplayManager* gameplay = GameplayManager::Instance();
    // Leaves before any timer is changed, so pauses and detection resume where they stopped.
    if (!gameplay || !gameplay->GameInProgress() || gameplay->CurrentRoomCompleted() ||
        gameplay->IsGamePausedAfterRoomChange) {
        if (movement) movement->StopTank();
        return;
    }
    const float dt = Engine::Get().GetClock().DeltaTime();

    // Tried again every frame until a zone is found, so a tank that starts outside all zones can
    // still join one later.
    if (!_currentZone) SetUpCurrentZone();
    // Uses the result of an earlier frame, because detection runs at the end of Update(); a newly
    // seen player changes the mode one frame later.
    _movementType = _playerDeceted != PlayerDetectionType::None ? MovementType::Combat : MovementType::Patrol;

    if (movement && movement->_reachedDestination()) {
        // The timer runs only while the tank stands at its destination. The pause is drawn on
        // departure: if 2 seconds are drawn now, the tank drives first and then waits 2 seconds at
        // the next point.
        if (_waitForNextPointTimer > 0.0f) {
            _waitForNextPointTimer -= dt;
        } else {
            ChooseDestination();
            const glm::vec2 range =
                _movementType == MovementType::Combat ? _combatWaitForNextPointTime : _paterolWaitForNextPointTime;
            _waitForNextPointTimer = Random::Shared().Range(range.x, range.y);
        }
    }

    // Asked again: a destination chosen just now means the tank is on its way, not pausing.
    UpdateTurret(dt, movement && movement->_reachedDestination());

    // Between checks the turret keeps working from the last result and direction, so both can be
    // up to one interval old.
    if (_playerDetectionTimer <= 0.0f) {
        _playerDeceted = CheckPlayer();
        _playerDetectionTimer = kPlayerCheckInterval;
    } else {
        _playerDetectionTimer -= dt;
    }
}

void EnemyBase::SetUpCurrentZone() {
    EnemyManager* manager = EnemyManager::Instance();
    EnemyMovementZone* zone = manager ? manager->GetZoneByPosition(*this) : nullptr;
    _currentZone = zone;
    if (!zone) return;
    // The manager cannot be null here, since a zone is only obtained through it.
    manager->AddToZone(zone->ZoneId(), *this);
    ChooseDestination();
}

void EnemyBase::ChooseDestination() {
    // Without a zone there is nowhere to go: the tank holds its place and still looks and fires.
    const EnemyMovementZone* zone = _currentZone.Get();
    if (!zone) return;
    const float leastDistance =
        _movementType == MovementType::Combat ? _combatMinDistanceToNewPosition : _patrolMinDistanceToNewPosition;
    const glm::vec3 position = GetTransform().Position();
    glm::vec3 point = zone->GetRandomPoint();
    // Draws again while the point is too near: with a least distance of 5, points 3 and 4 units
    // away are refused and one at 7 is taken. After 100 redraws the last point is used even if it
    // is too near.
    for (int redraw = 0; redraw < kMaxDestinationRedraws && glm::distance(position, point) < leastDistance; ++redraw)
        point = zone->GetRandomPoint();
    _destinationPoint = point;
    if (PathfindingMovement* movement = _movement.Get()) movement->SetDestinationPoint(point);
}

// Chooses between three cases: aim and fire at a detected player, look around during a pause, or
// face along the hull while driving.
void EnemyBase::UpdateTurret(float dt, bool reachedDestination) {
    EnemyShooting* shooting = _shooting.Get();
    if (_playerDeceted != PlayerDetectionType::None) {
        if (!shooting) return;
        shooting->SetTurretDirection(_playerDirection);
        if (shooting->CanShoot()) shooting->Shoot(_playerDirection);
        return;
    }
    if (reachedDestination && _waitForNextPointTimer > 0.0f) {
        // Covers a share of the remaining angle each frame, so the turret slows as it nears the
        // target. At 60 frames per second the share is about 2/60, or 3 percent.
        _idleTurretDirection =
            Vec::Slerp(_idleTurretDirection, _idleTurretDestinationDirection, kIdleTurretTurnRate * dt);
        // Angle() reads 0 for a zero-length side, so a missing target is redrawn too.
        if (Vec::Angle(_idleTurretDirection, _idleTurretDestinationDirection) < kIdleTargetReachedDegrees)
            DrawIdleTarget();
    } else {
        // Following the hull while driving makes the next look around start from the tank's
        // heading, with a target already drawn.
        _idleTurretDirection = GetTransform().Forward();
        DrawIdleTarget();
    }
    if (shooting) shooting->SetTurretDirection(_idleTurretDirection);
}

void EnemyBase::DrawIdleTarget() {
    Random& random = Random::Shared();
    const float x = random.Value();
    const float z = random.Value();
    // The height is left at zero so that the turret turns level.
    _idleTurretDestinationDirection = Vec::NormalizeOrZero(glm::vec3(x, 0.0f, z));
}

// Gathers the settings afresh for each check, so a changed field takes effect at the next one.
PlayerDetectionInput EnemyBase::DetectionInput() const {
    PlayerDetectionInput input;
    input.Position = GetTransform().Position();
    input.PlayerDetectionRadius = _playerDetectionRadius;
    input.PlayerDetectionMask = _playerDetectionMask;
    input.ObstacleMask = _obstacleMask;
    input.PlayerRicochetCheckMask = _playerRicochetCheckMask;
    input.CanFindViaRicochet = _canFindViaRicochet;
    input.IgnoreObstaclesWhenSearchForPlayer = _ignoreObstaclesWhenSearchForPlayer;
    return input;
}

PlayerDetectionType EnemyBase::CheckPlayer() {
    const auto locate = [](Collider& collider, PlayerSightPoints& points) {
        // Searches up through the parents because the collider that was found may sit on a child
        // of the character's object.
        const Character* character = collider.GetGameObject().GetComponentInParent<Character>();
        // Returning false reports that this collider has no character to look at.
        if (!character) return false;
        points.Center = character->GetCenterPoint();
        points.Left = character->GetLeftPoint();
        points.Right = character->GetRightPoint();
        return true;
    };
    // The direction passed last is the one UpdateTurret() aims and fires along while a player is
    // detected.
    return _detection.CheckPlayer(DetectionInput(), _playerCheckResult, locate, _playerLastPosition, _playerDirection);
}

void EnemyBase::Describe(TypeBuilder<EnemyBase>& type) {
    type.Field("_icon", &EnemyBase::_icon)
        .Field("_playerDetectionRadius", &EnemyBase::_playerDetectionRadius)
        .Field("_playerDetectionMask", &EnemyBase::_playerDetectionMask)
        .Field("_obstacleMask", &EnemyBase::_obstacleMask)
        .Field("_playerRicochetCheckMask", &EnemyBase::_playerRicochetCheckMask)
        .Field("_tankType", &EnemyBase::_tankType)
        .Field("_canFindViaRicochet", &EnemyBase::_canFindViaRicochet)
        .Field("_ignoreObstaclesWhenSearchForPlayer", &EnemyBase::_ignoreObstaclesWhenSearchForPlayer)
        .Field("_patrolMinDistanceToNewPosition", &EnemyBase::_patrolMinDistanceToNewPosition)
        .Field("_paterolWaitForNextPointTime", &EnemyBase::_paterolWaitForNextPointTime)
        .Field("_combatMinDistanceToNewPosition", &EnemyBase::_combatMinDistanceToNewPosition)
        .Field("_combatWaitForNextPointTime", &EnemyBase::_combatWaitForNextPointTime);
}

TANK_REGISTER_COMPONENT(EnemyBase);

}  // namespace tank::game
