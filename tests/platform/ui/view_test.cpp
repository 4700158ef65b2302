// Views showing and hiding their object: animated on real time, or at once when forced, starting shown or hidden.
#include "platform/ui/view.h"

#include <gtest/gtest.h>

#include "platform/data/probe_component.h"
#include "platform/ui/canvas_group.h"
#include "ui_fixture.h"

namespace tank::testing {
namespace {

// The fixture puts one animated view on a canvas and counts its shown and hidden notifications,
// while small readers expose the alpha, scale, position and pointer blocking that the animation
// changes. Tests call Show or Hide, run a number of 1/60 s frames and compare. Two tests load
// their own views from scene JSON instead, to cover starting states and bound calls.
class ViewTest : public UiTest {
protected:
    void SetUp() override {
        // The base set-up starts the engine and the UI system, so it must come before any object
        // is made.
        UiTest::SetUp();
        GameObject& canvas = MakeCanvas();
        Popup = &MakeUi("Popup", canvas, {400, 300}, {0, 50});
        Subject = &Popup->AddComponent<ui::View>();
        // Fade, scale and slide are all switched on, so a single hide moves every value the
        // readers return.
        Subject->SetAnimation(true, true, ui::View::Edge::Bottom);
        Subject->OnShown().Add([this] { ++Shown; });
        Subject->OnHidden().Add([this] { ++Hidden; });
    }
    // SetUp adds no CanvasGroup itself; this relies on the view's object having one, as the
    // pointer is not checked.
    float Alpha() const { return Popup->GetComponent<ui::CanvasGroup>()->Alpha(); }
    bool BlocksPointers() const { return Popup->GetComponent<ui::CanvasGroup>()->BlocksRaycasts(); }
    glm::vec2 Position() const { return Popup->GetComponent<ui::RectTransform>()->AnchoredPosition(); }
    float Scale() const { return Popup->GetTransform().LocalScale().x; }

