// Local avoidance: agents heading straight at each other both swerve and never touch; an agent whose
// line would scrape a box obstacle swerves past it. (Getting round a box squarely in the way is the path
// search's job, not avoidance's.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/nav/avoidance_controller.h"
#include "platform/nav/avoidance_obstacle.h"
#include "platform/nav/movement_plane.h"
#include "platform/scene/game_object.h"
#include "support/engine_fixture.h"

namespace tank::testing {
namespace {

class AvoidanceTest : public EngineTest {
protected:
    static constexpr float kStep = 0.02f;

    AvoidanceController& Agent(glm::vec3 position) {
        GameObject& tank = GameObject::Create("Tank");
        tank.GetTransform().SetPosition(position);
        AvoidanceController& agent = tank.AddComponent<AvoidanceController>();
        agent.SetRadius(0.75f);
        agent.SetMaxSpeed(3.0f);
        return agent;
    }
    /// Moves every agent towards its goal for `steps`, all deciding before any moves, like one frame.
    void Drive(const std::vector<AvoidanceController*>& agents, const std::vector<glm::vec3>& goals, int steps,
               const std::function<void()>& afterStep) {
        std::vector<glm::vec3> deltas(agents.size());
        for (int step = 0; step < steps; ++step) {
            for (size_t i = 0; i < agents.size(); ++i) {
                const glm::vec3 toGoal = goals[i] - agents[i]->GetTransform().Position();
                agents[i]->SetWantedVelocity(glm::length(toGoal) > 0.1f ? glm::normalize(toGoal) * 3.0f
                                                                        : glm::vec3(0.0f));
                deltas[i] = agents[i]->CalculateMovementDelta(kStep);
            }
            for (size_t i = 0; i < agents.size(); ++i) agents[i]->GetTransform().Translate(deltas[i]);
            afterStep();
        }
    }
};

TEST_F(AvoidanceTest, TwoAgentsHeadOnSwerveAndPassWithoutTouching) {
    AvoidanceController& west = Agent({-6, 0, 0});
    AvoidanceController& east = Agent({6, 0, 0});
    float closest = 100.0f;
    float widest = 0.0f;
    Drive({&west, &east}, {{6, 0, 0}, {-6, 0, 0}}, 400, [&] {
        const glm::vec3 a = west.GetTransform().Position();
        const glm::vec3 b = east.GetTransform().Position();
        closest = std::min(closest, MovementPlane::Distance(a, b));
        widest = std::max({widest, std::abs(a.z), std::abs(b.z)});
    });
    EXPECT_GE(closest, 2 * 0.75f - 0.05f) << "they never overlap";
    EXPECT_GT(widest, 0.3f) << "someone left the straight line";
    EXPECT_GT(west.GetTransform().Position().x, 4.0f) << "and both got past";
    EXPECT_LT(east.GetTransform().Position().x, -4.0f);
}

TEST_F(AvoidanceTest, AnAgentWhoseLineClipsABoxObstacleSwervesPastIt) {
    // The straight line z = 0 passes 0.2 m from the crate: the agent's 0.75 m would scrape it.
    GameObject& crate = GameObject::Create("Crate");
    crate.GetTransform().SetPosition({0, 0.5f, 1.2f});
    crate.AddComponent<AvoidanceObstacle>().SetSize({2, 1, 2});
    AvoidanceController& agent = Agent({-6, 0, 0});
    float nearestGap = 100.0f;
    Drive({&agent}, {{6, 0, 0}}, 400, [&] {
        const glm::vec3 p = agent.GetTransform().Position();
        const glm::vec2 outside = glm::max(glm::abs(glm::vec2(p.x, p.z - 1.2f)) - glm::vec2(1.0f), glm::vec2(0.0f));
        nearestGap = std::min(nearestGap, glm::length(outside) - 0.75f);
    });
    EXPECT_GT(nearestGap, -0.05f) << "never into the crate";
    EXPECT_GT(agent.GetTransform().Position().x, 4.0f) << "and on past it";
}

TEST_F(AvoidanceTest, WithNobodyInReachTheWantedVelocityComesBackExactlyAtAnySpeed) {
    // Slow and fast, along and across the axes: the sampling grid must not bend a free agent's course.
    const glm::vec3 wanted[] = {{0.24f, 0, 0}, {0.17f, 0, 0.17f}, {-0.05f, 0, 0.3f}, {2.0f, 0, -1.1f}};
    AvoidanceController& agent = Agent({0, 0, 0});
    agent.SetMaxSpeed(5.0f);
    for (const glm::vec3& velocity : wanted) {
        agent.SetWantedVelocity(velocity);
        const glm::vec3 delta = agent.CalculateMovementDelta(kStep);
        EXPECT_NEAR(delta.x, velocity.x * kStep, 1e-6f);
        EXPECT_NEAR(delta.z, velocity.z * kStep, 1e-6f);
    }
}

TEST_F(AvoidanceTest, AnAgentTurningPastADistantOneKeepsItsCourseAtAnySpeed) {
    // The other agent is in reach but well off every course, so nothing calls for a swerve: weighing the
    // deviation against the top speed rather than the wanted one used to bend slow courses by 14 degrees.
    AvoidanceController& agent = Agent({0, 0, 0});
    agent.SetMaxSpeed(5.0f);
    Agent({0, 0, 5});
    for (const float speed : {0.1f, 0.24f, 1.0f, 4.0f}) {
        for (int before = 0; before < 360; before += 30) {
            // A step ago it drove `before` degrees off, as a tank does while it turns onto a new course.
            const float yaw = glm::radians(static_cast<float>(before));
            agent.SetWantedVelocity({std::sin(yaw) * speed, 0, std::cos(yaw) * speed});
            agent.CalculateMovementDelta(kStep);
            const glm::vec3 wanted{speed, 0, 0};
            agent.SetWantedVelocity(wanted);
            const glm::vec3 velocity = agent.CalculateMovementDelta(kStep) / kStep;
            const float off = glm::degrees(
                std::acos(std::clamp(glm::dot(glm::normalize(velocity), glm::normalize(wanted)), -1.0f, 1.0f)));
            EXPECT_LT(off, 1.0f) << speed << " m/s, " << before << " degrees before";
            EXPECT_NEAR(glm::length(velocity), speed, 0.02f * speed)
                << speed << " m/s, " << before << " degrees before";
        }
    }
}

}  // namespace
}  // namespace tank::testing
