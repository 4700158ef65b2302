// The one-bounce shot search: the turn order, shots around corners, and the bounded search giving the
// plain search's answer bit for bit on many random levels.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/enemies/detection_fixture.h"
#include "game/enemies/ricochet_search.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"

namespace tank::game {
namespace {

// Bit for bit on purpose: the searches must agree exactly, signed zeros included.
bool SameBits(glm::vec3 a, glm::vec3 b) {
    return std::memcmp(&a, &b, sizeof a) == 0;  // NOLINT(bugprone-suspicious-memory-comparison)
}

class RicochetSearchTest : public testing::DetectionTest {
protected:
    RicochetQuery Query(glm::vec3 enemy, glm::vec3 player) const {
        return {enemy, Vec::FlatDirection(player - enemy), Mask({kObstacle}), Mask({kObstacle, kPlayer, kTank}),
                Mask({kPlayer})};
    }
    /// Runs both searches; expects the same answer and returns whether a shot was found.
    bool ExpectSameAnswer(const RicochetQuery& query, RicochetShot& shot) {
        RicochetShot plain;
        const bool foundPlain = RicochetSearch::FindPlain(query, plain);
        const bool found = _search.Find(query, shot);
        EXPECT_EQ(found, foundPlain);
        if (found && foundPlain) {
            EXPECT_TRUE(SameBits(shot.Direction, plain.Direction))
                << "fast (" << shot.Direction.x << ", " << shot.Direction.z << ") plain (" << plain.Direction.x << ", "
                << plain.Direction.z << ")";
            EXPECT_TRUE(SameBits(shot.Point, plain.Point));
            EXPECT_EQ(shot.Target, plain.Target);
        }
        return found;
    }

