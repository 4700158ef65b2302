// The chest popup: the bar drains on game time and the popup closes itself after five seconds, bindings first.
#include "game/frontend/bao_xiang_click.h"

#include <gtest/gtest.h>

#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

// Runs the chest popup from scene data and checks its bar, its timed closing and its closing by
// hand. SetUp loads a marker object beside the chest, and the popup's `ue` binding calls FadeOut
// on that marker. The tests set `act` themselves to count closings, then either step frames or
// call the popup directly.
class BaoXiangClickTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The closing binding switches a marker off, so its order against `act` shows.
        Load(R"({"objects": [{"name": "Marker", "components": [{"type": "NoCoin"}]},
            {"name": "Chest", "components": [{"type": "BaoXiangClick", "fields": {"m_slider": "Chest/Bar",
                "ue": [{"target": "Marker", "method": "FadeOut"}]}}],
             "children": [{"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Slider"}]}]}]})");
        chest = FindByName("Chest");
        marker = FindByName("Marker");
        popup = chest->GetComponent<BaoXiangClick>();
        slider = chest->GetTransform().Find("Bar")->GetGameObject().GetComponent<ui::Slider>();
        slider->SetValue(1.0f);
    }
    // A Ref, because closing destroys the chest and the tests check for that. `popup` and `slider`
    // are plain pointers into the same object and must not be used once it is gone.
    Ref<GameObject> chest;
    GameObject* marker = nullptr;
    BaoXiangClick* popup = nullptr;
    ui::Slider* slider = nullptr;
};

TEST_F(BaoXiangClickTest, TheBarEmptiesInTwoSecondsAndThePopupClosesAtFive) {
    int closes = 0;
    popup->act = [&] { ++closes; };
    // Sixty frames are one second, half of the two-second drain, so the bar stands at 0.5.
    RunFrames(60);
    EXPECT_NEAR(slider->Value(), 0.5f, 0.01f);
    RunFrames(61);
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    EXPECT_TRUE(chest);
    // 60 + 61 + 178 makes 299 frames, one short of five seconds; the three after it pass the mark.
    RunFrames(178);
    EXPECT_TRUE(chest) << "still open just before five seconds";
    RunFrames(3);
    EXPECT_FALSE(chest);
    EXPECT_EQ(closes, 1);
}

TEST_F(BaoXiangClickTest, FrozenGameTimeNeitherDrainsNorCloses) {
    engine().GetClock().SetTimeScale(0.0f);
    RunFrames(400);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_TRUE(chest);
}

TEST_F(BaoXiangClickTest, ClosingByHandRunsTheBindingsThenTheCallbackOnceAndTheChestButtonDoesNothing) {
    int closes = 0;
    bool markerOffFirst = false;
    popup->act = [&] {
        ++closes;
        // Read inside the callback, because a check after closing could not tell which of the two
        // ran first.
        markerOffFirst = !marker->ActiveSelf();
    };
    popup->BtnClick();
    RunFrames(1);
    EXPECT_TRUE(chest);
    popup->CloseThis();
    // The second call comes before any frame has run, while the chest may still be awaiting
    // destruction; the callback must not run again.
    popup->CloseThis();
    RunFrames(1);
    EXPECT_FALSE(chest);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(markerOffFirst) << "the scene's bindings run before the callback";
}

}  // namespace
}  // namespace tank::game
