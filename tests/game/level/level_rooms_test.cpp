// The shipped levels: each holds a chain of rooms with ids 0, 1, ... whose entry bands follow one another
// along z, a door in the wall to every next room that shuts and opens, drops to pick up, enemy tanks in their
// zones, and the start point inside the first room.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/enemies/enemy_base.h"
#include "game/enemies/enemy_movement_zone.h"
#include "game/enemies/pathfinding_movement.h"
#include "game/flow/singleton.h"
#include "game/level/door.h"
#include "game/level/drop_item.h"
#include "game/level/room.h"
#include "game/level/shield_drop.h"
#include "game/player/character_camera_handler.h"
#include "platform/data/scene_loader.h"
#include "platform/data/scene_sources.h"
#include "platform/data/template_library.h"
#include "platform/engine/engine.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision_matrix.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "support/campaign_levels.h"

namespace tank::game {
namespace {

// The scene of a level is loaded straight from its file, without the play managers, and checked
// mostly as a layout: room order, bands, doors, zones and reachability. SetUp leaves `rooms`
// sorted by id and initialized, so in the tests rooms[i] is the i-th room and rooms[i - 1] the one
// before it. Frames are run only where a door needs time to move. The last test stands apart: it
// reads the scene data of all levels without an engine.
const std::filesystem::path kLevelAssets = TANK_TEST_ASSETS_DIR;

class LevelRoomsTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // These tables are global, so what another test loaded is dropped before this level's
        // layers are read.
        Layers::Reset();
        CollisionMatrix::Reset();
        engine = std::make_unique<Engine>(Engine::Settings{kLevelAssets, 7});
        ASSERT_TRUE(Layers::Load(kLevelAssets / "layers.json"));
        ASSERT_TRUE(CollisionMatrix::Load(kLevelAssets / "layers.json"));
        Result<LoadedObjects> loaded =
            SceneLoader::LoadFile(kLevelAssets / "scenes" / (GetParam() + ".json"), templates);
        ASSERT_TRUE(loaded) << loaded.Message();
        // All roots are attached before the first one wakes, so a component that looks for another
        // object while waking can find it whatever the order in the file.
        std::vector<GameObject*> roots;
        for (auto& root : loaded->Roots)
            roots.push_back(&SceneGraph::AttachRoot(std::move(root), engine->Scenes().ActiveScene()));
        for (GameObject* root : roots) SceneGraph::Awaken(*root);
        FindObjectsOfType<Room>(rooms);
        // The search promises no useful order, and the tests rely on neighbours in this list being
        // neighbours in the level.
        Room::SortByRoomId(rooms);
        for (Room* room : rooms) room->Initialize();
    }
    // The pointers in `rooms` belong to this engine's scene and are not to be used after this.
    void TearDown() override { engine.reset(); }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) engine->RunFrame(1.0f / 60.0f);
    }

    // Declared before the engine, so it is destroyed after it.
    TemplateLibrary templates{kLevelAssets / "templates", kLevelAssets / "data"};
    std::unique_ptr<Engine> engine;
    std::vector<Room*> rooms;
};

TEST_P(LevelRoomsTest, RoomsFollowOneAnotherAlongZWithADoorToEachNextRoom) {
    ASSERT_GE(rooms.size(), 2u);
    for (size_t i = 0; i < rooms.size(); ++i) {
        SCOPED_TRACE("room " + std::to_string(i));
        const Room& room = *rooms[i];
        // Since the list is sorted, this also catches a doubled id and a gap: ids 0, 1, 1 fail at
        // i = 2.
        EXPECT_EQ(room.RoomId(), static_cast<int>(i));
        const CameraBounds& bounds = room.CameraBounds();
        ASSERT_NE(bounds.CameraPoint.Get(), nullptr);
        EXPECT_LT(bounds.CameraYBounds.x, bounds.CameraYBounds.y);
        if (i > 0) {
            const CameraBounds& before = rooms[i - 1]->CameraBounds();
            // Bands may overlap by less than 10 m: after a band that ends at 30, the next may
            // start at 21 but not at 20.
            EXPECT_GT(bounds.CameraYBounds.x, before.CameraYBounds.y - 10.0f) << "bands follow along z";
            EXPECT_GT(bounds.CameraPoint->Position().z, before.CameraPoint->Position().z);
            // The door behind must not close on a tank that has just entered the band (panels 1 m thick).
            const float doorZ = rooms[i - 1]->Door()->GetTransform().Position().z;
            // With a door at z = 20 the next band has to start beyond 22.
            EXPECT_GT(bounds.CameraYBounds.x, doorZ + 2.0f);
        }
        // Written as i + 1 because size_t is unsigned.
        const bool last = i + 1 == rooms.size();
        // Works in both directions: a missing door before the last room fails, and so does a door
        // in the last one.
        EXPECT_EQ(room.Door() == nullptr, last) << "a door to every next room, none after the last";
        if (!last) {
            EXPECT_FALSE(room.Door()->DoorTransforms().empty());
            ASSERT_NE(room.Door()->ArrowTransform(), nullptr);
            // The arrow invites the player onwards, so it stays hidden until the door opens.
            EXPECT_FALSE(room.Door()->ArrowTransform()->GetGameObject().ActiveSelf());
        }
        std::vector<DropItem*> drops;
        room.GetGameObject().GetComponentsInChildren<DropItem>(drops);
        EXPECT_GE(drops.size(), 2u) << "a few drops to pick up";
    }
    GameObject* start = FindWithTag("PlayersPosition");
    ASSERT_NE(start, nullptr);
    // The band is a pair of z values, lower end in x and upper end in y, and a start point on
    // either edge is accepted.
    const glm::vec2 firstBand = rooms.front()->CameraBounds().CameraYBounds;
    EXPECT_GE(start->GetTransform().Position().z, firstBand.x);
    EXPECT_LE(start->GetTransform().Position().z, firstBand.y);
}