    RicochetSearch _search;
};

TEST_F(RicochetSearchTest, TurnsCountInFloatStepsAndTurnPositiveFromZTowardsX) {
    const auto turns = RicochetPattern::Degrees();
    ASSERT_EQ(turns.size(), 1790u);
    EXPECT_EQ(turns[0], 0.0f);
    EXPECT_EQ(turns[1], 0.1f);
    float accumulated = 0.0f;
    for (int i = 0; i < 1789; ++i) accumulated += 0.1f;
    EXPECT_EQ(turns.back(), accumulated);
    EXPECT_LT(turns.back(), 179.0f);

    const glm::vec3 forward(0.0f, 0.0f, 1.0f);
    const glm::vec3 right = RicochetPattern::Turn(forward, 90.0f);
    EXPECT_NEAR(right.x, 1.0f, 1e-6f);
    EXPECT_NEAR(right.z, 0.0f, 1e-6f);
    EXPECT_NEAR(RicochetPattern::Turn(forward, -30.0f).x, -0.5f, 1e-6f);
    EXPECT_TRUE(SameBits(RicochetPattern::Turn(forward, 0.0f), forward));
    EXPECT_TRUE(SameBits(RicochetPattern::Turn(forward, -0.0f), forward));
}

TEST_F(RicochetSearchTest, APlayerInPlainViewIsFoundByTheRayBouncingBackFromTheWallBehind) {
    Wall("Back", {-10, 30}, {10, 30});
    GameObject& player = Box("Player", {0, 0.5f, 20}, {1.5f, 1, 2}, kPlayer).GetGameObject();
    const glm::vec3 enemy(0, 0.5f, 0);
    RicochetShot shot;
    ASSERT_TRUE(ExpectSameAnswer(Query(enemy, player.GetTransform().Position()), shot));
    EXPECT_TRUE(SameBits(shot.Direction, glm::vec3(0, 0, 1)));
    EXPECT_EQ(&shot.Target->GetGameObject(), &player);
    // Met from behind, on its far face.
    EXPECT_NEAR(shot.Point.z, 21.0f, 1e-3f);
}

TEST_F(RicochetSearchTest, AtEqualTurnsTheRightTurnWins) {
    // A wall hides the player; side walls mirror each other about the line of sight.
    Wall("Screen", {-3, 10}, {3, 10});
    Wall("Left", {-6, -5}, {-6, 40});
    Wall("Right", {6, -5}, {6, 40});
    Box("Player", {0, 0.5f, 20}, {1.5f, 1, 2}, kPlayer);
    RicochetShot shot;
    ASSERT_TRUE(ExpectSameAnswer(Query({0, 0.5f, 0}, {0, 0.5f, 20}), shot));
    EXPECT_GT(shot.Direction.x, 0.0f);
    EXPECT_GT(shot.Direction.z, 0.0f);
}

TEST_F(RicochetSearchTest, AShotBouncesOffTheFarWallPastAScreenAndNoneGetsIntoAClosedRoom) {
    Wall("Far", {-5, 20}, {15, 20});
    Wall("Screen", {4, -2}, {4, 12});
    Box("Player", {8, 0.5f, 10}, {1.5f, 1, 2}, kPlayer);
    const glm::vec3 enemy(0, 0.5f, 0);
    const RicochetQuery query = Query(enemy, {8, 0.5f, 10});
    RicochetShot shot;
    ASSERT_TRUE(ExpectSameAnswer(query, shot));
    EXPECT_EQ(shot.Target->GetGameObject().Name(), "Player");
    EXPECT_NEAR(glm::length(shot.Target->ClosestPoint(shot.Point) - shot.Point), 0.0f, 1e-3f);
    EXPECT_EQ(shot.Direction.y, 0.0f);
    // The first leg passes the screen's end on the left and meets the far wall.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(enemy, shot.Direction, 1000.0f, query.ObstacleMask, hit));
    EXPECT_EQ(hit.HitCollider->GetGameObject().Name(), "Far");
    EXPECT_LT(Vec::SignedYaw(query.Base, shot.Direction), 0.0f);

    Wall("RoomSouth", {6, 8}, {10, 8});
    Wall("RoomNorth", {6, 12.5f}, {10, 12.5f});
    Wall("RoomWest", {6, 8}, {6, 12.5f});
    Wall("RoomEast", {10, 8}, {10, 12.5f});
    EXPECT_FALSE(ExpectSameAnswer(query, shot));
}

TEST_F(RicochetSearchTest, ASweepStartingAgainstAWallPassesThroughIt) {
    // A wall on the right and a spur from it hiding the player; a bounce just below the spur starts the
    // sweep touching the spur, which it then passes through.
    Box("Side", {5.5f, 1, 10}, {1, 2, 20}, kObstacle);
    Box("Spur", {2.5f, 1, 10.5f}, {5, 2, 1}, kObstacle);
    Box("Player", {2, 0.5f, 16}, {1.5f, 1, 2}, kPlayer);
    RicochetShot shot;
    ASSERT_TRUE(ExpectSameAnswer(Query({2, 0.5f, 5}, {2, 0.5f, 16}), shot));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({2, 0.5f, 5}, shot.Direction, 1000.0f, Mask({kObstacle}), hit));
    EXPECT_EQ(hit.HitCollider->GetGameObject().Name(), "Side");
    EXPECT_GT(hit.Point.z, 9.8f);
}

TEST_F(RicochetSearchTest, ABaseWithoutDirectionFindsNothing) {
    Wall("Back", {-10, 30}, {10, 30});
    Box("Player", {0, 0.5f, 20}, {1.5f, 1, 2}, kPlayer);
    RicochetQuery query = Query({0, 0.5f, 20}, {0, 0.5f, 20});
    RicochetShot shot;
    EXPECT_FALSE(ExpectSameAnswer(query, shot));
    EXPECT_EQ(_search.ExactTries(), 0);
}

TEST_F(RicochetSearchTest, AnEnemyTouchingAWallLeavesEveryTurnOpenAndStillAnswersAsThePlainSearch) {
    Wall("Back", {-10, 30}, {10, 30});
    Wall("Touched", {-1.5f, -5}, {-1.5f, 25});
    Box("Player", {0, 0.5f, 20}, {1.5f, 1, 2}, kPlayer);
    // The enemy's centre lies on the wall's face.
    RicochetShot shot;
    ASSERT_TRUE(ExpectSameAnswer(Query({-1.0f, 0.5f, 0}, {0, 0.5f, 20}), shot));
    EXPECT_FALSE(_search.Bound().Bounded());
}

/// Random levels: walls (some turned, one sometimes tilted), balls, tanks that block sweeps, a player and an
/// enemy, now and then with a body of its own.
class RandomLevelTest : public RicochetSearchTest {
protected:
    /// A point 0.5 m above the ground where nothing lies within `clearance`.
    glm::vec3 FreeSpot(Random& random, float clearance) {
        std::array<Collider*, 1> any{};
        for (;;) {
            const glm::vec3 spot(random.Range(1.0f, 39.0f), 0.5f, random.Range(1.0f, _length - 1.0f));
            if (Physics::OverlapSphere(spot, clearance, Physics::kAllLayers, any) == 0) return spot;
        }
    }
    /// Builds a level and returns the enemy's query for it.
    RicochetQuery BuildLevel(Random& random, bool playerIsObstacle, bool enemyHasBody) {
        // 40 m wide like the game's levels, and up to three rooms long.
        _length = 40.0f * static_cast<float>(random.Range(1, 4));
        Wall("South", {-0.5f, 0}, {40.5f, 0});
        Wall("North", {-0.5f, _length}, {40.5f, _length});
        Wall("West", {0, 0}, {0, _length});
        Wall("East", {40, 0}, {40, _length});
        const int walls = random.Range(10, 30) * static_cast<int>(_length / 40.0f);
        for (int i = 0; i < walls; ++i) {
            const glm::vec3 centre(random.Range(2.0f, 38.0f), random.Range(0.6f, 1.4f),
                                   random.Range(2.0f, _length - 2.0f));
            const glm::vec3 size(random.Range(0.5f, 9.0f), 2.0f, random.Range(0.5f, 3.0f));
            const float yaw = random.Range(0, 3) == 0 ? random.Range(0.0f, 360.0f) : 90.0f * random.Range(0, 4);
            Box("Wall", centre, size, kObstacle, yaw);
        }
        if (random.Range(0, 4) == 0) {
            BoxCollider& tilted = Box("Tilted", FreeSpot(random, 3.0f), {4, 2, 1}, kObstacle);
            tilted.GetTransform().SetRotation(Vec::FromEuler({20.0f, random.Range(0.0f, 360.0f), 0.0f}));
        }
        for (int i = random.Range(0, 3); i > 0; --i)
            Ball("Ball", FreeSpot(random, 1.5f), random.Range(0.3f, 1.2f), kObstacle);
        for (int i = random.Range(0, 4); i > 0; --i)
            Box("Tank", FreeSpot(random, 1.5f), {1.5f, 1, 2}, kTank, random.Range(0.0f, 360.0f));
        const glm::vec3 player = FreeSpot(random, 1.5f);
        const glm::vec3 enemy = FreeSpot(random, 1.5f);
        // Most often a screen hides the player from the enemy, so that only wide turns can find it.
        if (random.Range(0, 3) > 0) {
            const glm::vec3 middle = glm::mix(enemy, player, random.Range(0.3f, 0.7f));
            const glm::vec3 across = glm::normalize(glm::cross(player - enemy, glm::vec3(0, 1, 0)));
            const float half = random.Range(1.0f, 6.0f);
            const float shift = random.Range(-1.0f, 1.0f);
            Wall("Screen", glm::vec2(middle.x, middle.z) + glm::vec2(across.x, across.z) * (shift - half),
                 glm::vec2(middle.x, middle.z) + glm::vec2(across.x, across.z) * (shift + half),
                 random.Range(0.3f, 2.0f));
        }
        Box("Player", player, {1.5f, 1, 2}, playerIsObstacle ? kObstacle : kPlayer, 90.0f * random.Range(0, 4));
        if (enemyHasBody) Box("Enemy", enemy, {1.5f, 1, 2}, kTank, random.Range(0.0f, 360.0f));
        RicochetQuery query = Query(enemy, player);
        // A player on the obstacle layer makes every wall a target too.
        if (playerIsObstacle) query.PlayerDetectionMask = Mask({kObstacle});
        return query;
    }
    void ClearLevel() {
        std::vector<GameObject*> objects;
        ForEachObject([&](GameObject& object) { objects.push_back(&object); });
        for (GameObject* object : objects) Destroy(*object);
        RunFrames(1);
    }

    float _length = 40.0f;
};

TEST_F(RandomLevelTest, TheBoundedSearchAnswersAsThePlainSearchOnRandomLevels) {
    Random random(20240611);
    int found = 0;
    int missed = 0;
    for (int layout = 0; layout < 100; ++layout) {
        SCOPED_TRACE(::testing::Message() << "layout " << layout);
        const RicochetQuery query = BuildLevel(random, layout % 7 == 3, layout % 3 == 1);
        RicochetShot shot;
        (ExpectSameAnswer(query, shot) ? found : missed)++;
        ClearLevel();
    }
    // Both outcomes must be well represented for the comparison to mean anything.
    EXPECT_GE(found, 10);
    EXPECT_GE(missed, 10);
}

}  // namespace
}  // namespace tank::game
