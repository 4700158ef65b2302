// Bullets: wall bounces up to their count with the just-bounced wall ignored while still touched, the rules
// between bullets, the ways a bullet ends (range, last bounce, a hit, level teardown) and the bullet a
// player's bullet gives back to the magazine.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/combat/health.h"
#include "game/flow/in_game_events.h"
#include "platform/events/event_bus.h"
#include "platform/scene/world.h"
#include "support/log_capture.h"
#include "support/projectile_fixture.h"

namespace tank::game {
namespace {

class ProjectileTest : public testing::ProjectileFixture {
protected:
    /// Fires `bullet` from where it stands along +z.
    static void FireForward(Projectile& bullet, bool players = false) {
        bullet.Shoot(bullet.GetTransform().Position(), {0.0f, 0.0f, 1.0f}, 1, players);
    }
    /// Physics steps until the bullet has ended, at most `limit`.
    void RunUntilEnded(const Projectile& bullet, int limit) {
        for (int i = 0; i < limit && !bullet.Destroyed(); ++i) RunSteps(1);
    }
};

struct RicochetCase {
    const char* Name;
    int RicochetTimes;
    int ExpectedBounces;
};

TEST_F(ProjectileTest, ABulletBouncesBetweenWallsUntilItsBouncesAreUsedUpAndEndsOnTheNextWall) {
    const RicochetCase cases[] = {
        {"no bounce: the first wall ends it", 0, 0},
        {"two bounces: the third wall ends it", 2, 2},
    };
    for (const RicochetCase& row : cases) {
        SCOPED_TRACE(row.Name);
        StartPlay();
        // Two walls 6 m either side of the bullet, 1 m thick, across its path.
        MakeWall({0.0f, 0.0f, 6.5f}, {10.0f, 2.0f, 1.0f});
        MakeWall({0.0f, 0.0f, -6.5f}, {10.0f, 2.0f, 1.0f});
        Projectile& bullet =
            MakeBullet({0.0f, 0.0f, 0.0f}, R"("_ricochetTimes": )" + std::to_string(row.RicochetTimes));
        FireForward(bullet);
        RunUntilEnded(bullet, 400);
        EXPECT_TRUE(bullet.Destroyed());
        EXPECT_EQ(bullet.RicochetCount(), row.ExpectedBounces);
        const glm::vec3 expected = row.ExpectedBounces % 2 == 0 ? glm::vec3(0, 0, 1) : glm::vec3(0, 0, -1);
        EXPECT_NEAR(bullet.CurrentDirection().z, expected.z, 1e-4f);
        // Each bounce mirrors the direction on the wall's face, keeping its length.
        EXPECT_NEAR(glm::length(bullet.CurrentDirection()), 1.0f, 1e-5f);
        TearDown();
        SetUp();
    }
}

TEST_F(ProjectileTest, AWallJustBouncedOffIsIgnoredWhileTheBulletStillTouchesItAndForgottenOnceItLeaves) {
    StartPlay();
    // Without reflection the bullet ploughs through a 2 m wall: one bounce for the whole crossing.
    MakeWall({0.0f, 0.0f, 3.0f}, {10.0f, 2.0f, 2.0f});
    Projectile& bullet = MakeBullet({0.0f, 0.0f, 0.0f}, R"("_ricochetTimes": 5, "_ricochetReflect": false)");
    FireForward(bullet);
    bool sawIgnored = false;
    for (int i = 0; i < 40; ++i) {
        RunSteps(1);
        sawIgnored = sawIgnored || bullet.IgnoredColliderCount() == 1;
    }
    EXPECT_TRUE(sawIgnored);
    EXPECT_GT(bullet.GetTransform().Position().z, 5.0f);
    EXPECT_EQ(bullet.RicochetCount(), 1);
    EXPECT_EQ(bullet.IgnoredColliderCount(), 0u);
    EXPECT_FALSE(bullet.Destroyed());
}

struct BulletPairCase {
    const char* Name;
    bool FirstIsPlayers;
    bool SecondIsPlayers;
    bool ExpectEnded;
    int ExpectedBulletsBack;
};

TEST_F(ProjectileTest, BulletsThatMeetEndEachOtherUnlessBothArePlayers) {
    const BulletPairCase cases[] = {
        {"two player bullets pass through each other", true, true, false, 0},
        {"a player bullet and an enemy bullet both end; the player gets one back", true, false, true, 1},
        {"two enemy bullets both end", false, false, true, 0},
    };
    for (const BulletPairCase& row : cases) {
        SCOPED_TRACE(row.Name);
        Character& tank = StartPlay();
        const int before = tank.CurrentBulletsCapacity();
        // Head on, 2 m apart, closing at 20 m/s.
        Projectile& first = MakeBullet({0.0f, 0.0f, 0.0f});
        Projectile& second = MakeBullet({0.0f, 0.0f, 2.0f});
        first.Shoot(first.GetTransform().Position(), {0.0f, 0.0f, 1.0f}, 1, row.FirstIsPlayers);
        second.Shoot(second.GetTransform().Position(), {0.0f, 0.0f, -1.0f}, 1, row.SecondIsPlayers);
        // An ended bullet removes itself a frame later.
        const Ref<Projectile> firstRef(&first), secondRef(&second);
        const auto ended = [](const Ref<Projectile>& bullet) { return !bullet || bullet->Destroyed(); };
        RunSteps(10);
        EXPECT_EQ(ended(firstRef), row.ExpectEnded);
        EXPECT_EQ(ended(secondRef), row.ExpectEnded);
        EXPECT_EQ(tank.CurrentBulletsCapacity() - before, row.ExpectedBulletsBack);
        TearDown();
        SetUp();
    }
}

TEST_F(ProjectileTest, ABulletEndsOnSomethingWithHitPointsAndDamagesItOrItsArmour) {
    StartPlay();
    GameObject& target = LoadOne(R"({"name": "Enemy", "layer": "Enemy", "position": [0, 0, 3], "components": [
        {"type": "BoxCollider", "fields": {"_size": [1, 1, 1]}}, {"type": "Health", "fields": {"_health": 3}}]})");
    Health& health = *target.GetComponent<Health>();
    Projectile& first = MakeBullet({0.0f, 0.0f, 0.0f}, R"("_ricochetTimes": 3)");
    first.Shoot(first.GetTransform().Position(), {0.0f, 0.0f, 1.0f}, 2, false);
    RunUntilEnded(first, 60);
    EXPECT_TRUE(first.Destroyed());
    EXPECT_EQ(first.RicochetCount(), 0);
    EXPECT_EQ(health.CurrentHealth(), 1);

