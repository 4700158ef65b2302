// The hit-point bar over a tank: it follows the tank at its first offset without turning with it, and shows the
// hit points as a share of the maximum.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "game/combat/health.h"
#include "game/ui/tank_hp_ui.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

// Loads a tank with a bar as its child, moves, turns and damages the tank, then runs a frame so
// the bar can catch up before its place, rotation and slider value are read. The share of hit
// points is also checked as a plain function, without a scene.
class TankHpUiTest : public testing::SceneFixture {};

TEST_F(TankHpUiTest, TheBarRidesAtItsOffsetWithItsOwnRotationAndShowsTheHitPointsLeft) {
    GameObject& tank = LoadOne(R"({"name": "Tank", "components": [{"type": "Health", "fields": {"_health": 4}}],
        "children": [{"name": "Bar", "position": [0, 2, 0.5], "rotation": [55, 0, 0], "components": [
            {"type": "RectTransform"}, {"type": "Slider"}, {"type": "TankHpUi", "fields": {"_healthSlider": "Tank/Bar"}}]}]})");
    Transform& bar = *tank.GetTransform().Find("Bar");
    const glm::quat made = bar.Rotation();
    // This first frame runs with the tank still unmoved, so the bar settles at its original offset
    // with full hit points, 4/4.
    RunFrames(1);
    EXPECT_FLOAT_EQ(bar.GetGameObject().GetComponent<ui::Slider>()->Value(), 1.0f);

    tank.GetTransform().SetPosition({3.0f, 0.0f, 5.0f});
    tank.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    tank.GetComponent<Health>()->Damage(glm::vec3(0.0f), 1);
    RunFrames(1);
    const glm::vec3 at = bar.Position();
    EXPECT_NEAR(at.x, 3.0f, 1e-5f);
    EXPECT_NEAR(at.y, 2.0f, 1e-5f);
    // The offset (0, 2, 0.5) is added unturned: 5 + 0.5 = 5.5. A plain child would swing with the
    // quarter turn and end at (3.5, 2, 5).
    EXPECT_NEAR(at.z, 5.5f, 1e-5f);
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(glm::abs(glm::dot(bar.Rotation(), made)), 1.0f, 1e-5f) << "the bar does not turn with the hull";
    // One point of four is lost: 3/4 = 0.75.
    EXPECT_FLOAT_EQ(bar.GetGameObject().GetComponent<ui::Slider>()->Value(), 0.75f);
}

TEST(TankHpUiFractionTest, TheShareIsClampedAndATankWithoutAMaximumShowsAnEmptyBar) {
    struct Case {
        int Current, Maximum;
        float Expected;
    };
    // 6/4 is held at 1 and -1/4 at 0; a maximum of 0 must give 0 and not a division by zero.
    for (const Case& row : {Case{2, 4, 0.5f}, Case{0, 4, 0.0f}, Case{6, 4, 1.0f}, Case{-1, 4, 0.0f}, Case{1, 0, 0.0f}})
        EXPECT_FLOAT_EQ(TankHpUi::Fraction(row.Current, row.Maximum), row.Expected)
            << row.Current << "/" << row.Maximum;
}

}  // namespace
}  // namespace tank::game
