/*
 * Paints the UI's built-in pictures into one RGBA texture, a grid of square cells, and records
 * where each one lies. The work happens in the constructor, which Shared() runs once; after that
 * the atlas is only read. A sprite's enum value decides both its cell and its entry. Tank icons
 * arrive from DrawTankIcon as coverage and are stored as white, while the other pictures are
 * sampled point by point from Shape, which answers with a colour and coverage.
 */
#include "platform/ui/sprite_atlas.h"

#include "platform/ui/tank_icons.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace tank::ui {
namespace {

constexpr int kCell = 128;
constexpr int kColumns = 4;
constexpr int kRows = 4;
// Each sprite needs a cell of its own: the present 13 fit in 4 x 4 = 16, and a 17th would need
// another row.
static_assert(kColumns * kRows >= static_cast<int>(Sprite::Count));
// DrawTankIcon indexes its output by kTankIconCell, while the buffer and the copy into the atlas
// use kCell, so a mismatch would skew the icons or overrun the buffer.
static_assert(kCell == kTankIconCell);
constexpr int kSamples = 4;  // per axis, for smooth edges
constexpr float kRoundedRadius = 40.0f;

/// Straight (not premultiplied) colour and coverage of a shape at a point of its cell (pixels, y down).
struct Paint {
    glm::vec3 Rgb{1.0f};
    float Alpha = 0.0f;
};

constexpr Paint kWhite{glm::vec3(1.0f), 1.0f};
constexpr Paint kClear{glm::vec3(1.0f), 0.0f};

// Clamps the point to the box shrunk by radius, then measures the distance to it. For the rounded
// rectangle the inner box runs from 41 to 87: (5, 64) is 36 away and inside, (5, 5) is about 51
// away and cut off. The box must be at least twice radius on both axes, or the clamp's limits
// cross.
bool InRoundedBox(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius) {
    const glm::vec2 nearest = glm::clamp(p, min + radius, max - radius);
    return glm::distance(p, nearest) <= radius && p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

bool InBox(glm::vec2 p, glm::vec2 min, glm::vec2 max) {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

// The sign tells which side of the line from a to b the point lies on; zero is on the line.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// The point is inside when it is on the same side of all three edges, so the corners may be given
// in either winding.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const float ab = Cross(a, b, p), bc = Cross(b, c, p), ca = Cross(c, a, p);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

Paint Shape(Sprite sprite, glm::vec2 p) {
    const glm::vec2 centre(kCell * 0.5f);
    const float fromCentre = glm::distance(p, centre);
    switch (sprite) {
        case Sprite::None:
            return kWhite;
        case Sprite::RoundedRect:
            // The one-pixel clear margin around the box is why the slicing border is
            // kRoundedRadius + 1.
            return InRoundedBox(p, glm::vec2(1.0f), glm::vec2(kCell - 1.0f), kRoundedRadius) ? kWhite : kClear;
        case Sprite::Circle:
            return fromCentre <= 62.0f ? kWhite : kClear;
        case Sprite::Ring:
            return fromCentre <= 62.0f && fromCentre >= 44.0f ? kWhite : kClear;
        case Sprite::Arrow:
            // The shaft runs four pixels into the head (66 to 70), so no seam shows between them.
            return InBox(p, {14, 50}, {70, 78}) || InTriangle(p, {66, 22}, {114, 64}, {66, 106}) ? kWhite : kClear;
        case Sprite::Lock: {
            const bool keyhole = glm::distance(p, glm::vec2(64, 78)) <= 8.0f || InBox(p, {61, 78}, {67, 96});
            const bool body = InRoundedBox(p, {26, 56}, {102, 114}, 10.0f) && !keyhole;
            const float fromShackle = glm::distance(p, glm::vec2(64, 56));
            // A half ring above y = 56 with two short legs below it, whose x ranges are the ring's
            // radii either side of 64 (64 - 31 = 33, 64 - 20 = 44). The legs close the sliver that
            // the body's rounded corners would leave under the ring.
            const bool shackle = (p.y <= 56.0f && fromShackle >= 20.0f && fromShackle <= 31.0f) ||
                                 InBox(p, {33, 56}, {44, 60}) || InBox(p, {84, 56}, {95, 60});
            return body || shackle ? kWhite : kClear;
        }
        case Sprite::Coin: {
            if (fromCentre > 62.0f) return kClear;
            if (fromCentre > 55.0f) return {{0.72f, 0.45f, 0.05f}, 1.0f};  // rim
            if (fromCentre > 43.0f && fromCentre <= 48.0f) return {{1.0f, 0.88f, 0.4f}, 1.0f};  // inner ring
            // A highlight towards the top left gives the face some depth.
            const float light = std::clamp(1.0f - glm::distance(p, glm::vec2(48, 46)) / 60.0f, 0.0f, 1.0f);
            // At the highlight's middle light is 1 and the mix 0.6; at the coin's centre, about 24
            // pixels away, light is 0.6 and the mix 0.36.
            return {glm::mix(glm::vec3(0.95f, 0.68f, 0.1f), glm::vec3(1.0f, 0.9f, 0.45f), light * 0.6f), 1.0f};
        }
        case Sprite::EnemyPlain:  // the tank icons are drawn by DrawTankIcon
        case Sprite::EnemyAggressive:
        case Sprite::EnemyBallistic:
        case Sprite::EnemyBoss:
        case Sprite::EnemyThreeBullets:
        case Sprite::EnemyRandom:
        case Sprite::Count:
            break;
    }
    return kClear;
}

/// Averages the shape over kSamples² points of each pixel, weighting colour by coverage.
void DrawCell(Sprite sprite, int cellX, int cellY, OverlayTexture& texture) {
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            glm::vec3 colour(0.0f);
            float alpha = 0.0f;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Points sit in the middle of each subcell: 0.125, 0.375, 0.625 and 0.875 of a
                    // pixel along each axis.
                    const glm::vec2 at(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples);
                    const Paint paint = Shape(sprite, at);
                    colour += paint.Rgb * paint.Alpha;
                    alpha += paint.Alpha;
                }
            // Dividing by the summed coverage gives back straight colour, so a half-covered pixel
            // on the coin's edge keeps the rim's colour instead of paling towards kClear's white.
            // A pixel with no coverage has nothing to divide by and becomes white.
            const glm::vec3 rgb = alpha > 0.0f ? colour / alpha : glm::vec3(1.0f);
            // Must follow the colour division, which needs the sum and not the mean. With 8 of 16
            // points covered this gives 0.5, stored as 128.
            alpha /= kSamples * kSamples;
            uint8_t* pixel = &texture.Pixels[(static_cast<size_t>(cellY + y) * texture.Width + cellX + x) * 4];
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uint8_t>(std::lround(std::clamp(rgb[channel], 0.0f, 1.0f) * 255.0f));
            pixel[3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
        }
}

/// Copies coverage (kCell² values 0..1, top row first) into a cell as white.
void DrawWhiteCell(std::span<const float> coverage, int cellX, int cellY, OverlayTexture& texture) {
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            uint8_t* pixel = &texture.Pixels[(static_cast<size_t>(cellY + y) * texture.Width + cellX + x) * 4];
            // White even where coverage is zero, so filtering between texels cannot darken an
            // icon's edge.
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = static_cast<uint8_t>(std::lround(coverage[static_cast<size_t>(y) * kCell + x] * 255.0f));
        }
}

}  // namespace

