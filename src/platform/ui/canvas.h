#pragma once
// The root of a screen-space UI: covers the whole window and scales everything below it from a reference
// resolution, so one layout fits any window. UI objects are its descendants, each with a RectTransform.
//
// Scaling: the factor blends the width ratio and the height ratio logarithmically,
//   scale = 2^lerp(log2(screen.x / reference.x), log2(screen.y / reference.y), matchWidthOrHeight),
// so 0 keeps the reference width across the window, 1 keeps the reference height, and 0.5 splits the difference
// evenly (a 2x wider and 2x shorter window keeps the scale 1). The canvas is then screen / scale units large.
//
// Canvases draw in ascending sort order (file order among equals), later ones on top; input goes to the top first.
#include <glm/vec2.hpp>

#include "platform/scene/component.h"
#include "platform/ui/ui_rect.h"

namespace tank {
template <class T>
class TypeBuilder;
}

namespace tank::ui {

class Canvas : public Component {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// Scale factor for a screen of `screen` pixels (see the header comment); positive.
    static float ScaleFor(glm::vec2 screen, glm::vec2 reference, float matchWidthOrHeight);

    /// Pixels per canvas unit on the screen now.
    float ScaleFactor() const;
    /// Size in canvas units: the screen divided by the scale factor.
    glm::vec2 Size() const;
    /// The whole canvas in screen pixels (bottom left at the origin).
    UiRect ScreenRect() const;

    /// Canvas units; 1080 × 1920 (portrait phone) unless set.
    glm::vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 size) { _referenceResolution = size; }
    /// 0 matches the width, 1 the height; clamped to 0..1.
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

private:
    glm::vec2 _referenceResolution{1080.0f, 1920.0f};
    float _matchWidthOrHeight = 0.5f;
    int _sortOrder = 0;
};

}  // namespace tank::ui
