#pragma once
// The UI's pictures, drawn into one texture when first needed. The engine layer brings plain shapes: white (None,
// for solid colour), a rounded rectangle (sliced so that its corners keep their size), a circle, a ring, an arrow
// pointing right and a padlock, all white so that an Image's colour tints them. Content registers its own pictures
// by name before the atlas is first drawn; scene data names any of them.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/overlay.h"

namespace tank::ui {

/// A picture of the atlas, by the place it was registered at.
class Sprite {
public:
    constexpr Sprite() = default;
    constexpr explicit Sprite(uint16_t index) : _index(index) {}
    constexpr uint16_t Index() const { return _index; }
    friend constexpr bool operator==(Sprite a, Sprite b) { return a._index == b._index; }

    static const Sprite None, RoundedRect, Circle, Ring, Arrow, Lock;

private:
    uint16_t _index = 0;
};

inline constexpr Sprite Sprite::None{0};
inline constexpr Sprite Sprite::RoundedRect{1};
inline constexpr Sprite Sprite::Circle{2};
inline constexpr Sprite Sprite::Ring{3};
inline constexpr Sprite Sprite::Arrow{4};
inline constexpr Sprite Sprite::Lock{5};

class SpriteAtlas {
public:
    /// Side of every picture's square cell, pixels.
    static constexpr int kCell = 128;
    /// Points sampled per pixel along each axis by PaintShape, for smooth edges.
    static constexpr int kSamples = 4;

    struct Entry {
        /// Texture coordinates of the picture's top left and bottom right corners.
        glm::vec2 UvTopLeft{0.0f};
        glm::vec2 UvBottomRight{0.0f};
        /// Picture size, pixels.
        glm::vec2 Size{0.0f};
        /// Pixels kept unstretched at each edge when sliced: left, bottom, right, top; zero for unsliced pictures.
        glm::vec4 Border{0.0f};
        /// The same borders in texture coordinates.
        glm::vec4 UvBorder{0.0f};
    };

    /// Paints one picture: kCell × kCell pixels of RGBA, straight alpha, top row first, all clear to begin with.
    using Painter = std::function<void(std::span<uint8_t> rgba)>;
    /// Straight colour (rgb) and coverage (a) of a shape at a point of its cell, pixels with y down.
    using Shade = std::function<glm::vec4(glm::vec2 point)>;

    /// Adds a picture under `name`, or replaces the painter of that name. Pictures registered after the atlas
    /// was drawn are not in it (they show as plain white).
    static Sprite Register(std::string_view name, Painter painter, glm::vec4 border = glm::vec4(0.0f));
    static std::optional<Sprite> Find(std::string_view name);
    /// The name a sprite was registered under; empty for one that was not.
    static std::string NameOf(Sprite sprite);
    /// Every registered name, in registration order.
    static std::vector<std::string> Names();

    /// Painter helpers: a shape averaged over kSamples² points of each pixel, and white with the given coverage
    /// (kCell² values 0..1, top row first).
    static void PaintShape(std::span<uint8_t> rgba, const Shade& shade);
    static void PaintCoverage(std::span<uint8_t> rgba, std::span<const float> coverage);

    /// The atlas, drawn on first use.
    static const SpriteAtlas& Shared();

    const OverlayTexture& Texture() const { return _texture; }
    /// The picture's entry; plain white for a sprite the atlas does not hold.
    const Entry& Get(Sprite sprite) const {
        return sprite.Index() < _entries.size() ? _entries[sprite.Index()] : _entries.front();
    }

private:
    SpriteAtlas();

    OverlayTexture _texture;
    std::vector<Entry> _entries;
};

}  // namespace tank::ui
