// The hunter: destinations in a ring around the player, kept while their line to the player is clear,
// and sliding along obstacles close ahead.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/enemies/aggressive_movement.h"
#include "game/flow/gameplay_manager.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

// Steps one hunter tank through the physics and watches DestinationPosition to see when its goal
// is kept or replaced. SetUp loads the manager with a bare player template, but the player itself
// is created only by the first Player() call, so a test that never makes it runs without a target.
// Tests that need a player place it before building the hunter, and pass the movement fields under
// test as JSON text.
class AggressiveMovementTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        AddTemplate("Target", R"({"name": "Target", "layer": "Player"})");
        LoadOne(R"({"name": "Managers", "components": [{"type": "GameplayManager",
                                                         "fields": {"_characterTemplate": "Target"}}]})");
    }
    GameObject& Player() {
        GameplayManager& gameplay = *GameplayManager::Instance();
        // Starts the level only once; later calls return the same player.
        if (!gameplay.CharacterObject()) gameplay.InitializeLevel({});
        return *gameplay.CharacterObject();
    }
    // The fields argument must be a complete JSON object, braces included, as it is pasted into
    // the text. The height of the position is ignored and written as 0.
    AggressiveMovement& Hunter(glm::vec3 position, const std::string& fields) {
        const std::string at = "[" + std::to_string(position.x) + ", 0, " + std::to_string(position.z) + "]";
        GameObject& hunter = LoadOne(R"({"name": "Hunter", "position": )" + at + R"(, "components": [
            {"type": "Rigidbody", "fields": {"_useGravity": false}}, {"type": "BoxCollider"},
            {"type": "TankController", "fields": {"_maxSpeed": 4, "_acceleration": 20, "_deceleration": 20,
                                                  "_rotationSpeed": 720}},
            {"type": "AggressiveMovement", "fields": )" +
                                     fields + "}]}");
        return *hunter.GetComponent<AggressiveMovement>();
    }
};

TEST_F(AggressiveMovementTest, AStillPlayerInTheOpenKeepsTheDestinationInTheRingFixed) {
    Player().GetTransform().SetPosition({0, 0, 0});
    AggressiveMovement& hunter =
        Hunter({30, 0, 0}, R"({"_newPointCheckMask": ["Obstacle"], "_newPointCheckRadius": 1})");
    RunSteps(2);
    const glm::vec3 first = hunter.DestinationPosition();
    // The player stands at the origin, so the length on the ground plane is the distance to it.
    const float ring = glm::length(glm::vec2(first.x, first.z));
    EXPECT_GE(ring, 10.0f);
    EXPECT_LE(ring, 15.0f);
    RunSteps(200);  // eight reviews later
    // Compared exactly, so even a slightly moved destination counts as a new choice.
    EXPECT_EQ(hunter.DestinationPosition(), first);
}

TEST_F(AggressiveMovementTest, ADestinationWhoseLineToThePlayerIsBlockedIsReplacedAtTheNextReview) {
    Player().GetTransform().SetPosition({0, 0, 0});
    AggressiveMovement& hunter =
        Hunter({30, 0, 0}, R"({"_newPointCheckMask": ["Obstacle"], "_newPointCheckRadius": 0.5})");
    RunSteps(2);
    const glm::vec3 first = hunter.DestinationPosition();
    // A wall across the line from the destination to the player.
    const glm::vec3 middle = first * 0.5f;
    // Centred halfway along the line: for a destination of (12, 0, 0) the wall stands at (6, 1,
    // 0), clear of both ends.
    LoadOne(R"({"name": "Wall", "layer": "Obstacle", "position": [)" + std::to_string(middle.x) + ", 1, " +
            std::to_string(middle.z) + R"(], "scale": [3, 2, 3], "components": [{"type": "BoxCollider"}]})");
    // Reviews come about every 25 steps, so at least one falls after the wall appears.
    RunSteps(30);
    EXPECT_NE(hunter.DestinationPosition(), first);
}

TEST_F(AggressiveMovementTest, WithoutAPlayerThereIsNoDestination) {
    // Player() is never called here, so the manager has no character to hunt.
    AggressiveMovement& hunter = Hunter({0, 0, 0}, R"({"_newPointCheckRadius": 1})");
    RunSteps(50);
    // The destination stays at the zero vector when there is nobody to choose a ring around.
    EXPECT_EQ(hunter.DestinationPosition(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace tank::game
