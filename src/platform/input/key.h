#pragma once
// Keyboard keys by physical position (a US layout names them), so WASD stays WASD on any layout.
#include <cstdint>
#include <string_view>
#include <utility>

namespace tank {

template <class E>
struct EnumNames;

// One list makes both the enum and the names used in data and input timelines.
// clang-format off
#define TANK_KEYS(KEY)                                                                                  \
    KEY(A) KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M) KEY(N) KEY(O) \
    KEY(P) KEY(Q) KEY(R) KEY(S) KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z)                             \
    KEY(Digit0) KEY(Digit1) KEY(Digit2) KEY(Digit3) KEY(Digit4)                                              \
    KEY(Digit5) KEY(Digit6) KEY(Digit7) KEY(Digit8) KEY(Digit9)                                              \
    KEY(Space) KEY(Enter) KEY(Escape) KEY(Tab) KEY(Backspace)                                                \
    KEY(Minus) KEY(Equals) KEY(Comma) KEY(Period) KEY(Slash)                                                 \
    KEY(Up) KEY(Down) KEY(Left) KEY(Right)                                                                   \
    KEY(LeftShift) KEY(RightShift) KEY(LeftControl) KEY(RightControl) KEY(LeftAlt) KEY(RightAlt)             \
    KEY(F1) KEY(F2) KEY(F3) KEY(F4) KEY(F5) KEY(F6) KEY(F7) KEY(F8) KEY(F9) KEY(F10) KEY(F11) KEY(F12)

enum class Key : uint8_t {
#define TANK_KEY_ENUM(name) name,
    TANK_KEYS(TANK_KEY_ENUM)
#undef TANK_KEY_ENUM
    Count,
};

template <>
struct EnumNames<Key> {
    static constexpr std::pair<std::string_view, Key> Values[] = {
#define TANK_KEY_NAME(name) {#name, Key::name},
        TANK_KEYS(TANK_KEY_NAME)
#undef TANK_KEY_NAME
    };
};
// clang-format on

/// Number of keys the input state tracks.
inline constexpr int kKeyCount = static_cast<int>(Key::Count);

}  // namespace tank
