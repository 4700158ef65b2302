#pragma once
// One room of a level: its place in the play order, its camera placement and entry band, the enemy tanks
// below it and the door that seals its exit. The gameplay manager drives rooms; they run nothing per frame.
#include <vector>

#include "game/enemies/enemy_base.h"
#include "game/enemies/enemy_movement_zone.h"
#include "game/level/camera_bounds.h"
#include "game/level/door.h"
#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace tank::game {

class Room : public Component {
public:
    /// Position of the room in the level; rooms are played in ascending id.
    int RoomId() const { return _roomId; }
    /// The enemy tanks found by Initialize; an entry reads empty once its tank is destroyed.
    const std::vector<Ref<EnemyBase>>& Enemies() const { return _enemies; }
    /// The active movement zones in the room's hierarchy (its own object first), found by Initialize.
    const std::vector<Ref<EnemyMovementZone>>& Zones() const { return _zones; }
    const game::CameraBounds& CameraBounds() const { return _cameraBounds; }
    /// The door found by Initialize, or nullptr.
    game::Door* Door() const { return _door.Get(); }

    /// Finds the room's zones, enemies and door, closes the door at once and recolours the enemies.
    void Initialize();
    /// Closes the room's door, if it has one.
    void ShowDoor(bool force);
    /// Opens the room's door, if it has one.
    void HideDoor(bool force);
    /// Every enemy is destroyed (true for a room without enemies).
    bool AllEnemiesDestroyed() const;

    /// Paints the marked parts of every enemy's model with getColor.
    void EnemyColorChange();
    /// Colour of recoloured enemy parts: the opaque dark grey of tracks (#3A3A3A) for every index.
    Color getColor(int index) const;

    /// Play order: ascending RoomId, rooms with equal ids in the order given.
    static void SortByRoomId(std::vector<Room*>& rooms);

    static void Describe(TypeBuilder<Room>& type);

private:
    int _roomId = 0;
    std::vector<Ref<EnemyMovementZone>> _zones;
    std::vector<Ref<EnemyBase>> _enemies;
    game::CameraBounds _cameraBounds;
    Ref<game::Door> _door;
};

}  // namespace tank::game
