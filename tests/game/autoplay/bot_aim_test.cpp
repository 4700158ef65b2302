// The built-in player's straight shots: led at a moving tank, aimed across the part of a tank that shows past
// the edge of a wall, and none at a tank that is hidden or about to be.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/autoplay/bot_aim.h"
#include "game/enemies/detection_fixture.h"
#include "platform/physics/physics.h"

namespace tank::game::autoplay {
namespace {

constexpr float kSpeed = 12.0f;

TEST(LeadPointTest, MeetsTheTargetWhereBulletAndTankArriveTogether) {
    const glm::vec3 muzzle(0, 0.5f, 0);
    struct Case {
        const char* Name;
        glm::vec3 Target;
        glm::vec3 Velocity;
    };
    const Case cases[] = {
        {"crossing", {0, 0.5f, 10}, {2.4f, 0, 0}},
        {"coming closer at an angle", {-6, 0.5f, 12}, {1.5f, 0, -1.5f}},
        {"going away", {2, 0.5f, 8}, {0, 0, 2.6f}},
    };
    for (const Case& c : cases) {
        const glm::vec3 meet = LeadPoint(muzzle, c.Target, c.Velocity, kSpeed);
        const float bulletSeconds = glm::distance(glm::vec2(meet.x, meet.z), glm::vec2(0, 0)) / kSpeed;
        const float tankSeconds = glm::distance(meet, c.Target) / glm::length(c.Velocity);
        EXPECT_NEAR(bulletSeconds, tankSeconds, 0.01f) << c.Name;
        EXPECT_GT(glm::dot(meet - c.Target, c.Velocity), 0.0f) << c.Name;
        EXPECT_EQ(meet.y, c.Target.y) << c.Name;
    }
}

TEST(LeadPointTest, AStandingTargetIsAimedAtWhereItIsAndAFleeingOneNoFurtherThanTwoSecondsAhead) {
    const glm::vec3 target(3, 0.5f, 9);
    EXPECT_EQ(LeadPoint({0, 0.5f, 0}, target, {0.05f, 0, 0}, kSpeed), target);
    // As fast as the bullet, straight away: they never meet.
    const glm::vec3 meet = LeadPoint({0, 0.5f, 0}, {0, 0.5f, 9}, {0, 0, kSpeed}, kSpeed);
    EXPECT_NEAR(meet.z, 9 + 2 * kSpeed, 1e-3f);
}

class BotAimTest : public testing::DetectionTest {
protected:
    GameObject& Tank(glm::vec3 at) { return Box("Tank", at, {1.4f, 0.8f, 1.8f}, kTank).GetGameObject(); }
    /// Where a bullet fired along `direction` first lands, by the same sweep.
    static std::string HitBy(glm::vec3 muzzle, glm::vec3 direction) {
        RaycastHit hit;
        if (!Physics::SphereCast(muzzle, 0.2f, direction, 100.0f, Mask({kObstacle, kTank}), hit)) return "nothing";
        return hit.HitCollider->GetGameObject().Name();
    }
};

TEST_F(BotAimTest, ATankHalfHiddenByTheEdgeOfANeckIsHitOnTheSideThatShows) {
    // The wall's end covers the tank's middle from the muzzle; its right half shows past it.
    const glm::vec3 muzzle(0, 0.5f, 0);
    Box("Wall", {-2.5f, 0.5f, 6}, {5, 1, 1}, kObstacle);
    const GameObject& tank = Tank({0.2f, 0.5f, 12});
    ASSERT_EQ(HitBy(muzzle, Vec::FlatDirection(tank.GetTransform().Position() - muzzle)), "Wall");

    const std::optional<glm::vec3> shot = FindStraightShot({muzzle, 0.2f, kSpeed, {}}, tank);
    ASSERT_TRUE(shot);
    EXPECT_EQ(HitBy(muzzle, *shot), "Tank");
}

TEST_F(BotAimTest, ACrossingTankIsLedAndAHiddenOrSoonHiddenOneIsNotShotAt) {
    const glm::vec3 muzzle(0, 0.5f, 0);
    const GameObject& tank = Tank({0, 0.5f, 10});
    const glm::vec3 crossing(2.4f, 0, 0);
    std::optional<glm::vec3> shot = FindStraightShot({muzzle, 0.2f, kSpeed, crossing}, tank);
    ASSERT_TRUE(shot);
    // Ahead of it by the 2 m it drives while the bullet flies 10 m, give or take the aim across its hull.
    EXPECT_NEAR(shot->x / shot->z, 0.2f, 0.06f);

    // A pillar where it is going to be: no shot, though the tank shows now.
    Box("Pillar", {1.5f, 0.5f, 8}, {1.5f, 1, 1}, kObstacle);
    EXPECT_FALSE(FindStraightShot({muzzle, 0.2f, kSpeed, crossing}, tank));
    // A screen across the whole line: none either, moving or standing.
    Box("Screen", {0, 0.5f, 5}, {12, 1, 1}, kObstacle);
    EXPECT_FALSE(FindStraightShot({muzzle, 0.2f, kSpeed, {}}, tank));
    EXPECT_FALSE(FindStraightShot({muzzle, 0.2f, kSpeed, -crossing}, tank));
}

}  // namespace
}  // namespace tank::game::autoplay
