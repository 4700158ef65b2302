#include "platform/nav/avoidance_controller.h"

#include <DetourObstacleAvoidance.h>

#include <algorithm>
#include <memory>

#include "platform/data/component_registration.h"
#include "platform/nav/avoidance_obstacle.h"
#include "platform/scene/transform.h"

namespace tank {
namespace {

constexpr int kMaxNeighbours = 8;
constexpr int kMaxSegments = 32;

std::vector<AvoidanceController*>& LiveAgents() {
    static std::vector<AvoidanceController*> agents;
    return agents;
}

struct QueryFree {
    void operator()(dtObstacleAvoidanceQuery* query) const { dtFreeObstacleAvoidanceQuery(query); }
};

/// One query serves every agent in turn; it holds only the obstacles of the agent being asked about.
dtObstacleAvoidanceQuery& Query() {
    static std::unique_ptr<dtObstacleAvoidanceQuery, QueryFree> query = [] {
        std::unique_ptr<dtObstacleAvoidanceQuery, QueryFree> made(dtAllocObstacleAvoidanceQuery());
        made->init(kMaxNeighbours, kMaxSegments);
        return made;
    }();
    return *query;
}

/// DetourCrowd's default weights with its finest adaptive sampling.
dtObstacleAvoidanceParams Params() {
    dtObstacleAvoidanceParams params{};
    params.velBias = 0.4f;
    params.weightDesVel = 2.0f;
    params.weightCurVel = 0.75f;
    params.weightSide = 0.75f;
    params.weightToi = 2.5f;
    params.horizTime = 2.5f;
    params.gridSize = 33;
    params.adaptiveDivs = 7;
    params.adaptiveRings = 3;
    params.adaptiveDepth = 5;
    return params;
}

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

AvoidanceController::~AvoidanceController() { std::erase(LiveAgents(), this); }

void AvoidanceController::Describe(TypeBuilder<AvoidanceController>& type) {
    type.Field("_radius", &AvoidanceController::_radius)
        .Field("_maxSpeed", &AvoidanceController::_maxSpeed)
        .Field("_neighbourDistance", &AvoidanceController::_neighbourDistance);
}

void AvoidanceController::OnEnable() { LiveAgents().push_back(this); }

void AvoidanceController::OnDisable() {
    std::erase(LiveAgents(), this);
    _velocity = glm::vec3(0.0f);
}

void AvoidanceController::SetWantedVelocity(glm::vec3 velocity) {
    _wanted = Flat(velocity);
    const float speed = glm::length(_wanted);
    if (speed > _maxSpeed && speed > 0.0f) _wanted *= _maxSpeed / speed;
}

glm::vec3 AvoidanceController::CalculateMovementDelta(float seconds) {
    const glm::vec3 position = Flat(GetTransform().Position());
    dtObstacleAvoidanceQuery& query = Query();
    query.reset();

    // The nearest agents in reach, nearest first, as many as the query holds.
    struct Neighbour {
        float Gap;
        const AvoidanceController* Agent;
    };
    Neighbour nearest[kMaxNeighbours];
    int count = 0;
    for (const AvoidanceController* other : LiveAgents()) {
        if (other == this) continue;
        const float gap = glm::length(Flat(other->GetTransform().Position()) - position) - other->_radius - _radius;
        if (gap > _neighbourDistance) continue;
        int at = std::min(count, kMaxNeighbours - 1);
        if (count == kMaxNeighbours && gap >= nearest[at].Gap) continue;
        while (at > 0 && nearest[at - 1].Gap > gap) {
            nearest[at] = nearest[at - 1];
            --at;
        }
        nearest[at] = {gap, other};
        count = std::min(count + 1, kMaxNeighbours);
    }
    for (int i = 0; i < count; ++i) {
        const AvoidanceController& other = *nearest[i].Agent;
        const glm::vec3 at = Flat(other.GetTransform().Position());
        query.addCircle(&at.x, other._radius, &other._velocity.x, &other._wanted.x);
    }
    // The query keeps the agent's centre off segments, so each box grows by the agent's radius.
    int segments = 0;
    for (const AvoidanceObstacle* obstacle : AvoidanceObstacle::All())
        for (const auto& [from, to] : obstacle->Edges(_radius)) {
            if (segments == kMaxSegments) break;
            const glm::vec3 along = to - from;
            const float t =
                std::clamp(glm::dot(position - from, along) / std::max(glm::dot(along, along), 1e-6f), 0.0f, 1.0f);
            if (glm::length(from + along * t - position) > _neighbourDistance) continue;
            query.addSegment(&from.x, &to.x);
            ++segments;
        }

    // Nothing to keep clear of: the wanted velocity is the answer, exactly, at any speed.
    if (count == 0 && segments == 0) {
        _velocity = _wanted;
        return _velocity * seconds;
    }
    const dtObstacleAvoidanceParams params = Params();
    glm::vec3 chosen(0.0f);
    // The query weighs every deviation against the fastest speed it may choose. Sampled up to the top speed,
    // a slow agent's course costs next to nothing and the side and current-velocity terms bend it by tens of
    // degrees; sampled up to the wanted speed, deviations cost the same at any speed. Avoidance turns and
    // slows an agent, it never needs to speed one up.
    const float speed = glm::length(_wanted);
    if (speed > 0.0f)
        query.sampleVelocityAdaptive(&position.x, _radius, speed, &_velocity.x, &_wanted.x, &chosen.x, &params);
    _velocity = Flat(chosen);
    return _velocity * seconds;
}

TANK_REGISTER_COMPONENT(AvoidanceController);

}  // namespace tank
