#pragma once
// Turns SDL's keyboard, text, mouse, touch, gamepad and focus events into input events, in window pixels.
// Gamepads are opened as they connect; their left stick becomes one 2D value.
#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>

#include <vector>

#include "platform/input/input_event.h"

union SDL_Event;
struct _SDL_GameController;  // NOLINT(bugprone-reserved-identifier): SDL's own name for the type

namespace tank {

class SdlInputTranslator {
public:
    SdlInputTranslator() = default;
    ~SdlInputTranslator();
    SdlInputTranslator(const SdlInputTranslator&) = delete;
    SdlInputTranslator& operator=(const SdlInputTranslator&) = delete;

    /// Window size in points and drawable size in pixels; they differ on high-DPI displays.
    void SetWindowSize(glm::ivec2 points, glm::ivec2 pixels);
    /// Fills `out` and returns true when `event` is input; false for everything else (window events, key repeats).
    bool Translate(const SDL_Event& event, InputEvent& out);

private:
    glm::vec2 _pixelsPerPoint{1.0f};
    glm::vec2 _pixels{1.0f};
    glm::vec2 _stick{0.0f};
    glm::vec2 _rightStick{0.0f};
    bool _triggerPulled = false;
    std::vector<_SDL_GameController*> _gamepads;
};

}  // namespace tank
