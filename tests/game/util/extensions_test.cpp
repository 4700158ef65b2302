// The shared list, number, layer and hierarchy helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/util/array_extensions.h"
#include "game/util/number_extensions.h"
#include "game/util/transform_extension.h"
#include "platform/scene/world.h"
#include "support/engine_fixture.h"

namespace tank::game {
namespace {

using Ints = std::vector<int>;
using Chunks = std::vector<Ints>;

// Position alone decides the group. Size 2 cuts five items into two pairs and leaves the last one,
// 14, in a short chunk; size 0 keeps the whole list as one chunk, and -1 puts each item in its
// own. An empty list gives no chunks at all, not one empty chunk.
TEST(ArrayExtensionsTest, ChunkByGroupsByPositionForPositiveZeroAndMinusOneSizes) {
    const Ints items{10, 11, 12, 13, 14};
    EXPECT_EQ(ArrayExtensions::ChunkBy(items, 2), (Chunks{{10, 11}, {12, 13}, {14}}));
    EXPECT_EQ(ArrayExtensions::ChunkBy(items, 0), (Chunks{items}));
    EXPECT_EQ(ArrayExtensions::ChunkBy(items, -1), (Chunks{{10}, {11}, {12}, {13}, {14}}));
    EXPECT_TRUE(ArrayExtensions::ChunkBy(Ints{}, 3).empty());
}

TEST(ArrayExtensionsTest, MovePopAndAddIfNotExistKeepTheOrderTheyPromise) {
    std::vector<std::string> letters{"a", "b", "c", "d"};
    // The target index counts in the list after removal: taking "a" out leaves b, c, d, and
    // inserting it at 2 gives b, c, a, d. The moved element is also returned.
    EXPECT_EQ(ArrayExtensions::MoveElement(letters, 0, 2), "a");
    EXPECT_EQ(letters, (std::vector<std::string>{"b", "c", "a", "d"}));
    EXPECT_EQ(ArrayExtensions::PopElementAtIndex(letters, 1), "c");
    EXPECT_EQ(letters, (std::vector<std::string>{"b", "a", "d"}));
    Ints numbers{1, 2};
    const Ints more{2, 3, 3, 4};
    // The check has to run against the growing list: 2 is there from the start, the first 3 is
    // appended, and the second 3 is then found and skipped.
    ArrayExtensions::AddIfNotExist(numbers, std::span<const int>(more));
    EXPECT_EQ(numbers, (Ints{1, 2, 3, 4}));
}

TEST(ArrayExtensionsTest, ShuffleOfZeroOrOneElementDrawsNothingAndLargerListsArePermutedEveryWay) {
    Random::Shared().Seed(5);
    Ints one{7};
    ArrayExtensions::Shuffle(one);
    Ints empty;
    ArrayExtensions::Shuffle(empty);
    // If neither shuffle drew, this is the first number seed 5 yields, so seeding with 5 again
    // must give the same one.
    const uint32_t next = Random::Shared().NextUInt();
    Random::Shared().Seed(5);
    EXPECT_EQ(Random::Shared().NextUInt(), next) << "a draw was consumed";
    EXPECT_EQ(one, Ints{7});

    // Over many seeds each of four elements reaches every place, its own included, and a shuffle takes one
    // draw per step: a shuffle that does nothing, or never leaves an element where it was, fails.
    int placed[4][4] = {};
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        Random::Shared().Seed(seed);
        Ints many{0, 1, 2, 3};
        ArrayExtensions::Shuffle(many);
        const uint32_t afterShuffle = Random::Shared().NextUInt();
        Ints sorted = many;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (Ints{0, 1, 2, 3})) << seed;
        // many[place] is the element that ended up at this place, so rows stand for elements and
        // columns for the places they reached.
        for (int place = 0; place < 4; ++place) ++placed[many[place]][place];

        // Replays the draws a shuffle of four should make, with bounds 4, 3 and 2. If the
        // generator then yields the same next number, the shuffle used it up exactly as far as
        // these three calls do.
        Random::Shared().Seed(seed);
        for (int n = 4; n > 1; --n) Random::Shared().Range(0, n);
        EXPECT_EQ(Random::Shared().NextUInt(), afterShuffle) << seed;
    }
    for (int element = 0; element < 4; ++element)
        for (int place = 0; place < 4; ++place)
            EXPECT_GT(placed[element][place], 0) << element << " never reached place " << place;
    Ints pool{4, 5, 6};
    const int popped = ArrayExtensions::PopRandomElement(pool);
    EXPECT_EQ(pool.size(), 2u);
    // The pool's values are distinct, so a count of zero shows that the returned element is the
    // one that was removed.
    EXPECT_EQ(std::count(pool.begin(), pool.end(), popped), 0);
}

