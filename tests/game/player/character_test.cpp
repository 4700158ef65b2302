// The player's tank: turret smoothing and the aim line, the magazine, auto-aim inside a cone, the shop
// colour, and one shot from the real tank and bullet templates that comes back off a wall.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/player_data.h"
#include "game/flow/in_game_events.h"
#include "game/level/drop_item.h"
#include "platform/events/event_bus.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"
#include "platform/storage/persistent_data.h"
#include "platform/storage/preference_store.h"
#include "support/game_storage.h"
#include "support/projectile_fixture.h"

namespace tank::game {
namespace {

// Gives each test a small tank with simple numbers, so expected positions can be worked out by
// hand. Tests that go through a table rebuild the whole world between rows.
class CharacterTest : public testing::ProjectileFixture {
protected:
    void SetUp() override {
        ProjectileFixture::SetUp();
        capacity = engine().Events().Subscribe(InGameEvents::BulletsCapacityChanged,
                                               std::function<void()>([this] { ++capacityEvents; }));
    }

    /// A tank at the origin facing +z: turret, muzzle 1 m ahead, aim line and marker; `fields` add to Character's.
    Character& MakeTank(const std::string& fields = "") {
        // Registered before the tank that names it as its _projectileTemplate. The body is
        // kinematic and free of gravity, so neither forces nor falling disturb the shot.
        AddTemplate("Bullet", R"({"name": "Bullet", "layer": "Bullet", "components": [
            {"type": "Rigidbody", "fields": {"_isKinematic": true, "_useGravity": false}},
            {"type": "SphereCollider", "fields": {"_radius": 0.2, "_isTrigger": true}},
            {"type": "Projectile", "fields": {"_speed": 10, "_checkSnappingRadius": 0}}]})");
        // `fields` is pasted as text after the last Character field, so it must be bare "key":
        // value pairs with commas between them and none at the ends. The indicator curve maps a
        // deflection to itself and the movement curve is flat at 1, so neither changes the numbers
        // in the tables. The paths, such as Turret/Muzzle, must match the child names further
        // down.
        return StartPlayWithTank(R"({"name": "Tank", "layer": "Player", "components": [
            {"type": "Rigidbody", "fields": {"_useGravity": false, "_constraints": ["PositionY", "RotationX", "RotationZ"]}},
            {"type": "BoxCollider", "fields": {"_size": [1, 1, 1]}},
            {"type": "TankController", "fields": {"_deceleration": 50, "_forceAfterShootTime": 0.3, "_forceAfterShootSpeed": 10,
              "_forceAfterSpeedCurve": [[0, 1], [1, 1]]}},
            {"type": "Character", "fields": {"_turretTransform": "Turret", "_projectileSpawnPoint": "Turret/Muzzle",
              "_inputIndicator": "Indicator", "_indicatorAim": "Indicator/Aim", "_indicatorShootingLine": "Indicator/Line",
              "_projectileTemplate": "Bullet", "_hitMask": ["Obstacle"], "_obstacleMask": ["Obstacle"],
              "_indicatorInputCurve": [[0, 0], [1, 1]], "_movementInputCurve": [[0, 1], [1, 1]])" +
                                 (fields.empty() ? "" : ", " + fields) + R"(}}],
            "children": [{"name": "Hull", "components": [{"type": "MeshRenderer", "fields": {"_materials": [
                {"color": [0.3, 0.3, 0.3]}, {"color": [0.3, 0.3, 0.3]}]}}]},
              {"name": "Turret", "components": [{"type": "MeshRenderer", "fields": {"_materials": [{"color": [0.3, 0.3, 0.3]}]}}],
               "children": [{"name": "Muzzle", "position": [0, 0, 1]}]},
              {"name": "Indicator", "children": [{"name": "Line", "components": [
                {"type": "LineRenderer", "fields": {"_useWorldSpace": false}}]}, {"name": "Aim"}]}]})");
    }
    // Counts the projectiles in the whole world, whoever fired them.
    static int BulletCount() {
        std::vector<Projectile*> bullets;
        FindObjectsOfType(bullets, false);
        return static_cast<int>(bullets.size());
    }
    // Fetches the tank from the manager, for a test that no longer holds the reference MakeTank
    // returned.
    Character* FindCharacter() { return GameplayManager::Instance()->GetCharacter(); }

