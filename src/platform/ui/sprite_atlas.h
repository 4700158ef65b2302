#pragma once
// The UI's built-in pictures, drawn into one texture when first needed: plain white (for solid colour), a rounded
// rectangle (sliced so its corners keep their size), a circle, a ring, an arrow pointing right, a padlock, a gold
// coin and a top-down tank for each enemy kind. All but the coin are white so that an Image's colour tints them.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/render/overlay.h"

namespace tank {
template <class E>
struct EnumNames;
}

namespace tank::ui {

enum class Sprite : uint8_t {
    None,
    RoundedRect,
    Circle,
    Ring,
    Arrow,
    Lock,
    Coin,
    EnemyPlain,
    EnemyAggressive,
    EnemyBallistic,
    EnemyBoss,
    EnemyThreeBullets,
    EnemyRandom,
    Count
};

class SpriteAtlas {
public:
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

    /// The atlas, drawn on first use (about 50 ms in an optimised build).
    static const SpriteAtlas& Shared();

    const OverlayTexture& Texture() const { return _texture; }
    const Entry& Get(Sprite sprite) const { return _entries[static_cast<size_t>(sprite)]; }

private:
    SpriteAtlas();

    OverlayTexture _texture;
    Entry _entries[static_cast<size_t>(Sprite::Count)];
};

}  // namespace tank::ui

namespace tank {
template <>
struct EnumNames<ui::Sprite> {
    static constexpr std::pair<std::string_view, ui::Sprite> Values[] = {
        {"None", ui::Sprite::None},     {"RoundedRect", ui::Sprite::RoundedRect}, {"Circle", ui::Sprite::Circle},
        {"Ring", ui::Sprite::Ring},     {"Arrow", ui::Sprite::Arrow},             {"Lock", ui::Sprite::Lock},
        {"Coin", ui::Sprite::Coin},
        {"EnemyPlain", ui::Sprite::EnemyPlain},
        {"EnemyAggressive", ui::Sprite::EnemyAggressive},
        {"EnemyBallistic", ui::Sprite::EnemyBallistic},
        {"EnemyBoss", ui::Sprite::EnemyBoss},
        {"EnemyThreeBullets", ui::Sprite::EnemyThreeBullets},
        {"EnemyRandom", ui::Sprite::EnemyRandom}};
};
}  // namespace tank
