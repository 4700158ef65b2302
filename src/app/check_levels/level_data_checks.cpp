/*
 * Finds bad level data by reading a scene's JSON first and then examining the objects the loaded
 * scene made. The checks append ready-to-print lines to one problem list instead of stopping at
 * the first, so a single pass reports as much as it can; CheckLevelData ends early only when the
 * document cannot be read or the scene does not load. Order matters after the load: a few frames
 * run, rooms and muzzles are checked, and navigation comes last because it alters the scene. The
 * muzzle check is shared with the template pass, which works on prototypes and needs no scene.
 */
#include "app/check_levels/level_data_checks.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include "game/enemies/enemy_base.h"
#include "game/enemies/enemy_movement_zone.h"
#include "game/enemies/enemy_shooting.h"
#include "game/enemies/pathfinding_movement.h"
#include "game/level/door.h"
#include "game/level/room.h"
#include "game/player/character.h"
#include "platform/core/json_file.h"
#include "platform/data/scene_sources.h"
#include "platform/data/template_library.h"
#include "platform/engine/engine.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"

namespace tank::app {
namespace {

/// How far from a room's or door's point the mesh may start, metres.
constexpr float kNavSampleDistance = 3.0f;
/// How far to the sides of a room's middle the reach check also looks, metres.
constexpr float kRoomProbeSide = 6.0f;
/// Frames run after the load, so that starts have run and the mesh is built.
constexpr int kSettleFrames = 3;

// Walks the whole document, so a "template" key is found at any depth, including inside another
// object that has one. A value that is not a string adds no name but is still searched. The set
// drops repeats, so a template used twenty times is looked up and reported once.
void CollectTemplates(const nlohmann::json& value, std::set<std::string>& names) {
    if (value.is_object()) {
        if (auto name = value.find("template"); name != value.end() && name->is_string())
            names.insert(name->get<std::string>());
        for (const auto& [key, child] : value.items()) CollectTemplates(child, names);
    } else if (value.is_array()) {
        for (const nlohmann::json& child : value) CollectTemplates(child, names);
    }
}

// Builds the path from the object upwards, putting each parent in front: a Hull under Tank under
// Enemies becomes "Enemies/Tank/Hull". Objects that share a name can thus be told apart by where
// they hang.
std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const Transform* at = object.GetTransform().Parent(); at; at = at->Parent())
        path = at->GetGameObject().Name() + "/" + path;
    return path;
}

/// The radius of the bullet a template makes: its sphere collider's.
float BulletRadius(const TemplateRef& bullet) {
    // A missing bullet, or one without a collider, counts as a point. CheckMuzzles then reports
    // only a muzzle with no clearance at all.
    if (!bullet) return 0.0f;
    const Collider* collider = bullet->Prototype().GetComponentInChildren<Collider>();
    return collider ? collider->Shape().Radius : 0.0f;
}

/// A muzzle inside its tank's hull, or closer to it than a bullet's radius, fires into itself.
void CheckMuzzles(const GameObject& tank, const std::vector<const Transform*>& muzzles, float bulletRadius,
                  const std::string& where, std::vector<std::string>& problems) {
    // The hull is made of the solid colliders on the tank's own object. Colliders on child objects
    // and triggers are left out, so a tank without a solid collider of its own has nothing to be
    // checked against.
    std::vector<Collider*> hulls;
    for (const auto& component : tank.Components())
        if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && !collider->IsTrigger())
            hulls.push_back(collider);
    for (const Transform* muzzle : muzzles) {
        // Callers may pass a list with null entries; the player's single spawn point goes in
        // without a check.
        if (!muzzle) continue;
        for (const Collider* hull : hulls) {
            const ShapePose pose = hull->WorldPose();
            // Muzzle and closest point are both in the hull's local frame, so their distance is
            // the gap between them. With a bullet radius of 0.15 a gap of 0.10 is reported and
            // 0.20 is not; a gap equal to the radius is reported too.
            const glm::vec3 local = pose.ToLocal(muzzle->Position());
            const float clearance = glm::distance(local, hull->Shape().ClosestPoint(local));
            if (clearance <= bulletRadius)
                problems.push_back(
                    fmt::format("{}: the muzzle of {} is {:.2f} m from its hull, inside its bullet's "
                                "radius of {:.2f} m",
                                where, PathOf(tank), clearance, bulletRadius));
        }
    }
}