    health.EnableArmour();
    Projectile& second = MakeBullet({0.0f, 0.0f, 0.0f});
    second.Shoot(second.GetTransform().Position(), {0.0f, 0.0f, 1.0f}, 2, false);
    RunUntilEnded(second, 60);
    EXPECT_TRUE(second.Destroyed());
    EXPECT_EQ(health.CurrentHealth(), 1);
    EXPECT_FALSE(health.HasArmour());
}

TEST_F(ProjectileTest, AHitThatSweepsAwayEveryBulletEndsTheBulletQuietly) {
    // The player's death ends the level, which removes every bullet while the fatal one is still hitting.
    StartPlay();
    GameObject& target = LoadOne(R"({"name": "Tank", "layer": "Enemy", "position": [0, 0, 2], "components": [
        {"type": "BoxCollider"}, {"type": "Health", "fields": {"_health": 1}}]})");
    target.GetComponent<Health>()->OnDeath.Add(this, [] {
        std::vector<Projectile*> bullets;
        FindObjectsOfType<Projectile>(bullets);
        for (Projectile* bullet : bullets) Destroy(bullet->GetGameObject());
    });
    Projectile& bullet = MakeBullet({0.0f, 0.0f, 0.0f});
    const Ref<Projectile> fired(&bullet);
    testing::LogCapture log;
    bullet.Shoot(bullet.GetTransform().Position(), {0.0f, 0.0f, 1.0f}, 1, false);
    RunSteps(40);
    EXPECT_FALSE(fired);
    EXPECT_EQ(log.Count("E: "), 0);
}

TEST_F(ProjectileTest, ABulletStillFliesAtAHundredMetresAndEndsInTheStepThatTakesItBeyond) {
    StartPlay();
    // 50 m/s is exactly 1 m per step: the step that reaches 100 m flies on, the next one ends the bullet.
    Projectile& bullet = MakeBullet({0.0f, 0.0f, 0.0f}, R"("_speed": 50)");
    FireForward(bullet);
    float furthestWhileFlying = 0.0f;
    for (int i = 0; i < 200 && !bullet.Destroyed(); ++i) {
        furthestWhileFlying = bullet.GetTransform().Position().z;
        RunSteps(1);
    }
    ASSERT_TRUE(bullet.Destroyed());
    EXPECT_NEAR(furthestWhileFlying, 100.0f, 1e-3f);
    EXPECT_NEAR(bullet.GetTransform().Position().z, 101.0f, 1e-3f);
}

struct ShooterCase {
    const char* Name;
    glm::vec3 Start;
    glm::vec3 Direction;
    bool FiredByTheTank;
    bool WallAhead;
    int ExpectedHealth;
};

