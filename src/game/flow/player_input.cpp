/*
 * Turns one touch and one stick reading into tank commands. HandlePlayerInput3 and
 * HandleTurretTarget do nothing while _inputReset is set, so after ResetInput the caller must pass
 * a beginning touch to NoticeNewTouch, or call ResumeInput, before the tank obeys again. Both take
 * the tank as a pointer that may be null.
 */
#include "game/flow/player_input.h"

#include <glm/geometric.hpp>

#include "game/player/tank_commands.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"

namespace tank::game {
namespace {

constexpr float kMinStickLength = 0.00001f;

}  // namespace

StickReading StickReading::Read(ui::Joystick* joystick) {
    if (!joystick) return {};
    return {joystick->Direction(), joystick->LastDirection()};
}

glm::vec3 PlayerInput::FlatDirection(glm::vec2 stick) {
    const glm::vec3 direction(stick.x, 0.0f, stick.y);
    const float length = glm::length(direction);
    // Dividing by the length gives full drive at partial deflection: (0.3, 0.4) has length 0.5 and
    // becomes (0.6, 0, 0.8). The threshold keeps a centred stick from dividing by zero.
    return length > kMinStickLength ? direction / length : glm::vec3(0.0f);
}

bool PlayerInput::NoticeNewTouch(const TouchInfo& touch) {
    if (!touch.InProgress || touch.Phase != TouchPhase::Began) return false;
    _inputReset = false;
    return true;
}

void PlayerInput::HandlePlayerInput3(const TouchInfo& touch, StickReading stick, TankCommands* tank) const {
    if (!touch.InProgress || _inputReset || !tank) return;
    const glm::vec3 movement = FlatDirection(stick.Direction);
    switch (touch.Phase) {
        case TouchPhase::Began: break;
        case TouchPhase::Ended: tank->SetMovement(glm::vec3(0.0f)); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
        // A cancelled touch still follows the stick; the explicit stop belongs to Ended.
        case TouchPhase::Cancelled: tank->SetMovement(movement); break;
    }
}

void PlayerInput::HandleTurretTarget(const TouchInfo& touch, StickReading stick, TankCommands* tank) const {
    if (!touch.InProgress || _inputReset || !tank) return;
    // The release frame reads the direction held before letting go, so the strength of the final
    // push can still be measured.
    const glm::vec2 read = touch.Phase == TouchPhase::Ended ? stick.LastDirection : stick.Direction;
    const float factor = glm::length(read);
    const glm::vec3 direction = FlatDirection(read);
    // The raw length is compared, since the normalised direction has lost it: with a threshold of
    // 0.5, a release at 0.6 fires and one at 0.4 only hides the indicator.
    const bool aiming = factor >= tank->InputFactorToShoot();
    switch (touch.Phase) {
        case TouchPhase::Ended:
            if (!_shootOnButton && aiming) tank->Shoot(glm::vec3(0.0f));
            tank->ShowInputIndicator(false, false);
            // Returning here skips TurretLookAt, so the release frame gives the turret no new aim.
            return;
        case TouchPhase::Began:
            if (aiming) tank->ShowInputIndicator(true, false);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
        case TouchPhase::Cancelled: tank->ShowInputIndicator(aiming, false); break;
    }
    tank->TurretLookAt(direction, factor);
}

void PlayerInput::ResetInput(TankCommands* tank, ui::Joystick* joystick) {
    _inputReset = true;
    if (tank) {
        tank->ShowInputIndicator(false, false);
        tank->SetMovement(glm::vec3(0.0f));
    }
    // Switching the stick off and on lets go of the pointer holding it and puts the handle back.
    if (joystick && joystick->Enabled()) {
        joystick->SetEnabled(false);
        joystick->SetEnabled(true);
    }
}

void PlayerInput::OnShootButton(TankCommands* tank) {
    if (tank) tank->Shoot(glm::vec3(0.0f));
}

glm::vec2 PlayerInput::GetTouchPosition(const TouchInfo& touch) {
    return touch.Phase == TouchPhase::Began ? touch.StartPosition : touch.Position;
}

}  // namespace tank::game
