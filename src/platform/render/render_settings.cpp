/*
 * Keeps the render scale and ambient colour as process-wide state; setters take effect the next
 * time a frame is gathered.
 */
#include "platform/render/render_settings.h"

#include <algorithm>
#include <cmath>

namespace tank {
namespace {
constexpr Color kDefaultAmbient{0.22f, 0.24f, 0.28f, 1.0f};
float g_renderScale = RenderSettings::kMaxRenderScale;
Color g_ambient = kDefaultAmbient;
}  // namespace

float RenderSettings::RenderScale() { return g_renderScale; }

void RenderSettings::SetRenderScale(float scale) {
    // The NaN test comes first because std::clamp would hand a NaN straight back.
    g_renderScale = std::isnan(scale) ? kMinRenderScale : std::clamp(scale, kMinRenderScale, kMaxRenderScale);
}

glm::ivec2 RenderSettings::ScaledSize(glm::ivec2 window, float scale) {
    const auto side = [scale](int pixels) {
        // 1280 × 720 at 0.1 gives 128 × 72; a 3-pixel side gives 0.3, rounds to 0 and is raised to
        // 1.
        return std::max(1, static_cast<int>(std::lround(static_cast<double>(pixels) * scale)));
    };
    return {side(window.x), side(window.y)};
}

Color RenderSettings::AmbientColor() { return g_ambient; }

void RenderSettings::SetAmbientColor(Color color) { g_ambient = color; }

void RenderSettings::Reset() {
    g_renderScale = kMaxRenderScale;
    g_ambient = kDefaultAmbient;
}

}  // namespace tank
