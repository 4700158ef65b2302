// An enemy's decisions: the look for the player on its first frame and then every 0.2 s, firing only when
// seen and the weapon is ready, the idle turret following the tank while it drives and swinging into the
// +x/+z quarter while it pauses, destinations drawn in its zone with pauses in between, nothing at all while
// play is held, and its death counted once.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <vector>

#include "enemy_fixture.h"
#include "game/combat/health.h"
#include "game/enemies/enemy_shooting.h"
#include "game/enemies/pathfinding_movement.h"
#include "game/level/drop_item.h"
#include "game/player/character.h"
#include "platform/core/vector_rules.h"
#include "platform/data/component_registration.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene/transform.h"

namespace tank::game {

/// A weapon that records its shots instead of firing bullets.
class RecordingWeapon : public EnemyShooting {
public:
    void Shoot(glm::vec3 direction) override { Shots.push_back(direction); }
    static void Describe(TypeBuilder<RecordingWeapon>& type) { type.Inherit<EnemyShooting>(); }

    std::vector<glm::vec3> Shots;
};
TANK_REGISTER_COMPONENT(RecordingWeapon);

namespace {

const nlohmann::json kWeapon = nlohmann::json::array({{{"type", "RecordingWeapon"}}});

class EnemyBaseTest : public testing::EnemyTest {
protected:
    /// The player's tank: a ball on the player layer with a Character.
    GameObject& Player(glm::vec3 position) {
        GameObject& player = GameObject::Create("Player");
        player.SetLayer(kPlayerLayer);
        player.GetTransform().SetPosition(position);
        player.AddComponent<SphereCollider>().SetRadius(0.5f);
        player.AddComponent<Character>();
        Physics::SyncTransforms();
        return player;
    }
    /// One enemy at `position` that sees the player by proximity, alone in a room with a zone around it.
    EnemyBase& ProximityEnemy(glm::vec3 position, const nlohmann::json& fields = {}) {
        nlohmann::json all = {{"_playerDetectionMask", {"Player"}},
                              {"_ignoreObstaclesWhenSearchForPlayer", true},
                              {"_playerDetectionRadius", 10.0}};
        if (fields.is_object()) all.merge_patch(fields);
        Room& room = AddRoom(0, {EnemyJson("Enemy", position, all, kWeapon), ZoneJson(1, position, {4, 4})});
        return EnemyOf(room, 0);
    }
    static RecordingWeapon& Weapon(EnemyBase& enemy) { return *enemy.GetGameObject().GetComponent<RecordingWeapon>(); }
    void Frame(float seconds) { RunFrames(1, seconds); }
};

// 1/16 s frames are exact in binary, so the 0.2 s cadence lands on a known frame.
constexpr float kFrame = 0.0625f;

TEST_F(EnemyBaseTest, ThePlayerIsLookedForOnTheFirstFrameAndThenOnlyAfterEachFifthOfASecond) {
    GameObject& player = Player({0, 0, 5});
    EnemyBase& enemy = ProximityEnemy({0, 0, 0});
    Frame(kFrame);
    ASSERT_EQ(enemy.PlayerDetected(), PlayerDetectionType::Direct) << "the first active frame checks";
    EXPECT_EQ(enemy.CurrentMovementType(), EnemyBase::MovementType::Patrol) << "the mode follows the previous check";

    player.GetTransform().SetPosition({0, 0, 50});
    Physics::SyncTransforms();
    for (int frame = 2; frame <= 5; ++frame) {
        Frame(kFrame);
        EXPECT_EQ(enemy.PlayerDetected(), PlayerDetectionType::Direct) << "no check yet on frame " << frame;
        EXPECT_EQ(enemy.CurrentMovementType(), EnemyBase::MovementType::Combat);
    }
    Frame(kFrame);
    EXPECT_EQ(enemy.PlayerDetected(), PlayerDetectionType::None) << "the timer ran out: frame 6 checks";
    EXPECT_TRUE(glm::all(glm::equal(enemy.PlayerDirection(), glm::vec3(0, 0, 1)))) << "the last direction stays";
}

TEST_F(EnemyBaseTest, ASeenPlayerAheadIsShotFromTheFrameAfterTheFirstCheck) {
    Player({0, 0, 5});
    EnemyBase& enemy = ProximityEnemy({0, 0, 0});
    RecordingWeapon& weapon = Weapon(enemy);
    Frame(kFrame);
    EXPECT_TRUE(weapon.Shots.empty()) << "the turret step runs before the first check";
    Frame(kFrame);
    ASSERT_EQ(weapon.Shots.size(), 1u);
    EXPECT_LT(glm::distance(weapon.Shots[0], glm::vec3(0, 0, 1)), 1e-5f);
}

TEST_F(EnemyBaseTest, ASeenPlayerIsAimedAtButNotShotWhileTheWeaponIsNotReady) {
    // Square to the turret: the weapon is not ready until it has turned within its aim error.
    Player({5, 0, 0});
    EnemyBase& enemy = ProximityEnemy({0, 0, 0});
    RecordingWeapon& weapon = Weapon(enemy);
    RunFrames(2, kFrame);
    EXPECT_LT(glm::distance(weapon.TurretVector(), glm::vec3(1, 0, 0)), 1e-5f);
    EXPECT_FALSE(weapon.CanShoot());
    EXPECT_TRUE(weapon.Shots.empty());
}

TEST_F(EnemyBaseTest, WhileDrivingTheIdleTurretLooksWhereTheTankFaces) {
    EnemyBase& enemy = ProximityEnemy({0, 0, 0});
    enemy.GetTransform().SetRotation(Vec::FromEuler({0, 90, 0}));
    Frame(kFrame);
    const RecordingWeapon& weapon = Weapon(enemy);
    EXPECT_LT(glm::distance(weapon.TurretVector(), glm::vec3(1, 0, 0)), 1e-4f);
    EXPECT_TRUE(weapon.Shots.empty());
}

TEST_F(EnemyBaseTest, WhilePlayIsHeldTheEnemyNeitherLooksNorAimsNorTakesAZone) {
    struct Case {
        const char* Name;
        bool InProgress;
        bool Paused;
    };
    for (const Case& hold : {Case{"not in progress", false, false}, Case{"paused after a room change", true, true}}) {
        SCOPED_TRACE(hold.Name);
        Player({0, 0, 3});
        EnemyBase& enemy = ProximityEnemy({0, 0, 0});
        // Facing +x: an idle step would turn the turret off its initial +z.
        enemy.GetTransform().SetRotation(Vec::FromEuler({0, 90, 0}));
        _gameplay->SetGameInProgress(hold.InProgress);
        _gameplay->IsGamePausedAfterRoomChange = hold.Paused;
        RunFrames(5, kFrame);
        EXPECT_EQ(enemy.PlayerDetected(), PlayerDetectionType::None);
        EXPECT_EQ(Weapon(enemy).TurretVector(), glm::vec3(0, 0, 1));
        EXPECT_EQ(enemy.CurrentZone(), nullptr);
        Destroy(enemy.GetGameObject());
        _gameplay->SetGameInProgress(true);
        _gameplay->IsGamePausedAfterRoomChange = false;
        RunFrames(1, kFrame);
    }
}

TEST_F(EnemyBaseTest, ADeathIsCountedOnceUnderTheEnemysIcon) {
    Room& room = AddRoom(
        0, {EnemyJson("A", {0, 0, 0}, {{"_icon", "tank_red"}}), EnemyJson("B", {5, 0, 0}, {{"_icon", "tank_red"}}),
            EnemyJson("C", {9, 0, 0}, {{"_icon", "tank_blue"}})});
    RunFrames(1, kFrame);
    std::vector<Health*> healths;
    for (size_t i = 0; i < 3; ++i) healths.push_back(EnemyOf(room, i).GetGameObject().GetComponent<Health>());
    // Switched off and on again before dying: the listener must not have doubled.
    healths[0]->GetGameObject().SetActive(false);
    healths[0]->GetGameObject().SetActive(true);
    for (Health* health : healths) health->Damage({0, 0, 1}, 5);
    healths[0]->Damage({0, 0, 1}, 5);
    RunFrames(2, kFrame);
    EXPECT_EQ(_gameplay->TanksDestroyCount(), 3);
    // Kinds by first kill (A, red, died first), not by name.
    const std::vector<TankTally::Entry> expected{{"tank_red", 2}, {"tank_blue", 1}};
    EXPECT_EQ(_gameplay->TankDestroyDictionary().Entries(), expected);
    EXPECT_TRUE(room.AllEnemiesDestroyed());
}

TEST_F(EnemyBaseTest, EachDeathThrowsACoinWorthOneToAFreeSpotWithinFourMetres) {
    // An obstacle fills everything at x < 0: a free spot lies more than 1 m to its right.
    GameObject& wall = GameObject::Create("Wall");
    wall.SetLayer(kObstacleLayer);
    wall.GetTransform().SetPosition({-10, 1, 0});
    wall.AddComponent<BoxCollider>().SetSize({20, 2, 40});
    Physics::SyncTransforms();
    nlohmann::json enemies = nlohmann::json::array();
    for (int i = 0; i < 5; ++i) enemies.push_back(EnemyJson("Enemy" + std::to_string(i), {0, 0, 0}));
    Room& room = AddRoom(0, enemies);
    RunFrames(1, kFrame);
    for (size_t i = 0; i < 5; ++i) EnemyOf(room, i).GetGameObject().GetComponent<Health>()->Damage({0, 0, 1}, 1);
    RunFrames(60, kFrame);

    std::vector<DropItem*> drops;
    FindObjectsOfType<DropItem>(drops);
    ASSERT_EQ(drops.size(), 5u);
    for (const DropItem* drop : drops) {
        const glm::vec3 at = drop->GetTransform().Position();
        EXPECT_EQ(drop->CurrentExp(), 1);
        EXPECT_GT(at.x, 1.0f) << "clear of the obstacle";
        const float distance = glm::length(glm::vec2(at.x, at.z));
        EXPECT_LE(distance, 4.0f + 1e-3f);
        EXPECT_NEAR(at.y, 0.0f, 1e-3f) << "thrown at the enemy's height";
    }
}

/// Enemies that really drive: a navigation mesh, a path searcher, a drive and a path follower.
class DrivingEnemyTest : public EnemyBaseTest {
protected:
    void SetUp() override {
        EnemyBaseTest::SetUp();
        NavMeshSettings settings;
        settings.Obstacles = Layers::GetMask({"Obstacle"});
        settings.AgentRadius = 0.5f;
        settings.GroundMax = {20.0f, 20.0f};
        NavMeshSurface& surface = GameObject::Create("Navigation").AddComponent<NavMeshSurface>();
        surface.SetSettings(settings);
        surface.Build();
    }
    EnemyBase& DrivingEnemy(glm::vec3 position, glm::vec2 zoneSize, const nlohmann::json& fields) {
        const nlohmann::json drive = nlohmann::json::array(
            {{{"type", "Rigidbody"}, {"fields", {{"_useGravity", false}}}},
             {{"type", "BoxCollider"}},
             {{"type", "PathSearcher"}},
             {{"type", "TankController"},
              {"fields",
               {{"_maxSpeed", 4.0}, {"_acceleration", 8.0}, {"_deceleration", 8.0}, {"_rotationSpeed", 360.0}}}},
             {{"type", "PathfindingMovement"}},
             {{"type", "RecordingWeapon"}}});
        Room& room = AddRoom(
            0, {EnemyJson("Enemy", position, fields, drive), ZoneJson(1, {position.x, 0, position.z}, zoneSize)});
        return EnemyOf(room, 0);
    }
};

TEST_F(DrivingEnemyTest, DestinationsComeFromTheZoneEvenWhenNoneIsFarEnoughAndEachArrivalPauses) {
    // A 2 m zone round the enemy and a 10 m least distance: every redraw fails, the last one is used anyway.
    EnemyBase& enemy = DrivingEnemy({10, 0.5f, 10}, {2, 2}, {{"_paterolWaitForNextPointTime", {5.0, 5.0}}});
    RunFrames(1, Clock::kFixedStepSeconds);
    ASSERT_NE(enemy.CurrentZone(), nullptr);
    EXPECT_EQ(enemy.CurrentZone()->ZoneId(), 1);
    const glm::vec3 first = enemy.DestinationPoint();
    EXPECT_LE(std::abs(first.x - 10.0f), 1.0f);
    EXPECT_LE(std::abs(first.z - 10.0f), 1.0f);

    PathfindingMovement& movement = *enemy.GetGameObject().GetComponent<PathfindingMovement>();
    int frames = 0;
    while (!movement._reachedDestination() && frames < 300) {
        RunFrames(1, Clock::kFixedStepSeconds);
        ++frames;
    }
    ASSERT_TRUE(movement._reachedDestination()) << "the tank arrives at its first point";
    RunFrames(1, Clock::kFixedStepSeconds);
    EXPECT_GT(enemy.WaitForNextPointTimer(), 4.9f) << "arrival draws a pause from (5, 5)";
    const glm::vec3 second = enemy.DestinationPoint();
    EXPECT_NE(first, second) << "the next destination is chosen on arrival, the pause follows it";
    const RecordingWeapon& weapon = Weapon(enemy);
    EXPECT_NEAR(glm::distance(weapon.TurretVector(), enemy.GetTransform().Forward()), 0.0f, 1e-5f)
        << "on its way to the new point the tank is not pausing: the turret looks where the tank faces";

    // Pausing for 5 s: the idle turret swings into the +x/+z quarter and stays there.
    RunFrames(150, Clock::kFixedStepSeconds);
    ASSERT_TRUE(movement._reachedDestination());
    ASSERT_GT(enemy.WaitForNextPointTimer(), 0.0f) << "still pausing";
    const glm::vec3 aim = weapon.TurretVector();
    EXPECT_GT(glm::length(aim), 0.5f);
    EXPECT_GE(aim.x, -0.05f);
    EXPECT_GE(aim.z, -0.05f);
    EXPECT_NEAR(aim.y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace tank::game
