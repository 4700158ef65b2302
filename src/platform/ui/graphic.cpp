/*
 * Shared base behaviour for drawn UI elements: finding their rectangle, testing points against it
 * and combining their colours.
 */
#include "platform/ui/graphic.h"

#include "platform/data/type_builder.h"
#include "platform/ui/rect_transform.h"

namespace tank::ui {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("_color", &Graphic::_color).Field("_raycastTarget", &Graphic::_raycastTarget);
}

RectTransform* Graphic::Rect() const { return GetGameObject().GetComponent<RectTransform>(); }

bool Graphic::HitTest(glm::vec2 screenPoint) const {
    const RectTransform* rect = Rect();
    return rect && rect->ContainsScreenPoint(screenPoint);
}

// `alpha` fades only the A channel: colour 0.5, tint 0.5 and groups 0.5 give 0.125.
Color Graphic::DrawnColor(float alpha) const {
    return {_color.R * _tint.R, _color.G * _tint.G, _color.B * _tint.B, _color.A * _tint.A * alpha};
}

}  // namespace tank::ui
