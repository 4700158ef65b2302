/*
 * Maps one SDL event at a time to at most one engine input event. Translate switches on the event
 * type and uses the small lookup helpers for keys, mouse buttons and pad buttons, which report an
 * unmapped code by returning false. Mouse and finger positions are scaled with the sizes
 * SetWindowSize stored, so it has to be called before positions mean window pixels. Stick and
 * trigger values are kept between calls because SDL reports each axis separately, and the open
 * pads share that one state. The translator owns the controllers it opens and closes them on
 * removal or destruction.
 */
#include "platform/input/sdl_input_translator.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace tank {
namespace {

// Letters, digits 1 to 9 and function keys are contiguous runs in both SDL's scancodes and the Key
// list, so an offset from the start of the run is enough. Reordering those runs in TANK_KEYS would
// silently map keys wrongly. `out` is left alone when the key is unknown.
bool KeyFromScancode(SDL_Scancode code, Key& out) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        out = static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
        return true;
    }
    // SDL orders the digit row 1..9, then 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        // For example, SDL_SCANCODE_5 lies 4 after SDL_SCANCODE_1, and Digit1 + 4 is Digit5.
        out = static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
        return true;
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        out = static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
        return true;
    }
    // Keys with no shared order need a pair each. Enter is listed twice so that the main and the
    // keypad key both give Key::Enter.
    static constexpr std::pair<SDL_Scancode, Key> kOthers[] = {
        {SDL_SCANCODE_0, Key::Digit0},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_TAB, Key::Tab},
        {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_MINUS, Key::Minus},
        {SDL_SCANCODE_EQUALS, Key::Equals},
        {SDL_SCANCODE_COMMA, Key::Comma},
        {SDL_SCANCODE_PERIOD, Key::Period},
        {SDL_SCANCODE_SLASH, Key::Slash},
        {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_LEFT, Key::Left},
        {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_LSHIFT, Key::LeftShift},
        {SDL_SCANCODE_RSHIFT, Key::RightShift},
        {SDL_SCANCODE_LCTRL, Key::LeftControl},
        {SDL_SCANCODE_RCTRL, Key::RightControl},
        {SDL_SCANCODE_LALT, Key::LeftAlt},
        {SDL_SCANCODE_RALT, Key::RightAlt},
    };
    for (const auto& [scancode, key] : kOthers)
        if (scancode == code) {
            out = key;
            return true;
        }
    return false;
}

bool ButtonFromSdl(uint8_t button, PointerButton& out) {
    switch (button) {
        case SDL_BUTTON_LEFT: out = PointerButton::Left; return true;
        case SDL_BUTTON_RIGHT: out = PointerButton::Right; return true;
        case SDL_BUTTON_MIDDLE: out = PointerButton::Middle; return true;
        default: return false;
    }
}

// The negative side of a 16-bit axis is one step longer: -32768 / 32767 is slightly below -1, and
// the clamp brings it back to -1.
float StickAxis(int16_t value) { return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f); }

// A trigger counts as pressed past half way and as let go below a third, so that a shaky finger does not chatter.
constexpr float kTriggerPress = 0.5f;
// With the two thresholds, readings of 0.4, 0.5, 0.4 and 0.3 give nothing, a press, nothing and a
// release: 0.4 lies between them and keeps whatever state came before.
constexpr float kTriggerRelease = 0.33f;

// The guide button and stick clicks are not in the table and give false. The right trigger is
// missing too because SDL reports triggers as axes, which Translate handles.
bool PadButtonFromSdl(uint8_t button, GamepadButton& out) {
    static constexpr std::pair<SDL_GameControllerButton, GamepadButton> kButtons[] = {
        {SDL_CONTROLLER_BUTTON_A, GamepadButton::A},
        {SDL_CONTROLLER_BUTTON_B, GamepadButton::B},
        {SDL_CONTROLLER_BUTTON_X, GamepadButton::X},
        {SDL_CONTROLLER_BUTTON_Y, GamepadButton::Y},
        {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Back},
        {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DpadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DpadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DpadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DpadRight},
    };
    for (const auto& [sdl, pad] : kButtons)
        if (sdl == button) {
            out = pad;
            return true;
        }
    return false;
}

}  // namespace

SdlInputTranslator::~SdlInputTranslator() {
    for (SDL_GameController* gamepad : _gamepads) SDL_GameControllerClose(gamepad);
}

// A 800x600 point window with a 1600x1200 drawable gives 2 pixels per point, so a mouse at (100,
// 50) lands on pixel (200, 100). Sizes are raised to at least 1 so that a window reported with
// zero size causes no division by zero.
void SdlInputTranslator::SetWindowSize(glm::ivec2 points, glm::ivec2 pixels) {
    _pixels = glm::vec2(std::max(pixels.x, 1), std::max(pixels.y, 1));
    _pixelsPerPoint = _pixels / glm::vec2(std::max(points.x, 1), std::max(points.y, 1));
}