TEST_P(LevelRoomsTest, ADoorOpensToLetTheTankThroughAndShutsBehindIt) {
    Door& door = *rooms.front()->Door();
    // Counts the colliders below the door that are switched on: 0 means the way is free, anything
    // above it means something can still block the tank. Colliders are collected anew on each
    // call.
    const auto blocking = [&door] {
        std::vector<Collider*> colliders;
        door.GetGameObject().GetComponentsInChildren<Collider>(colliders, true);
        int enabled = 0;
        for (Collider* collider : colliders) enabled += collider->Enabled() ? 1 : 0;
        return enabled;
    };
    ASSERT_GT(blocking(), 0);
    rooms.front()->HideDoor(false);
    // 66 frames are 1.1 s, time for the animated opening to end and the colliders to go off.
    RunFrames(66);
    EXPECT_EQ(blocking(), 0);
    EXPECT_TRUE(door.ArrowTransform()->GetGameObject().ActiveInHierarchy());
    rooms.front()->ShowDoor(false);
    // Shutting is given less time, 44 frames or about 0.73 s.
    RunFrames(44);
    EXPECT_GT(blocking(), 0);
    // Shutting the door takes the arrow away again, so the door can go through both states more
    // than once.
    EXPECT_FALSE(door.ArrowTransform()->GetGameObject().ActiveInHierarchy());
}

TEST_P(LevelRoomsTest, ATankThroughTheDoorwayStandsInTheNextRoomsBandOnly) {
    GameObject& tank = GameObject::Create("Tank");
    // The handler is given the bounds and the tank directly, so no play managers are needed for
    // this check.
    CharacterCameraHandler& handler = GameObject::Create("Handler").AddComponent<CharacterCameraHandler>();
    for (size_t i = 0; i + 1 < rooms.size(); ++i) {
        SCOPED_TRACE("door of room " + std::to_string(i));
        const float doorZ = rooms[i]->Door()->GetTransform().Position().z;
        // For a door at z = 20 the tank first stands at 18.5, still in the old room, and then at
        // 24, past the door. The next room must not claim it early, or the room change would come
        // before the tank is through the doorway.
        tank.GetTransform().SetPosition({0.0f, 0.0f, doorZ - 1.5f});
        EXPECT_FALSE(handler.IsCameraWithinPosition(rooms[i + 1]->CameraBounds(), &tank));
        EXPECT_TRUE(handler.IsCameraWithinPosition(rooms[i]->CameraBounds(), &tank));
        // 4 m beyond the door is far enough to be in the next band, which starts more than 2 m
        // behind the door.
        tank.GetTransform().SetPosition({0.0f, 0.0f, doorZ + 4.0f});
        EXPECT_TRUE(handler.IsCameraWithinPosition(rooms[i + 1]->CameraBounds(), &tank));
    }
}

