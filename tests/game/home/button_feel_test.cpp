// A home-screen button's feel: lighter under the pointer, darker and smaller while held, back to rest after.
#include <gtest/gtest.h>

#include "game/home/button_feel.h"
#include "game/home/home_fixture.h"
#include "platform/ui/graphic.h"

namespace tank::game {
namespace {

// Pointer and button events go through the scripted input, not through Click, because the feel
// depends on hovering and holding.
class ButtonFeelTest : public testing::HomeSceneTest {
protected:
    static constexpr const char* kShop = "StartCanvas/Menu/ShopBtn";
    void Pointer(const std::optional<glm::vec2>& at) {
        ASSERT_TRUE(at);
        Script.At(NextFrame(), testing::VectorEvent(InputEvent::Type::PointerMove, *at));
        RunFrames(1);
    }
    void Button(bool down) {
        // Twelve frames, a fifth of a second, give the change of size time to settle before it is
        // measured.
        Script.At(NextFrame(), testing::ButtonEvent(PointerButton::Left, down));
        RunFrames(12);
    }
    static float Tint() { return Find(kShop)->GetComponent<ui::Graphic>()->Tint().R; }
    static float Scale() { return Find(kShop)->GetTransform().LocalScale().x; }
};

TEST_F(ButtonFeelTest, ThePointerLightensHoldingDarkensAndShrinksAndLettingGoRestores) {
    OpenHome();
    // The sign-in panel opens on a first start and would lie between the pointer and the shop
    // button.
    Press("AdMore/签到/Card/Close");
    RunFrames(20);
    // A point away from the button, to establish the tint at rest first.
    Pointer(glm::vec2(2.0f, 700.0f));
    EXPECT_FLOAT_EQ(Tint(), 1.0f);
    Pointer(ui::UiSystem::PointerPositionOf(kShop));
    EXPECT_GT(Tint(), 1.0f);
    Button(true);
    EXPECT_LT(Tint(), 1.0f);
    EXPECT_NEAR(Scale(), ButtonFeel::kPressedScale, 0.01f);
    Button(false);
    EXPECT_NEAR(Scale(), 1.0f, 0.01f);
    // Letting go over the button also completes a click, so the shop opens.
    EXPECT_TRUE(Showing("StartCanvas/ShopPanel"));
}

}  // namespace
}  // namespace tank::game
