#pragma once
// Appends a graphic's triangles to the overlay, in screen pixels, starting a new batch whenever the texture
// changes. Graphics build their shapes in their own local units and hand over the placement to the root canvas's
// space (RectTransform::Frame::ToRoot). For a world canvas the mesh then carries each vertex from the canvas plane
// into the world and through the camera onto the screen; a vertex behind the camera lands nowhere sensible, which
// small pieces in front of the camera never meet.
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/core/color.h"
#include "platform/render/overlay.h"
#include "platform/ui/ui_rect.h"

namespace tank {
class Camera;
}

namespace tank::ui {

class UiMesh {
public:
    explicit UiMesh(OverlayDrawList& list) : _list(list) {}

    /// `color` times `alpha`, as the bytes a vertex holds (drawn as given: no colour-space encoding).
    static glm::u8vec4 Bytes(const Color& color, float alpha = 1.0f);

    /// Later triangles are in screen pixels once placed (a screen canvas's).
    void UseScreenCanvas() { _camera = nullptr; }
    /// Later triangles are on a world canvas's plane once placed: `canvasToWorld` takes them into the world
    /// (metres), where `camera` views them. The camera must outlive the calls that follow.
    void UseWorldCanvas(const glm::mat4& canvasToWorld, const Camera& camera);

    /// A triangle in local units, placed in the root canvas's space by `toRoot`.
    void AddTriangle(const OverlayTexture& texture, const glm::mat3& toRoot, const glm::vec2 (&points)[3],
                     const glm::vec2 (&uvs)[3], glm::u8vec4 color);
    /// A local rectangle showing the texture region between `uvTopLeft` and `uvBottomRight`.
    void AddRect(const OverlayTexture& texture, const glm::mat3& toRoot, const UiRect& rect, glm::vec2 uvTopLeft,
                 glm::vec2 uvBottomRight, glm::u8vec4 color);

    /// Triangles appended so far to the whole list.
    size_t TriangleCount() const { return _list.Vertices.size() / 3; }

private:
    void Use(const OverlayTexture& texture);
    /// Screen pixels (bottom left, y up) of a point in the root canvas's space.
    glm::vec2 ToScreen(glm::vec2 root) const;

    OverlayDrawList& _list;
    const Camera* _camera = nullptr;  // set while drawing a world canvas
    glm::mat4 _canvasToWorld{1.0f};
    float _screenHeight = 0.0f;
};

}  // namespace tank::ui
