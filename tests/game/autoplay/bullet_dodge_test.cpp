// Stepping out of a bullet's way: only bullets that would hit soon count, and the step leaves their line.
#include <gtest/gtest.h>

#include "game/autoplay/bullet_dodge.h"

namespace tank::game::autoplay {
namespace {

// Feeds DodgeDirection hand-placed bullets around a tank at the origin and checks the unit step it
// returns, or that it returns none. A step is at right angles to the bullet's flight, towards the
// side of its line where the tank already is.
TEST(BulletDodgeTest, StepsAsideOnlyFromBulletsThatWouldHit) {
    const glm::vec3 north(0, 0, 1);
    struct Case {
        const char* Name;
        IncomingBullet Bullet;
        std::optional<glm::vec3> Away;
    };
    const Case cases[] = {
        {"coming straight, tank a little right of its line: further right",
         {{-0.5f, 0, -5}, north},
         glm::vec3(1, 0, 0)},
        {"coming straight, tank a little left of its line: further left", {{0.5f, 0, -5}, north}, glm::vec3(-1, 0, 0)},
        {"passing wide", {{3, 0, -5}, north}, std::nullopt},
        {"flying away", {{0, 0, 5}, north}, std::nullopt},
        {"too far off yet", {{0, 0, -kDodgeLookAhead - 1}, north}, std::nullopt},
    };
    for (const Case& c : cases) {
        // The tank sits at the origin.
        const std::optional<glm::vec3> away = DodgeDirection({0, 0, 0}, std::span(&c.Bullet, 1));
        ASSERT_EQ(away.has_value(), c.Away.has_value()) << c.Name;
        if (away) {
            EXPECT_EQ(*away, *c.Away) << c.Name;
        }
    }
}

TEST(BulletDodgeTest, TheNearestThreatDecides) {
    // The first bullet is 8 m off and alone would send the tank along +x. The second is 4 m off,
    // flying along +x on a line at z = 0.3, so the tank leaves towards -z.
    const IncomingBullet bullets[] = {{{-0.5f, 0, -8}, {0, 0, 1}}, {{-4, 0, 0.3f}, {1, 0, 0}}};
    const std::optional<glm::vec3> away = DodgeDirection({0, 0, 0}, bullets);
    ASSERT_TRUE(away);
    EXPECT_EQ(*away, glm::vec3(0, 0, -1));
}

}  // namespace
}  // namespace tank::game::autoplay
