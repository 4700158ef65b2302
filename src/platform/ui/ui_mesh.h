#pragma once
// Appends a graphic's triangles to the overlay, in screen pixels, starting a new batch whenever the texture
// changes. Graphics build their shapes in their own local units and hand over the placement to the root canvas's
// space (RectTransform::Frame::ToRoot). For a world canvas the mesh then carries each vertex from the canvas plane
// through one matrix, worked out once per canvas (canvas to world to view to clip space), onto the screen; a vertex
// behind the camera lands nowhere sensible, which small pieces in front of the camera never meet.
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/core/color.h"
#include "platform/render/overlay.h"
#include "platform/ui/ui_rect.h"

namespace tank::ui {

class UiMesh {
public:
    explicit UiMesh(OverlayDrawList& list) : _list(list) {}

    /// `color` times `alpha`, as the bytes a vertex holds (drawn as given: no colour-space encoding).
    static glm::u8vec4 Bytes(const Color& color, float alpha = 1.0f);

    /// Later triangles are in screen pixels once placed (a screen canvas's).
    void UseScreenCanvas() { _world = false; }
    /// Later triangles are on a world canvas's plane once placed: `canvasToClip` takes them through the world and
    /// the camera's view into clip space.
    void UseWorldCanvas(const glm::mat4& canvasToClip);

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
    bool _world = false;  // drawing a world canvas
    glm::mat4 _canvasToClip{1.0f};
    glm::vec2 _screenSize{0.0f};
};

}  // namespace tank::ui
