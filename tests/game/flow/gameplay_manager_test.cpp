// The play of a level: rooms in RoomId order, completion and the move to the next room, the level's end,
// and death with a revive for coins.
#include <gtest/gtest.h>

#include "game/data/player_data.h"
#include "game/flow/gameplay_manager.h"
#include "game/flow/in_game_events.h"
#include "game/level/door.h"
#include "game/level/room.h"
#include "platform/events/event_bus.h"
#include "platform/storage/persistent_data.h"
#include "platform/storage/preference_store.h"
#include "support/game_storage.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

// Builds the JSON of one room object at (0, 0, z), with a camera band from z - 7 to z + 10 and, if
// asked, one enemy child. For z = 20 the band is 13 to 30. The closing brace is added last so that
// the children can still go inside the object.
std::string RoomJson(const char* name, int id, float z, bool withEnemy) {
    const std::string zs = std::to_string(z);
    std::string json = R"({"name": ")" + std::string(name) + R"(", "position": [0, 0, )" + zs +
                       R"(], "components": [{"type": "Room", "fields": {"_roomId": )" + std::to_string(id) +
                       R"(, "_cameraBounds": {"CameraYBounds": [)" + std::to_string(z - 7) + ", " +
                       std::to_string(z + 10) + "]}}}]";
    if (withEnemy)
        json += R"(, "children": [{"name": "Enemy", "components": [{"type": "Health"}, {"type": "EnemyBase"}]}])";
    return json + "}";
}

/// A room at `z` whose enemies carry these icons, in order.
std::string RoomWithIcons(const char* name, int id, float z, const std::vector<std::string>& icons) {
    std::string json = RoomJson(name, id, z, false);
    // Takes off the closing brace of the finished room to reopen the object for its children.
    json.pop_back();
    json += R"(, "children": [)";
    // The comma goes before every enemy but the first, and an empty list gives an empty children
    // array, so the JSON stays valid.
    for (size_t i = 0; i < icons.size(); ++i)
        json += (i ? ", " : "") + std::string(R"({"name": "Enemy", "components": [{"type": "Health"},
            {"type": "EnemyBase", "fields": {"_icon": ")") +
                icons[i] + R"("}}]})";
    return json + "]}";
}

// Level() builds a scene from room JSON and initialises it, while the fixture counts LevelComplete
// events. The subscription is made before a level exists, so a completion raised inside StartLevel
// is counted too.
class GameplayManagerTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Registered before a level loads, because the gameplay manager names this template as its
        // character.
        AddTemplate("TestTank", R"({"name": "TestTank"})");
        levelComplete =
            engine().Events().Subscribe(InGameEvents::LevelComplete, this, &GameplayManagerTest::OnLevelComplete);
    }
    void TearDown() override { SceneFixture::TearDown(); }
    // Loads the managers, a start point at z = -5 and the given rooms, then initialises the level
    // without starting it. Tests that need play running call StartLevel themselves.
    GameplayManager& Level(const std::string& rooms) {
        Load(R"({"objects": [{"name": "Managers", "components": [
            {"type": "GameplayManager", "fields": {"_characterTemplate": "TestTank", "_crystalsForRevive": 10}},
            {"type": "CharacterCameraHandler"}]},
            {"name": "Start", "tag": "PlayersPosition", "position": [0, 0, -5]}, )" +
             rooms + "]}");
        GameplayManager& gameplay = *GameplayManager::Instance();
        bool initialised = false;
        gameplay.InitializeLevel([&initialised] { initialised = true; });
        // Checked with no frame in between: the callback has to run before InitializeLevel
        // returns, which also keeps its reference to the local flag valid.
        EXPECT_TRUE(initialised);
        return gameplay;
    }
    void OnLevelComplete() { ++levelsCompleted; }

    testing::GameStorage storage;
    int levelsCompleted = 0;
    Subscription levelComplete;
};

TEST_F(GameplayManagerTest, RoomsPlayInRoomIdOrderAndTheTankStartsAtTheStartPoint) {
    // The rooms stand in the scene as 3, 1, 2, so scene order cannot pass for RoomId order.
    GameplayManager& gameplay = Level(RoomJson("Third", 3, 40, false) + ", " + RoomJson("First", 1, 0, true) + ", " +
                                      RoomJson("Second", 2, 20, false));
    std::vector<int> ids;
    for (const Ref<Room>& room : gameplay.CurrentRooms()) ids.push_back(room->RoomId());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    ASSERT_NE(gameplay.CharacterObject(), nullptr);
    EXPECT_EQ(gameplay.CharacterObject()->GetTransform().Position(), glm::vec3(0, 0, -5));
    EXPECT_FALSE(gameplay.GameInProgress());  // until the first touch
    EXPECT_TRUE(gameplay.IsGamePausedAfterRoomChange);
}

