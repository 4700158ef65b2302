// The game's pictures in the atlas: a gold coin, and enemy tanks that are white (tinted by the Image's colour),
// tell apart even shrunk to a quarter, with the boss the heaviest.
#include "game/content/game_sprites.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/atlas_cell.h"

namespace tank::game {
namespace {

using ui::Sprite;
using ui::SpriteAtlas;

constexpr std::string_view kTanks[] = {GameSprites::kEnemyPlain,        GameSprites::kEnemyAggressive,
                                       GameSprites::kEnemyBallistic,    GameSprites::kEnemyBoss,
                                       GameSprites::kEnemyThreeBullets, GameSprites::kEnemyRandom};

testing::AtlasCell CellOf(std::string_view name) {
    const std::optional<Sprite> sprite = SpriteAtlas::Find(name);
    EXPECT_TRUE(sprite) << name;
    return testing::AtlasCell(sprite.value_or(Sprite::None));
}

TEST(GameSpritesTest, TheCoinIsGoldAndTheTanksAndSymbolsAreWhiteForTheImageColourToTint) {
    const uint8_t* face = CellOf(GameSprites::kCoin).Pixel(64, 64);
    EXPECT_LT(face[2], face[0]) << "gold, not white";
    for (std::string_view tank : kTanks) EXPECT_EQ(CellOf(tank).Tinted(), 0) << tank;
    for (std::string_view symbol : {GameSprites::kGear, GameSprites::kCross}) EXPECT_EQ(CellOf(symbol).Tinted(), 0);
    EXPECT_EQ(CellOf(GameSprites::kGear).Pixel(64, 64)[3], 0) << "the cog is open in the middle";
    EXPECT_EQ(CellOf(GameSprites::kCross).Pixel(64, 64)[3], 255) << "the bars meet in the middle";
}

TEST(GameSpritesTest, TheEnemyTanksDifferPairwiseEvenShrunkToAQuarter) {
    std::vector<std::vector<float>> shrunk;
    for (std::string_view tank : kTanks) shrunk.push_back(CellOf(tank).Shrunk(4));
    for (size_t a = 0; a < shrunk.size(); ++a)
        for (size_t b = a + 1; b < shrunk.size(); ++b) {
            // Blocks that are clearly ink in one picture and clearly clear in the other.
            int differing = 0;
            for (size_t block = 0; block < shrunk[a].size(); ++block)
                differing += std::abs(shrunk[a][block] - shrunk[b][block]) > 0.5f;
            EXPECT_GE(differing, 40) << kTanks[a] << " against " << kTanks[b];
        }
}

TEST(GameSpritesTest, TheBossTankIsTheHeaviest) {
    const long boss = CellOf(GameSprites::kEnemyBoss).Ink();
    for (std::string_view tank : kTanks) {
        if (tank != GameSprites::kEnemyBoss) {
            EXPECT_GT(boss, CellOf(tank).Ink() * 1.15) << tank;
        }
    }
}

}  // namespace
}  // namespace tank::game
