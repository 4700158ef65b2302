#pragma once
// Keeps the level's enemies by room and by movement zone: switches on only the enemies inside the camera's
// current z band, hands each enemy a zone of its room, and registers which enemies claimed which zone.
#include <glm/vec2.hpp>

#include <map>
#include <optional>
#include <vector>

#include "game/flow/singleton.h"
#include "platform/events/event_bus.h"
#include "platform/scene/object.h"

namespace tank::game {

class EnemyBase;
class EnemyMovementZone;
class Room;

class EnemyManager : public Singleton<EnemyManager> {
public:
    /// The enemies that claimed one zone id.
    struct EnemyPerZone {
        int ZoneId = 0;
        std::vector<Ref<EnemyBase>> Enemies;
    };

    /// Regroups the enemies of every room present by room id (destroyed entries stay, empty), and switches
    /// them by the band last announced.
    void UpdateCurrentEnemies();
    /// The first zone of the enemy's room that contains it, else a free zone of that room (or nullptr).
    EnemyMovementZone* GetZoneByPosition(const EnemyBase& enemy) const;
    /// A random zone of the enemy's room whose id nobody has claimed yet, or nullptr.
    EnemyMovementZone* GetFreeZone(const EnemyBase& enemy) const;
    /// Records that `enemy` claimed `zoneId`.
    void AddToZone(int zoneId, EnemyBase& enemy);

    /// Room id → the enemies gathered for it.
    const std::map<int, std::vector<Ref<EnemyBase>>>& CurrentEnemies() const { return _currentEnemies; }
    const std::vector<EnemyPerZone>& EnemyPerZones() const { return _enemyPerZones; }

    void OnAwake() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<EnemyManager>& type);

private:
    void OnCameraPositionChanged(glm::vec2 bounds) {
        _lastBounds = bounds;
        UpdateEnemies(bounds);
    }
    /// Switches on the enemies whose world z lies in [bounds.x, bounds.y], the others off.
    void UpdateEnemies(glm::vec2 bounds);

    /// The band last announced, if any: a level announces its first room before its enemies are gathered.
    std::optional<glm::vec2> _lastBounds;
    /// The first gathered room whose enemy list holds `enemy`, or nullptr.
    Room* RoomOf(const EnemyBase& enemy) const;

    std::map<int, std::vector<Ref<EnemyBase>>> _currentEnemies;
    std::vector<Ref<Room>> _rooms;
    std::vector<EnemyPerZone> _enemyPerZones;
    Subscription _cameraMoves;
};

}  // namespace tank::game
