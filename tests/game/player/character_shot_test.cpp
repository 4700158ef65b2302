// End to end with the game's own tank and bullet templates: a shot aimed across a wall comes back off
// it after one bounce, ends on the next wall, and its bullet returns to the magazine; the aim line bends
// where the fired bullet then bounces.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/world.h"
#include "support/projectile_fixture.h"

namespace tank::game {
namespace {

class CharacterShotTest : public testing::ProjectileFixture {};

TEST_F(CharacterShotTest, AShotAtAWallComesBackAfterOneBounceAndItsBulletReturnsToTheMagazine) {
    AddTemplate("PlayerBullet", AssetTemplate("PlayerBullet"));
    Character& tank = StartPlayWithTank(AssetTemplate("PlayerTank"));
    MakeWall({0.0f, 0.5f, 6.0f}, {60.0f, 3.0f, 1.0f});
    MakeWall({0.0f, 0.5f, -6.0f}, {60.0f, 3.0f, 1.0f});
    const int full = tank.CurrentBulletsCapacity();

    // Aim 45 degrees to the right and let the turret come round before firing.
    tank.TurretLookAt(glm::normalize(glm::vec3(1.0f, 0.0f, 1.0f)), 1.0f);
    RunFrames(60);
    tank.Shoot(glm::vec3(0.0f));
    EXPECT_EQ(tank.CurrentBulletsCapacity(), full - 1);
    std::vector<Projectile*> bullets;
    FindObjectsOfType(bullets, false);
    ASSERT_EQ(bullets.size(), 1u);
    Projectile& bullet = *bullets[0];
    Ref<GameObject> bulletObject(bullet.GetGameObject());

    float furthest = -1000.0f;
    bool cameBack = false;
    for (int i = 0; i < 400 && !bullet.Destroyed(); ++i) {
        RunSteps(1);
        const float z = bullet.GetTransform().Position().z;
        furthest = std::max(furthest, z);
        cameBack = cameBack || (bullet.RicochetCount() == 1 && z < furthest - 1.0f);
    }
    EXPECT_TRUE(cameBack);
    EXPECT_GT(furthest, 4.5f);
    EXPECT_EQ(bullet.RicochetCount(), 1);
    EXPECT_TRUE(bullet.Destroyed());
    // Mirrored on the wall's face: the x part carries on, the z part turned round.
    EXPECT_NEAR(bullet.CurrentDirection().x, std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(bullet.CurrentDirection().z, -std::sqrt(0.5f), 1e-3f);
    EXPECT_LT(bullet.GetTransform().Position().z, -4.5f);  // ended on the wall behind
    EXPECT_EQ(tank.CurrentBulletsCapacity(), full);
    RunFrames(2);
    EXPECT_FALSE(bulletObject);
}

struct BounceCase {
    const char* Name;
    float Degrees;  // aim, from +z towards +x
};

TEST_F(CharacterShotTest, TheAimLineBendsWhereTheFiredBulletBouncesAndTurnsTheSameWay) {
    const BounceCase cases[] = {{"steep", 15.0f}, {"diagonal", 40.0f}, {"glancing", 55.0f}, {"to the left", -35.0f}};
    for (const BounceCase& row : cases) {
        SCOPED_TRACE(row.Name);
        AddTemplate("PlayerBullet", AssetTemplate("PlayerBullet"));
        Character& tank = StartPlayWithTank(AssetTemplate("PlayerTank"));
        MakeWall({0.0f, 0.5f, 6.0f}, {60.0f, 3.0f, 1.0f});
        const float angle = glm::radians(row.Degrees);
        tank.TurretLookAt({std::sin(angle), 0.0f, std::cos(angle)}, 1.0f);
        tank.ShowInputIndicator(true, false);
        RunFrames(60);
        const AimPath preview = tank.AimPreview();
        ASSERT_TRUE(preview.Bounces);

        tank.Shoot(glm::vec3(0.0f));
        std::vector<Projectile*> bullets;
        FindObjectsOfType(bullets, false);
        ASSERT_EQ(bullets.size(), 1u);
        Projectile& bullet = *bullets[0];
        for (int i = 0; i < 200 && bullet.RicochetCount() == 0 && !bullet.Destroyed(); ++i) RunSteps(1);
        ASSERT_EQ(bullet.RicochetCount(), 1);
        // The bullet notices the wall within one physics step of touching it: 12 m/s for 0.02 s.
        const glm::vec3 bounced = bullet.GetTransform().Position();
        const float step = 0.25f;
        EXPECT_NEAR(bounced.x, preview.Bend.x, step);
        EXPECT_NEAR(bounced.z, preview.Bend.z, step);
        EXPECT_NEAR(bullet.CurrentDirection().x, preview.BounceDirection.x, 1e-3f);
        EXPECT_NEAR(bullet.CurrentDirection().z, preview.BounceDirection.z, 1e-3f);
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace tank::game