TEST_F(ProjectileTest, ABulletPassesOutOfTheTankThatFiredItButHurtsItWhenItComesBack) {
    const ShooterCase cases[] = {
        // The box reaches 0.5 m ahead; a 0.2 m sphere at 0.6 m overlaps it.
        {"born touching its shooter, it flies out and leaves it unhurt", {0, 0, 0.6f}, {0, 0, 1}, true, false, 2},
        {"the same bullet fired by anyone else hits the tank at once", {0, 0, 0.6f}, {0, 0, 1}, false, false, 1},
        {"fired back across its shooter from clear of it, it passes through", {0, 0, 1.5f}, {0, 0, -1}, true, false, 2},
        {"once out, it hurts its shooter when it bounces back off a wall", {0, 0, 0.6f}, {0, 0, 1}, true, true, 1},
    };
    for (const ShooterCase& row : cases) {
        SCOPED_TRACE(row.Name);
        StartPlay();
        GameObject& tank = LoadOne(R"({"name": "Shooter", "layer": "Enemy", "components": [
            {"type": "BoxCollider", "fields": {"_size": [1, 1, 1]}}, {"type": "Health", "fields": {"_health": 2}}]})");
        if (row.WallAhead) MakeWall({0.0f, 0.0f, 4.0f}, {10.0f, 2.0f, 1.0f});
        Projectile& bullet = MakeBullet(row.Start, R"("_ricochetTimes": 1)");
        if (row.FiredByTheTank) bullet.SetShooter(tank);
        bullet.Shoot(row.Start, row.Direction, 1, false);
        RunSteps(60);
        EXPECT_EQ(tank.GetComponent<Health>()->CurrentHealth(), row.ExpectedHealth);
        TearDown();
        SetUp();
    }
}

TEST_F(ProjectileTest, LevelTeardownEndsEveryBulletAndPlayerBulletsGoBackToTheMagazineOnce) {
    Character& tank = StartPlay();
    Projectile& players = MakeBullet({0.0f, 0.0f, 0.0f});
    Projectile& enemys = MakeBullet({5.0f, 0.0f, 0.0f});
    FireForward(players, true);
    FireForward(enemys, false);
    Ref<GameObject> playersObject(players.GetGameObject());

    engine().Events().Publish(InGameEvents::DeinitializeLevel);
    players.DestroyProjectile();  // a second end changes nothing
    EXPECT_TRUE(players.Destroyed());
    EXPECT_TRUE(enemys.Destroyed());
    EXPECT_EQ(tank.CurrentBulletsCapacity(), 4);  // no upper clamp

    EXPECT_TRUE(playersObject);  // the object goes with the next frame, not at once
    RunFrames(1);
    EXPECT_FALSE(playersObject);
}

TEST_F(ProjectileTest, BulletsHangStillWhilePlayIsNotRunning) {
    StartPlay();
    Projectile& bullet = MakeBullet({0.0f, 0.0f, 0.0f});
    FireForward(bullet);
    GameplayManager::Instance()->SetGameInProgress(false);
    RunSteps(10);
    EXPECT_EQ(bullet.GetTransform().Position(), glm::vec3(0.0f));
    GameplayManager::Instance()->SetGameInProgress(true);
    RunSteps(10);
    EXPECT_NEAR(bullet.GetTransform().Position().z, 2.0f, 0.25f);
}

TEST_F(ProjectileTest, HomingMovesStraightAtTheFirstTargetInsideTheConeWhileTheDirectionTurnsSlowly) {
    StartPlay();
    // 4 m ahead and 0.2 m to the side: about 2.9 degrees off, inside the 10 degree cone's half.
    LoadOne(R"({"name": "Enemy", "layer": "Enemy", "position": [0.2, 0, 4], "components": [
        {"type": "BoxCollider", "fields": {"_size": [0.2, 0.2, 0.2]}}]})");
    Projectile& bullet = MakeBullet({0.0f, 0.0f, 0.0f}, R"("_checkSnappingRadius": 8, "_snappingMask": ["Enemy"])");
    FireForward(bullet);
    RunSteps(2);  // the bullet's first step comes after its start-up frame
    const glm::vec3 toTarget = glm::normalize(glm::vec3(0.2f, 0.0f, 4.0f));
    const glm::vec3 direction = bullet.CurrentDirection();
    // The stored direction turned 0.06 of the way only.
    EXPECT_GT(direction.x, 0.0f);
    EXPECT_LT(direction.x, toTarget.x * 0.1f);
    const glm::vec3 moved = bullet.GetTransform().Position();
    EXPECT_NEAR(moved.x / moved.z, toTarget.x / toTarget.z, 1e-3f);
}

}  // namespace
}  // namespace tank::game