TEST_F(GameplayManagerTest, TheMissionsTankIconsFollowThePlayOrderOfRoomsAndTheirEnemiesWithRepeats) {
    // The second room comes first in the scene, yet its icons must come last: three from room 1,
    // then two from room 2, with "Tank" kept all three times.
    GameplayManager& gameplay = Level(RoomWithIcons("Second", 2, 20, {"Boss", "Tank"}) + ", " +
                                      RoomWithIcons("First", 1, 0, {"Tank", "Lobber", "Tank"}));
    EXPECT_EQ(gameplay.GetCurrentMissionTankIcons(),
              (std::vector<std::string>{"Tank", "Lobber", "Tank", "Boss", "Tank"}));
}

TEST_F(GameplayManagerTest, AClearedRoomOpensAndEnteringTheNextBandMovesTheRoomOnWithinATenthOfASecond) {
    GameplayManager& gameplay = Level(RoomJson("First", 1, 0, true) + ", " + RoomJson("Second", 2, 20, true));
    gameplay.StartLevel();
    RunFrames(2);
    EXPECT_FALSE(gameplay.CurrentRoomCompleted());
    // Both rooms hold an object named "Enemy", so the test relies on the lookup returning the one
    // in the first room.
    Destroy(*FindByName("Enemy"));
    RunFrames(2);
    EXPECT_TRUE(gameplay.CurrentRoomCompleted());
    EXPECT_EQ(gameplay.CurrentRoomIndex(), 0);

    // Cleared by hand so that finding it true again below proves the room change set it.
    gameplay.IsGamePausedAfterRoomChange = false;
    // z = 15 is past the first room's band, which ends at 10, and inside the second's, from 13 to
    // 30.
    gameplay.CharacterObject()->GetTransform().SetPosition({0, 0, 15});
    RunFrames(7);  // 0.117 s
    EXPECT_EQ(gameplay.CurrentRoomIndex(), 1);
    EXPECT_FALSE(gameplay.CurrentRoomCompleted());
    EXPECT_TRUE(gameplay.IsGamePausedAfterRoomChange);
    // The second room still has its enemy, so the level is not over.
    EXPECT_EQ(levelsCompleted, 0);
}

TEST_F(GameplayManagerTest, AnOnlyRoomWithoutEnemiesCompletesTheLevelAsPlayStarts) {
    GameplayManager& gameplay = Level(RoomJson("Only", 1, 0, false));
    gameplay.StartLevel();
    // No frame has run yet, so the completion comes from StartLevel itself. The 30 frames that
    // follow show that it is not raised again.
    EXPECT_EQ(levelsCompleted, 1);
    EXPECT_FALSE(gameplay.GameInProgress());
    RunFrames(30);
    EXPECT_EQ(levelsCompleted, 1);
}

TEST_F(GameplayManagerTest, ARevivePaysItsCoinsAndPutsANewTankWhereTheOldOneDied) {
    GameplayManager& gameplay = Level(RoomJson("First", 1, 0, true));
    gameplay.StartLevel();
    Ref<GameObject> first = gameplay.CharacterObject();
    // Moved away from the start point at (0, 0, -5), so that a revive at the place of death can be
    // told from one at the start.
    first->GetTransform().SetPosition({3, 0, 4});
    gameplay.OnPlayersDeath();
    EXPECT_FALSE(gameplay.GameInProgress());
    // The level sets the price of a revive to 10 coins: 9 are too few, and exactly 10 are enough
    // and leave 0.
    Preferences::Store().SetInt("Coin", 9);
    EXPECT_FALSE(gameplay.CanBuyReward());
    Preferences::Store().SetInt("Coin", 10);
    ASSERT_TRUE(gameplay.CanBuyReward());
    gameplay.RevivePlayer();
    EXPECT_EQ(Preferences::Store().GetInt("Coin"), 0);
    EXPECT_TRUE(gameplay.GameInProgress());
    ASSERT_NE(gameplay.CharacterObject(), first.Get());
    EXPECT_EQ(gameplay.CharacterObject()->GetTransform().Position(), glm::vec3(3, 0, 4));
}

}  // namespace
}  // namespace tank::game
