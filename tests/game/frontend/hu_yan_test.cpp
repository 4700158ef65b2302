// The eye-care pause: game time frozen and given back, a second start ignored, and one pause object per run.
#include "game/frontend/hu_yan.h"

#include <gtest/gtest.h>

#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

// Starts and ends the pause on an object loaded from this text, watching the engine clock's time
// scale. The saved scale lives in the static HuYan::cutTimeScale, shared by all instances, so a
// repeated start or a second copy could spoil it. The two tests try one of these each.
constexpr const char* kPauseObject = R"({"name": "HuYan", "tag": "Global", "components": [{"type": "HuYan"}],
    "children": [{"name": "Overlay", "active": false}]})";

class HuYanTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        pause = &LoadOne(kPauseObject);
        RunFrames(1);
    }
    float TimeScale() { return engine().GetClock().TimeScale(); }
    GameObject* pause = nullptr;
};

TEST_F(HuYanTest, ThePauseFreezesGameTimeAndGivesTheScaleBack) {
    // A scale other than 1 shows that the pause restores what it found and not simply full speed.
    engine().GetClock().SetTimeScale(0.5f);
    pause->GetComponent<HuYan>()->开启护眼();
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_TRUE(pause->GetTransform().Find("Overlay")->GetGameObject().ActiveSelf());
    pause->GetComponent<HuYan>()->开启护眼();  // pressed again while paused
    // Had the second start saved the current scale, this would be 0 and ending the pause would
    // leave the game frozen.
    EXPECT_EQ(HuYan::cutTimeScale, 0.5f);
    pause->GetComponent<HuYan>()->BackTimeScale();
    EXPECT_EQ(TimeScale(), 0.5f) << "the second start did not record the frozen scale";

    pause->GetComponent<HuYan>()->开启护眼();
    EXPECT_EQ(TimeScale(), 0.0f) << "after the pause ends, it can start again";
    pause->GetComponent<HuYan>()->BackTimeScale();
    EXPECT_EQ(TimeScale(), 0.5f);
}

TEST_F(HuYanTest, ACopyFromALaterSceneRemovesItselfAndTheFirstStays) {
    EXPECT_EQ(pause->GetScene(), &engine().Scenes().PersistentScene());
    engine().GetClock().SetTimeScale(0.8f);
    // The pause is on before the copy loads, so the clock reads 0 while the copy wakes; the 0.8
    // saved here must survive that.
    pause->GetComponent<HuYan>()->开启护眼();

    Ref<GameObject> copy = &LoadOne(kPauseObject);
    RunFrames(1);
    EXPECT_FALSE(copy) << "the newcomer is destroyed";
    ASSERT_NE(FindWithTag("Global"), nullptr);
    EXPECT_EQ(FindWithTag("Global"), pause);
    pause->GetComponent<HuYan>()->BackTimeScale();
    EXPECT_FLOAT_EQ(TimeScale(), 0.8f) << "the first one's saved scale is still in charge";
}

}  // namespace
}  // namespace tank::game