TEST_P(LevelRoomsTest, EveryRoomHoldsEnemyTanksThatStartInsideOneOfItsZones) {
    // Kept outside the loop over rooms, so an id used in two different rooms is found as well.
    std::set<int> zoneIds;
    for (const Room* room : rooms) {
        SCOPED_TRACE(room->GetGameObject().Name());
        EXPECT_FALSE(room->Enemies().empty());
        // insert reports false when the id is already in the set.
        for (const Ref<EnemyMovementZone>& zone : room->Zones())
            EXPECT_TRUE(zoneIds.insert(zone->ZoneId()).second) << "zone ids are distinct within a level";
        for (const Ref<EnemyBase>& enemy : room->Enemies()) {
            // Only tanks that walk their zone need one; a zone taken by position never depends on older claims.
            if (!enemy->GetGameObject().GetComponent<PathfindingMovement>()) continue;
            const glm::vec3 at = enemy->GetTransform().Position();
            // One zone that contains the starting position is enough, since a room may have
            // several.
            const bool inside =
                std::any_of(room->Zones().begin(), room->Zones().end(),
                            [at](const Ref<EnemyMovementZone>& zone) { return zone->IsPointWithinArea(at); });
            EXPECT_TRUE(inside) << enemy->GetGameObject().Name();
        }
    }
}

TEST_P(LevelRoomsTest, WithItsDoorsOpenTheTankCanDriveFromTheStartToEveryRoomEnemyAndDrop) {
    // With true the doors are given just two frames, unlike the animated opening that gets 66
    // above.
    for (Room* room : rooms) room->HideDoor(true);
    RunFrames(2);
    NavMeshSurface* surface = NavMeshSurface::Active();
    ASSERT_NE(surface, nullptr);
    // Built again after the doors have opened; a mesh made while they were shut would leave the
    // later rooms cut off.
    surface->Build();
    const NavMesh* mesh = surface->Mesh();
    ASSERT_NE(mesh, nullptr);
    GameObject* start = FindWithTag("PlayersPosition");
    ASSERT_NE(start, nullptr);
    const glm::vec3 from = start->GetTransform().Position();
    for (const Room* room : rooms) {
        SCOPED_TRACE(room->GetGameObject().Name());
        const glm::vec2 band = room->CameraBounds().CameraYBounds;
        // A point on the centre line, 1 m inside the band: for a band that starts at 20 this is z
        // = 21.
        EXPECT_TRUE(mesh->HasPath(from, {0.0f, 0.0f, band.x + 1.0f})) << "the way into the room";
        for (const Ref<EnemyBase>& enemy : room->Enemies())
            EXPECT_TRUE(mesh->HasPath(from, enemy->GetTransform().Position())) << enemy->GetGameObject().Name();
        std::vector<DropItem*> drops;
        room->GetGameObject().GetComponentsInChildren<DropItem>(drops);
        // A drop that lies inside a wall or on an isolated spot would have no path and could never
        // be driven to.
        for (const DropItem* drop : drops)
            EXPECT_TRUE(mesh->HasPath(from, drop->GetTransform().Position())) << drop->GetGameObject().Name();
    }
}

// Covers the campaign as a whole: a single level may lack a shape or an enemy, but together the
// levels have to use them all.
TEST(ShippedLevelsTest, TheLevelsUseEveryZoneShapeAndEveryKindOfEnemy) {
    std::set<std::string> shapes, kinds;
    for (const std::string& level : testing::CampaignLevels()) {
        // The levels are level files: read the scene each one builds.
        std::optional<Result<SceneSources::Document>> built =
            SceneSources::Read(kLevelAssets / "scenes" / (level + ".json"));
        // Two separate conditions: the optional must hold a result, and that result must be a
        // success.
        ASSERT_TRUE(built && *built) << level;
        const nlohmann::json& scene = (*built)->Data;
        for (const auto& object : scene["objects"])
            for (const auto& child : object.value("children", nlohmann::json::array())) {
                // Only direct children of the top-level objects are looked at. Every template name
                // is gathered here, not just those of enemies.
                if (child.contains("template")) kinds.insert(child["template"].get<std::string>());
                for (const auto& component : child.value("components", nlohmann::json::array()))
                    if (component["type"] == "EnemyMovementZone")
                        shapes.insert(component["fields"]["_zoneType"].get<std::string>());
            }
    }
    // Exact equality, so a shape beyond these three fails too and has to be added here. The kinds
    // below are only looked up, because that set also holds other templates.
    EXPECT_EQ(shapes, (std::set<std::string>{"Box", "Circular", "Polygon"}));
    for (const char* kind :
         {"Enemy", "Enemy_Aggressive", "Enemy_Ballistic", "Enemy_Boss_01", "Enemy_ThreeBullets", "RandomMovementEnemy"})
        EXPECT_TRUE(kinds.count(kind)) << kind;
}

// Runs each LevelRoomsTest once per campaign level, so a level added to that list is checked
// without any change here.
INSTANTIATE_TEST_SUITE_P(Campaign, LevelRoomsTest, ::testing::ValuesIn(testing::CampaignLevels()));

}  // namespace
}  // namespace tank::game
