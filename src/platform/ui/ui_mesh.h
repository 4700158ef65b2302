#pragma once
// Appends a graphic's triangles to the overlay, in screen pixels, starting a new batch whenever the texture
// changes. Graphics build their shapes in their own local units and hand over the placement to the screen.
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/mat3x3.hpp>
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

    /// A triangle in local units, placed on the screen by `toScreen`.
    void AddTriangle(const OverlayTexture& texture, const glm::mat3& toScreen, const glm::vec2 (&points)[3],
                     const glm::vec2 (&uvs)[3], glm::u8vec4 color);
    /// A local rectangle showing the texture region between `uvTopLeft` and `uvBottomRight`.
    void AddRect(const OverlayTexture& texture, const glm::mat3& toScreen, const UiRect& rect, glm::vec2 uvTopLeft,
                 glm::vec2 uvBottomRight, glm::u8vec4 color);

    /// Triangles appended so far to the whole list.
    size_t TriangleCount() const { return _list.Vertices.size() / 3; }

private:
    void Use(const OverlayTexture& texture);

    OverlayDrawList& _list;
};

}  // namespace tank::ui