    // SetUp does not clear this, so it would carry on counting across a rebuild inside a test. The
    // test that reads it builds a single tank.
    int capacityEvents = 0;
    Subscription capacity;
};

struct SmoothingCase {
    const char* Name;
    float Ratio;
    glm::vec3 Expected;  // shown turret direction after one 1/60 s frame of aiming along +x
};

TEST_F(CharacterTest, TheTurretCoversItsRatioTimesTheFrameOfTheRemainingTurnWithoutRenormalising) {
    // The turret moves by ratio times frame time, at most 1, along the straight line between the
    // two directions. With ratio 3 that is 3/60 = 0.05, so (0, 0, 1) becomes (0.05, 0, 0.95),
    // about 0.951 long and left that way. Ratio 120 gives 2, which is cut to 1.
    const SmoothingCase cases[] = {
        {"ratio 3: a twentieth of the way", 3.0f, {0.05f, 0.0f, 0.95f}},
        {"ratio 120: the fraction clamps to the whole turn", 120.0f, {1.0f, 0.0f, 0.0f}},
        {"ratio 0: the turret stays", 0.0f, {0.0f, 0.0f, 1.0f}},
    };
    for (const SmoothingCase& row : cases) {
        SCOPED_TRACE(row.Name);
        Character& tank = MakeTank(R"("_turretRotationRatio": )" + std::to_string(row.Ratio));
        RunFrames(1);  // start-up frame: the turret already points at the aim
        // A quarter turn, so x of the shown direction is directly the share of the turn covered,
        // and z the share left.
        tank.TurretLookAt({1.0f, 0.0f, 0.0f}, 1.0f);
        RunFrames(1);
        const glm::vec3 shown = tank.CurrentTurretForward();
        EXPECT_NEAR(shown.x, row.Expected.x, 1e-4f);
        EXPECT_NEAR(shown.z, row.Expected.z, 1e-4f);
        // The next row needs a fresh world, so the fixture is taken down and set up by hand. The
        // order matters: the framework's own TearDown after the test then ends the last SetUp.
        TearDown();
        SetUp();
    }
}

