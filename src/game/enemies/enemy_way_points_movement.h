#pragma once
// Drives an enemy tank round a closed loop of waypoints, through its TankController.
#include <glm/vec3.hpp>

#include <vector>

#include "game/player/tank_controller.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace tank::game {

class EnemyWayPointsMovement : public Component {
public:
    void Awake() override;
    void FixedUpdate() override;
    static void Describe(TypeBuilder<EnemyWayPointsMovement>& type);

private:
    void ChangePointsIndex();

    float _speed = 5.0f;
    std::vector<Ref<Transform>> _points;
    int _pointsIndex = 0;
    glm::vec3 _destinationDirection{0.0f, 0.0f, 1.0f};
    Ref<TankController> _tankController;
};

}  // namespace tank::game
