// The fan of three: a centre bullet at once, the two side bullets a tenth of a second later, turned by
// their angles from the direction the fan started with.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/enemies/enemy_shooting_fixture.h"
#include "game/enemies/enemy_shooting_three_bullets.h"
#include "platform/core/vector_rules.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace tank::game {
namespace {

// The side angles differ in size as well as sign, so swapped sides would show. The count of 5 and
// scatter of 40 are there to be ignored: a fan that used them would fail the bullet counts or the
// angles. The fixed reload of 1 s gives an exact timer to compare.
constexpr const char* kFanFields =
    R"("_centerProjectilePoint": "Enemy/Turret/Muzzle", "_leftProjectilePoint": "Enemy/Left",
    "_rightProjectilePoint": "Enemy/Right", "_leftProjectileAngle": -30, "_rightProjectileAngle": 20,
    "_projectilesCount": 5, "_shootingScatter": 40, "_minMaxReloadingTime": [1, 1])";

class EnemyShootingThreeBulletsTest : public testing::EnemyShootingFixture {
protected:
    /// The one bullet standing at `position`.
    static Projectile* BulletAt(glm::vec3 position) {
        // Still bullets remain at the point that fired them, so a position tells which muzzle a
        // bullet came from. The first match wins, which is why no bullet of an earlier fan may be
        // left standing.
        for (Projectile* bullet : Bullets())
            if (glm::distance(bullet->GetTransform().Position(), position) < 1e-3f) return bullet;
        return nullptr;
    }
};

struct FanCase {
    const char* Name;
    glm::vec3 Direction;  // given to Shoot
    // Decides the shot only when Direction is zero.
    glm::vec3 Turret;  // wanted turret direction when shooting
    float CentreYaw;  // expected, degrees from +z (positive towards +x)
};

TEST_F(EnemyShootingThreeBulletsTest, TheSideBulletsFollowTheCentreOneTurnedByTheirAnglesATenthOfASecondLater) {
    // In the second row the given direction wins over the turret's. In the third no frame runs
    // before the shot, so -90 can only come from the wanted direction, not from where the turret
    // points.
    const FanCase cases[] = {
        {"straight ahead", glm::vec3(0.0f, 0.0f, 1.0f), glm::vec3(0.0f, 0.0f, 1.0f), 0.0f},
        {"to the right", glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(0.0f, 0.0f, 1.0f), 90.0f},
        {"no direction takes the turret's", glm::vec3(0.0f), glm::vec3(-1.0f, 0.0f, 0.0f), -90.0f},
    };
    StartPlay();
    const glm::vec3 centre(0.0f, 0.5f, 1.0f);
    const glm::vec3 left(-1.0f, 0.5f, 0.5f);
    const glm::vec3 right(1.0f, 0.5f, 0.5f);
    for (const FanCase& row : cases) {
        SCOPED_TRACE(row.Name);
        GameObject& enemy = MakeEnemy("EnemyShootingThreeBullets", kFanFields);
        auto& weapon = *enemy.GetComponent<EnemyShootingThreeBullets>();
        weapon.SetTurretDirection(row.Turret);
        weapon.Shoot(row.Direction);
        // The reload starts with the shot itself, before the side bullets are out.
        EXPECT_NEAR(weapon.ReloadingTimer(), 1.0f, 1e-5f);
        // Turning the turret meanwhile does not move the side bullets.
        weapon.SetTurretDirection(glm::vec3(0.0f, 0.0f, -1.0f));
        Projectile* centreBullet = BulletAt(centre);
        // Stops here on null because the checks below read the bullet's direction.
        ASSERT_NE(centreBullet, nullptr);
        EXPECT_NEAR(Vec::SignedYaw(glm::vec3(0.0f, 0.0f, 1.0f), centreBullet->CurrentDirection()), row.CentreYaw,
                    1e-3f);
        EXPECT_EQ(BulletAt(left), nullptr) << "side bullets wait";
        RunFor(0.05f);
        // At 0.05 s only the centre bullet may exist. This call also marks it as seen, so the
        // later count of two covers just the sides.
        EXPECT_EQ(NewBullets().size(), 1u) << "the count and scatter of bursts do not apply";
        // Brings the time to 0.15 s, past the tenth of a second the side bullets wait.
        RunFor(0.1f);
        Projectile* leftBullet = BulletAt(left);
        Projectile* rightBullet = BulletAt(right);
        ASSERT_NE(leftBullet, nullptr);
        ASSERT_NE(rightBullet, nullptr);
        // Measured from the centre bullet, so the same angles hold in every row: a fan fired at 90
        // degrees has its sides at 60 and 110. Had they followed the turret's new direction, these
        // would fail.
        EXPECT_NEAR(Vec::SignedYaw(centreBullet->CurrentDirection(), leftBullet->CurrentDirection()), -30.0f, 1e-3f);
        EXPECT_NEAR(Vec::SignedYaw(centreBullet->CurrentDirection(), rightBullet->CurrentDirection()), 20.0f, 1e-3f);
        EXPECT_FALSE(leftBullet->IsPlayersProjectile());
        EXPECT_EQ(NewBullets().size(), 2u);
        RunFor(0.5f);
        EXPECT_TRUE(NewBullets().empty()) << "the fan is three bullets";
        // Every row's enemy stands at the origin with the same muzzle points, so leftover bullets
        // would be found by BulletAt in the next row.
        for (Projectile* bullet : Bullets()) Destroy(bullet->GetGameObject());
        RunFrames(1);
    }
}

TEST_F(EnemyShootingThreeBulletsTest, APositiveSideAngleTurnsForwardTowardsPlusX) {
    StartPlay();
    auto& weapon = *MakeEnemy("EnemyShootingThreeBullets", kFanFields).GetComponent<EnemyShootingThreeBullets>();
    weapon.Shoot(glm::vec3(0.0f, 0.0f, 1.0f));
    RunFor(0.15f);
    Projectile* rightBullet = BulletAt(glm::vec3(1.0f, 0.5f, 0.5f));
    ASSERT_NE(rightBullet, nullptr);
    const glm::vec3 direction = rightBullet->CurrentDirection();
    // Checks the components directly, so the turning sense does not rest on SignedYaw: 20 degrees
    // gives x of about 0.342 and z of about 0.940.
    EXPECT_NEAR(direction.x, std::sin(glm::radians(20.0f)), 1e-4f);
    EXPECT_NEAR(direction.z, std::cos(glm::radians(20.0f)), 1e-4f);
}

}  // namespace
}  // namespace tank::game