// Looks at where enemies stand after the settle frames. A room's zones and enemies are read only
// after Initialize has gathered them, so that call has to stay first in the loop.
void CheckRooms(const std::string& scene, std::vector<std::string>& problems) {
    std::vector<game::Room*> rooms;
    FindObjectsOfType<game::Room>(rooms, true);
    for (game::Room* room : rooms) {
        // As the level's start does: the room gathers its zones and enemies.
        room->Initialize();
        for (const Ref<game::EnemyBase>& enemy : room->Enemies()) {
            const game::EnemyBase* tank = enemy.Get();
            // Only tanks that walk paths pick their destinations in a zone; routes and wanderers need none.
            if (!tank || !tank->GetGameObject().GetComponent<game::PathfindingMovement>()) continue;
            const glm::vec3 at = tank->GetTransform().Position();
            // One zone containing the tank is enough. In a room without zones any_of is false, so
            // each path-walking enemy there is reported.
            const bool inside = std::any_of(room->Zones().begin(), room->Zones().end(), [&](const auto& zone) {
                return zone.Get() && zone.Get()->IsPointWithinArea(at);
            });
            if (!inside)
                problems.push_back(fmt::format("{}: enemy {} starts outside every zone of room {}", scene,
                                               PathOf(tank->GetGameObject()), room->RoomId()));
        }
    }
}

// Checks that a player could get from the start point to each room and door once the doors are
// open. Without a mesh or a start point there is nothing to measure from, so one problem is
// reported and the rest is skipped.
void CheckNavigation(const std::string& scene, std::vector<std::string>& problems) {
    std::vector<game::Door*> doors;
    FindObjectsOfType<game::Door>(doors, true);
    // Doors are hidden before the mesh is rebuilt. The mesh from the settle frames was made before
    // that, and a closed door in it could cut off the rooms behind.
    for (game::Door* door : doors) door->HideDoor(true);
    NavMeshSurface* surface = NavMeshSurface::Active();
    if (surface) surface->Build();
    // Fetched after Build, so that the paths below are asked of the rebuilt mesh.
    const NavMesh* mesh = surface ? surface->Mesh() : nullptr;
    const GameObject* start = FindWithTag("PlayersPosition");
    if (!mesh || !start) {
        problems.push_back(
            fmt::format("{}: {}", scene, mesh ? "no start point (tag PlayersPosition)" : "no navigation mesh"));
        return;
    }
    const glm::vec3 from = start->GetTransform().Position();
    // A place counts as reached when one of its points leads to open ground the start point has a path to.
    const auto reaches = [&](std::initializer_list<glm::vec3> points, const std::string& what) {
        // The point is first moved onto the mesh, and `onMesh` is used only when that succeeded.
        // One good point settles it; a place fails when none of its points can be both sampled and
        // walked to.
        const bool reached = std::any_of(points.begin(), points.end(), [&](glm::vec3 point) {
            glm::vec3 onMesh;
            return mesh->SamplePosition(point, kNavSampleDistance, onMesh) && mesh->HasPath(from, onMesh);
        });
        if (!reached)
            problems.push_back(
                fmt::format("{}: the navigation mesh does not connect the start point to {}", scene, what));
    };
    std::vector<game::Room*> rooms;
    FindObjectsOfType<game::Room>(rooms, true);
    for (const game::Room* room : rooms) {
        const game::CameraBounds& bounds = room->CameraBounds();
        const Transform* camera = bounds.CameraPoint.Get();
        // The camera point gives the room's x when there is one; otherwise the room's own position
        // does.
        const float x = camera ? camera->Position().x : room->GetTransform().Position().x;
        // The "Y" bounds are used as a range along world z. Bounds of 10 and 30 give a middle of
        // 20 and a quarter of 5, so the probes lie at z 15, 20 and 25. All of them take their
        // height from the start point.
        const float middle = (bounds.CameraYBounds.x + bounds.CameraYBounds.y) / 2;
        const float quarter = (bounds.CameraYBounds.y - bounds.CameraYBounds.x) / 4;
        // The middle, and points either side of it: a room may have a block or a pillar at its centre.
        reaches({{x, from.y, middle},
                 {x - kRoomProbeSide, from.y, middle},
                 {x + kRoomProbeSide, from.y, middle},
                 {x, from.y, middle - quarter},
                 {x, from.y, middle + quarter}},
                fmt::format("room {}", room->RoomId()));
    }
    // A door gets a single probe at its own position, without the side points a room has.
    for (const game::Door* door : doors)
        reaches({door->GetTransform().Position()}, "door " + PathOf(door->GetGameObject()));
}

