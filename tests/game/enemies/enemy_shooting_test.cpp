// The straight-shooting enemy weapon: readiness (reload and the 5-degree aim rule), the turret's swing,
// the reload counted in game time, and bursts with their one-sided scatter.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>

#include "game/enemies/enemy_shooting.h"
#include "game/enemies/enemy_shooting_fixture.h"
#include "game/flow/gameplay_manager.h"
#include "platform/core/vector_rules.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace tank::game {
namespace {

/// Flat unit direction `degrees` of yaw from +z (positive towards +x).
glm::vec3 Yawed(float degrees) {
    const float radians = glm::radians(degrees);
    // The sine goes to x and the cosine to z, so 0 gives (0, 0, 1), 90 gives (1, 0, 0) and a
    // negative angle leans towards -x.
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

class EnemyShootingTest : public testing::EnemyShootingFixture {};

struct ReadinessCase {
    const char* Name;
    const char* Reload;  // _minMaxReloadingTime
    float TurretYaw;  // degrees from +z
    // Handed to SetTurretDirection; the zero vector stands for no wanted direction.
    glm::vec3 Wanted;
    bool Expected;
};

TEST_F(EnemyShootingTest, TheWeaponIsReadyOnlyWhenReloadedAndAimedWithinFiveDegrees) {
    // The two near rows sit on either side of the 5-degree limit, 4.9 and 5.5. The second is
    // negative, so a comparison that forgot to drop the sign would accept it and fail the row. A
    // reload range of [0, 0] leaves only the angle to decide.
    const ReadinessCase cases[] = {
        {"aimed and reloaded", "[0, 0]", 0.0f, Yawed(0.0f), true},
        {"4.9 degrees off", "[0, 0]", 0.0f, Yawed(4.9f), true},
        {"5.5 degrees off", "[0, 0]", 0.0f, Yawed(-5.5f), false},
        {"opposite", "[0, 0]", 180.0f, Yawed(0.0f), false},
        {"no wanted direction counts as aimed", "[0, 0]", 90.0f, glm::vec3(0.0f), true},
        {"aimed but reloading", "[1, 2]", 0.0f, Yawed(0.0f), false},
    };
    for (const ReadinessCase& row : cases) {
        SCOPED_TRACE(row.Name);
        GameObject& enemy = MakeEnemy("EnemyShooting", std::string(R"("_minMaxReloadingTime": )") + row.Reload);
        auto& weapon = *enemy.GetComponent<EnemyShooting>();
        // No frame runs between here and CanShoot, so the turret keeps exactly this yaw and the
        // timer keeps its drawn value.
        Turret(enemy).SetForward(Yawed(row.TurretYaw));
        weapon.SetTurretDirection(row.Wanted);
        EXPECT_EQ(weapon.CanShoot(), row.Expected);
    }
}

TEST_F(EnemyShootingTest, TheFirstReloadIsDrawnWhenTheWeaponIsMadeAndTheTurretWantsWorldForward) {
    // The draw is random, so only its bounds can be checked. The timer is read before any frame
    // runs, or the countdown could already have taken it below 1.
    auto& weapon = *MakeEnemy("EnemyShooting", R"("_minMaxReloadingTime": [1, 2])").GetComponent<EnemyShooting>();
    EXPECT_GE(weapon.ReloadingTimer(), 1.0f);
    EXPECT_LE(weapon.ReloadingTimer(), 2.0f);
    EXPECT_EQ(weapon.TurretVector(), glm::vec3(0.0f, 0.0f, 1.0f));
}

struct ReloadCase {
    const char* Name;
    bool InProgress;
    bool PausedAfterRoomChange;
    float ExpectedLeft;  // after half a second of frames
};

TEST_F(EnemyShootingTest, TheReloadCountsDownOnlyWhilePlayGoesOn) {
    const ReloadCase cases[] = {
        {"playing", true, false, 0.5f},
        {"no game in progress", false, false, 1.0f},
        {"paused after a room change", true, true, 1.0f},
    };
    // Play has to be running before the rows, so that in the two rows expecting 1.0 it is the
    // flags alone that hold the timer.
    StartPlay();
    GameplayManager& gameplay = *GameplayManager::Instance();
    for (const ReloadCase& row : cases) {
        SCOPED_TRACE(row.Name);
        // Equal bounds make the draw exactly 1 s, which gives every row a known start.
        auto& weapon = *MakeEnemy("EnemyShooting", R"("_minMaxReloadingTime": [1, 1])").GetComponent<EnemyShooting>();
        // Both flags are written in every row because the one manager serves them all and would
        // otherwise carry over the previous row's state.
        gameplay.SetGameInProgress(row.InProgress);
        gameplay.IsGamePausedAfterRoomChange = row.PausedAfterRoomChange;
        RunFor(0.5f);
        // While playing, 30 frames of 1/60 s take 1.0 down to 0.5. The tolerance of 0.02 allows
        // for one frame (about 0.017 s) more or less.
        EXPECT_NEAR(weapon.ReloadingTimer(), row.ExpectedLeft, 0.02f);
    }
}

TEST_F(EnemyShootingTest, SlowMotionSlowsTheReload) {
    LoadOne(R"({"name": "Time", "components": [{"type": "TimeManager", "fields": {"_timeScale": 0.5}}]})");
    StartPlay();
    auto& weapon = *MakeEnemy("EnemyShooting", R"("_minMaxReloadingTime": [1, 1])").GetComponent<EnemyShooting>();
    RunFor(0.5f);
    // Half a second of frames at a time scale of 0.5 is 0.25 s of game time, so 1 - 0.25 = 0.75 s
    // is left; a timer on unscaled time would show 0.5.
    EXPECT_NEAR(weapon.ReloadingTimer(), 0.75f, 0.02f);
}

struct TurretCase {
    const char* Name;
    const char* Fields;
    glm::vec3 Wanted;
    float ExpectedYaw;  // turret yaw from +z after one frame, degrees
};

TEST_F(EnemyShootingTest, TheTurretCoversItsRatioTimesTheFrameTimeOfTheRemainingTurnEachFrame) {
    // From +z towards +x with t = 3 / 60: forward = (t, 0, 1 - t).
    const float t = 3.0f / 60.0f;
    // With t = 0.05 the first row's forward is (0.05, 0, 0.95) before normalising, a yaw of about
    // 3.01 degrees. The other two rows must leave the turret at its starting yaw.
    const TurretCase cases[] = {
        {"turning", "", glm::vec3(1.0f, 0.0f, 0.0f), glm::degrees(std::atan2(t, 1.0f - t))},
        {"rotation disabled", R"("_disableTurretRotation": true)", glm::vec3(1.0f, 0.0f, 0.0f), 0.0f},
        {"no wanted direction", "", glm::vec3(0.0f), 0.0f},
    };
    StartPlay();
    for (const TurretCase& row : cases) {
        SCOPED_TRACE(row.Name);
        GameObject& enemy = MakeEnemy("EnemyShooting", row.Fields);
        enemy.GetComponent<EnemyShooting>()->SetTurretDirection(row.Wanted);
        RunFrames(1);
        // The tolerance is tight enough to tell this blend of vectors from a blend of angles,
        // which would give 0.05 * 90 = 4.5 degrees.
        EXPECT_NEAR(Vec::SignedYaw(glm::vec3(0.0f, 0.0f, 1.0f), Turret(enemy).Forward()), row.ExpectedYaw, 0.05f);
    }
}

TEST_F(EnemyShootingTest, WithoutATurretTheGunStaysFixedToTheHullAndFiresOnlyAlongIt) {
    StartPlay();
    // No turret transform is given, so the aim is measured from the enemy object itself. The
    // reload of [0, 0] keeps the timer out of the result.
    GameObject& enemy = LoadOne(R"({"name": "Turretless", "components": [{"type": "EnemyShooting",
        "fields": {"_projectileTemplate": "StillBullet", "_minMaxReloadingTime": [0, 0]}}]})");
    auto& weapon = *enemy.GetComponent<EnemyShooting>();
    weapon.SetTurretDirection(glm::vec3(1.0f, 0.0f, 0.0f));
    RunFor(1.0f);
    EXPECT_NEAR(Vec::SignedYaw(glm::vec3(0.0f, 0.0f, 1.0f), enemy.GetTransform().Forward()), 0.0f, 1e-4f)
        << "the hull is the movement's to turn";
    // The hull still faces +z while +x is wanted, 90 degrees off, and waiting did not change that.
    EXPECT_FALSE(weapon.CanShoot());
    enemy.GetTransform().SetForward(glm::vec3(1.0f, 0.0f, 0.0f));
    // Readiness is worked out from the current facing when asked, so turning the hull is enough
    // without another frame.
    EXPECT_TRUE(weapon.CanShoot());
}

