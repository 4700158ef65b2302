// Drops: the arc of a thrown crystal, the slide to the collector on scaled time, one credit of its value
// through the player record on arrival, removal a frame later, and the shield drop arming the tank.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/combat/health.h"
#include "game/data/player_data.h"
#include "game/flow/in_game_events.h"
#include "game/level/drop_item.h"
#include "game/level/shield_drop.h"
#include "platform/events/event_bus.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/storage/persistent_data.h"
#include "platform/storage/preference_store.h"
#include "support/game_storage.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

// Drops are loaded from small JSON scenes, then thrown or collected, and the frame count stands in
// for time at 60 frames a second. A collected drop slides for half a second, about 30 frames, then
// credits the player record, which raises CrystalsChanged; the tests watch both the coin count and
// the number of events. Coin checks compare with the count read before collecting, not with a
// fixed number.
class DropItemTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        crystals = engine().Events().Subscribe(InGameEvents::CrystalsChanged,
                                               std::function<void()>([this] { ++crystalsChanged; }));
        // The tank stands at height 0.5, unlike the drops, so a slide that wrongly took over the
        // collector's height would show.
        tank = &LoadOne(R"({"name": "Tank", "position": [0, 0.5, 0],
            "components": [{"type": "Health", "fields": {"_health": 3}}]})");
    }
    void TearDown() override {
        // The handler captures this fixture and is registered with the engine's events, so it is
        // released before the base class tears down.
        crystals.Reset();
        SceneFixture::TearDown();
    }
    /// A drop of `type` at `position` ("[x, y, z]"), worth `exp`.
    template <class T>
    T& MakeDrop(const std::string& type, const std::string& position, int exp = 1) {
        // The texts are pasted into the JSON as they are: `position` has to be a valid array, and
        // `type` has to name the component that T asks for, because the result of GetComponent is
        // dereferenced without a check.
        GameObject& drop = LoadOne(R"({"name": "Drop", "position": )" + position + R"(, "components": [{"type": ")" +
                                   type + R"(", "fields": {"_dropAnimation": "TestDropArc",
            "_collectAnimation": "TestDropSlide", "_currentExp": )" +
                                   std::to_string(exp) + "}}]}");
        return *drop.GetComponent<T>();
    }
    static int Coins() { return PlayerData::Instance().GetCrystalsCount(); }

    testing::GameStorage storage;
    GameObject* tank = nullptr;
    int crystalsChanged = 0;
    Subscription crystals;
};

TEST_F(DropItemTest, AThrownDropArcsUpAndLandsOnItsSpotAtTheHeightItWasThrownFrom) {
    DropItem& drop = MakeDrop<DropItem>("DropItem", "[0, 1, 0]", 0);
    // The amount passed here replaces the 0 the drop was loaded with.
    drop.Drop({4.0f, 7.0f, -2.0f}, 1);
    EXPECT_EQ(drop.CurrentExp(), 1);
    RunFrames(31);  // the tweens take their first step in the first frame
    // About half of the one-second flight: x is half of 4, z is half of -2, and the height is at
    // its peak.
    const glm::vec3 peak = drop.GetTransform().Position();
    EXPECT_NEAR(peak.x, 2.0f, 0.1f);
    EXPECT_NEAR(peak.z, -1.0f, 0.1f);
    EXPECT_NEAR(peak.y, DropItem::kDropPeakHeight, 0.1f);
    RunFrames(32);
    EXPECT_NEAR(drop.GetTransform().Position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(drop.GetTransform().Position().z, -2.0f, 1e-4f);
    // Thrown from height 1 towards a point at height 7, it comes down at 1 again.
    EXPECT_NEAR(drop.GetTransform().Position().y, 1.0f, 1e-4f) << "the destination's height is not used";
}

TEST_F(DropItemTest, ACollectedDropSlidesAlongTheFloorToTheCollectorAndCreditsItsValueOnce) {
    DropItem& drop = MakeDrop<DropItem>("DropItem", "[4, 0.3, 0]", 3);
    Ref<GameObject> dropObject(drop.GetGameObject());
    const int before = Coins();
    drop.Collect(tank->GetTransform(), false);
    RunFrames(15);  // a quarter second of the half-second slide
    // 15 of 30 frames is half the way, so x has gone from 4 to 2.
    EXPECT_NEAR(drop.GetTransform().Position().x, 2.0f, 1e-3f);
    EXPECT_EQ(drop.GetTransform().Position().y, 0.3f) << "the slide keeps its height";
    EXPECT_EQ(Coins(), before);

    tank->GetTransform().SetPosition({0.0f, 0.5f, 4.0f});
    RunFrames(1);
    // After 16 of 30 frames the drop is 16/30 of the way from its starting point to where the tank
    // is now: 4 * 16 / 30 = 2.13. The position is worked out from the start each frame, so a moved
    // collector shifts the whole path at once.
    EXPECT_NEAR(drop.GetTransform().Position().z, 4.0f * 16.0f / 30.0f, 1e-3f) << "it follows a moving collector";

    // Arrival once t passes 1, that is 30 frames into the slide (or the 31st, as the timer rounds).
    for (int frame = 0; frame < 16 && Coins() == before; ++frame) RunFrames(1);
    EXPECT_EQ(Coins(), before + 3);
    EXPECT_EQ(crystalsChanged, 1);
    EXPECT_NEAR(drop.GetTransform().Position().z, 4.0f, 1e-3f);
    // The loop above stops in the very frame the coins change, so the object must still exist here
    // and be gone one frame later.
    ASSERT_TRUE(dropObject) << "removed one frame after arrival, not at once";
    RunFrames(1);
    EXPECT_FALSE(dropObject);
    RunFrames(2);
    // Further frames neither credit the value again nor raise a second event.
    EXPECT_EQ(Coins(), before + 3);
    EXPECT_EQ(crystalsChanged, 1);
}

TEST_F(DropItemTest, TheCollectFeedbackOutlivesTheDropUntilItHasPlayedAndThenGoes) {
    GameObject& drop = LoadOne(R"({"name": "Drop", "position": [1, 0, 0], "components": [{"type": "DropItem",
        "fields": {"_collectAnimation": "TestDropSlide", "_onCollectFeedback": "Drop/Feedback"}}],
        "children": [{"name": "Feedback", "components": [{"type": "FeedbackPlayer", "fields": {"_feedbacks": [
            {"Kind": "Sound", "Clip": "Coin"}, {"Kind": "ScalePunch", "Duration": 0.5}]}}]}]})");
    const Ref<GameObject> dropObject(drop);
    // A Ref turns false once its object is destroyed, which lets the test follow the drop and its
    // feedback separately.
    const Ref<GameObject> feedback(drop.GetTransform().Find("Feedback")->GetGameObject());
    drop.GetComponent<DropItem>()->Collect(tank->GetTransform(), false);
    for (int frame = 0; frame < 60 && dropObject; ++frame) RunFrames(1);
    ASSERT_FALSE(dropObject);
    ASSERT_TRUE(feedback) << "its punch is still playing";
    // The feedback has been detached from the drop; as a child it would have been destroyed along
    // with it.
    EXPECT_EQ(feedback->GetTransform().Parent(), nullptr);
    // Another half second covers whatever remains of the 0.5 s punch.
    RunFrames(30);
    EXPECT_FALSE(feedback) << "nothing is left behind once the punch has played";
}