// The scene's document as the scene manager will read it: a level file when there is no scene file of the name.
Result<nlohmann::json> ReadSceneDocument(const std::filesystem::path& sceneFile) {
    // An empty optional means there is no other source, and the plain JSON file is read. A source
    // that exists but fails returns its error and does not fall back to that file.
    if (std::optional<Result<SceneSources::Document>> other = SceneSources::Read(sceneFile)) {
        if (!*other) return Error{other->Message()};
        return (*other)->Data;
    }
    return ReadJsonFile(sceneFile);
}

}  // namespace

// Template names come from the raw document before the scene is loaded, so a missing template is
// named even when the load then fails. An unreadable document returns its message as the only
// problem.
std::vector<std::string> CheckLevelData(Engine& engine, const std::filesystem::path& assets, const std::string& scene) {
    std::vector<std::string> problems;
    Result<nlohmann::json> file = ReadSceneDocument(assets / "scenes" / (scene + ".json"));
    if (!file) return {file.Message()};
    std::set<std::string> templates;
    CollectTemplates(*file, templates);
    for (const std::string& name : templates)
        if (!TemplateLibrary::Current().Get(name))
            problems.push_back(fmt::format("{}: template \"{}\" does not load", scene, name));
    if (!engine.Scenes().LoadScene(scene)) {
        problems.push_back(fmt::format("{}: the scene does not load", scene));
        return problems;
    }
    for (int frame = 0; frame < kSettleFrames; ++frame) engine.RunFrame(1.0f / 60.0f);
    CheckRooms(scene, problems);
    std::vector<game::EnemyShooting*> shooters;
    FindObjectsOfType<game::EnemyShooting>(shooters, true);
    for (const game::EnemyShooting* shooter : shooters)
        CheckMuzzles(shooter->GetGameObject(), shooter->Muzzles(), BulletRadius(shooter->ProjectileTemplate()), scene,
                     problems);
    // Hides the doors and rebuilds the mesh, so a check placed after this one would see a changed
    // scene.
    CheckNavigation(scene, problems);
    return problems;
}

// Loads each JSON file directly in the templates directory, and one that does not load is a
// problem whether or not it is a tank. Templates with neither a Character nor an EnemyShooting on
// their root object pass without a muzzle check.
std::vector<std::string> CheckTankTemplates(const std::filesystem::path& assets) {
    std::vector<std::string> problems;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "templates"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // Directory iteration has no fixed order; sorting keeps the output the same from run to run.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        Result<TemplateRef> loaded = TemplateLibrary::Current().Get(name);
        if (!loaded) {
            problems.push_back(loaded.Message());
            continue;
        }
        const GameObject& tank = (*loaded)->Prototype();
        if (const auto* player = tank.GetComponent<game::Character>())
            CheckMuzzles(tank, {player->ProjectileSpawnPoint()}, BulletRadius(player->ProjectileTemplate()),
                         "template " + name, problems);
        if (const auto* shooter = tank.GetComponent<game::EnemyShooting>())
            CheckMuzzles(tank, shooter->Muzzles(), BulletRadius(shooter->ProjectileTemplate()), "template " + name,
                         problems);
    }
    return problems;
}

}  // namespace tank::app
