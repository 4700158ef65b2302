// The saw: travels from its first point to its second without a pause, rests at each end, spins a full
// turn per second about its local x axis, and hurts what has hit points on its layers once per entry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/combat/circular_saw.h"
#include "game/combat/health.h"
#include "platform/feedback/feedback_player.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

using Kind = FeedbackEntry::Kind;

/// A saw at (x, 0, z) whose points lie `halfSpan` either side of it along the world x axis.
std::string SawJson(float x, float z, float halfSpan, float speed, float waitingTime) {
    return R"({"name": "Saw", "position": [)" + std::to_string(x) + ", 0, " + std::to_string(z) + R"(], "components": [
        {"type": "CircularSaw", "fields": {"_speed": )" +
           std::to_string(speed) + R"(, "_waitingTime": )" + std::to_string(waitingTime) +
           R"(, "_damage": 1, "_hitMask": ["Player", "Enemy"],
           "_saw": "Saw/Blade", "_sawBody": "Saw/Blade/Body", "_point1": "Saw/A", "_point2": "Saw/B",
           "_hitTrigger": "Saw/Blade", "_onHitFeedback": "Saw/Blade"}}],
        "children": [
          {"name": "A", "position": [)" +
           std::to_string(-halfSpan) + R"(, 0, 0]},
          {"name": "B", "position": [)" +
           std::to_string(halfSpan) + R"(, 0, 0]},
          {"name": "Blade", "position": [0, 0, 5], "components": [
            {"type": "SphereCollider", "fields": {"_radius": 0.5, "_isTrigger": true}}, {"type": "ChildTrigger"},
            {"type": "FeedbackPlayer", "fields": {"_feedbacks": [{"Kind": "Particles", "Effect": "Sparks"}]}}],
           "children": [{"name": "Body"}]}]})";
}

class CircularSawTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        FeedbackPlayer::SetHandler(Kind::Particles, [this](const FeedbackEntry&, glm::vec3, GameObject&) { ++sparks; });
    }
    Transform& Blade(GameObject& saw) { return *saw.GetTransform().Find("Blade"); }
    /// Frames of 1/60 s until `seconds` have passed since the scene was loaded.
    void RunUntil(float seconds) {
        const int target = static_cast<int>(std::lround(seconds * 60.0f));
        RunFrames(target - static_cast<int>(engine().GetClock().FrameCount()));
    }

    int sparks = 0;
};

struct TravelCase {
    const char* Name;
    float WaitingTime;
    float At;  // seconds since the start, rows in time order
    float ExpectedX;  // blade position, metres
};

TEST_F(CircularSawTest, TheSawTravelsFromItsFirstPointToItsSecondRestsAndComesBack) {
    // Points 2 m either side of the middle at 2 m/s: two seconds per travel, the first one at once.
    const TravelCase cases[] = {
        {"at the start", 0.5f, 0.0f, -2.0f},
        {"half way there", 0.5f, 1.0f, 0.0f},
        {"arrived", 0.5f, 2.05f, 2.0f},
        {"resting", 0.5f, 2.45f, 2.0f},
        {"turning back at once without a rest", 0.0f, 3.0f, 0.0f},
        {"half way back after the rest", 0.5f, 3.5f, 0.0f},
        {"back and resting", 0.5f, 4.55f, -2.0f},
    };
    // One saw per row, each in its own lane, all on one timeline.
    std::vector<Transform*> blades;
    for (size_t i = 0; i < std::size(cases); ++i)
        blades.push_back(
            &Blade(LoadOne(SawJson(0.0f, 10.0f * static_cast<float>(i), 2.0f, 2.0f, cases[i].WaitingTime))));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].Name);
        RunUntil(cases[i].At);
        // Within about three frames' travel.
        EXPECT_NEAR(blades[i]->Position().x, cases[i].ExpectedX, 0.1f);
        EXPECT_FLOAT_EQ(blades[i]->Position().z, 10.0f * static_cast<float>(i))
            << "the blade starts on its first point";
    }
}