TEST_F(EnemyShootingTest, ATurretTurningTowardsTheWantedDirectionBecomesReady) {
    StartPlay();
    auto& weapon = *MakeEnemy("EnemyShooting").GetComponent<EnemyShooting>();
    weapon.SetTurretDirection(glm::vec3(1.0f, 0.0f, 0.0f));
    // One frame turns the turret only about 3 of the 90 degrees.
    RunFrames(1);
    EXPECT_FALSE(weapon.CanShoot());
    // Each frame covers a share of what is left, so the turn slows as it closes in; two seconds
    // are ample to get within 5 degrees.
    RunFor(2.0f);
    EXPECT_TRUE(weapon.CanShoot());
}

struct BurstCase {
    const char* Name;
    int Count;
    int Expected;
};

TEST_F(EnemyShootingTest, ABurstFiresItsBulletsApartAndAtLeastOne) {
    // Zero and negative counts are both covered because either one must still fire the bullet that
    // leaves at once.
    const BurstCase cases[] = {{"three", 3, 3}, {"zero counts as one", 0, 1}, {"negative counts as one", -2, 1}};
    StartPlay();
    for (const BurstCase& row : cases) {
        SCOPED_TRACE(row.Name);
        GameObject& enemy = MakeEnemy(
            "EnemyShooting", R"("_timeBetweenProjectiles": 0.25, "_projectilesCount": )" + std::to_string(row.Count));
        auto& weapon = *enemy.GetComponent<EnemyShooting>();
        weapon.Shoot(glm::vec3(0.0f, 0.0f, 1.0f));
        // Taking the bullet here also marks it as seen, so later calls count only the rest of this
        // burst and none from earlier rows.
        const std::vector<Projectile*> first = NewBullets();
        // An assertion rather than an expectation, because the lines below index into the vector.
        ASSERT_EQ(first.size(), 1u) << "the first bullet leaves at once";
        EXPECT_TRUE(first[0]->Released());
        EXPECT_FALSE(first[0]->IsPlayersProjectile());
        EXPECT_EQ(first[0]->CurrentDirection(), glm::vec3(0.0f, 0.0f, 1.0f));
        // The muzzle sits at (0, 0.5, 1) under an unmoved turret at the origin, and a still bullet
        // stays where it was released.
        EXPECT_NEAR(glm::distance(first[0]->GetTransform().Position(), glm::vec3(0.0f, 0.5f, 1.0f)), 0.0f, 1e-4f);
        int fired = 1;
        // Looked at between the bullets' times (0.25 s apart) so frame rounding cannot move one across.
        RunFor(0.05f);
        // The looks fall at 0.3, 0.55 and 0.8 s, while bullets are due at 0.25 and 0.5 s. The last
        // look would catch a fourth bullet at 0.75 s.
        for (int step = 1; step < 4; ++step) {
            RunFor(0.25f);
            fired += static_cast<int>(NewBullets().size());
            // A burst of three counts 2, 3, 3 over the steps; a burst of one stays at 1, 1, 1.
            EXPECT_EQ(fired, std::min(step + 1, row.Expected)) << "after step " << step;
        }
    }
}

