#pragma once
// Hunts the player without path finding: keeps a destination in a ring 10-15 units around the player's tank that
// is clear of obstacles and, while it lasts, has a clear line to the player; drives straight at it, and slides
// along an obstacle's surface when one is close.
#include <glm/vec3.hpp>

#include <array>

#include "game/player/tank_controller.h"
#include "platform/physics/collider.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/scene/object.h"

namespace tank::game {

class AggressiveMovement : public Component {
public:
    void Awake() override { _tankController = GetGameObject().GetComponent<TankController>(); }
    void FixedUpdate() override;
    glm::vec3 DestinationPosition() const { return _destinationPosition; }
    static void Describe(TypeBuilder<AggressiveMovement>& type);

private:
    bool NeedToChangeDestinationPosition();
    glm::vec3 FindNewPointToMove();
    glm::vec3 CheckObstacles(glm::vec3 direction);
    /// The player's tank, or nullptr between levels.
    static const GameObject* Player();

    Ref<TankController> _tankController;
    LayerMask _newPointCheckMask;
    float _newPointCheckRadius = 0.0f;
    float _obstaclesCheckDistance = 1.0f;
    LayerMask _obstaclesCheckMask;
    glm::vec3 _destinationPosition{0.0f};
    double _checkTimer = 0.0;
    std::array<Collider*, 10> _newPointCheckResult{};
    glm::vec3 _lastDirection{0.0f};
};

}  // namespace tank::game
