#pragma once
// One level as its level file describes it, before it is built into scene objects. Positions inside a
// room are relative to the room's centre; x is across, z along the way from room to room.
#include <nlohmann/json.hpp>

#include <string>
#include <variant>
#include <vector>

namespace tank::game::level_format {

struct Point {
    double X = 0.0;
    double Z = 0.0;
};

/// Where in the level file a statement stands, for data checks that come after parsing.
struct Origin {
    int Line = 0;
    int Column = 0;
};

/// One field of a component of a template instance, set for this level: `EnemyBase._playerDetectionRadius=13`.
struct FieldOverride {
    std::string Type;
    std::string Field;
    nlohmann::json Value;
};

/// A thing standing on the floor: a crate, a coin, a shield, a saw or a target.
struct Placement {
    enum class Kind { Crate, Crystal, Shield, Saw, Target };
    Kind What = Kind::Crate;
    Point At;
    double TurnDegrees = 0.0;
};

struct Zone {
    enum class Shape { Box, Circle, Polygon };
    Shape Form = Shape::Box;
    Point At;
    Point Size;
    double Radius = 0.0;
    /// Polygon corners, relative to the zone.
    std::vector<Point> Corners;
    Origin From;
};

struct Enemy {
    std::string Template;
    Point At;
    /// Waypoints of a patrol, relative to the room.
    std::vector<Point> Route;
    std::vector<FieldOverride> Overrides;
    Origin From;
};

/// A solid block inside a room: from one corner to the other.
struct Block {
    Point From;
    Point To;
};

struct Room {
    /// World z where the room begins and ends; the next room begins where this one ends.
    double Begin = 0.0;
    double End = 0.0;
    /// A door in the far wall, centred at this x.
    bool HasDoor = false;
    double DoorX = 0.0;
    Point Camera{0.0, -16.0};
    double CameraHeight = 22.0;
    std::vector<Block> Blocks;
    std::vector<Placement> Crates;
    /// Children of the room object, in file order.
    std::vector<std::variant<Placement, Zone, Enemy>> Items;
    Origin From;

    double Centre() const { return (Begin + End) / 2.0; }
};

/// Overrides given once for every enemy of a template ("*": of every template).
struct Tune {
    std::string Template;
    FieldOverride Set;
};

struct Look {
    /// How the floor's second tint is laid over its first.
    enum class Pattern { Plain, Checker, Stripes };

    std::string Name = "meadow";
    double Floor[3] = {0.55f, 0.6f, 0.48f};
    double Walls[3] = {0.62f, 0.6f, 0.58f};
    double Sky[3] = {0.16f, 0.19f, 0.24f};
    Pattern FloorPattern = Pattern::Checker;
    /// The floor's second tint: checker squares or stripes across the way.
    double Tiles[3] = {0.6f, 0.65f, 0.52f};
    /// The top of every wall, lighter than its sides so the outline reads from above.
    double WallTops[3] = {0.8f, 0.79f, 0.76f};
    /// A dark band along the foot of every wall (metal plating, a plinth), or none.
    bool WallFoot = false;
};

struct Level {
    std::string FileName;
    Look Style;
    double Width = 20.0;
    Point Start;
    std::vector<Tune> Tunes;
    std::vector<Room> Rooms;
};

}  // namespace tank::game::level_format