// The threshold itself is not pinned down: a turn of 0.4 degrees is ignored and one of 90 degrees
// is taken.
TEST_F(CharacterTest, SmallAimChangesKeepTheAimButTheInputFactorIsAlwaysStored) {
    Character& tank = MakeTank();
    const float small = glm::radians(0.4f);
    tank.TurretLookAt({std::sin(small), 0.0f, std::cos(small)}, 0.7f);
    EXPECT_EQ(tank.TurretVector(), glm::vec3(0.0f, 0.0f, 1.0f));
    // The aim was left alone by the same call, yet its input factor was stored.
    EXPECT_FLOAT_EQ(tank.LastInputFactor(), 0.7f);
    tank.TurretLookAt(glm::vec3(0.0f), 0.0f);  // no direction: no angle, the aim stays
    EXPECT_EQ(tank.TurretVector(), glm::vec3(0.0f, 0.0f, 1.0f));
    // The new aim is readable at once, with no frame run: TurretVector is the direction asked for,
    // while CurrentTurretForward follows it over several frames.
    tank.TurretLookAt({1.0f, 0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(tank.TurretVector(), glm::vec3(1.0f, 0.0f, 0.0f));
}

struct AimLineCase {
    const char* Name;
    bool Wall;  // a wall whose face is 3 m ahead of the muzzle
    float Factor;  // stick deflection; the curve maps it to itself
    int Points;  // of the line: two straight, three with a bounce
    float BendAt;  // metres ahead of the muzzle, with a bounce
    float MarkerAt;
    float LineEndAt;
};

TEST_F(CharacterTest, TheAimLineReachesTheCurvedInputLengthOrBouncesOffAWallAndStopsOneRadiusShortOfItsEnd) {
    // Open ground: 0.5 x 10 m puts the marker at 5 m, and the line stops one radius earlier, at 4
    // m. With the wall, the sphere of radius 1 touches the face 3 m ahead when its centre is at 2
    // m. The 8 m left run backwards to 2 - 8 = -6, and the line stops one radius short of that, at
    // -5.
    const AimLineCase cases[] = {
        {"open ground at half deflection: half of 10 m", false, 0.5f, 2, 0.0f, 5.0f, 4.0f},
        {"a wall 3 m ahead: the sphere touches at 2 m and comes straight back for the other 8", true, 1.0f, 3, 2.0f,
         -6.0f, -5.0f},
    };
    for (const AimLineCase& row : cases) {
        SCOPED_TRACE(row.Name);
        Character& tank = MakeTank(R"("_indicatorSphereCheckRadius": 1, "_indicatorMaxDistanceCheck": 10)");
        // The wall is 1 m thick around z = 4.5, so its near face is at z = 4, which is 3 m ahead
        // of the muzzle at z = 1.
        if (row.Wall) MakeWall({0.0f, 0.0f, 4.5f}, {10.0f, 2.0f, 1.0f});
        tank.TurretLookAt({0.0f, 0.0f, 1.0f}, row.Factor);
        tank.ShowInputIndicator(true, false);
        // The line's points are local to the indicator, which grows from scale zero. Read before
        // it is full size, their world positions would come out too short.
        RunFrames(20);  // the indicator has grown to full size
        Transform& root = tank.GetTransform();
        const glm::vec3 muzzle = root.Find("Turret/Muzzle")->Position();
        EXPECT_NEAR(root.Find("Indicator/Aim")->Position().z - muzzle.z, row.MarkerAt, 1e-3f);
        const LineRenderer& line = *root.Find("Indicator/Line")->GetGameObject().GetComponent<LineRenderer>();
        ASSERT_EQ(line.PositionCount(), row.Points);
        // Point 1 is the bend just when there are three points; on a straight line it is the end,
        // checked below.
        if (row.Points == 3) {
            EXPECT_NEAR(line.WorldPosition(1).z - muzzle.z, row.BendAt, 1e-3f);
        }
        EXPECT_NEAR(line.WorldPosition(row.Points - 1).z - muzzle.z, row.LineEndAt, 1e-3f);
        EXPECT_NEAR(line.WorldPosition(row.Points - 1).x - muzzle.x, 0.0f, 1e-3f);
        TearDown();
        SetUp();
    }
}

TEST_F(CharacterTest, ThreeShotsEmptyTheMagazineTheFourthDoesNothingAndEndedBulletsRefillIt) {
    // The default magazine holds three. No time passes between the shots, so firing by hand does
    // not wait for a reload.
    Character& tank = MakeTank();
    RunFrames(1);
    for (int i = 0; i < 3; ++i) tank.Shoot(glm::vec3(0.0f));
    EXPECT_EQ(tank.CurrentBulletsCapacity(), 0);
    EXPECT_EQ(capacityEvents, 3);
    EXPECT_EQ(BulletCount(), 3);

    // With the magazine empty there is neither a bullet nor an event, so listeners are not told of
    // a change that did not happen.
    tank.Shoot(glm::vec3(0.0f));
    EXPECT_EQ(capacityEvents, 3);
    EXPECT_EQ(BulletCount(), 3);

    std::vector<Projectile*> bullets;
    FindObjectsOfType(bullets, false);
    // The bullet goes back to the magazine, with its event, inside this call; no frame is needed.
    bullets[0]->DestroyProjectile();
    EXPECT_EQ(tank.CurrentBulletsCapacity(), 1);
    EXPECT_EQ(capacityEvents, 4);
}

// A zero vector passed to Shoot means "no direction given", and the aim is used in its place.
TEST_F(CharacterTest, AShotWithoutADirectionFliesAlongTheAimEvenWhileTheTurretIsTurningAndKicksTheTankBack) {
    Character& tank = MakeTank();
    RunFrames(1);
    tank.TurretLookAt({1.0f, 0.0f, 0.0f}, 1.0f);
    // Fired in the same frame as the new aim, while the turret still points along +z. The bullet
    // must leave along +x, so it follows the aim asked for and not the turret as shown.
    tank.Shoot(glm::vec3(0.0f));
    std::vector<Projectile*> bullets;
    FindObjectsOfType(bullets, false);
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_EQ(bullets[0]->CurrentDirection(), glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(bullets[0]->IsPlayersProjectile());
    RunSteps(2);
    // The shot went along +x, so a negative x speed is the kick. Two steps lie well within the 0.3
    // s of _forceAfterShootTime.
    EXPECT_LT(tank.GetGameObject().GetComponent<Rigidbody>()->Velocity().x, -1.0f);
}

struct AutoAimCase {
    const char* Name;
    std::vector<std::string> Candidates;  // objects in creation order
    bool Wall;  // a wall across +z, 3 m ahead
    const char* Expected;  // name of the target, or "" for none
};

// A collider on the Enemy layer and nothing else: auto-aim finds its candidates by layer, so no
// enemy behaviour is needed.
std::string Enemy(const char* name, float x, float z) {
    return R"({"name": ")" + std::string(name) + R"(", "layer": "Enemy", "position": [)" + std::to_string(x) + ", 0, " +
           std::to_string(z) + R"(], "components": [{"type": "BoxCollider", "fields": {"_size": [0.5, 0.5, 0.5]}}]})";
}
/// A bullet at rest on the +z axis; "Own" is fired by the player.
std::string Bullet(const char* name, float z) {
    return R"({"name": ")" + std::string(name) + R"(", "layer": "Bullet", "position": [0, 0, )" + std::to_string(z) +
           R"(], "components": [{"type": "SphereCollider", "fields": {"_radius": 0.2, "_isTrigger": true}},
           {"type": "Projectile", "fields": {"_checkSnappingRadius": 0}}]})";
}