TEST_F(CircularSawTest, TheBladeSpinsAFullTurnPerSecondAboutItsLocalXAxis) {
    GameObject& saw = LoadOne(SawJson(0.0f, 0.0f, 2.0f, 2.0f, 0.5f));
    const Transform& body = *saw.GetTransform().Find("Blade/Body");
    for (float expected : {90.0f, 180.0f, 270.0f, 360.0f + 90.0f, 360.0f + 270.0f}) {
        RunUntil(expected / 360.0f);
        const glm::vec3 up = body.LocalRotation() * glm::vec3(0.0f, 1.0f, 0.0f);
        EXPECT_NEAR(up.x, 0.0f, 1e-4f);
        float angle = glm::degrees(std::atan2(up.z, up.y));
        if (angle < 0.0f) angle += 360.0f;
        EXPECT_NEAR(angle, std::fmod(expected, 360.0f), 1.0f) << "at " << expected / 360.0f << " s";
    }
}

struct TouchCase {
    const char* Name;
    std::string Target;  // an object at the blade's place
    int ExpectedHealth;  // -1: the target has no hit points
    bool ExpectedArmour;
    int ExpectedSparks;
};

TEST_F(CircularSawTest, TouchesHurtWhatHasHitPointsOnTheHitLayersAndNothingElse) {
    const std::string body = R"({"type": "Rigidbody", "fields": {"_useGravity": false}}, {"type": "BoxCollider"})";
    const TouchCase cases[] = {
        {"an enemy",
         R"("layer": "Enemy", "components": [)" + body + R"(, {"type": "Health", "fields": {"_health": 3}}])", 2, false,
         1},
        {"an armoured player",
         R"("layer": "Player", "components": [)" + body +
             R"(, {"type": "Health", "fields": {"_health": 3, "_hasArmourOnStart": true}}])",
         3, false, 1},
        {"a tank on a layer the saw ignores",
         R"("components": [)" + body + R"(, {"type": "Health", "fields": {"_health": 3}}])", 3, false, 0},
        {"a wall without hit points", R"("layer": "Enemy", "components": [)" + body + "]", -1, false, 0},
        {"the hit points on a parent of the collider", R"("components": [{"type": "Health", "fields": {"_health": 3}}],
            "children": [{"name": "Hull", "layer": "Enemy", "components": [
              {"type": "Rigidbody", "fields": {"_isKinematic": true}}, {"type": "BoxCollider"}]}])",
         2, false, 1},
    };
    float x = 0.0f;
    for (const TouchCase& row : cases) {
        SCOPED_TRACE(row.Name);
        x += 20.0f;
        sparks = 0;
        // A saw that stays where it is: both points at its middle.
        LoadOne(SawJson(x, 0.0f, 0.0f, 2.0f, 0.5f));
        Ref<GameObject> target(
            LoadOne(R"({"name": "Target", "position": [)" + std::to_string(x) + ", 0, 0], " + row.Target + "}"));
        RunFrames(30);
        ASSERT_TRUE(target);
        Health* health = target->GetComponent<Health>();
        if (row.ExpectedHealth < 0) {
            EXPECT_EQ(health, nullptr);
        } else {
            ASSERT_NE(health, nullptr);
            EXPECT_EQ(health->CurrentHealth(), row.ExpectedHealth);
            EXPECT_EQ(health->HasArmour(), row.ExpectedArmour);
        }
        EXPECT_EQ(sparks, row.ExpectedSparks);
    }
}

TEST_F(CircularSawTest, ATankStayingInsideIsHurtOnceAndAgainOnlyAfterLeavingAndComingBack) {
    LoadOne(SawJson(0.0f, 0.0f, 0.0f, 2.0f, 0.5f));
    Ref<GameObject> tank(LoadOne(R"({"name": "Tank", "layer": "Player", "components": [
        {"type": "Rigidbody", "fields": {"_useGravity": false}}, {"type": "BoxCollider"},
        {"type": "Health", "fields": {"_health": 5}}]})"));
    const Ref<Health> health(tank->GetComponent<Health>());
    RunFrames(120);
    ASSERT_TRUE(health);
    EXPECT_EQ(health->CurrentHealth(), 4);
    tank->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    RunFrames(10);
    EXPECT_EQ(health->CurrentHealth(), 4);
    tank->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    RunFrames(10);
    EXPECT_EQ(health->CurrentHealth(), 3);
    EXPECT_EQ(sparks, 2);
}

}  // namespace
}  // namespace tank::game
