#pragma once
// Drives an enemy tank towards random points in a ring around the player's tank, through its TankController.
#include <glm/vec3.hpp>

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

    float _speed = 5.0f;
    glm::vec3 _currentDestination{0.0f};
    Ref<TankController> _tankController;
};

}  // namespace tank::game