TEST_F(CharacterTest, AutoAimPicksTheNearestVisibleCandidateInsideTheConeAndNeverThePlayersOwnBullets) {
    // "Aside" at (5, 1) is within the radius of 10 but about 79 degrees off the axis. "First" and
    // "Second" are about 22 degrees off and both 5.39 m away; that they count as inside shows that
    // the cone's 30 degrees are measured to each side of the axis, not across the whole cone.
    const AutoAimCase cases[] = {
        {"the nearer of two enemies", {Enemy("Far", 0, 8), Enemy("Near", 1, 4)}, false, "Near"},
        {"an enemy outside the cone", {Enemy("Aside", 5, 1)}, false, ""},
        {"an enemy behind a wall", {Enemy("Hidden", 0, 6)}, true, ""},
        {"an enemy bullet nearer than the enemy", {Enemy("Tank", 0, 8), Bullet("Shell", 4)}, false, "Shell"},
        {"the player's own bullet", {Bullet("Own", 4)}, false, ""},
        {"equal distances: the one found first", {Enemy("First", 2, 5), Enemy("Second", -2, 5)}, false, "First"},
    };
    for (const AutoAimCase& row : cases) {
        SCOPED_TRACE(row.Name);
        // An empty magazine keeps auto-fire from adding bullets to the scene, which could
        // otherwise disturb the candidates.
        Character& tank = MakeTank(R"("_autoShootingInCone": true, "_coneAngle": 30, "_autoShootRadius": 10,
            "_autoShootAimMask": ["Enemy", "Bullet"], "_maxBulletsCount": 0)");
        if (row.Wall) MakeWall({0.0f, 0.0f, 3.0f}, {10.0f, 2.0f, 0.5f});
        // Loaded in the order of the table, which the row with equal distances relies on.
        for (const std::string& candidate : row.Candidates) {
            GameObject& made = LoadOne(candidate);
            // The player's bullets are told apart by who fired them.
            if (Projectile* bullet = made.GetComponent<Projectile>())
                bullet->Shoot(made.GetTransform().Position(), {0.0f, 0.0f, 1.0f}, 1, made.Name() == "Own");
        }
        RunSteps(3);
        const Transform* target = tank.CurrentAimTarget();
        // No target becomes an empty string, so one comparison serves both kinds of row, and a
        // failure prints the wrong target's name.
        EXPECT_EQ(target ? target->GetGameObject().Name() : std::string(), row.Expected);
        TearDown();
        SetUp();
    }
}