TEST_F(DropItemTest, ASecondCollectorChangesNothingAndTheDropIsCreditedOnce) {
    GameObject& other = LoadOne(R"({"name": "Other", "position": [10, 0, 10]})");
    DropItem& drop = MakeDrop<DropItem>("DropItem", "[4, 0, 0]");
    const int before = Coins();
    drop.Collect(tank->GetTransform(), false);
    RunFrames(5);
    // This collector is far away at (10, 0, 10), so switching to it would visibly change the path
    // as well as the parent.
    drop.Collect(other.GetTransform(), true);
    EXPECT_EQ(drop.CollectionParent(), &tank->GetTransform());
    // With the 5 frames before, 45 in all, well past the 30 of one slide, so a second credit would
    // have had time to happen.
    RunFrames(40);
    EXPECT_EQ(Coins(), before + 1);
    EXPECT_EQ(crystalsChanged, 1);
}

TEST_F(DropItemTest, CollectingADropInItsArcFreezesItsHeightAndSlidesOnAtThatHeight) {
    DropItem& drop = MakeDrop<DropItem>("DropItem", "[0, 0, 6]");
    drop.Drop({4.0f, 0.0f, 6.0f}, 1);
    RunFrames(20);
    const float height = drop.GetTransform().Position().y;
    ASSERT_GT(height, 1.0f);
    drop.Collect(tank->GetTransform(), false);
    RunFrames(10);
    // Compared exactly: if the arc's height tween were still running, the value would have changed
    // within these 10 frames.
    EXPECT_EQ(drop.GetTransform().Position().y, height);
    EXPECT_LT(drop.GetTransform().Position().z, 6.0f);
}

TEST_F(DropItemTest, WhileTheGameIsPausedASlidingDropStaysWhereItIs) {
    DropItem& drop = MakeDrop<DropItem>("DropItem", "[4, 0, 0]");
    const int before = Coins();
    drop.Collect(tank->GetTransform(), false);
    RunFrames(6);
    const glm::vec3 held = drop.GetTransform().Position();
    engine().GetClock().SetTimeScale(0.0f);
    // 60 frames would be twice the slide's length; with a time scale of 0 they add no scaled time,
    // so the position stays exactly equal.
    RunFrames(60);
    EXPECT_EQ(drop.GetTransform().Position(), held);
    EXPECT_EQ(Coins(), before);
    engine().GetClock().SetTimeScale(1.0f);
    // The slide goes on from its sixth frame rather than starting again, and 40 more frames are
    // enough to arrive.
    RunFrames(40);
    EXPECT_EQ(Coins(), before + 1);
}

TEST_F(DropItemTest, AShieldDropArmsTheTankThatCollectsItAndCreditsNoCoins) {
    // Worth 5 on purpose: if the shield were credited like a crystal, the coin count would rise.
    ShieldDrop& shield = MakeDrop<ShieldDrop>("ShieldDrop", "[2, 0, 0]", 5);
    Ref<GameObject> shieldObject(shield.GetGameObject());
    const int before = Coins();
    EXPECT_FALSE(shield.CanCollectAfterRoom());
    shield.Collect(tank->GetTransform(), false);
    RunFrames(31);
    EXPECT_TRUE(tank->GetComponent<Health>()->HasArmour());
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(crystalsChanged, 0);
    RunFrames(2);
    EXPECT_FALSE(shieldObject);
}

TEST_F(DropItemTest, CrystalsMayBeGatheredWhenThePlayerMovesOnButShieldsMayNot) {
    const DropItem& crystal = MakeDrop<DropItem>("DropItem", "[2, 0, 0]");
    // Held as a plain DropItem, so the answer has to come from the object's real type and not from
    // the type of the reference.
    const DropItem& shield = MakeDrop<ShieldDrop>("ShieldDrop", "[2, 0, 0]");
    EXPECT_TRUE(crystal.CanCollectAfterRoom());
    EXPECT_FALSE(shield.CanCollectAfterRoom());
}

}  // namespace
}  // namespace tank::game
