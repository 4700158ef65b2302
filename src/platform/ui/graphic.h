#pragma once
// Base of everything the UI draws (Image, Text): a colour, a tint widgets set for their looks, and whether it
// catches pointers. A graphic draws in its object's RectTransform rectangle and draws nothing without one.
//
// Colours are drawn as given: "#FFCC00" shows as #FFCC00 on the screen (the UI goes over the finished,
// display-encoded image, unlike 3D materials, whose colours are lit and encoded).
#include <glm/vec2.hpp>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace tank {
template <class T>
class TypeBuilder;
}

namespace tank::ui {

class RectTransform;
class UiMesh;

class Graphic : public Component {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    /// Multiplies the colour; white unless a widget sets it (a pressed or disabled button).
    Color Tint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }
    /// Catches pointers (and hides what is under it from them).
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// The object's RectTransform, or nullptr.
    RectTransform* Rect() const;
    /// The point (screen pixels) is on the graphic: inside its rectangle unless a subclass says otherwise.
    virtual bool HitTest(glm::vec2 screenPoint) const;
    /// Appends its triangles; `alpha` is the product of the canvas groups above it.
    virtual void Populate(UiMesh& mesh, float alpha) = 0;

protected:
    /// Colour times tint, with `alpha` applied.
    Color DrawnColor(float alpha) const;

private:
    Color _color;
    Color _tint;
    bool _raycastTarget = true;
};

}  // namespace tank::ui