const SpriteAtlas& SpriteAtlas::Shared() {
    static const SpriteAtlas atlas;
    return atlas;
}

SpriteAtlas::SpriteAtlas() {
    _texture.Width = kCell * kColumns;
    _texture.Height = kCell * kRows;
    _texture.PixelFormat = OverlayTexture::Format::Rgba;
    // Starts fully transparent; the cells after the last sprite stay that way.
    _texture.Pixels.assign(static_cast<size_t>(_texture.Width) * _texture.Height * 4, 0);
    const glm::vec2 textureSize(_texture.Width, _texture.Height);
    // One buffer serves all the tank icons, because DrawTankIcon writes every value on each call.
    std::vector<float> tankCoverage(static_cast<size_t>(kCell) * kCell);
    for (int index = 0; index < static_cast<int>(Sprite::Count); ++index) {
        const Sprite sprite = static_cast<Sprite>(index);
        // Cells fill row by row: EnemyPlain, index 7, lands in column 3 of row 1, at pixel (384,
        // 128).
        const int cellX = (index % kColumns) * kCell, cellY = (index / kColumns) * kCell;
        if (IsTankIcon(sprite)) {
            DrawTankIcon(sprite, kSamples, tankCoverage);
            DrawWhiteCell(tankCoverage, cellX, cellY, _texture);
        } else {
            DrawCell(sprite, cellX, cellY, _texture);
        }
        Entry& entry = _entries[index];
        // Sampled from half a texel inside the cell (plain white well inside), so that filtering never
        // reaches into a neighbour.
        const float inset = sprite == Sprite::None ? kCell * 0.25f : 0.5f;
        // For Circle, index 2, u runs from 256.5 / 512 to 383.5 / 512; for None the inset of 32
        // pixels leaves the middle half of its cell.
        entry.UvTopLeft = (glm::vec2(cellX, cellY) + inset) / textureSize;
        entry.UvBottomRight = (glm::vec2(cellX + kCell, cellY + kCell) - inset) / textureSize;
        entry.Size = glm::vec2(kCell);
        if (sprite == Sprite::RoundedRect) entry.Border = glm::vec4(kRoundedRadius + 1.0f);
        // Border is left, bottom, right, top, so repeating (width, height) divides each side by
        // its own axis. Pictures without a border stay at zero.
        entry.UvBorder = entry.Border / glm::vec4(textureSize, textureSize);
    }
}

}  // namespace tank::ui
