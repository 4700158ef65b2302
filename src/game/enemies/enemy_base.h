#pragma once
// The decisions of an enemy tank: where it drives next inside its movement zone (pausing at each reached
// point), a look for the player five times a second, aiming and firing when the player is seen, an idle
// turret otherwise, and the report of its death to the gameplay manager.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "game/enemies/player_detection.h"
#include "platform/events/event_bus.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "platform/scene/object.h"

namespace tank {
class Collider;
template <class T>
class TypeBuilder;
template <class E>
struct EnumNames;
}  // namespace tank

namespace tank::game {

class EnemyMovementZone;
class EnemyShooting;
class Health;
class PathfindingMovement;

class EnemyBase : public Component {
public:
    enum class MovementType { Patrol = 0, Combat = 1 };
    using PlayerDetectionType = game::PlayerDetectionType;
    enum class TankType { Defensive = 0, Offensive = 1 };

    /// Seconds between two looks for the player.
    static constexpr float kPlayerCheckInterval = 0.2f;

    /// Sprite name of this kind of enemy; kills are tallied under it.
    const std::string& Icon() const { return _icon; }
    MovementType CurrentMovementType() const { return _movementType; }
    /// Result of the last look for the player.
    PlayerDetectionType PlayerDetected() const { return _playerDeceted; }
    /// Firing direction of the last successful look (world).
    glm::vec3 PlayerDirection() const { return _playerDirection; }
    /// Where the player was last seen, world metres.
    glm::vec3 PlayerLastPosition() const { return _playerLastPosition; }
    /// The last destination chosen, world metres.
    glm::vec3 DestinationPoint() const { return _destinationPoint; }
    /// Seconds of pause left before the next destination.
    float WaitForNextPointTimer() const { return _waitForNextPointTimer; }
    /// The zone this enemy wanders in, or nullptr before its first active frame (or when none was found).
    EnemyMovementZone* CurrentZone() const { return _currentZone.Get(); }
    glm::vec3 IdleTurretDirection() const { return _idleTurretDirection; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    static void Describe(TypeBuilder<EnemyBase>& type);

private:
    void OnLevelStarted() {}
    void OnLevelComplete() {}
    void OnDeath();
    void SetUpCurrentZone();
    void ChooseDestination();
    void UpdateTurret(float dt, bool reachedDestination);
    void DrawIdleTarget();
    PlayerDetectionType CheckPlayer();
    PlayerDetectionInput DetectionInput() const;

    std::string _icon;
    float _playerDetectionRadius = 20.0f;
    LayerMask _playerDetectionMask;
    LayerMask _obstacleMask;
    LayerMask _playerRicochetCheckMask;
    TankType _tankType = TankType::Defensive;
    bool _canFindViaRicochet = false;
    bool _ignoreObstaclesWhenSearchForPlayer = false;
    MovementType _movementType = MovementType::Patrol;
    float _patrolMinDistanceToNewPosition = 10.0f;
    glm::vec2 _paterolWaitForNextPointTime{0.0f};
    float _combatMinDistanceToNewPosition = 10.0f;
    glm::vec2 _combatWaitForNextPointTime{0.0f};
    glm::vec3 _destinationPoint{0.0f};
    Ref<EnemyMovementZone> _currentZone;
    Ref<PathfindingMovement> _movement;
    float _waitForNextPointTimer = 0.0f;
    float _playerDetectionTimer = 0.0f;
    std::array<Collider*, 1> _playerCheckResult{};
    PlayerDetectionType _playerDeceted = PlayerDetectionType::None;
    glm::vec3 _playerLastPosition{0.0f};
    Ref<EnemyShooting> _shooting;
    glm::vec3 _playerDirection{0.0f};
    Ref<Health> _health;
    glm::vec3 _idleTurretDirection{0.0f};
    glm::vec3 _idleTurretDestinationDirection{0.0f};
    PlayerDetection _detection;
    Subscription _levelComplete;
    Subscription _levelStarted;
};

}  // namespace tank::game

template <>
struct tank::EnumNames<tank::game::EnemyBase::TankType> {
    using TankType = tank::game::EnemyBase::TankType;
    static constexpr std::pair<std::string_view, TankType> Values[] = {{"Defensive", TankType::Defensive},
                                                                       {"Offensive", TankType::Offensive}};
};
