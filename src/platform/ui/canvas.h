#pragma once
// The root of a UI: UI objects are its descendants, each with a RectTransform.
//
// Screen canvases (the default) cover the whole window and scale everything below them from a reference
// resolution, so one layout fits any window. The factor blends the width ratio and the height ratio
// logarithmically,
//   scale = 2^lerp(log2(screen.x / reference.x), log2(screen.y / reference.y), matchWidthOrHeight),
// so 0 keeps the reference width across the window, 1 keeps the reference height, and 0.5 splits the difference
// evenly (a 2x wider and 2x shorter window keeps the scale 1). The canvas is then screen / scale units large.
//
// World canvases float in the 3D view (hit-point bars over tanks). Their RectTransform's SizeDelta (zero without
// one) is their size in canvas units, around its pivot; the canvas object's Transform places that rectangle in the
// world, its local x/y plane holding the canvas (scale 0.01: 100 units a metre). The reference resolution and match
// are unused, and text rasterises at its font size (one pixel per unit). They take no pointer input, skip drawing
// while their origin is nearer than the main camera's near plane (or there is no main camera), must not sit inside
// another canvas, and hold no nested canvases; they may ride on any object (a bar under a tank).
//
// Canvases draw in ascending sort order (file order among equals), later ones on top; all world canvases go under
// all screen canvases. Input goes to the topmost screen canvas first.
#include <glm/vec2.hpp>

#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/scene/component.h"
#include "platform/ui/ui_rect.h"

namespace tank {
template <class T>
class TypeBuilder;
template <class E>
struct EnumNames;
}  // namespace tank

namespace tank::ui {

class Canvas : public Component {
public:
    enum class RenderMode : uint8_t { Screen, World };

    static void Describe(TypeBuilder<Canvas>& type);

    /// Scale factor for a screen of `screen` pixels (see the header comment); positive.
    static float ScaleFor(glm::vec2 screen, glm::vec2 reference, float matchWidthOrHeight);

    /// Pixels per canvas unit on the screen now; 1 for a world canvas (what text rasterises at).
    float ScaleFactor() const;
    /// Size in canvas units: the screen divided by the scale factor, or a world canvas's SizeDelta.
    glm::vec2 Size() const;
    /// The whole screen canvas in screen pixels (bottom left at the origin).
    UiRect ScreenRect() const;

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    bool IsWorld() const { return _renderMode == RenderMode::World; }
    /// Canvas units; 1080 × 1920 (portrait phone) unless set. Screen canvases only.
    glm::vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 size) { _referenceResolution = size; }
    /// 0 matches the width, 1 the height; clamped to 0..1. Screen canvases only.
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

protected:
    // Joins and leaves LiveList<Canvas>, which the frame reads instead of searching the scenes.
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode _renderMode = RenderMode::Screen;
    glm::vec2 _referenceResolution{1080.0f, 1920.0f};
    float _matchWidthOrHeight = 0.5f;
    int _sortOrder = 0;
};

}  // namespace tank::ui

namespace tank {
template <>
struct EnumNames<ui::Canvas::RenderMode> {
    static constexpr std::pair<std::string_view, ui::Canvas::RenderMode> Values[] = {
        {"Screen", ui::Canvas::RenderMode::Screen}, {"World", ui::Canvas::RenderMode::World}};
};
}  // namespace tank