TEST_F(EnemyShootingTest, EveryBulletOfABurstRestartsTheReload) {
    StartPlay();
    auto& weapon =
        *MakeEnemy("EnemyShooting",
                   R"("_minMaxReloadingTime": [1, 1], "_projectilesCount": 3, "_timeBetweenProjectiles": 0.2)")
             .GetComponent<EnemyShooting>();
    // Longer than the 1 s reload, so the weapon is ready before the burst starts.
    RunFor(1.1f);
    ASSERT_TRUE(weapon.CanShoot());
    weapon.Shoot(glm::vec3(0.0f, 0.0f, 1.0f));
    // Bullets leave at 0, 0.2 and 0.4 s and each sets the timer back to 1, so at 0.5 s it reads 1
    // - 0.1 = 0.9. If only the first one restarted it, 0.5 would be left.
    RunFor(0.5f);
    // The last bullet left at 0.4 s.
    EXPECT_NEAR(weapon.ReloadingTimer(), 0.9f, 0.03f);
    EXPECT_FALSE(weapon.CanShoot());
}

TEST_F(EnemyShootingTest, ScatterTurnsEachBulletFromMinusHalfToPlusOneScatterFromThePreviousOne) {
    StartPlay();
    auto& weapon = *MakeEnemy("EnemyShooting",
                              R"("_shootingScatter": 10, "_projectilesCount": 30, "_timeBetweenProjectiles": 0.1)")
                        .GetComponent<EnemyShooting>();
    weapon.Shoot(glm::vec3(0.0f, 0.0f, 1.0f));
    // Starts as the direction given to Shoot, since the first bullet is scattered as well and is
    // checked against it.
    glm::vec3 previous(0.0f, 0.0f, 1.0f);
    float lowest = 0.0f;
    float highest = 0.0f;
    // Bullets are 0.1 s, or 6 frames, apart. The first wait of 9 frames puts the next look between
    // the bullets due at frames 6 and 12, and waits of 6 keep it there, so each look finds exactly
    // one new bullet.
    for (int i = 0; i < 30; ++i) {
        const std::vector<Projectile*> fresh = NewBullets();
        ASSERT_EQ(fresh.size(), 1u) << "bullet " << i;
        const glm::vec3 direction = fresh[0]->CurrentDirection();
        // Scatter turns the shot about the vertical axis only.
        EXPECT_NEAR(direction.y, 0.0f, 1e-5f);
        const float offset = Vec::SignedYaw(previous, direction);
        // With a scatter of 10 the limits are -5 and +10; the small margin absorbs rounding in the
        // angle.
        EXPECT_GE(offset, -5.0f - 1e-3f) << "bullet " << i;
        EXPECT_LE(offset, 10.0f + 1e-3f) << "bullet " << i;
        lowest = std::min(lowest, offset);
        highest = std::max(highest, offset);
        // Offsets add up along the burst, so each must be measured from the bullet before it;
        // measured from the first direction they could leave the range.
        previous = direction;
        // Looked at half way between two bullets.
        RunFrames(i == 0 ? 9 : 6);
    }
    // The range is one-sided: offsets beyond +5 occur, none below -5.
    EXPECT_LT(lowest, 0.0f);
    // A range of half the scatter either way would stop at +5, so one larger offset among the
    // thirty tells the two rules apart.
    EXPECT_GT(highest, 5.0f);
}

}  // namespace
}  // namespace tank::game
