/*
 * Keeps a registry of named sprite painters and paints them all into one shared RGBA texture, a
 * grid of equal cells four across. A sprite's position in the registry is both its handle and its
 * cell number, so entries are only appended or replaced in place. The texture is built on the
 * first call to Shared, so content has to register its sprites before then. Painters fill one cell
 * at a time, and the constructor copies each cell into place and works out its texture
 * coordinates.
 */
#include "platform/ui/sprite_atlas.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace tank::ui {
namespace {

constexpr int kCell = SpriteAtlas::kCell;
constexpr int kColumns = 4;
constexpr float kRoundedRadius = 40.0f;

constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kClear{1.0f, 1.0f, 1.0f, 0.0f};

bool InRoundedBox(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius) {
    // Measures from the box shrunk by the radius, which rounds only the corners. For the lock's
    // body, (28, 58) is 11.3 from (36, 66), outside a radius of 10, while (28, 80) is 8 from (36,
    // 80), inside. The box must be at least two radii wide and high, or the clamp's limits cross.
    const glm::vec2 nearest = glm::clamp(p, min + radius, max - radius);
    return glm::distance(p, nearest) <= radius && p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

bool InBox(glm::vec2 p, glm::vec2 min, glm::vec2 max) {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

// Twice the signed area of the triangle a, b, p; its sign tells which side of the line from a to b
// the point is on.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const float ab = Cross(a, b, p), bc = Cross(b, c, p), ca = Cross(c, a, p);
    // Either sign is accepted, so the corners may be given in either winding order; points on an
    // edge count as inside.
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

float FromCentre(glm::vec2 p) { return glm::distance(p, glm::vec2(kCell * 0.5f)); }

/// A built-in shape as a painter.
SpriteAtlas::Painter Shape(bool (*inside)(glm::vec2)) {
    return [inside](std::span<uint8_t> rgba) {
        SpriteAtlas::PaintShape(rgba, [inside](glm::vec2 p) { return inside(p) ? kWhite : kClear; });
    };
}

bool Lock(glm::vec2 p) {
    const bool keyhole = glm::distance(p, glm::vec2(64, 78)) <= 8.0f || InBox(p, {61, 78}, {67, 96});
    const bool body = InRoundedBox(p, {26, 56}, {102, 114}, 10.0f) && !keyhole;
    const float fromShackle = glm::distance(p, glm::vec2(64, 56));
    // Cell y runs down, so this is the upper half of a ring. The two boxes carry its ends, 64 - 31
    // = 33 to 64 - 20 = 44 and their mirror image, down into the body past its rounded corners.
    const bool shackle = (p.y <= 56.0f && fromShackle >= 20.0f && fromShackle <= 31.0f) ||
                         InBox(p, {33, 56}, {44, 60}) || InBox(p, {84, 56}, {95, 60});
    return body || shackle;
}

struct Registered {
    std::string Name;
    SpriteAtlas::Painter Paint;
    glm::vec4 Border{0.0f};
};

struct Registry {
    std::vector<Registered> Sprites;
    // Set when the atlas is constructed and never reset; a later Register still stores the sprite
    // but does not repaint the texture.
    bool Drawn = false;

    // The built-ins take the places Sprite's constants name, whatever content registers first.
    Registry() {
        // Every byte is 255, opaque white, so an image without a sprite shows just its own colour.
        Sprites.push_back({"None", [](std::span<uint8_t> rgba) { std::fill(rgba.begin(), rgba.end(), 255); }});
        // The shape starts one pixel inside the cell, so its corners end at 1 + 40 = 41 pixels,
        // which is the border on each side.
        Sprites.push_back({"RoundedRect", Shape([](glm::vec2 p) {
                               return InRoundedBox(p, glm::vec2(1.0f), glm::vec2(kCell - 1.0f), kRoundedRadius);
                           }),
                           glm::vec4(kRoundedRadius + 1.0f)});
        Sprites.push_back({"Circle", Shape([](glm::vec2 p) { return FromCentre(p) <= 62.0f; })});
        Sprites.push_back(
            {"Ring", Shape([](glm::vec2 p) { return FromCentre(p) <= 62.0f && FromCentre(p) >= 44.0f; })});
        // The shaft runs to x = 70 and the head starts at 66; the overlap leaves no seam between
        // them.
        Sprites.push_back({"Arrow", Shape([](glm::vec2 p) {
                               return InBox(p, {14, 50}, {70, 78}) || InTriangle(p, {66, 22}, {114, 64}, {66, 106});
                           })});
        Sprites.push_back({"Lock", Shape(&Lock)});
    }
};

Registry& Sprites() {
    // Built on the first call, so Register works even from another file's static initialiser.
    static Registry registry;
    return registry;
}

}  // namespace

Sprite SpriteAtlas::Register(std::string_view name, Painter painter, glm::vec4 border) {
    Registry& registry = Sprites();
    if (registry.Drawn) Log::Warning("Sprite '{}' was registered after the atlas was drawn; it shows as white", name);
    for (size_t i = 0; i < registry.Sprites.size(); ++i)
        if (registry.Sprites[i].Name == name) {
            // A known name keeps its index, so Sprite values handed out earlier now mean the new
            // painter and border.
            registry.Sprites[i].Paint = std::move(painter);
            registry.Sprites[i].Border = border;
            return Sprite(static_cast<uint16_t>(i));
        }
    registry.Sprites.push_back({std::string(name), std::move(painter), border});
    return Sprite(static_cast<uint16_t>(registry.Sprites.size() - 1));
}

std::optional<Sprite> SpriteAtlas::Find(std::string_view name) {
    const Registry& registry = Sprites();
    for (size_t i = 0; i < registry.Sprites.size(); ++i)
        if (registry.Sprites[i].Name == name) return Sprite(static_cast<uint16_t>(i));
    return std::nullopt;
}

std::string SpriteAtlas::NameOf(Sprite sprite) {
    const Registry& registry = Sprites();
    return sprite.Index() < registry.Sprites.size() ? registry.Sprites[sprite.Index()].Name : std::string();
}

std::vector<std::string> SpriteAtlas::Names() {
    std::vector<std::string> names;
    for (const Registered& sprite : Sprites().Sprites) names.push_back(sprite.Name);
    return names;
}

void SpriteAtlas::PaintShape(std::span<uint8_t> rgba, const Shade& shade) {
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            glm::vec3 colour(0.0f);
            float alpha = 0.0f;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the centres of an even grid within the pixel; two per axis
                    // would be at 0.25 and 0.75.
                    const glm::vec4 paint = shade(glm::vec2(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples));
                    colour += glm::vec3(paint) * paint.w;
                    alpha += paint.w;
                }
            // Colour is weighted by coverage, so a half-covered edge keeps the shape's colour.
            const glm::vec3 rgb = alpha > 0.0f ? colour / alpha : glm::vec3(1.0f);
            // Averaged only now, because the colour above is divided by the plain sum. With half
            // the samples white and half clear, the colour stays 1 and alpha is 0.5, stored as
            // 128.
            alpha /= kSamples * kSamples;
            uint8_t* pixel = &rgba[(static_cast<size_t>(y) * kCell + x) * 4];
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uint8_t>(std::lround(std::clamp(rgb[channel], 0.0f, 1.0f) * 255.0f));
            // Unlike the colour, alpha is not clamped here, so a shade must return w within 0..1.
            pixel[3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
        }
}

// Every pixel is white and only alpha varies, so the drawing colour decides the tint. Needs one
// coverage value per pixel of the cell, row by row.
void SpriteAtlas::PaintCoverage(std::span<uint8_t> rgba, std::span<const float> coverage) {
    for (size_t i = 0; i < static_cast<size_t>(kCell) * kCell; ++i) {
        uint8_t* pixel = &rgba[i * 4];
        pixel[0] = pixel[1] = pixel[2] = 255;
        pixel[3] = static_cast<uint8_t>(std::lround(std::clamp(coverage[i], 0.0f, 1.0f) * 255.0f));
    }
}

const SpriteAtlas& SpriteAtlas::Shared() {
    static const SpriteAtlas atlas;
    return atlas;
}

SpriteAtlas::SpriteAtlas() {
    Registry& registry = Sprites();
    registry.Drawn = true;
    const int count = static_cast<int>(registry.Sprites.size());
    // Rounds up: the six built-ins need (6 + 3) / 4 = 2 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    _texture.Width = kCell * kColumns;
    _texture.Height = kCell * rows;
    _texture.PixelFormat = OverlayTexture::Format::Rgba;
    _texture.Pixels.assign(static_cast<size_t>(_texture.Width) * _texture.Height * 4, 0);
    const glm::vec2 textureSize(_texture.Width, _texture.Height);
    std::vector<uint8_t> cell(static_cast<size_t>(kCell) * kCell * 4);
    _entries.resize(static_cast<size_t>(count));
    for (int index = 0; index < count; ++index) {
        const Registered& sprite = registry.Sprites[static_cast<size_t>(index)];
        // The buffer is reused, so it is cleared to keep the previous sprite out of pixels a
        // painter leaves untouched.
        std::fill(cell.begin(), cell.end(), 0);
        sprite.Paint(cell);
        // Cells fill row by row: index 5 lands in column 1, row 1.
        const int cellX = (index % kColumns) * kCell, cellY = (index / kColumns) * kCell;
        for (int y = 0; y < kCell; ++y)
            std::copy_n(&cell[static_cast<size_t>(y) * kCell * 4], kCell * 4,
                        &_texture.Pixels[(static_cast<size_t>(cellY + y) * _texture.Width + cellX) * 4]);
        Entry& entry = _entries[static_cast<size_t>(index)];
        // Sampled from half a texel inside the cell (plain white well inside), so that filtering never
        // reaches into a neighbour.
        const float inset = index == Sprite::None.Index() ? kCell * 0.25f : 0.5f;
        entry.UvTopLeft = (glm::vec2(cellX, cellY) + inset) / textureSize;
        entry.UvBottomRight = (glm::vec2(cellX + kCell, cellY + kCell) - inset) / textureSize;
        entry.Size = glm::vec2(kCell);
        entry.Border = sprite.Border;
        // The border is ordered left, bottom, right, top, so the texture's width and height
        // alternate as divisors.
        entry.UvBorder = entry.Border / glm::vec4(textureSize, textureSize);
    }
}

}  // namespace tank::ui
