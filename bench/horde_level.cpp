/*
 * Builds the crowd level as JSON and installs it in a temporary copy of the assets that a game
 * session can then load. MakeHordeAssets copies the folder, writes what Scene and Room assemble as
 * a scene file, and registers that scene in the build list and the level list. LevelAssetsFor
 * chooses between such a copy and the untouched shipped folder. Enemies get their huge health from
 * overrides in the scene, while the player's tank can only be reached once play has begun, so
 * MakePlayerUnkillable has to be called between frames of the running game.
 */
#include "horde_level.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include "game/combat/health.h"
#include "game/flow/gameplay_manager.h"
#include "headless_game.h"
#include "platform/data/load_context.h"
#include "platform/data/template_library.h"
#include "platform/scene/component_type.h"
#include "platform/scene/game_object.h"

namespace tank::bench {
namespace {

// The 60 x 60 m room at spread 1; a larger spread stretches the room, its zones, route and rows alike.
constexpr float kHalfWidth = 30.0f;
// The floor is not centred on the origin: at spread 1 it runs from z = -10 to 50, with its middle
// at 20. Spread multiplies these limits, so the room grows away from the origin and not from its
// middle.
constexpr float kNear = -10.0f;
constexpr float kFar = 50.0f;
// Shared by the enemies' scene overrides and the player's tank, so both sides outlast the run.
constexpr int kUnkillable = 1000000;
// The kinds in the proportions of a busy room: the bosses and the random movers search for ricochet shots.
constexpr const char* kKinds[] = {"Enemy_Boss_01",
                                  "Enemy_Boss_01",
                                  "RandomMovementEnemy",
                                  "RandomMovementEnemy",
                                  "Enemy",
                                  "Enemy",
                                  "Enemy",
                                  "Enemy_ThreeBullets",
                                  "Enemy_ThreeBullets",
                                  "Enemy_Aggressive",
                                  "Enemy_Aggressive",
                                  "Enemy_Ballistic"};
// Taken from the array, so a kind added to the list joins the cycle in Room and changes the mix.
constexpr int kKindCount = sizeof(kKinds) / sizeof(kKinds[0]);
// At 3.3 m apart, 17 columns reach from x = -26.4 to 26.4, inside the walls at 30. 200 tanks then
// fill 12 rows, the last at z = 4 + 3.8 * 11 = 45.8, short of the wall at 50.
constexpr int kColumns = 17;

nlohmann::json Vec(float x, float y, float z) { return {x, y, z}; }

// The "Obstacle" layer is the one the navigation settings in Scene name, so the mesh leaves the
// walls out. Centred at y = 1 with a height of 2, a wall stands on the floor.
nlohmann::json Wall(const std::string& name, float x, float z, float sizeX, float sizeZ) {
    return {
        {"name", name},
        {"layer", "Obstacle"},
        {"position", Vec(x, 1, z)},
        {"scale", Vec(sizeX, 2, sizeZ)},
        {"components",
         {{{"type", "MeshRenderer"}, {"fields", {{"_mesh", "Box"}, {"_materials", {{{"color", {0.62, 0.6, 0.58}}}}}}}},
          {{"type", "BoxCollider"}}}}};
}

// The zones are centred at x = -15 and 15, z = 5 and 35, and are 28 m square at spread 1, which
// leaves 1 m to the walls and 2 m between neighbours. A zone's name reads the counter before its
// id increments it, so Zone0 has id 0; swapping the two would break the match.
nlohmann::json Room(int tanks, float spread) {
    nlohmann::json children = nlohmann::json::array();
    children.push_back({{"name", "CameraPoint"}, {"position", Vec(0, 22, kNear * spread - 6)}});
    int zone = 0;
    for (float x : {-kHalfWidth * 0.5f * spread, kHalfWidth * 0.5f * spread})
        for (float z : {5.0f * spread, 35.0f * spread})
            children.push_back(
                {{"name", "Zone" + std::to_string(zone)},
                 {"position", Vec(x, 0, z)},
                 {"components",
                  {{{"type", "EnemyMovementZone"},
                    {"fields",
                     {{"_zoneId", zone++}, {"_zoneType", "Box"}, {"_boxSize", {28 * spread, 28 * spread}}}}}}}});
    // These are paths by object name, so they must agree with the names given to the room, the
    // Route child and its corners below.
    const nlohmann::json route = {"Room0/Route/P0", "Room0/Route/P1", "Room0/Route/P2", "Room0/Route/P3"};
    nlohmann::json corners = nlohmann::json::array();
    int corner = 0;
    for (auto [x, z] : {std::pair{-26.0f, 46.0f}, {26.0f, 46.0f}, {26.0f, 4.0f}, {-26.0f, 4.0f}})
        corners.push_back({{"name", "P" + std::to_string(corner++)}, {"position", Vec(x * spread, 0, z * spread)}});
    children.push_back({{"name", "Route"}, {"children", corners}});
    // Kinds repeat every 12 tanks while rows hold 17, so each row starts at another place in the
    // cycle and the kinds do not line up in columns. Tank 20, for example, is kind 8,
    // Enemy_ThreeBullets, in column 3 of row 1: x = -16.5, z = 7.8 at spread 1.
    for (int i = 0; i < tanks; ++i) {
        const std::string kind = kKinds[i % kKindCount];
        const float x = spread * (-26.4f + 3.3f * static_cast<float>(i % kColumns));
        const float z = spread * (4.0f + 3.8f * static_cast<float>(i / kColumns));
        nlohmann::json overrides = {{{"type", "Health"}, {"fields", {{"_health", kUnkillable}}}}};
        // Only this kind is given the route, whose corners stretch with the room.
        if (kind == "Enemy_ThreeBullets")
            overrides.push_back({{"type", "EnemyWayPointsMovement"}, {"fields", {{"_points", route}}}});
        children.push_back({{"template", kind},
                            {"name", kind + "_" + std::to_string(i)},
                            {"position", Vec(x, 0, z)},
                            {"rotation", Vec(0, 180, 0)},
                            {"overrides", overrides}});
    }
    // The room sits at the origin, so its children's positions can be written as world positions.
    // The bounds under "CameraYBounds" are the room's limits along z.
    return {{"name", "Room0"},
            {"position", Vec(0, 0, 0)},
            {"components",
             {{{"type", "Room"},
               {"fields",
                {{"_roomId", 0},
                 {"_cameraBounds",
                  {{"CameraPoint", "Room0/CameraPoint"}, {"CameraYBounds", {kNear * spread, kFar * spread}}}}}}}}},
            {"children", children}};
}

nlohmann::json Scene(int tanks, float spread) {
    const float halfWidth = kHalfWidth * spread;
    const float near = kNear * spread;
    const float far = kFar * spread;
    const float middle = 0.5f * (near + far);
    const float length = far - near;
    nlohmann::json objects = nlohmann::json::array();
    // Dividing by 10 treats the plane mesh as 10 m wide. At spread 1 the scale is 60 / 10 + 0.2 =
    // 6.2, a floor of 62 m that reaches 1 m past each edge and so lies under the walls.
    objects.push_back({{"name", "Ground"},
                       {"layer", "Ground"},
                       {"position", Vec(0, 0, middle)},
                       {"scale", Vec(2 * halfWidth / 10 + 0.2f, 1, length / 10 + 0.2f)},
                       {"components",
                        {{{"type", "MeshRenderer"},
                          {"fields", {{"_mesh", "Plane"}, {"_materials", {{{"color", {0.55, 0.6, 0.48}}}}}}}}}}});
    // Each wall is 1 m thick and centred half a metre outside the floor, which puts its inner face
    // exactly on the edge. The extra lengths make the walls overlap at the corners, leaving no
    // gap.
    objects.push_back(Wall("WallWest", -halfWidth - 0.5f, middle, 1, length + 1));
    objects.push_back(Wall("WallEast", halfWidth + 0.5f, middle, 1, length + 1));
    objects.push_back(Wall("WallSouth", 0, near - 0.5f, 2 * halfWidth + 2, 1));
    objects.push_back(Wall("WallNorth", 0, far + 0.5f, 2 * halfWidth + 2, 1));
    // At spread 1 the player starts at z = -6, 10 m before the first row of enemies.
    objects.push_back({{"name", "Start"}, {"tag", "PlayersPosition"}, {"position", Vec(0, 0, near + 4)}});
    objects.push_back({{"name", "LevelCamera"},
                       {"position", Vec(0, 22, near - 6)},
                       {"rotation", Vec(55, 0, 0)},
                       {"components", {{{"type", "Camera"}, {"fields", {{"_fieldOfView", 50}}}}}}});
    objects.push_back({{"name", "LevelSun"},
                       {"rotation", Vec(55, 150, 0)},
                       {"components", {{{"type", "Light"}, {"fields", {{"_intensity", 1.1}}}}}}});
    objects.push_back(Room(tanks, spread));
    // The mesh covers the floor between the inner wall faces, so these limits must follow the same
    // spread as the walls.
    objects.push_back({{"name", "Navigation"},
                       {"components",
                        {{{"type", "NavMeshSurface"},
                          {"fields",
                           {{"_settings",
                             {{"Obstacles", {"Obstacle"}},
                              {"AgentRadius", 0.8},
                              {"GroundMin", {-halfWidth, near}},
                              {"GroundMax", {halfWidth, far}}}}}}}}}});
    return {{"objects", objects}};
}

// Parsing runs with exceptions off: bad JSON comes back as a discarded value and is turned into an
// Error naming the file, just as a file that cannot be opened is.
Result<nlohmann::json> ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return Error{file.string() + ": cannot be opened"};
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_discarded()) return Error{file.string() + ": not JSON"};
    return parsed;
}

}  // namespace

