#pragma once
// One change of an input device, as real devices and input timelines both report it.
#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/input/key.h"

namespace tank {

enum class PointerButton : uint8_t { Left, Right, Middle, Count };

/// Gamepad buttons by position (A is the bottom face button); the right trigger counts as a button once pulled
/// half way.
enum class GamepadButton : uint8_t {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    RightTrigger,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

/// Where a touch is in its life. Began, Moved and Ended come from devices; Stationary is a touch that stayed
/// down without moving this frame; Cancelled is a touch the system took away.
enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Cancelled };

template <>
struct EnumNames<PointerButton> {
    static constexpr std::pair<std::string_view, PointerButton> Values[] = {
        {"left", PointerButton::Left}, {"right", PointerButton::Right}, {"middle", PointerButton::Middle}};
};

template <>
struct EnumNames<GamepadButton> {
    static constexpr std::pair<std::string_view, GamepadButton> Values[] = {
        {"a", GamepadButton::A},
        {"b", GamepadButton::B},
        {"x", GamepadButton::X},
        {"y", GamepadButton::Y},
        {"back", GamepadButton::Back},
        {"start", GamepadButton::Start},
        {"leftshoulder", GamepadButton::LeftShoulder},
        {"rightshoulder", GamepadButton::RightShoulder},
        {"righttrigger", GamepadButton::RightTrigger},
        {"dpadup", GamepadButton::DpadUp},
        {"dpaddown", GamepadButton::DpadDown},
        {"dpadleft", GamepadButton::DpadLeft},
        {"dpadright", GamepadButton::DpadRight}};
};

template <>
struct EnumNames<TouchPhase> {
    static constexpr std::pair<std::string_view, TouchPhase> Values[] = {{"began", TouchPhase::Began},
                                                                         {"moved", TouchPhase::Moved},
                                                                         {"stationary", TouchPhase::Stationary},
                                                                         {"ended", TouchPhase::Ended},
                                                                         {"cancelled", TouchPhase::Cancelled}};
};

struct InputEvent {
    enum class Type : uint8_t {
        Key,  // KeyCode, Down
        PointerMove,  // Position: pointer position, pixels from the top left
        PointerButton,  // Button, Down
        Scroll,  // Position: wheel steps (x right, y away from the user)
        Touch,  // TouchId, Phase, Position (pixels from the top left)
        Stick,  // Position: gamepad left stick, -1..1 each axis, y up
        Text,  // Text: UTF-8 typed (after the keyboard layout and input method), null-terminated
        Focus,  // Down: the window has the keyboard focus
        RightStick,  // Position: gamepad right stick, -1..1 each axis, y up
        Pad,  // PadButton, Down
    };

    /// Longest text one event carries, in bytes; longer text comes as several events.
    static constexpr size_t kTextCapacity = 31;

    Type Kind = Type::Key;
    Key KeyCode = Key::A;
    PointerButton Button = PointerButton::Left;
    GamepadButton PadButton = GamepadButton::A;
    TouchPhase Phase = TouchPhase::Began;
    bool Down = false;
    int64_t TouchId = 0;
    glm::vec2 Position{0.0f};
    std::array<char, kTextCapacity + 1> Text{};
};

}  // namespace tank
