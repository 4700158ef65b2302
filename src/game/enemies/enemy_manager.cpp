/*
 * Gathers the rooms it finds into two caches, a room list and enemies grouped by room id, which
 * the other queries read. A camera event stores a z band and switches enemy objects by it;
 * gathering again reapplies the stored band, so the two may come in either order. Zone lookups go
 * from an enemy to its room by comparing pointers, then through that room's zones. A lookup claims
 * nothing: a zone counts as taken only after AddToZone has recorded an enemy under its id.
 */
#include "game/enemies/enemy_manager.h"

#include <algorithm>

#include "game/enemies/enemy_base.h"
#include "game/enemies/enemy_movement_zone.h"
#include "game/flow/in_game_events.h"
#include "game/level/room.h"
#include "platform/core/random.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/events/event_bus.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace tank::game {

void EnemyManager::OnAwake() { _currentEnemies.clear(); }

void EnemyManager::OnEnable() {
    // Kept while disabled too, so enemies still follow the camera; re-enabling replaces it, never adds one.
    _cameraMoves = Engine::Get().Events().Subscribe(InGameEvents::OnCameraPositionChanged, this,
                                                    &EnemyManager::OnCameraPositionChanged);
    UpdateCurrentEnemies();
}

// OnDisable does not end the subscription, so it has to end here, before the object its handler
// points to is gone.
void EnemyManager::OnDestroy() { _cameraMoves.Reset(); }

// Rebuilds both caches from scratch but leaves _enemyPerZones alone, so zone claims survive a
// regroup.
void EnemyManager::UpdateCurrentEnemies() {
    _currentEnemies.clear();
    std::vector<Room*> rooms;
    FindObjectsOfType<Room>(rooms);
    _rooms.assign(rooms.begin(), rooms.end());
    for (Room* room : rooms) {
        // Rooms sharing an id share one list rather than losing the later room's enemies.
        std::vector<Ref<EnemyBase>>& enemies = _currentEnemies[room->RoomId()];
        enemies.insert(enemies.end(), room->Enemies().begin(), room->Enemies().end());
    }
    // Without this the later rooms' tanks would stay awake, and hunt through the walls, until the first room change.
    if (_lastBounds) UpdateEnemies(*_lastBounds);
}

void EnemyManager::UpdateEnemies(glm::vec2 bounds) {
    for (auto& [roomId, enemies] : _currentEnemies)
        for (const Ref<EnemyBase>& entry : enemies) {
            EnemyBase* enemy = entry.Get();
            // An enemy destroyed since the last gathering reads as null here and is skipped, not
            // removed.
            if (!enemy) continue;
            const float z = enemy->GetTransform().Position().z;
            // Both ends count: with a band of 10 to 30, an enemy at z 30 stays on and one at 30.5
            // goes off.
            enemy->GetGameObject().SetActive(bounds.x <= z && z <= bounds.y);
        }
}

Room* EnemyManager::RoomOf(const EnemyBase& enemy) const {
    for (const Ref<Room>& ref : _rooms) {
        Room* room = ref.Get();
        if (!room) continue;
        const auto& enemies = room->Enemies();
        if (std::any_of(enemies.begin(), enemies.end(),
                        [&enemy](const Ref<EnemyBase>& e) { return e.Get() == &enemy; }))
            return room;
    }
    return nullptr;
}

// A zone that contains the enemy wins even if another enemy has claimed it; claims matter only in
// the fallback. Where zones overlap, their order in the room's list decides.
EnemyMovementZone* EnemyManager::GetZoneByPosition(const EnemyBase& enemy) const {
    if (Room* room = RoomOf(enemy)) {
        const glm::vec3 position = enemy.GetTransform().Position();
        for (const Ref<EnemyMovementZone>& ref : room->Zones())
            if (EnemyMovementZone* zone = ref.Get(); zone && zone->IsPointWithinArea(position)) return zone;
    }
    return GetFreeZone(enemy);
}

EnemyMovementZone* EnemyManager::GetFreeZone(const EnemyBase& enemy) const {
    Room* room = RoomOf(enemy);
    if (!room) return nullptr;
    // Few zones per room and only on an enemy's first frame: the small list is fine here.
    std::vector<EnemyMovementZone*> candidates;
    for (const Ref<EnemyMovementZone>& ref : room->Zones()) {
        EnemyMovementZone* zone = ref.Get();
        if (!zone) continue;
        // Claims are matched by id, not by object, so two zones that share id 4 are both taken
        // once one enemy claims 4.
        const bool claimed = std::any_of(_enemyPerZones.begin(), _enemyPerZones.end(), [zone](const EnemyPerZone& e) {
            return e.ZoneId == zone->ZoneId() && !e.Enemies.empty();
        });
        if (!claimed) candidates.push_back(zone);
    }
    if (candidates.empty()) return nullptr;
    // The empty list has already returned, so there is at least one index to draw.
    return candidates[Random::Shared().Range(0, static_cast<int>(candidates.size()))];
}

void EnemyManager::AddToZone(int zoneId, EnemyBase& enemy) {
    auto found = std::find_if(_enemyPerZones.begin(), _enemyPerZones.end(),
                              [zoneId](const EnemyPerZone& e) { return e.ZoneId == zoneId; });
    if (found == _enemyPerZones.end()) {
        _enemyPerZones.push_back(EnemyPerZone{zoneId, {}});
        // push_back may move the vector's storage and invalidate `found`, so the iterator is taken
        // again from the new end.
        found = std::prev(_enemyPerZones.end());
    }
    found->Enemies.emplace_back(&enemy);
}

void EnemyManager::Describe(TypeBuilder<EnemyManager>& type) { type.Inherit<Singleton<EnemyManager>>(); }

TANK_REGISTER_COMPONENT(EnemyManager);

}  // namespace tank::game