    GameObject* Popup = nullptr;
    ui::View* Subject = nullptr;
    int Shown = 0, Hidden = 0;
};

TEST_F(ViewTest, HidingAnimatesOutThenDeactivatesAndShowingAnimatesBackIn) {
    Subject->Hide();
    // The view counts as hidden from the call on, although its object stays active until the
    // animation ends.
    EXPECT_FALSE(Subject->IsVisible());
    RunFrames(6);  // 0.1 s of 0.25 s
    EXPECT_TRUE(Popup->ActiveSelf());
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_LT(Scale(), 1.0f);
    EXPECT_LT(Position().y, 50.0f) << "slides down towards the bottom edge";
    EXPECT_FALSE(BlocksPointers()) << "pointers go through while it is on its way out";
    // 18 frames in all, 0.3 s, which is past the 0.25 s animation.
    RunFrames(12);
    EXPECT_FALSE(Popup->ActiveSelf());
    EXPECT_EQ(Hidden, 1);

    Subject->Show();
    EXPECT_TRUE(Popup->ActiveSelf());
    EXPECT_TRUE(Subject->IsVisible());
    RunFrames(1);
    // One frame is about 0.017 s of 0.25 s, so a low alpha shows that the view fades in from
    // hidden and does not jump to full.
    EXPECT_LT(Alpha(), 0.5f);
    RunFrames(20);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    // The slide must end exactly on the position set in SetUp, not near it.
    EXPECT_EQ(Position(), glm::vec2(0, 50));
    EXPECT_TRUE(BlocksPointers());
    EXPECT_EQ(Shown, 1);
    EXPECT_FALSE(Subject->IsAnimating());
}

TEST_F(ViewTest, ForcedChangesHappenAtOnceAndAReversalMidwayNeverHides) {
    Subject->Hide(true);
    // No frame has run since the forced call, so the change and its notification are immediate.
    EXPECT_FALSE(Popup->ActiveSelf());
    EXPECT_EQ(Hidden, 1);
    Subject->Show(true);
    EXPECT_TRUE(Popup->ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(Position(), glm::vec2(0, 50));
    EXPECT_EQ(Shown, 1);

    Subject->Hide();
    RunFrames(6);
    // Turned round after 0.1 s, before the hide could finish.
    Subject->Show();
    RunFrames(20);
    EXPECT_TRUE(Popup->ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // Still the one from the forced hide: an abandoned hide sends no notification.
    EXPECT_EQ(Hidden, 1);
    // One from the forced show and one from the reversal.
    EXPECT_EQ(Shown, 2);
}

TEST_F(ViewTest, AnimationsRunOnRealTimeSoTheyFinishWhileTheGameIsPaused) {
    engine().GetClock().SetTimeScale(0.0f);
    Subject->Hide();
    // 20 frames are 0.33 s of real time, while scaled time stands still.
    RunFrames(20);
    EXPECT_FALSE(Popup->ActiveSelf());
}

TEST_F(ViewTest, AViewCanStartHiddenAndShowsWhenAskedEvenIfTheSceneLeftItInactive) {
    GameObject* canvas = Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Settings", "components": [{"type": "RectTransform"},
                                            {"type": "View", "fields": {"_startVisible": false}}]},
        {"name": "Shop", "active": false, "components": [{"type": "RectTransform"}, {"type": "View"}]}]}]})");
    ASSERT_TRUE(canvas);
    ui::View& settings = *canvas->GetTransform().Find("Settings")->GetGameObject().GetComponent<ui::View>();
    ui::View& shop = *canvas->GetTransform().Find("Shop")->GetGameObject().GetComponent<ui::View>();
    // Load has already woken the objects, so the starting state holds before the first frame.
    EXPECT_FALSE(settings.IsVisible());
    EXPECT_FALSE(settings.GetGameObject().ActiveSelf());
    EXPECT_FALSE(shop.IsVisible());
    settings.Show();
    // Settings takes the animated way and Shop the forced one, so both ways are tried on a view
    // that starts out inactive.
    shop.Show(true);
    RunFrames(20);
    EXPECT_TRUE(settings.IsVisible());
    EXPECT_TRUE(shop.IsVisible());
    EXPECT_FLOAT_EQ(shop.GetGameObject().GetComponent<ui::CanvasGroup>()->Alpha(), 1.0f);
}

TEST_F(ViewTest, BoundCallsRunOnceWhenAViewStartsToShowOrToHideAndTheWayOutHasItsOwnLength) {
    GameObject* canvas = Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Shown", "components": [{"type": "Probe"}]},
        {"name": "Hidden", "components": [{"type": "Probe"}]},
        {"name": "Tutor", "components": [{"type": "RectTransform"},
            {"type": "View", "fields": {"_startVisible": false, "_duration": 0.25, "_hideDuration": 0.1,
                                        "_onShow": [{"target": "Canvas/Shown", "method": "Ping"}],
                                        "_onHide": [{"target": "Canvas/Hidden", "method": "Ping"}]}}]}]}]})");
    ASSERT_TRUE(canvas);
    const auto probe = [&](const char* name) {
        return canvas->GetTransform().Find(name)->GetGameObject().GetComponent<Probe>();
    };
    ui::View& tutor = *canvas->GetTransform().Find("Tutor")->GetGameObject().GetComponent<ui::View>();
    EXPECT_EQ(probe("Shown")->Calls, 0) << "starting hidden is no hide";
    tutor.Show();
    // The repeated call comes while the view is already on its way in and must not ping again.
    tutor.Show();
    EXPECT_EQ(probe("Shown")->Calls, 1);
    RunFrames(20);
    tutor.Hide();
    tutor.Hide();
    // No frame has run since Hide, so the bound call fires at the start of the way out, not at its
    // end.
    EXPECT_EQ(probe("Hidden")->Calls, 1);
    RunFrames(7);  // 0.117 s: past the way out, well short of the way in
    EXPECT_FALSE(tutor.GetGameObject().ActiveSelf());
    EXPECT_EQ(probe("Shown")->Calls, 1);
}

}  // namespace
}  // namespace tank::testing
