// Trigger events: enter once, stay while inside, exit on leaving, on destroy, on deactivate and on disable;
// both objects hear each event; kinematic bodies moved by position raise them; order is deterministic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/physics.h"
#include "platform/physics/physics_fixture.h"
#include "platform/scene/world.h"

namespace tank::testing {
namespace {

std::vector<std::string> g_events;

/// Logs "<object> <event> <other object>" for every trigger hook it receives.
class TriggerLog : public Component {
public:
    void OnTriggerEnter(Collider& other) override { Add("enter", other); }
    void OnTriggerStay(Collider& other) override { Add("stay", other); }
    void OnTriggerExit(Collider& other) override { Add("exit", other); }

private:
    void Add(const char* what, Collider& other) {
        g_events.push_back(GetGameObject().Name() + " " + what + " " + other.GetGameObject().Name());
    }
};

using Events = std::vector<std::string>;

class TriggerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        g_events.clear();
        _zone = &Box("Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
        _zone->GetGameObject().AddComponent<TriggerLog>();
    }
    /// A kinematic ball with a log, at `position`.
    Rigidbody& Ball(const std::string& name, glm::vec3 position) {
        SphereCollider& sphere = Sphere(name, position, 0.5f, kTank);
        sphere.GetGameObject().AddComponent<TriggerLog>();
        Rigidbody& body = sphere.GetGameObject().AddComponent<Rigidbody>();
        body.SetKinematic(true);
        return body;
    }
    /// The events of one step.
    Events Step() {
        g_events.clear();
        Steps(1);
        return g_events;
    }

    Collider* _zone = nullptr;
};

TEST_F(TriggerTest, EnterOnceStayWhileInsideExitOnLeavingWhicheverWayTheKinematicBodyIsMoved) {
    for (const bool byTransform : {false, true}) {
        SCOPED_TRACE(byTransform ? "moved by its transform" : "moved by MovePosition");
        Rigidbody& ball = Ball("Ball", {-3, 0, 0});
        Steps(1);
        std::vector<Events> perStep;
        for (int i = 1; i <= 12; ++i) {
            const glm::vec3 next(-3.0f + 0.6f * static_cast<float>(i), 0, 0);
            if (byTransform) ball.GetTransform().SetPosition(next);
            else ball.MovePosition(next);
            perStep.push_back(Step());
        }
        // The ball (radius 0.5) overlaps the zone (|x| <= 1) while |x| < 1.5: x = -1.2 (step 3) to 1.2 (step 7).
        const Events enter{"Zone enter Ball", "Ball enter Zone"};
        const Events stay{"Zone stay Ball", "Ball stay Zone"};
        const Events exit{"Zone exit Ball", "Ball exit Zone"};
        const std::vector<Events> expected{{}, {}, enter, stay, stay, stay, stay, exit, {}, {}, {}, {}};
        EXPECT_EQ(perStep, expected);
        EXPECT_FLOAT_EQ(ball.GetTransform().Position().x, -3.0f + 0.6f * 12.0f) << "the transform follows the body";
        Destroy(ball.GetGameObject());
        RunFrames(1, 0.0f);
    }
}

TEST_F(TriggerTest, LeavingTheWorldWhileInsideBringsTheExitAndComingBackEntersAgain) {
    struct Case {
        const char* name;
        void (*leave)(GameObject& ball);
        Events expected;  // heard when the ball leaves, within that frame
        void (*comeBack)(GameObject& ball);  // nullptr when it cannot
    };
    const Case cases[] = {
        {"deactivated",
         [](GameObject& ball) { ball.SetActive(false); },
         {"Zone exit Ball", "Ball exit Zone"},
         [](GameObject& ball) { ball.SetActive(true); }},
        {"collider disabled",
         [](GameObject& ball) { ball.GetComponent<Collider>()->SetEnabled(false); },
         {"Zone exit Ball", "Ball exit Zone"},
         [](GameObject& ball) { ball.GetComponent<Collider>()->SetEnabled(true); }},
        // A destroyed object's own components are on their way out and hear nothing.
        {"destroyed", [](GameObject& ball) { Destroy(ball); }, {"Zone exit Ball"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<GameObject> ball(&Ball("Ball", {0, 0, 0}).GetGameObject());
        Steps(3);
        g_events.clear();
        c.leave(*ball);
        RunFrames(1, 0.0f);  // no physics step: the exit does not wait for one
        EXPECT_EQ(g_events, c.expected);
        EXPECT_EQ(Step(), Events{}) << "no second exit";
        if (c.comeBack) {
            c.comeBack(*ball);
            EXPECT_EQ(Step(), (Events{"Zone enter Ball", "Ball enter Zone"}));
            Destroy(*ball);
        }
        RunFrames(1, 0.0f);
        EXPECT_FALSE(ball);
    }
}

TEST_F(TriggerTest, PairsAreDeliveredInCreationOrderOncePerStep) {
    Ball("Second", {5, 0, 0});
    Ball("First", {-5, 0, 0});  // made later, so its collider sorts after Second's
    Steps(1);
    for (GameObject* ball : {FindByName("First"), FindByName("Second")})
        ball->GetComponent<Rigidbody>()->MovePosition({0, 0, 0});
    // Both balls overlap the zone and each other; the zone was made first.
    EXPECT_EQ(Step(), (Events{"Zone enter Second", "Second enter Zone", "Zone enter First", "First enter Zone"}))
        << "two kinematic balls do not trigger each other (neither is a trigger)";
}

TEST_F(TriggerTest, AHandlerMayDeactivateTheOtherObjectAndBothStillHearTheExit) {
    class Pickup : public Component {
    public:
        void OnTriggerEnter(Collider& other) override { other.GetGameObject().SetActive(false); }
    };
    _zone->GetGameObject().AddComponent<Pickup>();
    Ball("Ball", {0, 0, 0});
    EXPECT_EQ(Step(), (Events{"Zone enter Ball", "Zone exit Ball"}))
        << "the ball left before its own enter was delivered, so it hears neither";
    EXPECT_EQ(Step(), Events{});
}

TEST_F(TriggerTest, LayersThatDoNotCollideRaiseNoEvents) {
    CollisionMatrix::SetCollides(0, kTank, false);
    Ball("Ball", {0, 0, 0});
    EXPECT_EQ(Step(), Events{});
    CollisionMatrix::SetCollides(0, kTank, true);
    EXPECT_EQ(Step(), (Events{"Zone enter Ball", "Ball enter Zone"}));
    CollisionMatrix::SetCollides(0, kTank, false);
    EXPECT_EQ(Step(), (Events{"Zone exit Ball", "Ball exit Zone"}));
}

TEST_F(TriggerTest, StaticCollidersNeverTriggerEachOtherButADynamicTriggerBodyMeetsWalls) {
    Box("Wall", {0, 0, 0}, {1, 1, 1}, kObstacle);  // inside the zone, both static
    EXPECT_EQ(Step(), Events{});

    SphereCollider& probe = Sphere("Probe", {0, 3, 0}, 0.25f, kBullet, true);
    probe.GetGameObject().AddComponent<TriggerLog>();
    Rigidbody& body = probe.GetGameObject().AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({0, -10, 0});
    Events heard;
    for (int i = 0; i < 20; ++i)
        for (const std::string& event : Step())
            if (event.find("enter") != std::string::npos) heard.push_back(event);
    EXPECT_EQ(heard, (Events{"Zone enter Probe", "Probe enter Zone", "Probe enter Wall"}));
}

}  // namespace
}  // namespace tank::testing