TEST_F(CharacterTest, AutoFireWaitsForTheTurretToComeWithinADegreeAndThenForTheReload) {
    // With a ratio of 6 the remaining angle falls to a tenth, from 10 degrees to 1, in about 0.38
    // s. The first shot is therefore due at about 0.4 s and the second one reload later, at about
    // 1.4 s. With steps of 0.02 s the bullets are counted at 0.06, 0.86, 1.16 and 1.76 s, well
    // away from both moments. The default magazine of three is enough for this.
    Character& tank = MakeTank(R"("_autoShootingInCone": true, "_coneAngle": 30, "_autoShootRadius": 10,
        "_autoShootAimMask": ["Enemy"], "_turretRotationRatio": 6, "_autoShootReloadingTime": 1)");
    // 10 degrees to the right: the turret needs several frames to come within a degree.
    LoadOne(Enemy("Target", std::sin(glm::radians(10.0f)) * 6.0f, std::cos(glm::radians(10.0f)) * 6.0f));
    RunSteps(3);
    EXPECT_NE(tank.CurrentAimTarget(), nullptr);
    EXPECT_EQ(BulletCount(), 0);
    RunSteps(40);  // turned within a degree: one shot
    EXPECT_EQ(BulletCount(), 1);
    RunSteps(15);  // still reloading
    EXPECT_EQ(BulletCount(), 1);
    RunSteps(30);  // a second after the first shot: the second
    EXPECT_EQ(BulletCount(), 2);
}

TEST_F(CharacterTest, TheIndicatorGrowsWhenShownShrinksWhenHiddenAndRepeatedCallsChangeNothing) {
    Character& tank = MakeTank();
    Transform& indicator = *tank.GetTransform().Find("Indicator");
    RunFrames(1);
    // Hidden means scale zero, which the tank sets by its first frame; the template leaves the
    // indicator at full size.
    EXPECT_EQ(indicator.LocalScale(), glm::vec3(0.0f));
    tank.ShowInputIndicator(true, false);
    RunFrames(6);  // 0.1 s of the 0.25 s growth
    tank.ShowInputIndicator(true, true);  // already shown: the growth carries on
    // Read straight after the repeated call: a jump back to the start would give 0 here, and a
    // jump to the end would give 1.
    const float partway = indicator.LocalScale().x;
    EXPECT_GT(partway, 0.0f);
    EXPECT_LT(partway, 1.0f);
    // Together 18 frames, or 0.3 s, which is past the 0.25 s. Had the repeated call started the
    // growth again, these 12 frames alone, 0.2 s, would fall short of full size.
    RunFrames(12);
    EXPECT_FLOAT_EQ(indicator.LocalScale().x, 1.0f);
    EXPECT_TRUE(tank.InputIndicatorShown());

    tank.ShowInputIndicator(false, false);
    // Ten frames are about 0.167 s.
    RunFrames(10);  // past the 0.15 s shrink
    EXPECT_FLOAT_EQ(indicator.LocalScale().x, 0.0f);
    EXPECT_FALSE(tank.InputIndicatorShown());
}

