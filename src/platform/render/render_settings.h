#pragma once
// Engine-wide drawing settings the game may change at any time; the next frame drawn uses them.
#include <glm/ext/vector_int2.hpp>

#include "platform/core/color.h"

namespace tank {

class RenderSettings {
public:
    static constexpr float kMinRenderScale = 0.1f;
    static constexpr float kMaxRenderScale = 1.0f;

    /// Fraction of the window size the 3D view is drawn at before it is scaled up to fill the window.
    static float RenderScale();
    /// Clamped to kMinRenderScale..kMaxRenderScale (a NaN reads as the minimum).
    static void SetRenderScale(float scale);
    /// Size in pixels of the 3D view for a window of `window` pixels: rounded, at least 1 each way.
    static glm::ivec2 ScaledSize(glm::ivec2 window, float scale);

    /// Light that reaches every surface, whatever the lights do (linear RGB).
    static Color AmbientColor();
    static void SetAmbientColor(Color color);

    /// Back to the defaults: full scale, a dim blue-grey ambient.
    static void Reset();
};

}  // namespace tank
