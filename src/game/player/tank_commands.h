#pragma once
// What the player's input asks of the tank every frame. The player's tank implements it; the input
// handlers only see this, so the stick rules can be checked without a tank.
#include <glm/vec3.hpp>

namespace tank::game {

class TankCommands {
public:
    virtual ~TankCommands() = default;

    /// Drive towards `movement` (flat, unit length or zero).
    virtual void SetMovement(glm::vec3 movement) = 0;
    /// Aim along `forward` (flat, unit or zero); `inputFactor` is the stick deflection 0..1.
    virtual void TurretLookAt(glm::vec3 forward, float inputFactor) = 0;
    /// Shows or hides the aim indicator; `force` changes nothing.
    virtual void ShowInputIndicator(bool show, bool force) = 0;
    /// Fires along `direction`, or along the current aim when it is zero.
    virtual void Shoot(glm::vec3 direction) = 0;
    /// Stick deflection from which a release fires and the indicator shows, 0..1.
    virtual float InputFactorToShoot() const = 0;
};

}  // namespace tank::game
