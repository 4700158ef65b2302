#pragma once
// Drives an enemy tank towards random points in a ring around the player's tank, through its TankController.
// A point the tank cannot get closer to (one behind a wall) is given up for a new one.
#include <glm/vec3.hpp>

#include <limits>

#include "game/player/tank_controller.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace tank::game {

class RandomPointMovement : public Component {
public:
    void Awake() override;
    void Start() override { ChooseNextPosition(); }
    void Update() override;
    glm::vec3 CurrentDestination() const { return _currentDestination; }
    static void Describe(TypeBuilder<RandomPointMovement>& type);

private:
    void ChooseNextPosition();
    /// No headway towards the destination for a while (a wall in the way); `step` is this frame's game seconds.
    bool Blocked(float distance, float step);

    float _speed = 5.0f;
    glm::vec3 _currentDestination{0.0f};
    float _closestDistance = std::numeric_limits<float>::infinity();
    float _withoutHeadway = 0.0f;
    Ref<TankController> _tankController;
};

}  // namespace tank::game
