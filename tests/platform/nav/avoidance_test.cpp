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
                agents[i]->SetWantedVelocity(glm::length(toGoal) > 0.1f ? glm::normalize(toGoal) * 3.0f : glm::vec3(0.0f));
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

}  // namespace
}  // namespace tank::testing
