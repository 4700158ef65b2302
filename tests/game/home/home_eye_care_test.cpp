// The eye-care pause on the shipped home screen, worked with the pointer: the eye button freezes game time behind
// the rest overlay, its close button gives the time back, and one pause object lives through the whole run.
#include <gtest/gtest.h>

#include <vector>

#include "game/frontend/hu_yan.h"
#include "game/home/home_fixture.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"

namespace tank::game {
namespace {

constexpr const char* kStart = "StartCanvas/Menu/StartBtn";
constexpr const char* kEye = "HuYan/EyeButton";
constexpr const char* kOverlay = "HuYan/Overlay";
constexpr const char* kClose = "HuYan/Overlay/Card/Close";

// Taps here go through the pointer instead of Click, since what lies on top of what is part of the
// behaviour under test.
class HomeEyeCareTest : public testing::HomeSceneTest {
protected:
    float TimeScale() const { return engine->GetClock().TimeScale(); }
    static std::vector<GameObject*> GlobalObjects() {
        std::vector<GameObject*> global;
        FindGameObjectsWithTag("Global", global);
        return global;
    }
    /// Names of the shown buttons whose rectangles meet the eye button's.
    static std::vector<std::string> ButtonsUnderTheEye() {
        const ui::UiRect eye = Find(kEye)->GetComponent<ui::RectTransform>()->WorldRect();
        std::vector<std::string> covered;
        std::vector<ui::Button*> buttons;
        FindObjectsOfType(buttons);
        for (ui::Button* button : buttons) {
            const GameObject& object = button->GetGameObject();
            if (&object == Find(kEye) || !object.ActiveInHierarchy()) continue;
            const ui::UiRect rect = object.GetComponent<ui::RectTransform>()->WorldRect();
            // Strict comparisons: rectangles that merely share an edge do not meet. An eye button
            // ending at x = 50 leaves a neighbour starting at 50 uncovered.
            const bool meet =
                rect.Min.x < eye.Max.x && eye.Min.x < rect.Max.x && rect.Min.y < eye.Max.y && eye.Min.y < rect.Max.y;
            if (meet) covered.push_back(object.Name());
        }
        return covered;
    }
};

TEST_F(HomeEyeCareTest, TheEyeButtonFreezesGameTimeBehindTheOverlayAndItsCloseButtonGivesItBack) {
    OpenHome();
    Tap("AdMore/签到/Card/Close");
    ASSERT_EQ(TimeScale(), 1.0f);

    Tap(kEye);
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_TRUE(Showing(kOverlay));
    EXPECT_FALSE(Showing(kEye)) << "the eye button steps aside while the overlay is up";
    // Read after the tap's 20 frames, so the pause is already in force and any later change means
    // that scaled time leaked through.
    const auto frozenAt = engine->GetClock().Time();
    RunFrames(30);
    EXPECT_EQ(engine->GetClock().Time(), frozenAt) << "scaled time stands still";
    EXPECT_EQ(TextAt("HuYan/Overlay/Card/Close/Label"), "休息好了");

    // The start button would leave for the game scene if the tap reached it, so the unchanged
    // scene list shows that the overlay caught it.
    Tap(kStart);
    EXPECT_EQ(OpenScenes(), (std::vector<std::string>{"tankHome"}))
        << "the overlay takes the taps meant for the screen";

    Tap(kClose);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(Showing(kOverlay));
    EXPECT_TRUE(Showing(kEye));
    // The tap lets go on its third frame and runs 20 in all, which leaves frames in which game
    // time moves on again.
    EXPECT_GT(engine->GetClock().Time(), frozenAt);
}

TEST_F(HomeEyeCareTest, OnePauseObjectLivesThroughTheGameAndLaterHomeScreensAndStillWorks) {
    OpenHome();
    ASSERT_EQ(GlobalObjects().size(), 1u);
    Ref<GameObject> first = GlobalObjects().front();
    Tap("AdMore/签到/Card/Close");
    Tap(kStart);
    ASSERT_EQ(OpenScenes().front(), "SampleScene");
    // Compared by address, not just by count: a destroyed and recreated pause object would also
    // give one.
    EXPECT_EQ(GlobalObjects(), std::vector<GameObject*>{first.Get()});

    OpenHome();
    EXPECT_EQ(GlobalObjects(), std::vector<GameObject*>{first.Get()}) << "the home screen's new copy removed itself";
    // Guards against the new copy leaving the button wired to itself when it goes: the button
    // found here has to stop the time through the surviving object.
    Tap(kEye);
    EXPECT_EQ(TimeScale(), 0.0f) << "the survivor's eye button still reaches its pause";
    Tap(kClose);
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(HomeEyeCareTest, TheEyeButtonCoversNoOtherControlInAWideOrATallWindow) {
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(540, 960)}) {
        // Set before the scene loads, so that the screen is laid out for this size from its first
        // frame.
        Screen::SetSize(size);
        OpenHome();
        // Checked with the sign-in panel still open, so its buttons count too. Comparing with an
        // empty list rather than asking for emptiness makes a failure print the names of the
        // covered buttons.
        EXPECT_EQ(ButtonsUnderTheEye(), std::vector<std::string>{}) << "home screen at " << size.x << "x" << size.y;
        Tap("AdMore/签到/Card/Close");
        Tap(kStart);
        // The pause object survives the scene change, so its eye button also lies over the
        // controls of the scene that the start button opens.
        EXPECT_EQ(ButtonsUnderTheEye(), std::vector<std::string>{}) << "level select at " << size.x << "x" << size.y;
    }
}

}  // namespace
}  // namespace tank::game
