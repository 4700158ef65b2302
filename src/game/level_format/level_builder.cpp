/*
 * Turns a Level into one json document holding a list of top-level objects. BuildScene writes the
 * ground, walls, dividers, blocks and crates first, because BuildDecor reads that list to find
 * what to decorate; the start point, camera, sun, rooms and navigation follow. A fresh RoomBuilder
 * per room writes its children relative to the room's centre, while the top-level objects stand in
 * level coordinates. References between objects are slash-separated paths of names, so renaming an
 * object means changing the paths to it as well.
 */
#include "game/level_format/level_builder.h"

#include <cmath>
#include <map>
#include <string>

#include "game/level_format/level_decor.h"
#include "game/level_format/scene_json_parts.h"

namespace tank::game::level_format {
namespace {

using nlohmann::json;

// BuildScene places the outer walls and dividers at a centre height of 1, half of this value; the
// two have to change together or those walls leave the floor.
constexpr double kWallHeight = 2.0;
constexpr double kWallThickness = 1.0;
// Used both for the opening between two dividers and for the width of the door panels, which keeps
// the closed door as wide as its gap.
constexpr double kDoorGap = 5.0;
constexpr double kCrateSize = 1.2;
// A room counts as entered a little past its door, so the door can close behind the tank.
constexpr double kEntryMargin = 3.0;
// Floor left showing beyond each side wall when a tall window holds the room's width.
constexpr double kFrameMargin = 0.5;
constexpr double kAgentRadius = 0.8;
const json kCrateColour = {0.55, 0.38, 0.22};
const json kDoorColour = {0.78, 0.34, 0.2};
const json kArrowColour = {0.3, 0.9, 0.35};

json Mesh(const char* mesh, const json& colour) {
    // In nlohmann's brace lists, pairs that start with a string make an object and other lists
    // make an array; the extra braces around the colour entry give a list of one material.
    return {{"type", "MeshRenderer"}, {"fields", {{"_mesh", mesh}, {"_materials", {{{"color", colour}}}}}}};
}

// Takes the centre and the full size. The Obstacle layer matters twice: the navigation surface
// names it as its obstacles, and BuildDecor recognises walls by it.
json Solid(const std::string& name, json position, json scale, const json& colour) {
    return {{"name", name},
            {"layer", "Obstacle"},
            {"position", std::move(position)},
            {"scale", std::move(scale)},
            {"components", {Mesh("Box", colour), {{"type", "BoxCollider"}}}}};
}

// Takes two opposite corners in either order: (2, 4) and (-1, 5) give a centre of (0.5, 4.5) and a
// size of 3 by 1.
json Wall(const std::string& name, double x0, double z0, double x1, double z1, const Look& look) {
    return Solid(name, {(x0 + x1) / 2.0, kWallHeight / 2.0, (z0 + z1) / 2.0},
                 {std::abs(x1 - x0), kWallHeight, std::abs(z1 - z0)}, Colour(look.Walls));
}

json Marker(const std::string& name, double x, double z) { return {{"name", name}, {"position", {x, 0, z}}}; }

json Door(const std::string& roomPath, double x, double z) {
    json panels = json::array();
    json paths = json::array();
    // Each panel is half the gap wide and centred a quarter of it from the middle: 2.5 m wide at
    // -1.25 and 1.25, which fills the 5 m. The scale sits on the child block, so the panel that
    // the Door component refers to keeps its unit scale.
    for (const auto& [side, offset] :
         {std::pair{"PanelWest", -kDoorGap / 4.0}, std::pair{"PanelEast", kDoorGap / 4.0}}) {
        json block = Solid("Block", {0, kWallHeight / 2.0, 0}, {kDoorGap / 2.0, kWallHeight, 0.6}, kDoorColour);
        panels.push_back({{"name", side}, {"position", {offset, 0, 0}}, {"children", {block}}});
        paths.push_back(roomPath + "/Door/" + side);
    }
    json arrow = {
        {"name", "Arrow"},
        {"active", false},
        {"components", {{{"type", "RoomEscapeIndicatorAnimation"}, {"fields", {{"_localPositionDif", 0.8}}}}}},
        {"children",
         {{{"name", "Shaft"},
           {"position", {0, 0, -0.35}},
           {"scale", {0.3, 0.3, 1.1}},
           {"components", {Mesh("Box", kArrowColour)}}},
          {{"name", "Head"},
           {"position", {0, 0, 0.35}},
           {"rotation", {0, 45, 0}},
           {"scale", {0.75, 0.3, 0.75}},
           {"components", {Mesh("Box", kArrowColour)}}}}}};
    // The arrow's animation puts its local position back to zero at rest, so the place above the
    // floor and in front of the door has to come from this parent.
    panels.push_back({{"name", "ArrowAnchor"}, {"position", {0, 1.5, -3}}, {"children", {arrow}}});
    return {{"name", "Door"},
            {"position", {x, 0, z}},
            {"components",
             {{{"type", "Door"},
               {"fields", {{"_doorTransforms", paths}, {"_arrowTransform", roomPath + "/Door/ArrowAnchor/Arrow"}}}}}},
            {"children", panels}};
}

json Override(const FieldOverride& set) { return {{"type", set.Type}, {"fields", {{set.Field, set.Value}}}}; }

/// Builds the children of one room, numbering templates and zones across the whole level.
class RoomBuilder {
public:
    RoomBuilder(const Level& level, std::map<std::string, int>& copies, int& zones)
        : _level(level), _copies(copies), _zones(zones) {}

