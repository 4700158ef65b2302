// The built-in pictures: each in its own cell with a clear edge, white where the Image's colour should tint it,
// the enemy tanks telling apart even when shrunk, and every picture nameable from scene data.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/data/field_codec.h"
#include "platform/data/load_context.h"
#include "platform/ui/sprite_atlas.h"

namespace tank::testing {
namespace {

using ui::Sprite;
using ui::SpriteAtlas;

constexpr Sprite kTanks[] = {Sprite::EnemyPlain,    Sprite::EnemyAggressive,   Sprite::EnemyBallistic,
                             Sprite::EnemyBoss,     Sprite::EnemyThreeBullets, Sprite::EnemyRandom};

/// One sprite's cell of the atlas texture, read from its entry.
class Cell {
public:
    explicit Cell(Sprite sprite) : _texture(SpriteAtlas::Shared().Texture()) {
        const SpriteAtlas::Entry& entry = SpriteAtlas::Shared().Get(sprite);
        // Entries sample half a texel inside their cells.
        _left = static_cast<int>(std::lround(entry.UvTopLeft.x * _texture.Width - 0.5f));
        _top = static_cast<int>(std::lround(entry.UvTopLeft.y * _texture.Height - 0.5f));
        _size = static_cast<int>(entry.Size.x);
    }
    int Size() const { return _size; }
    int Left() const { return _left; }
    int Top() const { return _top; }
    const uint8_t* Pixel(int x, int y) const {
        return &_texture.Pixels[(static_cast<size_t>(_top + y) * _texture.Width + _left + x) * 4];
    }
    int Alpha(int x, int y) const { return Pixel(x, y)[3]; }
    /// Coverage averaged over blocks of block × block pixels, 0..1, as the picture looks when shrunk.
    std::vector<float> Shrunk(int block) const {
        const int side = _size / block;
        std::vector<float> coverage(static_cast<size_t>(side) * side, 0.0f);
        for (int y = 0; y < _size; ++y)
            for (int x = 0; x < _size; ++x)
                coverage[static_cast<size_t>(y / block) * side + x / block] += Alpha(x, y) / 255.0f / (block * block);
        return coverage;
    }

private:
    const OverlayTexture& _texture;
    int _left = 0, _top = 0, _size = 0;
};

std::string NameOf(Sprite sprite) {
    for (const auto& [name, value] : EnumNames<Sprite>::Values)
        if (value == sprite) return std::string(name);
    return "?";
}

TEST(SpriteAtlasTest, EveryPictureHasInkInsideItsOwnCellAndLeavesTheCellsEdgeClear) {
    const OverlayTexture& texture = SpriteAtlas::Shared().Texture();
    std::set<std::pair<int, int>> corners;
    for (int index = 1; index < static_cast<int>(Sprite::Count); ++index) {
        const Sprite sprite = static_cast<Sprite>(index);
        SCOPED_TRACE(NameOf(sprite));
        const Cell cell(sprite);
        ASSERT_EQ(cell.Size(), 128);
        ASSERT_GE(cell.Left(), 0);
        ASSERT_GE(cell.Top(), 0);
        ASSERT_LE(cell.Left() + cell.Size(), texture.Width);
        ASSERT_LE(cell.Top() + cell.Size(), texture.Height);
        EXPECT_TRUE(corners.insert({cell.Left(), cell.Top()}).second) << "shares a cell";
        long ink = 0, edge = 0;
        for (int y = 0; y < cell.Size(); ++y)
            for (int x = 0; x < cell.Size(); ++x) {
                ink += cell.Alpha(x, y);
                if (x == 0 || y == 0 || x == cell.Size() - 1 || y == cell.Size() - 1) edge += cell.Alpha(x, y);
            }
        // An eighth of the cell at least, so a picture that failed to draw or drew a speck shows.
        EXPECT_GT(ink, 255L * cell.Size() * cell.Size() / 8);
        // Filtering at the cell's edge would otherwise bleed into the neighbours.
        EXPECT_EQ(edge, 0);
    }
}

TEST(SpriteAtlasTest, AllPicturesButTheCoinAreWhiteSoThatTheImageColourTintsThem) {
    for (int index = 1; index < static_cast<int>(Sprite::Count); ++index) {
        const Sprite sprite = static_cast<Sprite>(index);
        if (sprite == Sprite::Coin) continue;
        SCOPED_TRACE(NameOf(sprite));
        const Cell cell(sprite);
        int tinted = 0;
        for (int y = 0; y < cell.Size(); ++y)
            for (int x = 0; x < cell.Size(); ++x) {
                const uint8_t* pixel = cell.Pixel(x, y);
                if (pixel[3] > 0 && (pixel[0] != 255 || pixel[1] != 255 || pixel[2] != 255)) ++tinted;
            }
        EXPECT_EQ(tinted, 0);
    }
    const uint8_t* coinFace = Cell(Sprite::Coin).Pixel(64, 64);
    EXPECT_LT(coinFace[2], coinFace[0]);  // gold, not white
}

TEST(SpriteAtlasTest, TheEnemyTanksDifferPairwiseEvenShrunkToAQuarter) {
    std::vector<std::vector<float>> shrunk;
    for (const Sprite tank : kTanks) shrunk.push_back(Cell(tank).Shrunk(4));
    for (size_t a = 0; a < shrunk.size(); ++a)
        for (size_t b = a + 1; b < shrunk.size(); ++b) {
            // Blocks that are clearly ink in one picture and clearly clear in the other.
            int differing = 0;
            for (size_t block = 0; block < shrunk[a].size(); ++block)
                differing += std::abs(shrunk[a][block] - shrunk[b][block]) > 0.5f;
            EXPECT_GE(differing, 40) << NameOf(kTanks[a]) << " against " << NameOf(kTanks[b]);
        }
}

TEST(SpriteAtlasTest, TheBossTankIsTheHeaviest) {
    const auto ink = [](Sprite sprite) {
        const Cell cell(sprite);
        long sum = 0;
        for (int y = 0; y < cell.Size(); ++y)
            for (int x = 0; x < cell.Size(); ++x) sum += cell.Alpha(x, y);
        return sum;
    };
    const long boss = ink(Sprite::EnemyBoss);
    for (const Sprite tank : kTanks) {
        if (tank == Sprite::EnemyBoss) continue;
        EXPECT_GT(boss, ink(tank) * 1.15) << NameOf(tank);
    }
}

TEST(SpriteAtlasTest, EverySpriteHasOneNameAndSceneDataReadsItBack) {
    std::set<std::string_view> names;
    for (int index = 0; index < static_cast<int>(Sprite::Count); ++index) {
        const Sprite sprite = static_cast<Sprite>(index);
        int listed = 0;
        for (const auto& [name, value] : EnumNames<Sprite>::Values)
            if (value == sprite) {
                ++listed;
                EXPECT_TRUE(names.insert(name).second) << name << " names two sprites";
                Sprite read = Sprite::None;
                LoadContext context("test", nullptr);
                EXPECT_TRUE(FieldCodec<Sprite>::Read(nlohmann::json(name), read, context)) << name;
                EXPECT_EQ(read, sprite) << name;
            }
        EXPECT_EQ(listed, 1) << "sprite " << index;
    }
    Sprite read = Sprite::Lock;
    LoadContext context("test", nullptr);
    EXPECT_FALSE(FieldCodec<Sprite>::Read(nlohmann::json("EnemyTank"), read, context));
    EXPECT_EQ(read, Sprite::Lock);
}

}  // namespace
}  // namespace tank::testing
