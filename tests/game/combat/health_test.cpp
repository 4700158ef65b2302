// Hit points and armour: one armour layer swallows exactly one hit, death happens once and removes the
// object a frame later, the revive armour goes by name after three seconds, feedback plays where it should.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/combat/health.h"
#include "platform/feedback/feedback_player.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

using Kind = FeedbackEntry::Kind;

// Drives Health directly, without bullets: MakeTank loads a tank from inline JSON, and tests call
// Damage and the armour methods, then read hit points, the shield object and what was played. A
// hit first meets the armour, which takes it whole; otherwise it lowers the hit points, and the
// one that brings them to zero or below raises OnDeath. Feedback is observed through a particle
// handler that notes effect names in `played`. Frames run only where something delayed is tested:
// the removal of the object or the end of the revive armour.
class HealthTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        FeedbackPlayer::SetHandler(Kind::Particles, [this](const FeedbackEntry& entry, glm::vec3, GameObject&) {
            played.push_back(entry.Effect);
        });
    }

    /// A tank with a shield visual and one feedback player per event; `fields` are Health's own.
    Health& MakeTank(const std::string& fields) {
        // One name serves as both the child's name and its effect, so Played("Hurt") counts the
        // plays of Tank/Hurt.
        const auto feedback = [](const char* name) {
            return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "FeedbackPlayer", "fields":
                {"_feedbacks": [{"Kind": "Particles", "Effect": ")" +
                   name + R"("}]}}]})";
        };
        // `fields` is followed by a comma, so it must hold at least one entry or the JSON breaks.
        GameObject& tank = LoadOne(R"({"name": "Tank", "components": [{"type": "Health", "fields": {)" + fields +
                                   R"(, "_armourGo": "Tank/Shield", "_onDamageFeedback": "Tank/Hurt",
            "_onDeathFeedback": "Tank/Dead", "_onArmourDestroyFeedback": "Tank/ShieldOff",
            "_onArmourEnableFeedback": "Tank/ShieldOn"}}],
            "children": [{"name": "Shield", "active": false}, )" +
                                   feedback("Hurt") + ", " + feedback("Dead") + ", " + feedback("ShieldOff") + ", " +
                                   feedback("ShieldOn") + "]}");
        shield = &tank.GetTransform().Find("Shield")->GetGameObject();
        return *tank.GetComponent<Health>();
    }
    int Played(const std::string& effect) const {
        return static_cast<int>(std::count(played.begin(), played.end(), effect));
    }

    std::vector<std::string> played;
    // Belongs to the tank made last and is valid only while that tank exists.
    GameObject* shield = nullptr;
};

TEST_F(HealthTest, ArmourSwallowsExactlyOneHitWhateverItsDamage) {
    Health& health = MakeTank(R"("_health": 3, "_hasArmourOnStart": true)");
    EXPECT_TRUE(health.HasArmour());
    EXPECT_TRUE(shield->ActiveSelf());

    health.Damage({0.0f, 0.0f, 1.0f}, 5);
    EXPECT_EQ(health.CurrentHealth(), 3);
    EXPECT_FALSE(health.HasArmour());
    EXPECT_FALSE(shield->ActiveSelf());
    EXPECT_EQ(Played("ShieldOff"), 1);
    EXPECT_EQ(Played("Hurt"), 0);

    health.Damage({0.0f, 0.0f, 1.0f}, 1);
    EXPECT_EQ(health.CurrentHealth(), 2);
    EXPECT_EQ(Played("Hurt"), 1);
}

// Two EnableArmour calls play ShieldOn twice but leave one layer: the first hit removes it, and
// the second takes the hit points from 3 to 2. DisableArmour plays ShieldOff even with no armour
// on, which with the one from the hit makes two.
TEST_F(HealthTest, ArmourDoesNotStackAndTakingItOffAlwaysPlaysItsFeedback) {
    Health& health = MakeTank(R"("_health": 3)");
    health.EnableArmour();
    health.EnableArmour();
    EXPECT_EQ(Played("ShieldOn"), 2);
    health.Damage({}, 1);
    EXPECT_FALSE(health.HasArmour());
    health.DisableArmour();
    EXPECT_EQ(Played("ShieldOff"), 2);
    health.Damage({}, 1);
    EXPECT_EQ(health.CurrentHealth(), 2) << "the second armour did not absorb a second hit";
}

struct HitsCase {
    const char* Name;
    int StartHealth;
    std::vector<int> Hits;
    int ExpectedHealth;
    int ExpectedDeaths;
    int ExpectedHurts;
};

