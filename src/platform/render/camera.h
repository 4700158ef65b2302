#pragma once
// A perspective view of the scene from its object's transform (looking along +z, y up).
// The view fills the screen; screen points are pixels from the top left, as the pointer reports them.
// With a fit aspect set, a window narrower than that aspect sees more above and below instead of less at the
// sides: the view keeps the width it has at the fit aspect, so a scene framed for a wide window stays whole in a tall
// one. A kept width goes further: a span of that many metres at a given depth ahead stays just whole in any
// window narrower than it needs, so a tall window shows that span as large as it fits instead of a fixed width.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace tank {

template <class T>
class TypeBuilder;

class Camera : public Component {
public:
    struct Ray {
        glm::vec3 Origin{0.0f};
        /// Unit length.
        glm::vec3 Direction{0.0f, 0.0f, 1.0f};
    };

    /// The camera the renderer draws with: the first enabled one tagged "MainCamera", else the first enabled one;
    /// nullptr when there is none.
    static Camera* Main();

    /// Vertical field of view, degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    /// Width over height below which the view keeps its width (0: never; the vertical field of view always holds).
    float FitAspect() const { return _fitAspect; }
    void SetFitAspect(float aspect) { _fitAspect = aspect; }
    /// Keeps `width` metres across, `depth` metres ahead along the view, in every window: where the vertical field
    /// would show less, it widens just enough. Takes the place of the fit aspect; a width of 0 lets it go.
    void KeepWidthInView(float width, float depth);
    float KeptWidth() const { return _keptWidth; }
    /// Vertical field of view drawn in a view of this width over height, degrees.
    float FieldOfViewAt(float aspect) const;
    /// Distances to the near and far clipping planes, metres.
    float NearClip() const { return _near; }
    void SetNearClip(float metres) { _near = metres; }
    float FarClip() const { return _far; }
    void SetFarClip(float metres) { _far = metres; }
    /// What the view shows where nothing is drawn (linear RGB).
    Color ClearColor() const { return _clearColor; }
    void SetClearColor(Color color) { _clearColor = color; }

    /// World to camera space (left-handed: x right, y up, z forward).
    glm::mat4 ViewMatrix() const;
    /// Camera space to clip space for a view of this width over height.
    glm::mat4 ProjectionMatrix(float aspect) const;
    /// The ray from the camera through a screen point (pixels from the top left of Screen::Size()).
    Ray ScreenPointToRay(glm::vec2 pixel) const;
    /// Screen pixels (from the top left) of a world point, and its depth in front of the camera in metres as z.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;

    static void Describe(TypeBuilder<Camera>& type);

protected:
    // Joins and leaves LiveList<Camera>, which the frame reads instead of searching the scenes.
    void OnEnable() override;
    void OnDisable() override;

private:
    float _fieldOfView = 60.0f;
    float _fitAspect = 0.0f;
    float _keptWidth = 0.0f;
    float _keptDepth = 0.0f;
    float _near = 0.3f;
    float _far = 500.0f;
    Color _clearColor{0.18f, 0.22f, 0.28f, 1.0f};
};

}  // namespace tank
