#pragma once
// Aiming and firing with desktop devices, next to the on-screen stick: the turret follows the mouse pointer
// on the ground, or the gamepad's right stick; a left click in the open view, Space, or the gamepad's right
// trigger or shoulder fires along that aim. Of pointer and right stick, the one moved last aims; until one
// has, a shot goes along the turret's current aim. Over a widget the pointer leaves the aim where it was.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace tank::game {

/// This frame's desktop devices, as the aim reads them.
struct AimDevices {
    /// The pointer moved this frame.
    bool PointerMoved = false;
    /// Pixels from the top left.
    glm::vec2 Pointer{0.0f};
    /// The pointer is over a widget: it is reaching for the UI, not aiming.
    bool PointerOverUi = false;
    /// The left button went down this frame away from every widget.
    bool ClickedInView = false;
    /// Space or the gamepad's fire went down this frame.
    bool FirePressed = false;
    /// Gamepad right stick, dead zone applied, y up.
    glm::vec2 RightStick{0.0f};

    /// Reads the running input and UI.
    static AimDevices Read();
};

class DesktopAim {
public:
    struct Command {
        /// Aim along Direction (flat, unit length).
        bool Aims = false;
        glm::vec3 Direction{0.0f};
        /// Fire: along Direction when aiming, else along the turret's aim.
        bool Fires = false;
    };

    /// `pointerOnGround`: where the pointer's ray meets the muzzle's height, when it does.
    Command Next(const AimDevices& devices, glm::vec3 muzzle, std::optional<glm::vec3> pointerOnGround);
    /// A finger or the on-screen stick took over: nothing aims from here until a device is used again.
    void Forget() { _source = Source::None; }

    /// Where the main camera's ray through `pointer` (pixels, top left) meets the level plane at `height`.
    static std::optional<glm::vec3> PointerOnPlane(glm::vec2 pointer, float height);

private:
    enum class Source { None, Pointer, RightStick };
    Source _source = Source::None;
    glm::vec3 _stickAim{0.0f};
    glm::vec3 _pointerAim{0.0f};
};

}  // namespace tank::game
