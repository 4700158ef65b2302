// A level's look in its built scene: every wall carries a cap lighter than its sides, the floor carries the look's
// pattern, and the looks tell themselves apart.
#include "game/level_format/level_decor.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "game/level_format/level_builder.h"
#include "game/level_format/level_looks.h"
#include "game/level_format/level_parser.h"

namespace tank::game::level_format {
namespace {

using nlohmann::json;

// The result points into `scene` and is valid only as long as that document lives unchanged. It is
// the first object of that name, or null when there is none.
const json* Find(const json& scene, const std::string& name) {
    for (const json& object : scene["objects"])
        if (object["name"] == name) return &object;
    return nullptr;
}

// A plain sum of the three channels, good enough to tell which of two colours is lighter.
double Brightness(const json& rgb) { return rgb[0].get<double>() + rgb[1].get<double>() + rgb[2].get<double>(); }

TEST(LevelDecorTest, EveryLookCapsEveryWallLighterAndPatternsItsFloor) {
    std::set<std::tuple<int, std::string>> seen;
    for (const Look& look : Looks()) {
        // The layout is the same for every look, so differences between the scenes come from the
        // look alone.
        const std::string text = "look " + look.Name + "\nroom 0 20\n  door\n  wall -3 -1 3 1\nroom 20 40\n";
        Result<Level> level = ParseLevel(text, look.Name + ".level");
        ASSERT_TRUE(level) << level.Message();
        const json scene = BuildScene(*level);
        const json* decor = Find(scene, kDecorName);
        ASSERT_NE(decor, nullptr) << look.Name;
        const json& fields = (*decor)["components"][0]["fields"];
        EXPECT_FALSE(fields["_castShadows"].get<bool>());
        int walls = 0;
        // Walls are counted by layer and not as a fixed number, so the caps are held against
        // whatever the builder put there. Objects without a layer read as empty and are skipped.
        for (const json& object : scene["objects"])
            if (object.value("layer", "") == "Obstacle") ++walls;
        int caps = 0, tiles = 0, feet = 0;
        for (const json& part : fields["_parts"]) {
            // The slot is an index into `_materials` and tells the parts apart: 0 is the floor
            // pattern, 1 a wall cap, 2 a wall foot. Each comparison adds 0 or 1.
            const int slot = part["slot"];
            caps += slot == 1;
            tiles += slot == 0;
            feet += slot == 2;
        }
        EXPECT_EQ(caps, walls) << look.Name << ": one cap on each wall";
        EXPECT_EQ(feet, look.WallFoot ? walls : 0) << look.Name;
        EXPECT_EQ(tiles > 0, look.FloorPattern != Look::Pattern::Plain) << look.Name;
        EXPECT_GT(Brightness(fields["_materials"][1]["color"]),
                  Brightness(json{look.Walls[0], look.Walls[1], look.Walls[2]}))
            << look.Name << ": wall tops are lighter than their sides";
        // Pattern plus the first and third floor channel form the key. A set drops duplicates, so
        // two looks with the same key leave it smaller than the list of looks.
        seen.insert(
            {static_cast<int>(look.FloorPattern), std::to_string(look.Floor[0]) + std::to_string(look.Floor[2])});
    }
    EXPECT_EQ(seen.size(), Looks().size()) << "no two looks share a floor";
}

}  // namespace
}  // namespace tank::game::level_format
