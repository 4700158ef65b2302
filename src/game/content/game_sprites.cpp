#include "game/content/game_sprites.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/content/tank_icons.h"
#include "platform/ui/sprite_atlas.h"

namespace tank::game {
namespace {

using ui::SpriteAtlas;

/// Gold with a darker rim and a lighter inner ring; the one picture that keeps its own colours.
glm::vec4 Coin(glm::vec2 p) {
    const float fromCentre = glm::distance(p, glm::vec2(SpriteAtlas::kCell * 0.5f));
    if (fromCentre > 62.0f) return glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
    if (fromCentre > 55.0f) return {0.72f, 0.45f, 0.05f, 1.0f};  // rim
    if (fromCentre > 43.0f && fromCentre <= 48.0f) return {1.0f, 0.88f, 0.4f, 1.0f};  // inner ring
    // A highlight towards the top left gives the face some depth.
    const float light = std::clamp(1.0f - glm::distance(p, glm::vec2(48, 46)) / 60.0f, 0.0f, 1.0f);
    return {glm::mix(glm::vec3(0.95f, 0.68f, 0.1f), glm::vec3(1.0f, 0.9f, 0.45f), light * 0.6f), 1.0f};
}

/// White cog: eight teeth round a ring, open in the middle.
glm::vec4 Gear(glm::vec2 p) {
    const glm::vec2 offset = p - glm::vec2(SpriteAtlas::kCell * 0.5f);
    const float fromCentre = glm::length(offset);
    const float toothAngle =
        std::fmod(std::atan2(offset.y, offset.x) + 2.0f * glm::pi<float>(), glm::pi<float>() / 4.0f);
    const bool tooth = fromCentre <= 60.0f && std::abs(toothAngle - glm::pi<float>() / 8.0f) <= 0.17f;
    const bool inside = (fromCentre <= 46.0f || tooth) && fromCentre >= 20.0f;
    return {1.0f, 1.0f, 1.0f, inside ? 1.0f : 0.0f};
}

/// White cross of two bars meeting at the centre at right angles, each turned 45 degrees.
glm::vec4 Cross(glm::vec2 p) {
    const glm::vec2 offset = p - glm::vec2(SpriteAtlas::kCell * 0.5f);
    const float along = std::abs(offset.x + offset.y) / std::sqrt(2.0f);
    const float across = std::abs(offset.x - offset.y) / std::sqrt(2.0f);
    const bool bar = (along <= 9.0f && across <= 52.0f) || (across <= 9.0f && along <= 52.0f);
    return {1.0f, 1.0f, 1.0f, bar ? 1.0f : 0.0f};
}

SpriteAtlas::Painter Tank(TankIcon icon) {
    return [icon](std::span<uint8_t> rgba) {
        std::vector<float> coverage(static_cast<size_t>(kTankIconCell) * kTankIconCell);
        DrawTankIcon(icon, SpriteAtlas::kSamples, coverage);
        SpriteAtlas::PaintCoverage(rgba, coverage);
    };
}

const bool kRegistered = [] {
    static_assert(kTankIconCell == SpriteAtlas::kCell);
    SpriteAtlas::Register(GameSprites::kCoin, [](std::span<uint8_t> rgba) { SpriteAtlas::PaintShape(rgba, &Coin); });
    SpriteAtlas::Register(GameSprites::kEnemyPlain, Tank(TankIcon::Plain));
    SpriteAtlas::Register(GameSprites::kEnemyAggressive, Tank(TankIcon::Aggressive));
    SpriteAtlas::Register(GameSprites::kEnemyBallistic, Tank(TankIcon::Ballistic));
    SpriteAtlas::Register(GameSprites::kEnemyBoss, Tank(TankIcon::Boss));
    SpriteAtlas::Register(GameSprites::kEnemyThreeBullets, Tank(TankIcon::ThreeBullets));
    SpriteAtlas::Register(GameSprites::kEnemyRandom, Tank(TankIcon::Random));
    SpriteAtlas::Register(GameSprites::kGear, [](std::span<uint8_t> rgba) { SpriteAtlas::PaintShape(rgba, &Gear); });
    SpriteAtlas::Register(GameSprites::kCross, [](std::span<uint8_t> rgba) { SpriteAtlas::PaintShape(rgba, &Cross); });
    return true;
}();

}  // namespace
}  // namespace tank::game
