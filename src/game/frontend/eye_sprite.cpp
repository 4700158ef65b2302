// The eye-care pause's picture: an open eye, an almond outline round a full pupil, white for an Image's colour to
// tint. The outline is the lens where two circles overlap; its stroke is that lens less a thinner one.
#include <glm/geometric.hpp>

#include "platform/ui/sprite_atlas.h"

namespace tank::game {
namespace {

using ui::SpriteAtlas;

constexpr float kEyeHalfWidth = 54.0f;
constexpr float kEyeHalfHeight = 32.0f;
constexpr float kEyeStroke = 8.0f;
constexpr float kPupilRadius = 17.0f;

/// Inside the lens of half width `halfWidth` and half height `halfHeight` around the cell's centre.
bool InsideLens(glm::vec2 p, float halfWidth, float halfHeight) {
    // Circles through both corners and one of the lens's tips: the centre sits `offset` beyond the other tip.
    const float offset = (halfWidth * halfWidth - halfHeight * halfHeight) / (2.0f * halfHeight);
    const float radius = offset + halfHeight;
    const glm::vec2 centre(SpriteAtlas::kCell * 0.5f);
    return glm::distance(p, centre - glm::vec2(0.0f, offset)) <= radius &&
           glm::distance(p, centre + glm::vec2(0.0f, offset)) <= radius;
}

glm::vec4 EyeShape(glm::vec2 p) {
    const bool outline = InsideLens(p, kEyeHalfWidth, kEyeHalfHeight) &&
                         !InsideLens(p, kEyeHalfWidth - kEyeStroke * 1.6f, kEyeHalfHeight - kEyeStroke);
    const bool pupil = glm::distance(p, glm::vec2(SpriteAtlas::kCell * 0.5f)) <= kPupilRadius;
    return {1.0f, 1.0f, 1.0f, outline || pupil ? 1.0f : 0.0f};
}

const bool kEyeRegistered = [] {
    SpriteAtlas::Register("Eye", [](std::span<uint8_t> rgba) { SpriteAtlas::PaintShape(rgba, &EyeShape); });
    return true;
}();

}  // namespace
}  // namespace tank::game
