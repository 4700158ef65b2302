// The layer collision matrix: every pair by default, pairs turned off from data, masks per layer, and
// data errors that leave the matrix as it was.
#include <gtest/gtest.h>

#include "platform/physics/collision_matrix.h"
#include "platform/scene/layers.h"
#include "support/temp_folder.h"

namespace tank::testing {
namespace {

class CollisionMatrixTest : public ::testing::Test {
protected:
    // Layer names and the matrix are static and shared by the whole process, so they are reset
    // before and after each test to keep state from leaking between tests.
    void SetUp() override {
        Layers::Reset();
        Layers::SetName(8, "Obstacle");
        Layers::SetName(9, "Tank");
        Layers::SetName(10, "Bullet");
        CollisionMatrix::Reset();
    }
    void TearDown() override {
        CollisionMatrix::Reset();
        Layers::Reset();
    }
    TempFolder _folder;
};

TEST_F(CollisionMatrixTest, EveryPairCollidesUntilDataTurnsPairsOff) {
    EXPECT_TRUE(CollisionMatrix::Collides(10, 10));
    // All 32 bits are set, so layers without a name collide as well.
    EXPECT_EQ(CollisionMatrix::MaskFor(10).Value, ~0u);

    const Status loaded = CollisionMatrix::Load(_folder.Write(
        "layers.json",
        R"({"layers": {"8": "Obstacle"}, "ignoreCollisions": [["Bullet", "Bullet"], ["Tank", "Bullet"]]})"));
    ASSERT_TRUE(loaded) << loaded.Message();
    EXPECT_FALSE(CollisionMatrix::Collides(10, 10));
    EXPECT_FALSE(CollisionMatrix::Collides(9, 10));
    // The data lists the pair only as Tank, Bullet, yet it must hold when asked the other way
    // round.
    EXPECT_FALSE(CollisionMatrix::Collides(10, 9)) << "symmetric";
    EXPECT_TRUE(CollisionMatrix::Collides(9, 9));
    // Bullet loses the bits of layers 9 and 10, which leaves 0xFFFFF9FF.
    EXPECT_EQ(CollisionMatrix::MaskFor(10).Value, ~0u & ~Layers::GetMask({"Tank", "Bullet"}).Value);
    EXPECT_EQ(CollisionMatrix::MaskFor(8).Value, ~0u);

    // A load replaces the matrix and does not add to it: the pairs turned off by the first file
    // collide again.
    ASSERT_TRUE(CollisionMatrix::Load(_folder.Write("plain.json", R"({"layers": {}})")));
    EXPECT_TRUE(CollisionMatrix::Collides(10, 10)) << "a file without the key means every pair";
}

TEST_F(CollisionMatrixTest, BadDataIsAnErrorThatKeepsTheMatrix) {
    // A mark set by hand: a failed Load that first reset the matrix would turn this pair back on.
    CollisionMatrix::SetCollides(8, 9, false);
    struct Case {
        const char* name;
        const char* json;
        const char* message;
    };
    // In the first case a valid pair comes before the bad one. A loader that applied entries while
    // reading would already have turned off Bullet against Bullet, which the last check in the
    // loop would notice.
    const Case cases[] = {
        {"unknown layer", R"({"ignoreCollisions": [["Bullet", "Bullet"], ["Tank", "Nope"]]})",
         "ignoreCollisions[1]: unknown layer 'Nope'"},
        {"not a pair", R"({"ignoreCollisions": [["Tank"]]})", "ignoreCollisions[0]: expected two layer names"},
        {"not a list", R"({"ignoreCollisions": 3})", "ignoreCollisions: expected a list of [layer, layer] pairs"},
        {"not JSON", "{", "bad.json: is not valid JSON"},
        {"not an object", "[]", "expected a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Status loaded = CollisionMatrix::Load(_folder.Write("bad.json", c.json));
        ASSERT_FALSE(loaded);
        // Looks for a part of the message, so text around it, such as the path of the temporary
        // file, does not matter.
        EXPECT_NE(loaded.Message().find(c.message), std::string::npos) << loaded.Message();
        EXPECT_FALSE(CollisionMatrix::Collides(8, 9));
        EXPECT_TRUE(CollisionMatrix::Collides(10, 10));
    }
}

}  // namespace
}  // namespace tank::testing
