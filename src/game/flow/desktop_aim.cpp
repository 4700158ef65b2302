/*
 * Turns one reading of mouse, keyboard and gamepad into an aim direction and a fire flag. Read
 * takes the snapshot, PointerOnPlane finds where the pointer meets a level plane, and Next
 * combines the two with the muzzle position. Next keeps the last steering device and a direction
 * for each, so the aim holds while the devices are idle.
 */
#include "game/flow/desktop_aim.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "platform/core/vector_rules.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"

namespace tank::game {
namespace {

/// A ray this close to level never reaches the plane in sight.
constexpr float kMinRayDrop = 1e-4f;

}  // namespace

AimDevices AimDevices::Read() {
    AimDevices devices;
    if (!Input::Exists()) return devices;
    const Input& input = Input::Get();
    devices.PointerMoved = input.PointerDelta() != glm::vec2(0.0f);
    devices.Pointer = input.PointerPosition();
    ui::UiSystem* ui = ui::UiSystem::Current();
    devices.PointerOverUi = ui && ui->IsOverUi(devices.Pointer);
    // Relies on PointerOverUi being set just above, so that a click on the interface neither fires
    // nor takes over the aim.
    devices.ClickedInView = input.ButtonPressed(PointerButton::Left) && !devices.PointerOverUi;
    devices.FirePressed = input.KeyPressed(Key::Space) || input.PadPressed(GamepadButton::RightTrigger) ||
                          input.PadPressed(GamepadButton::RightShoulder);
    devices.RightStick = input.RightStick();
    return devices;
}

std::optional<glm::vec3> DesktopAim::PointerOnPlane(glm::vec2 pointer, float height) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Camera::Ray ray = camera->ScreenPointToRay(pointer);
    if (std::abs(ray.Direction.y) < kMinRayDrop) return std::nullopt;
    const float along = (height - ray.Origin.y) / ray.Direction.y;
    // From a height of 10 with a downward slope of -0.5, the plane at 0 is 20 along the ray; a
    // negative value means it lies behind the camera.
    if (along < 0.0f) return std::nullopt;
    return ray.Origin + ray.Direction * along;
}

DesktopAim::Command DesktopAim::Next(const AimDevices& devices, glm::vec3 muzzle,
                                     std::optional<glm::vec3> pointerOnGround) {
    // The stick wins when both devices move, and letting go of it keeps its last direction until
    // the pointer takes over.
    if (devices.RightStick != glm::vec2(0.0f)) {
        _source = Source::RightStick;
        _stickAim = Vec::NormalizeOrZero(glm::vec3(devices.RightStick.x, 0.0f, devices.RightStick.y));
    } else if ((devices.PointerMoved && !devices.PointerOverUi) || devices.ClickedInView) {
        _source = Source::Pointer;
    }
    // The pointer aims from where the tank is now, so the aim follows it as the tank drives.
    if (_source == Source::Pointer && !devices.PointerOverUi && pointerOnGround) {
        const glm::vec3 aim = Vec::FlatDirection(*pointerOnGround - muzzle);
        // A pointer right at the muzzle gives no direction, so the previous one stays.
        if (!Vec::IsZero(aim)) _pointerAim = aim;
    }
    Command command;
    command.Fires = devices.ClickedInView || devices.FirePressed;
    glm::vec3 aim(0.0f);
    if (_source == Source::RightStick) aim = _stickAim;
    else if (_source == Source::Pointer) aim = _pointerAim;
    // Until a device has steered, no aim is set, though the command may still fire.
    if (!Vec::IsZero(aim)) {
        command.Aims = true;
        command.Direction = aim;
    }
    return command;
}

}  // namespace tank::game
