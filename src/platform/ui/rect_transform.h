#pragma once
// Where a UI object sits: a rectangle laid out inside its parent's rectangle, next to the object's Transform.
//
// Layout, in the parent's units (canvas units below a Canvas):
//   the anchors pick a region of the parent rectangle (AnchorMin/AnchorMax, 0..1 each axis, (0, 0) bottom left);
//   the size is that region's size plus SizeDelta (equal anchors: SizeDelta is the size);
//   the pivot (0..1 of the own rectangle) sits at the anchors' reference point, lerp(anchor min, anchor max, pivot),
//   plus AnchoredPosition.
// The Transform adds to that: its local position moves the pivot (so position tweens slide UI), and its local
// scale and rotation about z apply around the pivot (so scale tweens pop UI); both carry down to children.
// The object with a screen Canvas covers the whole screen whatever its fields; a world Canvas's own rectangle is
// its SizeDelta around its pivot, placed in the world by its Transform in place of the 2D placement. An object
// without a RectTransform passes its parent's rectangle through to its children. Results are worked out on each
// call, never stale.
//
// "Screen" below is the root canvas's space: window pixels (bottom left, y up) under a screen canvas, the canvas
// plane (canvas units, its pivot at the origin) under a world canvas, which UiMesh projects into the view.
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <array>

#include "platform/scene/component.h"
#include "platform/ui/ui_rect.h"

namespace tank {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace tank

namespace tank::ui {

class RectTransform : public Component {
public:
    /// What children lay out in: a rectangle in some local space, and that space's placement on the screen.
    struct Frame {
        /// Local space to the root canvas's space (screen pixels, or a world canvas's plane).
        glm::mat3 ToRoot{1.0f};
        /// In local units.
        UiRect Rect;
    };

    static void Describe(TypeBuilder<RectTransform>& type);

    /// The frame `object`'s children lay out in: its Canvas's with a Canvas, its own rectangle with a RectTransform,
    /// else its parent's (the whole screen at one unit per pixel for a root).
    static Frame FrameOf(const GameObject& object);

    glm::vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(glm::vec2 anchor) { _anchorMin = anchor; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(glm::vec2 anchor) { _anchorMax = anchor; }
    /// Both anchors at once.
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
    /// Parent units added to the anchored region's size.
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 size) { _sizeDelta = size; }
    /// Parent units from the anchors' reference point to the pivot.
    glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 position) { _anchoredPosition = position; }

    /// The own rectangle in local units, relative to the pivot (the pivot is the origin).
    UiRect Rect() const;
    /// Local units (pivot at the origin) to screen pixels.
    glm::mat3 LocalToScreen() const;
    /// Screen pixels to local units; the inverse of LocalToScreen (a zero scale maps everything to the pivot).
    glm::vec2 ScreenToLocal(glm::vec2 screenPoint) const;
    /// Corners in screen pixels: bottom left, top left, top right, bottom right.
    std::array<glm::vec2, 4> WorldCorners() const;
    /// Axis-aligned bounds of the corners, screen pixels.
    UiRect WorldRect() const;
    /// Centre of the rectangle, screen pixels.
    glm::vec2 WorldCenter() const;
    /// The point (screen pixels) lies inside the rectangle, edges included.
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;

private:
    Frame OwnFrame() const;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _sizeDelta{100.0f};
    glm::vec2 _anchoredPosition{0.0f};
};

}  // namespace tank::ui
