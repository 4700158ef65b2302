// Finding the player: the sphere query and its first collider, proximity, sight to three points of the
// tank, and the one-bounce ricochet search, as a table of layouts around an enemy at the origin.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/enemies/detection_fixture.h"
#include "game/enemies/player_detection.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"

namespace tank::game {
namespace {

/// Which point a check should aim at.
enum class Aim { Centre, Left, Right, FlatCentre, PlainRicochet, Kept };

// Size holds full edge lengths, so a block centred at y 1 with height 2 stands on the ground and
// reaches up to 2 m.
struct Block {
    glm::vec3 Centre;
    glm::vec3 Size;
};

// Rows fill this by position, so field order matters: two swapped bools still compile but test
// another mode. A row that expects None also expects Aim::Kept.
struct DetectionCase {
    const char* Name;
    bool IgnoreObstacles;
    bool ViaRicochet;
    glm::vec3 Player;
    std::vector<Block> Blocks;
    bool DecoyFirst;  // a collider on the detection mask, made before the player's
    bool PlayerLocated;  // whether the collider found is recognised as the player's
    PlayerDetectionType Expected;
    Aim Aiming;
};

const glm::vec3 kEnemy(0.0f, 0.5f, 0.0f);
// Start value of both outputs. It is no row's sight point and no unit vector, so an output that
// gets written shows up.
const glm::vec3 kKept(7.0f, 7.0f, 7.0f);

class PlayerDetectionTest : public testing::DetectionTest {
protected:
    // The detection radius keeps its default, and the rows depend on it: it must reach the near
    // face of a player at z 10, 9 m off, but not that of one at z 25, 24 m off.
    PlayerDetectionInput Input(const DetectionCase& c) const {
        PlayerDetectionInput input;
        input.Position = kEnemy;
        input.PlayerDetectionMask = Mask({kPlayer});
        input.ObstacleMask = Mask({kObstacle});
        input.PlayerRicochetCheckMask = Mask({kObstacle, kPlayer});
        input.CanFindViaRicochet = c.ViaRicochet;
        input.IgnoreObstaclesWhenSearchForPlayer = c.IgnoreObstacles;
        return input;
    }
    // The offset 0.75 is half the player box's 1.5 m width, so the outer points lie on its side
    // faces.
    static PlayerSightPoints PointsAround(glm::vec3 centre) {
        // The tank faces +z: its right axis is +x.
        return {centre, centre - glm::vec3(0.75f, 0, 0), centre + glm::vec3(0.75f, 0, 0)};
    }
};

TEST_F(PlayerDetectionTest, EachModeFindsThePlayerAsTheTableSays) {
    using Type = PlayerDetectionType;
    // Raised 1 m above the enemy so that the two kinds of aim differ: the slope gives about (0,
    // 0.1, 0.995), the flat aim (0, 0, 1).
    const glm::vec3 high(0, 1.5f, 10);
    // Halfway to this player, at z 5, the sight lines to the left, centre and right points pass x
    // -0.375, 0 and 0.375. A block from x -0.1 to 0.4 there hides the centre and right points and
    // leaves the left one open.
    const glm::vec3 level(0, 0.5f, 10);
    // Spans x -3 to 3, enough to cut all three sight lines, and its 2 m height also covers the
    // line to the raised player.
    const Block screen{{0, 1, 5}, {6, 2, 1}};
    // clang-format off
    const DetectionCase cases[] = {
        {"in plain view: direct, aimed along the slope", false, false, high, {}, false, true, Type::Direct,
         Aim::Centre},
        {"behind a wall by proximity: direct, aimed flat", true, false, high, {screen}, false, true, Type::Direct,
         Aim::FlatCentre},
        {"proximity wins over the ricochet search", true, true, high, {screen}, false, true, Type::Direct,
         Aim::FlatCentre},
        {"centre and right hidden: partially, at the left point", false, false, level,
         {{{0.15f, 1, 5}, {0.5f, 2, 0.5f}}}, false, true, Type::Partially, Aim::Left},
        {"only the centre hidden: the left point goes first", false, false, level, {{{0, 1, 5}, {0.3f, 2, 0.3f}}},
         false, true, Type::Partially, Aim::Left},
        {"centre and left hidden: partially, at the right point", false, false, level,
         {{{-0.15f, 1, 5}, {0.5f, 2, 0.5f}}}, false, true, Type::Partially, Aim::Right},
        {"all three hidden: none, last sighting kept", false, false, level, {screen}, false, true, Type::None,
         Aim::Kept},
        {"outside the sphere: none", true, false, {0, 0.5f, 25}, {}, false, true, Type::None, Aim::Kept},
        {"the collider found is not the player's: none", true, false, level, {}, false, false, Type::None,
         Aim::Kept},
        {"another collider on the mask comes first: none", true, false, level, {}, true, true, Type::None,
         Aim::Kept},
        {"ricochet: in plain view it is found by a bounce off the wall behind", false, true, level,
         {{{0, 1, 16}, {20, 2, 1}}}, false, true, Type::ByRicochet, Aim::PlainRicochet},
        {"ricochet: round a screen off a side wall", false, true, level, {screen, {{-7, 1, 5}, {1, 2, 30}}}, false,
         true, Type::ByRicochet, Aim::PlainRicochet},
        {"ricochet: nothing to bounce off: none", false, true, level, {}, false, true, Type::None, Aim::Kept},
    };
    // clang-format on
    for (const DetectionCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<GameObject*> made;
        // Colliders come back in creation order and the result buffer has one slot, so a decoy
        // made first fills it and the player behind it is not reported.
        if (c.DecoyFirst) made.push_back(&Box("Decoy", {5, 0.5f, 5}, {1, 1, 1}, kPlayer).GetGameObject());
        GameObject& player = Box("Player", c.Player, {1.5f, 1, 2}, kPlayer).GetGameObject();
        made.push_back(&player);
        for (const Block& block : c.Blocks)
            made.push_back(&Box("Block", block.Centre, block.Size, kObstacle).GetGameObject());

        const PlayerDetectionInput input = Input(c);
        std::array<Collider*, 1> playerCheckResult{};
        glm::vec3 lastPosition = kKept;
        glm::vec3 direction = kKept;
        PlayerDetection detection;
        // Recognises the player by object identity. On refusal it leaves the points untouched, and
        // the check must then end in None even though the sphere query found a collider.
        const auto locate = [&](Collider& found, PlayerSightPoints& points) {
            if (!c.PlayerLocated || &found.GetGameObject() != &player) return false;
            points = PointsAround(player.GetTransform().Position());
            return true;
        };
        EXPECT_EQ(detection.CheckPlayer(input, playerCheckResult, locate, lastPosition, direction), c.Expected);

        const PlayerSightPoints points = PointsAround(c.Player);
        switch (c.Aiming) {
            case Aim::Centre:
            case Aim::Left:
            case Aim::Right: {
                const glm::vec3 aim = c.Aiming == Aim::Centre ? points.Center
                                      : c.Aiming == Aim::Left ? points.Left
                                                              : points.Right;
                // Exact comparison works because the expected points come from the same
                // PointsAround arithmetic on the same position.
                EXPECT_EQ(lastPosition, aim);
                EXPECT_EQ(direction, Vec::NormalizeOrZero(aim - kEnemy));
                break;
            }
            case Aim::FlatCentre:
                // Only the direction is flattened; the remembered position keeps the player's real
                // height.
                EXPECT_EQ(lastPosition, points.Center);
                EXPECT_EQ(direction, Vec::FlatDirection(points.Center - kEnemy));
                EXPECT_EQ(direction.y, 0.0f);
                break;
            case Aim::PlainRicochet: {
                // The expected shot is worked out by the plain search from the flattened line to
                // the player. This has to happen while the row's level still stands.
                const RicochetQuery query{kEnemy, Vec::FlatDirection(points.Center - kEnemy), input.ObstacleMask,
                                          input.PlayerRicochetCheckMask, input.PlayerDetectionMask};
                RicochetShot plain;
                ASSERT_TRUE(RicochetSearch::FindPlain(query, plain));
                EXPECT_EQ(direction, plain.Direction);
                EXPECT_EQ(lastPosition, plain.Point);
                // The remembered point is where the bounced shot meets the player's box, not its
                // centre, so its distance to the box must be zero within a millimetre.
                const glm::vec3 onPlayer = player.GetComponent<BoxCollider>()->ClosestPoint(lastPosition);
                EXPECT_NEAR(glm::length(onPlayer - lastPosition), 0.0f, 1e-3f);
                break;
            }
            case Aim::Kept:
                EXPECT_EQ(lastPosition, kKept);
                EXPECT_EQ(direction, kKept);
                break;
        }
        // The next row must start in an empty world: a player left over from this one would come
        // first in query order and take the only slot.
        for (GameObject* object : made) Destroy(*object);
        RunFrames(1);
    }
}

TEST_F(PlayerDetectionTest, TheSphereQueryTakesTheFirstColliderInQueryOrderWhateverTheBufferSize) {
    // Query order is creation order, not distance.
    Box("Far", {10, 0.5f, 10}, {1, 1, 1}, kPlayer);
    Box("Near", {2, 0.5f, 2}, {1, 1, 1}, kPlayer);
    // Both boxes lie within the default radius and there is room for three, yet the second slot
    // must stay null: one collider is all that is asked for.
    std::array<Collider*, 3> buffer{};
    PlayerDetectionInput input;
    input.Position = kEnemy;
    input.PlayerDetectionMask = Mask({kPlayer});
    Collider* found = PlayerDetection::FindPlayerCollider(input, buffer);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetGameObject().Name(), "Far");
    EXPECT_EQ(buffer[1], nullptr);
    EXPECT_EQ(PlayerDetection::FindPlayerCollider(input, std::span<Collider*>()), nullptr);
    // The nearest corner of "Near" is about 2.1 m away, so a 1 m sphere meets nothing. The buffer
    // was used by an earlier successful call, so null must come from this query and not from an
    // old entry.
    input.PlayerDetectionRadius = 1.0f;
    EXPECT_EQ(PlayerDetection::FindPlayerCollider(input, buffer), nullptr);
}

}  // namespace
}  // namespace tank::game
