#pragma once
// Size of what the player sees, in pixels: the window's drawable area, or a standard size when headless,
// so screen-space arithmetic (aiming rays, camera aspect) works the same without a window.
#include <glm/ext/vector_int2.hpp>

namespace tank {

class Screen {
public:
    static constexpr glm::ivec2 kHeadlessSize{1280, 720};

    /// Pixels, width and height.
    static glm::ivec2 Size();
    /// Width over height.
    static float Aspect();
    /// Set by the window when it opens or changes size.
    static void SetSize(glm::ivec2 pixels);
    /// Back to the headless size, when the window closes.
    static void Reset();
};

}  // namespace tank
