#pragma once
// What the game reads of the keyboard, pointer, touches and gamepad, frozen for the whole frame.
// The app creates one next to the Engine; at the start of every frame (LoopPhase::Input) it polls its sources
// in the order they were added and applies their events, so live devices and timelines go the same way.
#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_event.h"

namespace tank {

class Engine;
class InputSource;

struct Touch {
    int64_t Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    /// Pixels from the top left of the window.
    glm::vec2 Position{0.0f};
    /// Movement since the last frame, pixels.
    glm::vec2 Delta{0.0f};
};

class Input {
public:
    /// Radial dead zone of the gamepad stick, as a fraction of full travel.
    static constexpr float kStickDeadZone = 0.2f;

    /// Starts input as a service of `engine`, which owns it from then on.
    static Input& Start(Engine& engine);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// The running engine's input.
    static Input& Get();
    static bool Exists();

    /// Polls `source` every frame from now on; it must outlive this or be removed first.
    void AddSource(InputSource& source);
    void RemoveSource(InputSource& source);

    /// Down now.
    bool KeyHeld(Key key) const { return HasFlag(_keys[Index(key)], kHeld); }
    /// Went down this frame.
    bool KeyPressed(Key key) const { return HasFlag(_keys[Index(key)], kPressed); }
    /// Went up this frame.
    bool KeyReleased(Key key) const { return HasFlag(_keys[Index(key)], kReleased); }

    /// Pixels from the top left of the window.
    glm::vec2 PointerPosition() const { return _pointer; }
    /// Pointer movement this frame, pixels.
    glm::vec2 PointerDelta() const { return _pointerDelta; }
    bool ButtonHeld(PointerButton button) const { return HasFlag(_buttons[Index(button)], kHeld); }
    bool ButtonPressed(PointerButton button) const { return HasFlag(_buttons[Index(button)], kPressed); }
    bool ButtonReleased(PointerButton button) const { return HasFlag(_buttons[Index(button)], kReleased); }
    /// Wheel steps this frame (y positive away from the user).
    glm::vec2 ScrollDelta() const { return _scroll; }

    /// Touches down this frame, plus those that ended or were cancelled this frame, in the order they began.
    std::span<const Touch> Touches() const { return _touches; }
    /// The touch with this id, or nullptr.
    const Touch* FindTouch(int64_t id) const;

    /// Gamepad left stick, -1..1 each axis with y up, length at most 1, zero inside the dead zone.
    glm::vec2 LeftStick() const { return WithDeadZone(_stick); }
    /// Gamepad right stick, as the left one.
    glm::vec2 RightStick() const { return WithDeadZone(_rightStick); }
    bool PadHeld(GamepadButton button) const { return HasFlag(_pad[Index(button)], kHeld); }
    bool PadPressed(GamepadButton button) const { return HasFlag(_pad[Index(button)], kPressed); }
    bool PadReleased(GamepadButton button) const { return HasFlag(_pad[Index(button)], kReleased); }

    /// UTF-8 text typed this frame, in order.
    std::string_view TextEntered() const { return _text; }
    /// The window has the keyboard focus (true until a source says otherwise).
    bool HasFocus() const { return _focused; }
    /// The focus went away this frame.
    bool FocusLost() const { return _focusLost; }

private:
    explicit Input(Engine& engine);

    static constexpr uint8_t kHeld = 1, kPressed = 2, kReleased = 4;
    static bool HasFlag(uint8_t flags, uint8_t flag) { return (flags & flag) != 0; }
    template <class E>
    static size_t Index(E value) {
        return static_cast<size_t>(value);
    }

    static glm::vec2 WithDeadZone(glm::vec2 stick);
    void RunFrame(int64_t frame);
    void BeginFrame();
    void Apply(const InputEvent& event);
    static void SetDown(uint8_t& flags, bool down);
    Touch* FindTouchMutable(int64_t id);

    Engine& _engine;
    int _hook = 0;
    std::vector<InputSource*> _sources;
    std::vector<InputEvent> _events;  // reused each frame

    std::array<uint8_t, kKeyCount> _keys{};
    std::array<uint8_t, static_cast<size_t>(PointerButton::Count)> _buttons{};
    glm::vec2 _pointer{0.0f};
    glm::vec2 _pointerDelta{0.0f};
    glm::vec2 _scroll{0.0f};
    std::vector<Touch> _touches;
    glm::vec2 _stick{0.0f};
    glm::vec2 _rightStick{0.0f};
    std::array<uint8_t, static_cast<size_t>(GamepadButton::Count)> _pad{};
    std::string _text;  // reserved once, cleared each frame
    bool _focused = true;
    bool _focusLost = false;
};

}  // namespace tank