// `out` is reset first, so fields an event does not use hold their defaults. It may be partly
// filled when the result is false, for instance for an unmapped key, so read it only after true.
bool SdlInputTranslator::Translate(const SDL_Event& event, InputEvent& out) {
    out = InputEvent{};
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends further SDL_KEYDOWN events marked as repeats; only the real press
            // and release pass.
            if (event.key.repeat) return false;
            out.Kind = InputEvent::Type::Key;
            out.Down = event.type == SDL_KEYDOWN;
            return KeyFromScancode(event.key.keysym.scancode, out.KeyCode);
        case SDL_MOUSEMOTION:
            out.Kind = InputEvent::Type::PointerMove;
            out.Position = glm::vec2(event.motion.x, event.motion.y) * _pixelsPerPoint;
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            out.Kind = InputEvent::Type::PointerButton;
            out.Down = event.type == SDL_MOUSEBUTTONDOWN;
            return ButtonFromSdl(event.button.button, out.Button);
        case SDL_MOUSEWHEEL: {
            out.Kind = InputEvent::Type::Scroll;
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // SDL reverses the amounts when the direction is flipped, so -1 becomes 1 again here.
            // Position carries the scroll amount for this kind, not a place.
            out.Position = glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * flip;
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Fingers scale by the full pixel size rather than the points ratio: (0.5, 0.25) in a
            // 1600x1200 drawable becomes (800, 300).
            out.Kind = InputEvent::Type::Touch;
            out.TouchId = event.tfinger.fingerId;
            out.Phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                        : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                     : TouchPhase::Moved;
            // Finger positions come normalised to the window.
            out.Position = glm::vec2(event.tfinger.x, event.tfinger.y) * _pixels;
            return true;
        case SDL_TEXTINPUT: {
            out.Kind = InputEvent::Type::Text;
            // SDL's text holds at most 31 bytes too, and always ends with a null.
            const size_t length = std::min(std::strlen(event.text.text), InputEvent::kTextCapacity);
            // The copy stops at kTextCapacity bytes and the null goes after them, so Text needs
            // room for one byte more than the capacity.
            std::memcpy(out.Text.data(), event.text.text, length);
            out.Text[length] = '\0';
            // Empty text carries no input and is not reported.
            return length > 0;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_GAINED && event.window.event != SDL_WINDOWEVENT_FOCUS_LOST)
                return false;
            out.Kind = InputEvent::Type::Focus;
            out.Down = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            return true;
        case SDL_CONTROLLERAXISMOTION: {
            // Each event carries one axis, so the value is stored in its stick's member and the
            // pair is sent whole. Moving x from 0 to 1 while y is held at 0.5 thus sends (1, 0.5),
            // not (1, 0).
            const float value = StickAxis(event.caxis.value);
            switch (event.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX: _stick.x = value; break;
                // SDL's vertical axis grows downwards; the sign is turned so that pushing the
                // stick up gives a positive y.
                case SDL_CONTROLLER_AXIS_LEFTY: _stick.y = -value; break;
                case SDL_CONTROLLER_AXIS_RIGHTX: _rightStick.x = value; break;
                case SDL_CONTROLLER_AXIS_RIGHTY: _rightStick.y = -value; break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
                    const bool pulled = _triggerPulled ? value > kTriggerRelease : value >= kTriggerPress;
                    // A pull sends many axis events, and only the one that crosses a threshold
                    // becomes a button event.
                    if (pulled == _triggerPulled) return false;
                    _triggerPulled = pulled;
                    out.Kind = InputEvent::Type::Pad;
                    out.PadButton = GamepadButton::RightTrigger;
                    out.Down = pulled;
                    return true;
                }
                default: return false;
            }
            // The trigger and unknown axes have already returned, so whatever is not a left axis
            // here belongs to the right stick.
            const bool left =
                event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY;
            out.Kind = left ? InputEvent::Type::Stick : InputEvent::Type::RightStick;
            out.Position = left ? _stick : _rightStick;
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            out.Kind = InputEvent::Type::Pad;
            out.Down = event.type == SDL_CONTROLLERBUTTONDOWN;
            return PadButtonFromSdl(event.cbutton.button, out.PadButton);
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device `which` is a device index, which is what the open call takes. A
            // pad must be open before SDL sends its axis and button events. One that fails to open
            // is not stored.
            if (SDL_GameController* gamepad = SDL_GameControllerOpen(event.cdevice.which)) _gamepads.push_back(gamepad);
            return false;
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto gone = std::find_if(_gamepads.begin(), _gamepads.end(), [&](SDL_GameController* gamepad) {
                // For a removed device `which` is the instance id instead, so the pad is found by
                // asking each open controller for its id.
                return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gamepad)) == event.cdevice.which;
            });
            // A device that was never opened here has nothing to close and no stick to let go.
            if (gone == _gamepads.end()) return false;
            SDL_GameControllerClose(*gone);
            _gamepads.erase(gone);
            // A stick that was held when its pad went away must not stay held.
            _stick = glm::vec2(0.0f);
            // Position is still zero from the reset at the top, so this event reports the left
            // stick as centred.
            out.Kind = InputEvent::Type::Stick;
            return true;
        }
        default: return false;
    }
}

}  // namespace tank
