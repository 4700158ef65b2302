/*
 * Derives a level's decoration from the scene objects already built and packs it into a single
 * object with one MeshRenderer and many parts. BuildDecor goes through the list once: the ground
 * yields the floor pattern through FloorParts, and each object accepted by IsWall yields a cap
 * and, if the look asks for it, a foot band. A part's slot is an index into the material list
 * written at the end: 0 for the pattern, 1 for caps, 2 for feet.
 */
#include "game/level_format/level_decor.h"

#include <cmath>
#include <string>

#include "game/level_format/scene_json_parts.h"

namespace tank::game::level_format {
namespace {

using json = nlohmann::json;

// Metres: the side of a checker square or the width of a stripe; how thick a wall's cap is and how far it overhangs;
// how high the foot band reaches.
constexpr double kTile = 2.5;
constexpr double kCapHeight = 0.12;
constexpr double kCapOverhang = 0.06;
constexpr double kFootHeight = 0.35;
// Just above the floor, so the floor never shows through the pattern.
constexpr double kPatternLift = 0.01;

json Part(const char* mesh, double x, double y, double z, double sx, double sy, double sz, int slot) {
    return {{"mesh", mesh}, {"position", {x, y, z}}, {"scale", {sx, sy, sz}}, {"slot", slot}};
}

/// Planes of the second tint over the ground's rectangle, in checker squares or stripes across the way.
json FloorParts(const Look& look, const json& ground) {
    json parts = json::array();
    if (look.FloorPattern == Look::Pattern::Plain) return parts;
    const double centreZ = ground["position"][2].get<double>();
    const double width = ground["scale"][0].get<double>() * kPlaneSide;
    const double length = ground["scale"][2].get<double>() * kPlaneSide;
    // Only whole tiles are laid, centred on the ground. A ground 22 m wide takes 8 tiles, or 20 m,
    // and leaves 1 m plain on either side.
    const int across = static_cast<int>(std::floor(width / kTile));
    const int along = static_cast<int>(std::floor(length / kTile));
    const double west = -across * kTile / 2.0;
    const double south = centreZ - along * kTile / 2.0;
    for (int row = 0; row < along; ++row) {
        const double z = south + (row + 0.5) * kTile;
        if (look.FloorPattern == Look::Pattern::Stripes) {
            if (row % 2 == 0)
                parts.push_back(
                    Part("Plane", 0, kPatternLift, z, across * kTile / kPlaneSide, 1, kTile / kPlaneSide, 0));
            continue;
        }
        // Starting odd rows one column later makes the checker: row 0 fills columns 0, 2, 4 and
        // row 1 fills 1, 3, 5.
        for (int column = (row % 2); column < across; column += 2)
            parts.push_back(Part("Plane", west + (column + 0.5) * kTile, kPatternLift, z, kTile / kPlaneSide, 1,
                                 kTile / kPlaneSide, 0));
    }
    return parts;
}

// Crates share the walls' layer and are told apart by name prefix alone. The scale is checked
// because the caller reads it from a const json, where the key must exist.
bool IsWall(const json& object) {
    const std::string name = object.value("name", "");
    return object.value("layer", "") == "Obstacle" && name.rfind("Crate", 0) != 0 && object.contains("scale");
}

}  // namespace

json BuildDecor(const Level& level, const json& objects) {
    const Look& look = level.Style;
    json parts = json::array();
    for (const json& object : objects) {
        if (object.value("name", "") == "Ground") {
            for (json& part : FloorParts(look, object)) parts.push_back(std::move(part));
            continue;
        }
        if (!IsWall(object)) continue;
        const json& at = object["position"];
        const json& size = object["scale"];
        const double x = at[0].get<double>(), z = at[2].get<double>();
        const double sx = size[0].get<double>(), sy = size[1].get<double>(), sz = size[2].get<double>();
        const double top = at[1].get<double>() + sy / 2.0;
        // A wall 2 m high and 1 m thick gets a cap from 2.0 to 2.12, 1.12 m across.
        parts.push_back(
            Part("Box", x, top + kCapHeight / 2.0, z, sx + 2 * kCapOverhang, kCapHeight, sz + 2 * kCapOverhang, 1));
        // The band stands out 0.02 m on each side, so its faces don't coincide with the wall's and
        // flicker.
        if (look.WallFoot) parts.push_back(Part("Box", x, kFootHeight / 2.0, z, sx + 0.04, kFootHeight, sz + 0.04, 2));
    }
    // The foot takes the wall colour at 45 percent: a channel of 0.8 becomes 0.36.
    const double foot[3] = {look.Walls[0] * 0.45, look.Walls[1] * 0.45, look.Walls[2] * 0.45};
    return {{"name", kDecorName},
            {"components",
             {{{"type", "MeshRenderer"},
               {"fields",
                {{"_castShadows", false},
                 {"_materials",
                  {{{"color", Colour(look.Tiles)}}, {{"color", Colour(look.WallTops)}}, {{"color", Colour(foot)}}}},
                 {"_parts", parts}}}}}}};
}

}  // namespace tank::game::level_format
