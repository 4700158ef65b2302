#pragma once
// Local avoidance for an agent (a tank): told the velocity it wants, it picks the nearby velocity that
// keeps clear of the other agents and obstacle boxes for a while, with DetourCrowd's obstacle avoidance
// query, and returns the movement for one time step. Everything happens on the movement plane.
#include <glm/glm.hpp>

#include <vector>

#include "platform/scene/component.h"

namespace tank {

template <class T>
class TypeBuilder;

class AvoidanceController final : public Component {
public:
    ~AvoidanceController() override;

    /// Metres.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    /// Metres per second.
    float MaxSpeed() const { return _maxSpeed; }
    void SetMaxSpeed(float speed) { _maxSpeed = speed; }
    /// Agents and obstacles further than this (edge to edge) are ignored, metres.
    float NeighbourDistance() const { return _neighbourDistance; }
    void SetNeighbourDistance(float distance) { _neighbourDistance = distance; }

    /// The velocity the agent would take with nobody around, world space, m/s (its height is ignored).
    void SetWantedVelocity(glm::vec3 velocity);
    glm::vec3 WantedVelocity() const { return _wanted; }
    /// The velocity chosen by the last CalculateMovementDelta, m/s.
    glm::vec3 Velocity() const { return _velocity; }
    /// Chooses the velocity for the next `seconds` and returns the movement it makes, metres. Other agents
    /// see the chosen velocity from then on.
    glm::vec3 CalculateMovementDelta(float seconds);

    static void Describe(TypeBuilder<AvoidanceController>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _radius = 0.75f;
    float _maxSpeed = 5.0f;
    float _neighbourDistance = 8.0f;
    glm::vec3 _wanted{0.0f};
    glm::vec3 _velocity{0.0f};
};

}  // namespace tank