TEST_F(HealthTest, DeathIsRaisedOnceAndLaterHitsAreIgnored) {
    const HitsCase cases[] = {
        {"a hit bigger than what is left", 1, {3}, -2, 1, 1},
        {"hits that use up exactly what is left", 2, {1, 1}, 0, 1, 2},
        {"hits after death", 1, {1, 5, 5}, 0, 1, 1},
        {"hits that leave some", 5, {1, 2}, 2, 0, 2},
    };
    for (const HitsCase& row : cases) {
        SCOPED_TRACE(row.Name);
        // All rows share the fixture, so the record of the row before has to go.
        played.clear();
        Health& health = MakeTank(R"("_health": )" + std::to_string(row.StartHealth));
        int deaths = 0;
        health.OnDeath.Add(this, [&deaths] { ++deaths; });
        // Hit points are not clamped: 1 - 3 leaves -2. After death they no longer change, so hits
        // of 1, 5 and 5 against one hit point stop at 0 with one Dead and one Hurt.
        for (int hit : row.Hits) health.Damage({1.0f, 0.0f, 0.0f}, hit);
        EXPECT_EQ(health.CurrentHealth(), row.ExpectedHealth);
        EXPECT_EQ(health.MaxHealth(), row.StartHealth);
        EXPECT_EQ(health.IsDead(), row.ExpectedDeaths > 0);
        EXPECT_EQ(deaths, row.ExpectedDeaths);
        EXPECT_EQ(Played("Dead"), row.ExpectedDeaths);
        EXPECT_EQ(Played("Hurt"), row.ExpectedHurts);
    }
}

TEST_F(HealthTest, DeathHandlersRunInTheOrderAddedAndRemovedOnesAreNotCalled) {
    Health& health = MakeTank(R"("_health": 1)");
    std::vector<std::string> heard;
    // The integers serve only by their addresses, as keys for adding and removing. Removing and
    // re-adding `first` moves it to the end, behind `third`; `second` then removes `third` before
    // its turn.
    int first = 0, second = 0, third = 0;
    health.OnDeath.Add(&first, [&] { heard.push_back("first"); });
    health.OnDeath.Add(&second, [&] {
        heard.push_back("second");
        health.OnDeath.Remove(&third);  // a handler may unsubscribe another mid-notification
    });
    health.OnDeath.Add(&third, [&] { heard.push_back("third"); });
    health.OnDeath.Remove(&first);
    health.OnDeath.Add(&first, [&] { heard.push_back("first again"); });
    health.Damage({}, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "first again"}));
}

TEST_F(HealthTest, TheObjectGoesOneFrameAfterDeathUnlessToldToStay) {
    Health& doomed = MakeTank(R"("_health": 1)");
    // Taken before the hit: once the frame has run, `doomed` refers to a destroyed component, and
    // only the Ref can still be asked.
    Ref<GameObject> doomedObject(doomed.GetGameObject());
    doomed.Damage({}, 1);
    EXPECT_TRUE(doomedObject);
    EXPECT_FALSE(doomedObject->IsDestroying());
    RunFrames(1);
    EXPECT_FALSE(doomedObject);

    Health& wreck = MakeTank(R"("_health": 1, "_destroyOnDeath": false)");
    Ref<GameObject> wreckObject(wreck.GetGameObject());
    wreck.Damage({}, 1);
    RunFrames(5);
    ASSERT_TRUE(wreckObject);
    wreck.Damage({}, 4);
    EXPECT_EQ(wreck.CurrentHealth(), 0);
}

// 60 + 114 frames make 2.9 s, and 7 more pass the three seconds. The later EnableArmour neither
// cancels nor postpones the pending call, and as armour is a single layer, that call removes the
// collected shield as well.
TEST_F(HealthTest, ReviveArmourIsTakenOffByNameThreeSecondsLaterWithAnyShieldCollectedMeanwhile) {
    Health& health = MakeTank(R"("_health": 3)");
    health.EnableArmourByFuHuo();
    EXPECT_TRUE(health.HasArmour());
    EXPECT_TRUE(health.IsInvoking("DisableArmour"));
    RunFrames(60);
    health.EnableArmour();  // a shield picked up during the revive armour
    RunFrames(114);  // 2.9 s in all
    EXPECT_TRUE(health.HasArmour());
    RunFrames(7);
    EXPECT_FALSE(health.HasArmour());
    EXPECT_FALSE(shield->ActiveSelf());
    health.Damage({}, 1);
    EXPECT_EQ(health.CurrentHealth(), 2);
}

TEST_F(HealthTest, AnObjectWithoutFeedbackOrArmourVisualStillTakesHitsAndDies) {
    Health& bare = *LoadOne(R"({"name": "Crate", "components": [{"type": "Health", "fields": {"_health": 2}}]})")
                        .GetComponent<Health>();
    bare.EnableArmour();
    // The armour takes this hit, so the next one finds both hit points and uses them up.
    bare.Damage({}, 1);
    bare.Damage({}, 2);
    EXPECT_TRUE(bare.IsDead());
    EXPECT_TRUE(played.empty());
}

}  // namespace
}  // namespace tank::game