    json Build(const Room& room, int index) {
        _path = "Room" + std::to_string(index);
        // Only the route count is reset here; the crystal, shield, saw and target counts rely on a
        // new builder for each room.
        _routes = 0;
        json children = json::array();
        children.push_back(CameraPoint(room));
        if (room.HasDoor) children.push_back(Door(_path, room.DoorX, room.End - room.Centre()));
        for (const auto& item : room.Items) std::visit([&](const auto& each) { Add(each, children); }, item);
        // The first room has no door behind it and counts as entered from its very start. A later
        // room from 20 to 40 gets the band 23 to 40.
        const double entry = index == 0 ? room.Begin : room.Begin + kEntryMargin;
        return {{"name", _path},
                {"position", {0, 0, room.Centre()}},
                {"components",
                 {{{"type", "Room"},
                   {"fields",
                    {{"_roomId", index},
                     {"_cameraBounds",
                      {{"CameraPoint", _path + "/CameraPoint"}, {"CameraYBounds", {entry, room.End}}}}}}}}},
                {"children", children}};
    }

private:
    /// Where the camera stands for `room`, and the width it keeps: both side walls, seen from the point's x, whole
    /// at the top of the room's near wall, the widest part of the room on screen.
    json CameraPoint(const Room& room) const {
        // The camera's sideways offset counts on both sides, so the farther wall still fits. For a
        // level 20 wide and a camera at x 2 the width is 27: 13.5 to the left of the camera
        // reaches -11.5, half a metre beyond the wall's outer face at -11.
        const double width = _level.Width + 2 * (kWallThickness + std::abs(room.Camera.X) + kFrameMargin);
        const double nearWall = room.Begin - kWallThickness - room.Centre();
        // The same near wall top as an offset from the camera point, taken on the level's centre
        // line. With the room's begin at 0, its centre at 10 and a camera 14 high at z -12, it is
        // 12 below the camera and 1 ahead of it.
        const json nearEdge = {-room.Camera.X, kWallHeight - room.CameraHeight, nearWall - room.Camera.Z};
        return {{"name", "CameraPoint"},
                {"position", {room.Camera.X, room.CameraHeight, room.Camera.Z}},
                {"components", {{{"type", "CameraFrame"}, {"fields", {{"_width", width}, {"_nearEdge", nearEdge}}}}}}};
    }

    // The map is shared by the level's rooms, so the numbers run on from room to room and no two
    // copies of a template get the same name. A prefix seen for the first time starts at 0.
    std::string Numbered(const std::string& prefix) { return prefix + "_" + std::to_string(_copies[prefix]++); }
    std::string Counted(const char* prefix, int& count) { return prefix + std::to_string(count++); }

    void Add(const Placement& placement, json& children) {
        const double x = placement.At.X;
        const double z = placement.At.Z;
        switch (placement.What) {
            case Placement::Kind::Crystal:
                children.push_back(
                    {{"name", Counted("Crystal", _crystals)}, {"template", "CrystalDrop"}, {"position", {x, 0, z}}});
                break;
            case Placement::Kind::Shield:
                children.push_back(
                    {{"name", Counted("Shield", _shields)}, {"template", "ShieldDrop"}, {"position", {x, 0, z}}});
                break;
            case Placement::Kind::Saw:
                children.push_back({{"name", Counted("Saw", _saws)},
                                    {"template", "Saw"},
                                    {"position", {x, 0, z}},
                                    {"rotation", {0, placement.TurnDegrees, 0}}});
                break;
            case Placement::Kind::Target:
                children.push_back(
                    {{"name", Counted("Target", _targets)}, {"template", "TargetCrate"}, {"position", {x, 0.5, z}}});
                break;
            // Adds nothing to the room's object: BuildScene makes the crates from room.Crates as
            // top-level solids, where BuildDecor can see them.
            case Placement::Kind::Crate: break;
        }
    }