TEST(NumberExtensionsTest, FormatsCoinAmounts) {
    // From 1000 up to 999999 the amount is shown in thousands with at least three digits: 25300
    // becomes 25.3K. Rounding happens before the K is added, so 999999 reads 1,000K with a
    // separator. Amounts under 1000, negative ones and those from a million up are printed
    // plainly.
    const std::pair<int, const char*> cases[] = {
        {999, "999"},     {1000, "1.00K"},    {1500, "1.50K"},      {25300, "25.3K"},
        {100000, "100K"}, {999999, "1,000K"}, {1000000, "1000000"}, {-5000, "-5000"},
    };
    for (const auto& [amount, expected] : cases) EXPECT_EQ(TextProcessor::GetAmount(amount), expected) << amount;
}

TEST(NumberExtensionsTest, LayerMasksAndRemapping) {
    // With several bits set the highest one wins, here 5 over 3. An empty mask gives -1, and so
    // does the mask with bit 31 set, although its bit 0 is set as well.
    EXPECT_EQ(LayerMaskExtensions::LayerMaskToLayer({(1u << 3) | (1u << 5)}), 5);
    EXPECT_EQ(LayerMaskExtensions::LayerMaskToLayer({0}), -1);
    EXPECT_EQ(LayerMaskExtensions::LayerMaskToLayer({0x80000001u}), -1);
    // Layer numbers wrap at 32: 33 tests bit 1, which is set, and 32 tests bit 0, which is not.
    EXPECT_TRUE(LayerMaskExtensions::Contains({1u << 1}, 33));
    EXPECT_FALSE(LayerMaskExtensions::Contains({1u << 1}, 32));
    // 5 lies halfway through 0..10 and so lands halfway through 100..200. Below, -10 lies one full
    // range under the start and lands one full range under 100.
    EXPECT_FLOAT_EQ(FloatExtensions::ReMap(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
    EXPECT_FLOAT_EQ(FloatExtensions::ReMap(-10.0f, 0.0f, 10.0f, 100.0f, 200.0f), 0.0f);  // unclamped
    EXPECT_TRUE(FloatExtensions::WithinBounds(2.0f, 2.0f, 3.0f));
}

class TransformExtensionTest : public testing::EngineTest {};

TEST_F(TransformExtensionTest, DeepSearchesGoBreadthFirstFromTheParentItself) {
    GameObject& root = GameObject::Create("Root");
    auto child = [](GameObject& parent, const char* name) -> GameObject& {
        GameObject& made = GameObject::Create(name);
        made.GetTransform().SetParent(&parent.GetTransform());
        return made;
    };
    // The deep match is made first and hangs under the first child, so a depth-first search would
    // meet it before the shallow one. Only a level-by-level search returns MuzzleTop.
    GameObject& deep = child(child(root, "Arm"), "MuzzleDeep");
    GameObject& shallow = child(root, "MuzzleTop");
    shallow.SetTag("Tip");
    deep.SetTag("Tip");
    // Part of a name is enough for a match, so both muzzles qualify and depth decides between
    // them.
    EXPECT_EQ(TransformExtension::FindDeepChild(root.GetTransform(), "Muzzle"), &shallow.GetTransform());
    EXPECT_EQ(TransformExtension::FindDeepChild(root.GetTransform(), ""), &root.GetTransform());
    EXPECT_EQ(TransformExtension::FindDeepChildWithTag(root.GetTransform(), "Tip"), &shallow.GetTransform());
    EXPECT_EQ(TransformExtension::FindDeepChild(root.GetTransform(), "Nope"), nullptr);

    TransformExtension::Clear(root.GetTransform());
    // The children are counted only after a frame has run, so the test does not require them to be
    // gone the moment Clear returns.
    RunFrames(1);
    EXPECT_EQ(root.GetTransform().ChildCount(), 0);
}

}  // namespace
}  // namespace tank::game
