#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/data/component_registration.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/live_list.h"
#include "platform/ui/rect_transform.h"

namespace tank::ui {

TANK_REGISTER_COMPONENT(Canvas);

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("_renderMode", &Canvas::_renderMode)
        .Field("_referenceResolution", &Canvas::_referenceResolution)
        .Field("_matchWidthOrHeight", &Canvas::_matchWidthOrHeight)
        .Field("_sortOrder", &Canvas::_sortOrder);
}

float Canvas::ScaleFor(glm::vec2 screen, glm::vec2 reference, float matchWidthOrHeight) {
    // A zero reference or screen would give an infinite or zero scale: one unit per pixel keeps things drawable.
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float Canvas::ScaleFactor() const {
    // A world canvas's pixels per unit change with the view; text laid out at a steady size keeps its glyphs cached.
    if (IsWorld()) return 1.0f;
    return ScaleFor(glm::vec2(Screen::Size()), _referenceResolution, _matchWidthOrHeight);
}

glm::vec2 Canvas::Size() const {
    if (IsWorld()) {
        const RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
        return rect ? rect->SizeDelta() : glm::vec2(0.0f);
    }
    return glm::vec2(Screen::Size()) / ScaleFactor();
}

UiRect Canvas::ScreenRect() const { return {glm::vec2(0.0f), glm::vec2(Screen::Size())}; }

void Canvas::SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = std::clamp(match, 0.0f, 1.0f); }

void Canvas::OnEnable() { LiveList<Canvas>::Add(*this); }

void Canvas::OnDisable() { LiveList<Canvas>::Remove(*this); }

}  // namespace tank::ui
