/*
 * Turns an image component into textured triangles in a UiMesh. Populate gathers the layout frame,
 * the atlas entry and the colour, fits the rectangle if asked, then takes one of three paths: a
 * radial fan, nine sliced pieces or one stretched rectangle. The helpers work in the frame's local
 * units, where y runs up, and pass ToRoot along with the geometry, while texture rows run down, so
 * each path flips v.
 */
#include "platform/ui/image.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

#include "platform/data/component_registration.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_codec.h"
#include "platform/ui/ui_mesh.h"

namespace tank::ui {
namespace {

constexpr float kEighthTurn = 0.7853981633974483f;

/// The rectangle's largest centred part with the sprite's aspect.
UiRect FitAspect(const UiRect& rect, glm::vec2 spriteSize) {
    const glm::vec2 size = rect.Size();
    // An empty sprite or rectangle would divide by zero or give no usable scale, so the rectangle
    // comes back as it was.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) return rect;
    // The smaller ratio makes both sides fit: a 64 by 64 sprite in a 200 by 100 rectangle gets
    // min(3.125, 1.5625), so it covers 100 by 100 in the middle.
    const float scale = std::min(size.x / spriteSize.x, size.y / spriteSize.y);
    const glm::vec2 half = spriteSize * scale * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

/// Nine pieces: corners kept, edges stretched one way, the middle both ways.
void AddSliced(UiMesh& mesh, const glm::mat3& toRoot, const UiRect& rect, const SpriteAtlas::Entry& sprite,
               float cornerScale, glm::u8vec4 color, const OverlayTexture& texture) {
    // Borders: left, bottom, right, top; shrunk together when the rectangle is too small for them.
    glm::vec4 border = sprite.Border * cornerScale;
    const glm::vec2 size = glm::max(rect.Size(), glm::vec2(0.0f));
    // Borders of 41 + 41 in a width of 50 are scaled by 50 / 82 to 25 each, leaving no middle.
    // Borders that sum to zero never exceed the size, so nothing is divided by zero.
    const float fitX = border.x + border.z > size.x ? size.x / (border.x + border.z) : 1.0f;
    const float fitY = border.y + border.w > size.y ? size.y / (border.y + border.w) : 1.0f;
    border *= glm::vec4(fitX, fitY, fitX, fitY);
    const float xs[4] = {rect.Min.x, rect.Min.x + border.x, rect.Max.x - border.z, rect.Max.x};
    const float ys[4] = {rect.Min.y, rect.Min.y + border.y, rect.Max.y - border.w, rect.Max.y};
    const glm::vec4& uvBorder = sprite.UvBorder;
    // The texture borders are not shrunk with the local ones, so a squeezed corner still shows the
    // whole corner of the sprite.
    const float us[4] = {sprite.UvTopLeft.x, sprite.UvTopLeft.x + uvBorder.x, sprite.UvBottomRight.x - uvBorder.z,
                         sprite.UvBottomRight.x};
    // Local y runs up and texture rows down: the bottom edge samples the sprite's bottom.
    const float vs[4] = {sprite.UvBottomRight.y, sprite.UvBottomRight.y - uvBorder.y, sprite.UvTopLeft.y + uvBorder.w,
                         sprite.UvTopLeft.y};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const UiRect piece{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            if (piece.Size().x <= 0.0f || piece.Size().y <= 0.0f) continue;
            mesh.AddRect(texture, toRoot, piece, {us[column], vs[row + 1]}, {us[column + 1], vs[row]}, color);
        }
}

/// The point of the square [-1, 1]² that a ray at `angle` (clockwise from straight up) leaves it by.
glm::vec2 SquareEdge(float angle) {
    const glm::vec2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the larger component puts it at 1 or -1: an eighth turn gives (0.707, 0.707),
    // which becomes the corner (1, 1). Sine and cosine are never both zero.
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

/// A fan from the centre over `amount` of a full turn, one triangle per eighth so each edge stays straight.
void AddRadial(UiMesh& mesh, const glm::mat3& toRoot, const UiRect& rect, const SpriteAtlas::Entry& sprite,
               float amount, glm::u8vec4 color, const OverlayTexture& texture) {
    // An amount of 0.3 is 2.4 eighths: two whole triangles, then a third cut short by the min
    // below.
    const float end = amount * 8.0f * kEighthTurn;
    // The sweep is measured on the square and then stretched, so an eighth ends at a corner in a
    // rectangle of any shape.
    const auto local = [&rect](glm::vec2 square) { return rect.Center() + square * rect.Size() * 0.5f; };
    const auto uv = [&sprite](glm::vec2 square) {
        const glm::vec2 t = (square + 1.0f) * 0.5f;
        return glm::vec2(glm::mix(sprite.UvTopLeft.x, sprite.UvBottomRight.x, t.x),
                         glm::mix(sprite.UvBottomRight.y, sprite.UvTopLeft.y, t.y));
    };
    for (int eighth = 0; eighth < 8; ++eighth) {
        const float from = eighth * kEighthTurn;
        if (from >= end) break;
        const float to = std::min(from + kEighthTurn, end);
        const glm::vec2 a = SquareEdge(from), b = SquareEdge(to), centre(0.0f);
        mesh.AddTriangle(texture, toRoot, {local(centre), local(a), local(b)}, {uv(centre), uv(a), uv(b)}, color);
    }
}

}  // namespace

TANK_REGISTER_COMPONENT(Image);

void Image::Describe(TypeBuilder<Image>& type) {
    type.Inherit<Graphic>()
        .Field("_sprite", &Image::_sprite)
        .Field("_sliced", &Image::_sliced)
        .Field("_cornerScale", &Image::_cornerScale)
        .Field("_preserveAspect", &Image::_preserveAspect)
        .Field("_fillMethod", &Image::_fillMethod)
        .Field("_fillAmount", &Image::_fillAmount);
}

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::Populate(UiMesh& mesh, float alpha) {
    const RectTransform* rectTransform = Rect();
    if (!rectTransform) return;
    const RectTransform::Frame frame = RectTransform::FrameOf(GetGameObject());
    const SpriteAtlas& atlas = SpriteAtlas::Shared();
    const SpriteAtlas::Entry& sprite = atlas.Get(_sprite);
    const glm::u8vec4 color = UiMesh::Bytes(DrawnColor(alpha));
    if (color.w == 0) return;
    const UiRect rect = _preserveAspect ? FitAspect(frame.Rect, sprite.Size) : frame.Rect;
    // Clamped here too, because Describe registers the field itself and not SetFillAmount.
    const float fill = std::clamp(_fillAmount, 0.0f, 1.0f);
    // A full radial image is drawn by the branches below like an unfilled one; at zero this branch
    // is still taken but adds nothing.
    if (_fillMethod == FillMethod::Radial && fill < 1.0f) {
        if (fill > 0.0f) AddRadial(mesh, frame.ToRoot, rect, sprite, fill, color, atlas.Texture());
    } else if (_sliced && sprite.Border != glm::vec4(0.0f)) {
        AddSliced(mesh, frame.ToRoot, rect, sprite, _cornerScale, color, atlas.Texture());
    } else {
        mesh.AddRect(atlas.Texture(), frame.ToRoot, rect, sprite.UvTopLeft, sprite.UvBottomRight, color);
    }
}

}  // namespace tank::ui