TEST_F(CharacterTest, DropsWithinTheRadiusAreCollectedByTheTankAndOthersAreLeft) {
    const testing::GameStorage storage;  // an arriving drop credits its coins and saves
    Character& tank = MakeTank(R"("_dropCheckRadius": 5, "_dropCheckMask": ["Drop"])");
    // Makes a drop straight ahead of the tank at the given distance, so z alone decides whether it
    // is within the radius of 5.
    const auto drop = [this](const char* name, float z) -> DropItem& {
        return *LoadOne(R"({"name": ")" + std::string(name) + R"(", "layer": "Drop", "position": [0, 0, )" +
                        std::to_string(z) + R"(], "components": [{"type": "SphereCollider", "fields": {"_radius": 0.3,
            "_isTrigger": true}}, {"type": "DropItem"}]})")
                    .GetComponent<DropItem>();
    };
    DropItem& near = drop("Near", 3.0f);
    DropItem& far = drop("Far", 8.0f);
    // Two steps are enough for the tank's check to find the near drop.
    RunSteps(2);
    EXPECT_TRUE(near.Collected());
    // The drop is handed the tank's own transform as the one that collects it.
    EXPECT_EQ(near.CollectionParent(), &tank.GetTransform());
    EXPECT_FALSE(far.Collected());
}

struct ColorCase {
    const char* Name;
    int CurColor;
    Color Expected;
};

TEST_F(CharacterTest, TheShopColourComesFromItsTableAndAnythingElseIsGreen) {
    // 1 and 8 are in the table while 0 and 9 fall back to green, so both ends are covered.
    // Yellow's parts are 235/255 and 4/255, written out so that the exact comparison holds.
    const ColorCase cases[] = {
        {"unset", 0, {0.0f, 1.0f, 0.0f, 1.0f}},
        {"past the table", 9, {0.0f, 1.0f, 0.0f, 1.0f}},
        {"negative", -1, {0.0f, 1.0f, 0.0f, 1.0f}},
        {"red", 1, {1.0f, 0.0f, 0.0f, 1.0f}},
        {"yellow", 5, {1.0f, 0.92156863f, 0.015686275f, 1.0f}},
        {"grey", 8, {0.5f, 0.5f, 0.5f, 1.0f}},
    };
    for (const ColorCase& row : cases) {
        SCOPED_TRACE(row.Name);
        // getColor is called on the class itself, so no tank has to be built for these rows.
        EXPECT_EQ(Character::getColor(row.CurColor), row.Expected);
    }
}

TEST_F(CharacterTest, TheStoredColourTintsTheHullsSecondMaterialAndTheTurretsFirstOfThisTankOnly) {
    {
        // The storage ends with this block, before the colours are checked, so the tank must have
        // read its colour while MakeTank ran and must keep it afterwards.
        const testing::GameStorage storage;
        Preferences::Store().SetInt("curColor", 2);
        MakeTank(R"("m_tankBase": "Hull", "m_tankTurret": "Turret")");
    }
    // The template's materials are the ones the tank was copied from; a second copy would be as untouched.
    Character& tank = *FindCharacter();
    MeshRenderer* hull = tank.m_tankBase.Get();
    MeshRenderer* turret = tank.m_tankTurret.Get();
    // Both references were given as child names in the fields. Stopping here keeps the lines below
    // from going through a null pointer.
    ASSERT_TRUE(hull && turret);
    // Colour 2 is blue. The hull's first material keeps the template's grey of 0.3, which shows
    // that the tint goes to one material slot and not to the whole renderer.
    EXPECT_EQ(hull->DrawnMaterial(1).BaseColor, (Color{0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(hull->DrawnMaterial(0).BaseColor, (Color{0.3f, 0.3f, 0.3f, 1.0f}));
    EXPECT_EQ(turret->DrawnMaterial(0).BaseColor, (Color{0.0f, 0.0f, 1.0f, 1.0f}));
}

}  // namespace
}  // namespace tank::game
