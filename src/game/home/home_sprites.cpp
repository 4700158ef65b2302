// The home screen's pictures: one eighth of the prize wheel, pointing up from the cell's centre, and the tick that
// marks a claimed day. Both white, for an Image's colour to tint.
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

#include "platform/ui/sprite_atlas.h"

namespace tank::game {
namespace {

using ui::SpriteAtlas;

glm::vec4 WheelSegment(glm::vec2 p) {
    const glm::vec2 offset(p.x - SpriteAtlas::kCell * 0.5f, SpriteAtlas::kCell * 0.5f - p.y);
    const float fromCentre = glm::length(offset);
    // Half of 45 degrees, less a sliver so that neighbours stay apart.
    const float halfWidth = glm::radians(21.0f);
    const bool inside = fromCentre <= 63.0f && std::abs(std::atan2(offset.x, offset.y)) <= halfWidth;
    return {1.0f, 1.0f, 1.0f, inside ? 1.0f : 0.0f};
}

/// Distance from `p` to the segment from `a` to `b`.
float ToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 along = b - a;
    const float t = glm::clamp(glm::dot(p - a, along) / glm::dot(along, along), 0.0f, 1.0f);
    return glm::distance(p, a + along * t);
}

glm::vec4 Tick(glm::vec2 p) {
    const bool stroke = ToSegment(p, {26, 66}, {54, 94}) <= 9.0f || ToSegment(p, {54, 94}, {104, 36}) <= 9.0f;
    return {1.0f, 1.0f, 1.0f, stroke ? 1.0f : 0.0f};
}

const bool kRegistered = [] {
    SpriteAtlas::Register("WheelSegment",
                          [](std::span<uint8_t> rgba) { SpriteAtlas::PaintShape(rgba, &WheelSegment); });
    SpriteAtlas::Register("Tick", [](std::span<uint8_t> rgba) { SpriteAtlas::PaintShape(rgba, &Tick); });
    return true;
}();

}  // namespace
}  // namespace tank::game
