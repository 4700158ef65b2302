/*
 * Each triangle takes one path: `toRoot` places it in the root canvas's space, ToScreen turns that
 * into pixels, and the vertices join the shared list under its last batch. The canvas mode holds
 * for later triangles until it is set again. A caller drawing several canvases therefore sets it
 * before each one's shapes.
 */
#include "platform/ui/ui_mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/render/screen.h"

namespace tank::ui {
namespace {
// Clamped before the cast, so values out of range saturate instead of wrapping; 0.5 gives 127.5,
// which rounds to 128.
uint8_t Channel(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

glm::u8vec4 UiMesh::Bytes(const Color& color, float alpha) {
    return {Channel(color.R), Channel(color.G), Channel(color.B), Channel(color.A * alpha)};
}

// Only the last batch is extended, which keeps the draw order: textures A, B, A make three
// batches.
void UiMesh::Use(const OverlayTexture& texture) {
    const auto first = static_cast<uint32_t>(_list.Vertices.size());
    if (!_list.Batches.empty() && _list.Batches.back().Texture == &texture) return;
    _list.Batches.push_back({&texture, first, 0});
}

void UiMesh::UseWorldCanvas(const glm::mat4& canvasToClip) {
    _world = true;
    _canvasToClip = canvasToClip;
    _screenSize = glm::vec2(Screen::Size());
}

glm::vec2 UiMesh::ToScreen(glm::vec2 root) const {
    if (!_world) return root;
    const glm::vec4 clip = _canvasToClip * glm::vec4(root, 0.0f, 1.0f);
    // The divide gives the perspective; ndc (0, -1) on a 1920 by 1080 screen lands at (960, 0).
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Pixels from the bottom left, as the overlay counts them.
    return {(ndc.x + 1.0f) * 0.5f * _screenSize.x, (ndc.y + 1.0f) * 0.5f * _screenSize.y};
}

void UiMesh::AddTriangle(const OverlayTexture& texture, const glm::mat3& toRoot, const glm::vec2 (&points)[3],
                         const glm::vec2 (&uvs)[3], glm::u8vec4 color) {
    // Comes first, so that the last batch, counted up below, is this texture's.
    Use(texture);
    for (int i = 0; i < 3; ++i) _list.Vertices.push_back({ToScreen(Apply(toRoot, points[i])), uvs[i], color});
    _list.Batches.back().VertexCount += 3;
}

void UiMesh::AddRect(const OverlayTexture& texture, const glm::mat3& toRoot, const UiRect& rect, glm::vec2 uvTopLeft,
                     glm::vec2 uvBottomRight, glm::u8vec4 color) {
    // Local y runs up, texture rows down: the rectangle's bottom shows the region's bottom row.
    const glm::vec2 bottomLeft = rect.Min, topLeft{rect.Min.x, rect.Max.y}, topRight = rect.Max,
                    bottomRight{rect.Max.x, rect.Min.y};
    const glm::vec2 uvBottomLeft{uvTopLeft.x, uvBottomRight.y}, uvTopRight{uvBottomRight.x, uvTopLeft.y};
    AddTriangle(texture, toRoot, {bottomLeft, topLeft, topRight}, {uvBottomLeft, uvTopLeft, uvTopRight}, color);
    AddTriangle(texture, toRoot, {bottomLeft, topRight, bottomRight}, {uvBottomLeft, uvTopRight, uvBottomRight}, color);
}

}  // namespace tank::ui