    void Add(const Zone& zone, json& children) {
        // The id is unique in the whole level because the counter belongs to BuildScene, not to
        // this builder.
        const int id = _zones++;
        const std::string name = "Zone" + std::to_string(id);
        json fields = {{"_zoneId", id}};
        json object = {{"name", name}, {"position", {zone.At.X, 0, zone.At.Z}}};
        switch (zone.Form) {
            case Zone::Shape::Box:
                fields["_zoneType"] = "Box";
                fields["_boxSize"] = {zone.Size.X, zone.Size.Z};
                break;
            case Zone::Shape::Circle:
                fields["_zoneType"] = "Circular";
                fields["_circularRadius"] = zone.Radius;
                break;
            case Zone::Shape::Polygon: {
                fields["_zoneType"] = "Polygon";
                json corners = json::array();
                json paths = json::array();
                // Corners become child markers, so their coordinates are relative to the zone's
                // position. The component finds them by path, such as Room1/Zone3/C0.
                for (size_t i = 0; i < zone.Corners.size(); ++i) {
                    const std::string corner = "C" + std::to_string(i);
                    corners.push_back(Marker(corner, zone.Corners[i].X, zone.Corners[i].Z));
                    paths.push_back(_path + "/" + name + "/" + corner);
                }
                fields["_polygonVertices"] = paths;
                object["children"] = corners;
                break;
            }
        }
        object["components"] = {{{"type", "EnemyMovementZone"}, {"fields", fields}}};
        children.push_back(std::move(object));
    }

    void Add(const Enemy& enemy, json& children) {
        json overrides = json::array();
        if (!enemy.Route.empty()) {
            // Routes in one room are named Route, Route2, Route3 and so on, since each needs its
            // own path.
            const std::string route = _routes == 0 ? "Route" : "Route" + std::to_string(_routes + 1);
            ++_routes;
            json points = json::array();
            json paths = json::array();
            for (size_t i = 0; i < enemy.Route.size(); ++i) {
                const std::string point = "P" + std::to_string(i);
                points.push_back(Marker(point, enemy.Route[i].X, enemy.Route[i].Z));
                paths.push_back(_path + "/" + route + "/" + point);
            }
            // The route is a sibling of the tank, not its child, so the points stay in place while
            // the tank drives. It has no position of its own, which leaves the points in room
            // coordinates.
            children.push_back({{"name", route}, {"children", points}});
            overrides.push_back({{"type", "EnemyWayPointsMovement"}, {"fields", {{"_points", paths}}}});
        }
        // Overrides are listed from general to specific: the route, then the level's tunes for
        // this template or for "*", then the enemy's own. Where a tune and the enemy set the same
        // field, the enemy's entry comes later.
        for (const Tune& tune : _level.Tunes)
            if (tune.Template == "*" || tune.Template == enemy.Template) overrides.push_back(Override(tune.Set));
        for (const FieldOverride& set : enemy.Overrides) overrides.push_back(Override(set));
        json object = {{"name", Numbered(enemy.Template)},
                       {"template", enemy.Template},
                       {"position", {enemy.At.X, 0, enemy.At.Z}}};
        if (!overrides.empty()) object["overrides"] = overrides;
        children.push_back(std::move(object));
    }