// Any missing link in the chain from manager to tank to health gives false, which lets a caller
// simply try again after each frame until it succeeds.
bool MakePlayerUnkillable() {
    const game::GameplayManager* gameplay = game::GameplayManager::Instance();
    GameObject* tank = gameplay ? gameplay->CharacterObject() : nullptr;
    auto* health = tank ? tank->GetComponent<game::Health>() : nullptr;
    if (!health) return false;
    LoadContext context("bench", &TemplateLibrary::Current());
    return static_cast<bool>(
        health->Type()->Record().FindField("_health")->Read(kUnkillable, static_cast<Component*>(health), context));
}

Result<HordeAssets> MakeHordeAssets(int tanks, float spread) {
    const std::filesystem::path shipped = TANK_BENCH_ASSETS_DIR;
    HordeAssets made;
    // The process id keeps parallel runs apart. The spread is not in the name, so within one
    // process two levels with the same tank count share a folder, and the later call wipes the
    // earlier one's files.
    made.Folder = std::filesystem::temp_directory_path() /
                  ("tank-bench-horde-" + std::to_string(getpid()) + "-" + std::to_string(tanks));
    std::filesystem::remove_all(made.Folder);
    std::error_code failed;
    std::filesystem::copy(shipped, made.Folder, std::filesystem::copy_options::recursive, failed);
    if (failed) return Error{"copying the assets: " + failed.message()};
    // The stream is a temporary, so the file is flushed and closed by the end of the statement.
    std::ofstream(made.Folder / "scenes" / "HordeRoom.json") << Scene(tanks, spread).dump();

    Result<nlohmann::json> buildList = ReadJson(made.Folder / "build_list.json");
    Result<nlohmann::json> levels = ReadJson(made.Folder / "data" / "LevelsList.json");
    if (!buildList) return Error{buildList.Message()};
    if (!levels) return Error{levels.Message()};
    (*buildList)["scenes"].push_back("HordeRoom");
    nlohmann::json& list = (*levels)["_levels"];
    // The id is worked out before the entry is added and the level number after it, so both agree:
    // with 20 levels in the list, each becomes 21.
    list.push_back({{"_levelName", "Horde"},
                    {"_levelId", static_cast<int>(list.size()) + 1},
                    {"_sceneName", "HordeRoom"},
                    {"_reward", 0},
                    {"_canBeFoundInRandom", false}});
    made.Level = static_cast<int>(list.size());
    made.Crowd = true;
    std::ofstream(made.Folder / "build_list.json") << buildList->dump();
    std::ofstream(made.Folder / "data" / "LevelsList.json") << levels->dump();
    return made;
}

// Floor area grows with the square of the spread, hence the root. For 48 tanks it gives 2: a room
// of 120 x 120 m, 300 square metres a tank, as 60 x 60 m gives 12.
float EvenSpread(int tanks) { return std::sqrt(static_cast<float>(tanks) / 12.0f); }

Result<HordeAssets> LevelAssetsFor(const std::string& argument) {
    if (argument.starts_with("horde:")) return MakeHordeAssets(std::atoi(argument.c_str() + 6));
    if (argument.starts_with("spread:")) {
        const int tanks = std::atoi(argument.c_str() + 7);
        return MakeHordeAssets(tanks, EvenSpread(tanks));
    }
    // Crowd stays false here, which tells the caller that this folder is the checkout's own and
    // must not be removed.
    return HordeAssets{ShippedAssets(), std::atoi(argument.c_str())};
}

}  // namespace tank::bench
