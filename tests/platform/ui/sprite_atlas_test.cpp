// The atlas: every registered picture in its own cell with a clear edge, the plain shapes white so that an Image's
// colour tints them, a picture registered by content drawn with its own painter, and every picture nameable from
// scene data.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "platform/data/load_context.h"
#include "platform/ui/sprite_codec.h"
#include "support/atlas_cell.h"

namespace tank::testing {
namespace {

using ui::Sprite;
using ui::SpriteAtlas;

// Registered as content registers its pictures: before the atlas is first drawn.
const Sprite kDiamond = SpriteAtlas::Register("TestDiamond", [](std::span<uint8_t> rgba) {
    SpriteAtlas::PaintShape(rgba, [](glm::vec2 p) {
        const bool inside = std::abs(p.x - 64.0f) + std::abs(p.y - 64.0f) <= 50.0f;
        return inside ? glm::vec4(1.0f, 0.0f, 0.0f, 1.0f) : glm::vec4(0.0f);
    });
});

TEST(SpriteAtlasTest, EveryPictureHasInkInsideItsOwnCellAndLeavesTheCellsEdgeClear) {
    const OverlayTexture& texture = SpriteAtlas::Shared().Texture();
    std::set<std::pair<int, int>> corners;
    const std::vector<std::string> names = SpriteAtlas::Names();
    for (const std::string& name : names) {
        if (name == "None") continue;
        SCOPED_TRACE(name);
        const AtlasCell cell(*SpriteAtlas::Find(name));
        ASSERT_EQ(cell.Size(), SpriteAtlas::kCell);
        ASSERT_GE(cell.Left(), 0);
        ASSERT_GE(cell.Top(), 0);
        ASSERT_LE(cell.Left() + cell.Size(), texture.Width);
        ASSERT_LE(cell.Top() + cell.Size(), texture.Height);
        EXPECT_TRUE(corners.insert({cell.Left(), cell.Top()}).second) << "shares a cell";
        long edge = 0;
        for (int i = 0; i < cell.Size(); ++i)
            edge +=
                cell.Alpha(i, 0) + cell.Alpha(i, cell.Size() - 1) + cell.Alpha(0, i) + cell.Alpha(cell.Size() - 1, i);
        // An eighth of the cell at least, so a picture that failed to draw or drew a speck shows.
        EXPECT_GT(cell.Ink(), 255L * cell.Size() * cell.Size() / 8);
        // Filtering at the cell's edge would otherwise bleed into the neighbours.
        EXPECT_EQ(edge, 0);
    }
}

TEST(SpriteAtlasTest, ThePlainShapesAreWhiteAndARegisteredPictureKeepsTheColoursItsPainterGave) {
    for (const Sprite sprite : {Sprite::RoundedRect, Sprite::Circle, Sprite::Ring, Sprite::Arrow, Sprite::Lock}) {
        SCOPED_TRACE(SpriteAtlas::NameOf(sprite));
        EXPECT_EQ(AtlasCell(sprite).Tinted(), 0);
    }
    const uint8_t* middle = AtlasCell(kDiamond).Pixel(64, 64);
    EXPECT_EQ(middle[0], 255);
    EXPECT_EQ(middle[1], 0);
    EXPECT_EQ(middle[3], 255);
}

TEST(SpriteAtlasTest, EverySpriteHasOneNameAndSceneDataReadsItBack) {
    std::set<std::string> seen;
    for (const std::string& name : SpriteAtlas::Names()) {
        EXPECT_TRUE(seen.insert(name).second) << name << " names two sprites";
        Sprite read = Sprite::None;
        LoadContext context("test", nullptr);
        EXPECT_TRUE(FieldCodec<Sprite>::Read(nlohmann::json(name), read, context)) << name;
        EXPECT_EQ(read, *SpriteAtlas::Find(name)) << name;
        EXPECT_EQ(SpriteAtlas::NameOf(read), name);
    }
    EXPECT_EQ(SpriteAtlas::Find("TestDiamond"), kDiamond);
    for (const nlohmann::json& bad : {nlohmann::json("EnemyTank"), nlohmann::json(200), nlohmann::json(-1)}) {
        Sprite read = Sprite::Lock;
        LoadContext context("test", nullptr);
        EXPECT_FALSE(FieldCodec<Sprite>::Read(bad, read, context)) << bad.dump();
        EXPECT_EQ(read, Sprite::Lock) << bad.dump();
    }
}

}  // namespace
}  // namespace tank::testing