    const Level& _level;
    std::map<std::string, int>& _copies;
    int& _zones;
    std::string _path;
    int _routes = 0;
    int _crystals = 0;
    int _shields = 0;
    int _saws = 0;
    int _targets = 0;
};

}  // namespace

// The level needs at least one room, because the first and last rooms give the extent. Rooms are
// expected in order from south to north.
json BuildScene(const Level& level) {
    const Look& look = level.Style;
    const double west = -level.Width / 2.0;
    const double east = level.Width / 2.0;
    const double south = level.Rooms.front().Begin;
    const double north = level.Rooms.back().End;
    const double length = north - south;
    const double half = kWallThickness / 2.0;

    json objects = json::array();
    objects.push_back(
        {{"name", "Ground"},
         {"layer", "Ground"},
         {"position", {0, 0, (south + north) / 2.0}},
         {"scale", {(level.Width + 2 * kWallThickness) / kPlaneSide, 1, (length + 2 * kWallThickness) / kPlaneSide}},
         {"components", {Mesh("Plane", Colour(look.Floor))}}});
    const double middle = (south + north) / 2.0;
    // The outer walls stand wholly outside the playable rectangle: for a width of 20 this one is
    // centred at -10.5 and its inner face is at -10. The side walls run half a thickness past each
    // end, into the south and north walls, so the corners stay closed.
    objects.push_back(Solid("WallWest", {west - half, 1, middle},
                            {kWallThickness, kWallHeight, length + kWallThickness}, Colour(look.Walls)));
    objects.push_back(Solid("WallEast", {east + half, 1, middle},
                            {kWallThickness, kWallHeight, length + kWallThickness}, Colour(look.Walls)));
    objects.push_back(Solid("WallSouth", {0, 1, south - half},
                            {level.Width + 2 * kWallThickness, kWallHeight, kWallThickness}, Colour(look.Walls)));
    objects.push_back(Solid("WallNorth", {0, 1, north + half},
                            {level.Width + 2 * kWallThickness, kWallHeight, kWallThickness}, Colour(look.Walls)));
    // The last room gets no divider; the north wall closes it.
    for (size_t i = 0; i + 1 < level.Rooms.size(); ++i) {
        const Room& room = level.Rooms[i];
        const std::string name = "Divider" + std::to_string(i + 1);
        const double gapWest = room.DoorX - kDoorGap / 2.0;
        const double gapEast = room.DoorX + kDoorGap / 2.0;
        const double z = room.End;
        // A piece is left out when the gap reaches the side wall, which would give it no width or
        // a negative one. For a width of 20 and a door at 0, the west piece spans -10 to -2.5:
        // centre -6.25, width 7.5.
        if (gapWest > west)
            objects.push_back(Solid(name + "West", {(west + gapWest) / 2.0, 1, z},
                                    {gapWest - west, kWallHeight, kWallThickness}, Colour(look.Walls)));
        if (gapEast < east)
            objects.push_back(Solid(name + "East", {(gapEast + east) / 2.0, 1, z},
                                    {east - gapEast, kWallHeight, kWallThickness}, Colour(look.Walls)));
    }
    for (size_t i = 0; i < level.Rooms.size(); ++i) {
        const Room& room = level.Rooms[i];
        for (size_t b = 0; b < room.Blocks.size(); ++b) {
            const Block& block = room.Blocks[b];
            const double c = room.Centre();
            // Blocks and crates are given relative to their room but stand at the top level, so
            // the room's centre is added to z.
            objects.push_back(Wall("Wall" + std::to_string(i) + "_" + std::to_string(b), block.From.X, c + block.From.Z,
                                   block.To.X, c + block.To.Z, look));
        }
    }
    for (size_t i = 0; i < level.Rooms.size(); ++i) {
        const Room& room = level.Rooms[i];
        for (size_t c = 0; c < room.Crates.size(); ++c) {
            const Point& at = room.Crates[c].At;
            objects.push_back(Solid("Crate" + std::to_string(i) + "_" + std::to_string(c),
                                    {at.X, kCrateSize / 2.0, room.Centre() + at.Z},
                                    {kCrateSize, kCrateSize, kCrateSize}, kCrateColour));
        }
    }
    // Has to come after the last wall and before the rooms: the decor covers just the objects
    // already in the list.
    objects.push_back(BuildDecor(level, objects));
    objects.push_back({{"name", "Start"}, {"tag", "PlayersPosition"}, {"position", {level.Start.X, 0, level.Start.Z}}});
    const Room& first = level.Rooms.front();
    objects.push_back(
        {{"name", "LevelCamera"},
         {"position", {first.Camera.X, first.CameraHeight, first.Centre() + first.Camera.Z}},
         {"rotation", {55, 0, 0}},
         {"components",
          {{{"type", "Camera"}, {"fields", {{"_fieldOfView", 50}, {"_clearColor", Colour(look.Sky)}}}}}}});
    objects.push_back(
        {{"name", "LevelSun"},
         {"rotation", {55, 150, 0}},
         {"components", {{{"type", "Light"}, {"fields", {{"_color", {1.0, 0.96, 0.88}}, {"_intensity", 1.1}}}}}}});
    // Both counters live outside the loop so that enemy names and zone ids keep counting across
    // rooms.
    std::map<std::string, int> copies;
    int zones = 0;
    for (size_t i = 0; i < level.Rooms.size(); ++i) {
        RoomBuilder builder(level, copies, zones);
        objects.push_back(builder.Build(level.Rooms[i], static_cast<int>(i)));
    }
    objects.push_back({{"name", "Navigation"},
                       {"components",
                        {{{"type", "NavMeshSurface"},
                          {"fields",
                           {{"_settings",
                             {{"Obstacles", {"Obstacle"}},
                              {"AgentRadius", kAgentRadius},
                              {"GroundMin", {west, south}},
                              {"GroundMax", {east, north}}}}}}}}}});
    return {{"objects", objects}};
}

}  // namespace tank::game::level_format
