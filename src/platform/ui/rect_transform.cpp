/*
 * Works out UI rectangles by walking up the hierarchy on each call. FrameOf asks OwnFrame, which
 * needs ParentFrame, which calls FrameOf on the parent; the walk ends at the nearest Canvas or at
 * a root object. Matrices multiply on the way back down, so ToRoot carries the placements of the
 * ancestors passed. Nothing is cached, so the cost of a call grows with depth, and callers needing
 * both the rectangle and the matrix take one Frame.
 */
#include "platform/ui/rect_transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

#include "platform/data/component_registration.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"

namespace tank::ui {
namespace {

RectTransform::Frame ScreenFrame() { return {glm::mat3(1.0f), {glm::vec2(0.0f), glm::vec2(Screen::Size())}}; }

RectTransform::Frame CanvasFrame(const Canvas& canvas) {
    if (canvas.IsWorld()) {
        // The canvas plane is the object's local x/y plane through its pivot; its Transform places it in the world.
        const RectTransform* rect = canvas.GetGameObject().GetComponent<RectTransform>();
        const glm::vec2 pivot = rect ? rect->Pivot() : glm::vec2(0.5f);
        const glm::vec2 size = canvas.Size();
        // The pivot becomes the origin: a 200 by 100 canvas with pivot (0.5, 0.5) spans (-100,
        // -50) to (100, 50).
        return {glm::mat3(1.0f), {-size * pivot, size * (1.0f - pivot)}};
    }
    const float scale = canvas.ScaleFactor();
    glm::mat3 toScreen(1.0f);
    // Canvas units to pixels: at a scale factor of 2, the canvas point (100, 50) lands on pixel
    // (200, 100).
    toScreen[0][0] = toScreen[1][1] = scale;
    return {toScreen, {glm::vec2(0.0f), canvas.Size()}};
}

RectTransform::Frame ParentFrame(const GameObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    return parent ? RectTransform::FrameOf(parent->GetGameObject()) : ScreenFrame();
}

/// Translation, then rotation about z, then scale: the Transform's part of a UI object's placement.
glm::mat3 Placement(glm::vec2 pivot, const Transform& transform) {
    const glm::vec3 xAxis = transform.LocalRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    // The angle is read from where the rotation sends the x axis, which leaves just the turn seen
    // in the x/y plane. A quarter turn sends it to (0, 1), giving 90 degrees.
    const float angle = std::atan2(xAxis.y, xAxis.x);
    const float c = std::cos(angle), s = std::sin(angle);
    const glm::vec3 scale = transform.LocalScale();
    const glm::vec3 position = transform.LocalPosition();
    glm::mat3 placement;
    // glm matrices are indexed by column: the first two are the scaled, turned axes, the third is
    // the translation.
    placement[0] = glm::vec3(c * scale.x, s * scale.x, 0.0f);
    placement[1] = glm::vec3(-s * scale.y, c * scale.y, 0.0f);
    placement[2] = glm::vec3(pivot + glm::vec2(position), 1.0f);
    return placement;
}

}  // namespace

TANK_REGISTER_COMPONENT(RectTransform);

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Field("_anchorMin", &RectTransform::_anchorMin)
        .Field("_anchorMax", &RectTransform::_anchorMax)
        .Field("_pivot", &RectTransform::_pivot)
        .Field("_sizeDelta", &RectTransform::_sizeDelta)
        .Field("_anchoredPosition", &RectTransform::_anchoredPosition);
}

RectTransform::Frame RectTransform::FrameOf(const GameObject& object) {
    // The Canvas is tested first, so on an object that also has a RectTransform the canvas decides
    // the frame and the layout fields do not.
    if (const Canvas* canvas = object.GetComponent<Canvas>()) return CanvasFrame(*canvas);
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) return rect->OwnFrame();
    return ParentFrame(object);
}

RectTransform::Frame RectTransform::OwnFrame() const {
    const Frame parent = ParentFrame(GetGameObject());
    const glm::vec2 parentSize = parent.Rect.Size();
    const glm::vec2 anchorMin = parent.Rect.Min + _anchorMin * parentSize;
    const glm::vec2 anchorMax = parent.Rect.Min + _anchorMax * parentSize;
    // In an 800 by 600 parent with its corner at (0, 0), anchors (0, 0) and (1, 1) with a
    // SizeDelta of -20 give 780 by 580. With both anchors at 0.5 the region is empty and SizeDelta
    // alone is the size.
    const glm::vec2 size = anchorMax - anchorMin + _sizeDelta;
    const glm::vec2 pivot = anchorMin + (anchorMax - anchorMin) * _pivot + _anchoredPosition;
    // The rectangle is stated around the pivot because Placement puts the local origin there; that
    // is what makes scale and rotation act about the pivot.
    return {parent.ToRoot * Placement(pivot, GetTransform()), {-size * _pivot, size * (1.0f - _pivot)}};
}

UiRect RectTransform::Rect() const { return FrameOf(GetGameObject()).Rect; }

glm::mat3 RectTransform::LocalToScreen() const { return FrameOf(GetGameObject()).ToRoot; }

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screenPoint) const {
    const glm::mat3 toRoot = LocalToScreen();
    // A matrix flattened by a zero scale has no inverse, and dividing by its determinant would
    // give infinities or NaN.
    if (std::abs(glm::determinant(toRoot)) < 1e-12f) return glm::vec2(0.0f);
    return Apply(glm::inverse(toRoot), screenPoint);
}

std::array<glm::vec2, 4> RectTransform::WorldCorners() const {
    const Frame frame = FrameOf(GetGameObject());
    const UiRect& r = frame.Rect;
    return {Apply(frame.ToRoot, r.Min), Apply(frame.ToRoot, {r.Min.x, r.Max.y}), Apply(frame.ToRoot, r.Max),
            Apply(frame.ToRoot, {r.Max.x, r.Min.y})};
}

UiRect RectTransform::WorldRect() const {
    const std::array<glm::vec2, 4> corners = WorldCorners();
    // Starts from a real corner, since starting from zero would stretch the bounds to the screen's
    // origin.
    UiRect bounds{corners[0], corners[0]};
    for (const glm::vec2& corner : corners) {
        bounds.Min = glm::min(bounds.Min, corner);
        bounds.Max = glm::max(bounds.Max, corner);
    }
    return bounds;
}

glm::vec2 RectTransform::WorldCenter() const {
    const Frame frame = FrameOf(GetGameObject());
    return Apply(frame.ToRoot, frame.Rect.Center());
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    const Frame frame = FrameOf(GetGameObject());
    // Does not reuse ScreenToLocal, whose fallback is the pivot: that usually lies inside the
    // rectangle, so an object scaled to zero would be hit everywhere.
    if (std::abs(glm::determinant(frame.ToRoot)) < 1e-12f) return false;
    return frame.Rect.Contains(Apply(glm::inverse(frame.ToRoot), screenPoint));
}

}  // namespace tank::ui
