// The level flow: loading a level next to the game scene, advancing with wrap-around, restarting, and the
// progress counters kept in the save file and preferences.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "game/data/player_data.h"
#include "game/flow/game_manager.h"
#include "game/flow/gameplay_manager.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "platform/storage/persistent_data.h"
#include "platform/storage/preference_store.h"
#include "support/engine_fixture.h"
#include "support/game_storage.h"

namespace tank::game {
namespace {

using Names = std::vector<std::string>;

// Works on a small three-level game: SetUp opens "FlowGame" as the base scene and takes the game
// manager from it. The tests ask that manager for levels and run frames before looking at the
// result, because a load completes at the end of a frame. They then compare the open scenes, the
// tank's position and the counters in the player record and the preferences. The manager belongs
// to the scene of the current engine, so it must be fetched again whenever SetUp runs.
class GameManagerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_NE(engine().Scenes().LoadScene("FlowGame"), nullptr);
        manager = GameManager::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(manager->Levels(), nullptr);
    }
    void TearDown() override { EngineTest::TearDown(); }
    Names OpenScenes() {
        Names names;
        for (const auto& scene : engine().Scenes().OpenScenes()) names.push_back(scene->Name());
        return names;
    }
    /// Plays the level at `index` from level select and waits until it is ready.
    void PlayFromLevelSelect(int index) {
        manager->LoadLevel(index);
        RunFrames(40);  // 0.5 s of loading cover, then the load completes at the end of a frame
    }
    // Without a tank this gives (-1, -1, -1), which matches no start position in these tests, so a
    // missing tank fails the comparison instead of dereferencing null.
    glm::vec3 TankPosition() {
        GameObject* tank = GameplayManager::Instance()->CharacterObject();
        return tank ? tank->GetTransform().Position() : glm::vec3(-1.0f);
    }

    testing::GameStorage storage;
    GameManager* manager = nullptr;
};

TEST_F(GameManagerTest, TheFirstLevelLoadsNextToTheGameSceneAndIsInitialisedOnceLoaded) {
    // Additive keeps "FlowGame" and its manager open beside level select, as in real play.
    ASSERT_NE(engine().Scenes().LoadScene("levelSel", LoadSceneMode::Additive), nullptr);
    manager->LoadLevel(1);
    RunFrames(1);
    EXPECT_EQ(OpenScenes(), (Names{"FlowGame"}));  // level select went at once
    // After one frame the loading cover still runs, so no tank exists yet.
    EXPECT_EQ(GameplayManager::Instance()->CharacterObject(), nullptr);
    RunFrames(39);
    EXPECT_EQ(OpenScenes(), (Names{"FlowGame", "FlowLevel2"}));
    EXPECT_EQ(TankPosition(), glm::vec3(2, 0, 5));
    EXPECT_EQ(manager->Level()->SceneName(), "FlowLevel2");
    EXPECT_EQ(PlayerData::Instance().LevelCount, 1);
    EXPECT_EQ(engine().Scenes().ActiveScene().Name(), "FlowGame");
}

TEST_F(GameManagerTest, RestartReloadsTheSameLevelAndCountsAnotherStart) {
    PlayFromLevelSelect(0);
    // A Ref turns false once its object is destroyed, which a plain pointer could not show. It is
    // how the test sees that the restart replaced the tank.
    Ref<GameObject> firstTank = GameplayManager::Instance()->CharacterObject();
    manager->RestartNew();
    // Three frames are enough for a restart or an advance; the long wait is needed only when
    // coming from level select.
    RunFrames(3);
    EXPECT_FALSE(firstTank);
    EXPECT_EQ(OpenScenes(), (Names{"FlowGame", "FlowLevel1"}));
    EXPECT_EQ(TankPosition(), glm::vec3(1, 0, 5));
    EXPECT_EQ(PlayerData::Instance().LevelCount, 2);
}

TEST_F(GameManagerTest, AdvancingWalksTheListAndWrapsAfterTheLastLevel) {
    PlayFromLevelSelect(1);
    manager->NextLevelNew();
    RunFrames(3);
    EXPECT_EQ(manager->curLevel, 2);
    EXPECT_EQ(OpenScenes(), (Names{"FlowGame", "FlowLevel3"}));
    EXPECT_EQ(Preferences::Store().GetInt("Level"), 2);
    manager->NextLevelNew();
    RunFrames(3);
    // The list holds three levels, so advancing from index 2 wraps to 0 rather than reaching 3.
    EXPECT_EQ(manager->curLevel, 0);
    EXPECT_EQ(OpenScenes(), (Names{"FlowGame", "FlowLevel1"}));
    EXPECT_EQ(Preferences::Store().GetInt("Level"), 2);  // wrapping never lowers the highest level reached
    const PlayerData& record = PlayerData::Instance();
    EXPECT_EQ(record.LevelNumber, 3);
    EXPECT_EQ(record.LevelNumberThroughLoops, 3);
    // One start from level select plus two advances.
    EXPECT_EQ(record.LevelCount, 3);
}

TEST_F(GameManagerTest, TheHighestLevelReachedOnlyGrows) {
    // Advancing from level 0 reaches index 1, well below the stored 5, so a plain overwrite would
    // show up as 1.
    Preferences::Store().SetInt("Level", 5);
    PlayFromLevelSelect(0);
    manager->NextLevelNew();
    EXPECT_EQ(Preferences::Store().GetInt("Level"), 5);
}

TEST_F(GameManagerTest, AfterTheListIsPlayedThroughTheRecordPicksARandomEligibleLevelOtherThanTheCurrent) {
    PlayerData& record = PlayerData::Instance();
    // Index 2 is the last of the three, so the next win takes the record past the end of the list
    // and begins a loop. With a single eligible candidate the random pick has a known result.
    record.CurrentLevelIndex = 2;
    PlayFromLevelSelect(2);  // the current level is the third, so only the second is eligible
    manager->NextLevelNew();
    EXPECT_EQ(record.LevelLoop, 1);
    EXPECT_EQ(record.CurrentLevelIndex, 1);
    EXPECT_EQ(manager->curLevel, 0);  // the scene still follows the list
}

TEST_F(GameManagerTest, CountersAtTheirLargestValueStayThereWhenALevelStartsAndIsWon) {
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    PlayerData& record = PlayerData::Instance();
    // One more increment on any of these would overflow a signed integer, which is undefined
    // behaviour in C++, so each counter has to stop at its limit.
    record.LevelCount = record.LevelNumber = record.LevelNumberThroughLoops = record.CurrentLevelIndex = kLargest;
    PlayFromLevelSelect(0);
    manager->NextLevelNew();
    EXPECT_EQ(record.LevelCount, kLargest);
    EXPECT_EQ(record.LevelNumber, kLargest);
    EXPECT_EQ(record.LevelNumberThroughLoops, kLargest);
    // The index cannot grow past the list: the list counts as played through and an eligible level is picked.
    EXPECT_EQ(record.LevelLoop, 1);
    // The pick is random, so only its range is checked.
    EXPECT_GE(record.CurrentLevelIndex, 0);
    EXPECT_LT(record.CurrentLevelIndex, static_cast<int>(manager->Levels()->Levels().size()));
}

TEST_F(GameManagerTest, ClearDataResetsTheRecordAndMovesOnOneLevelFallingBackToTheFirst) {
    PlayFromLevelSelect(2);
    Preferences::Store().SetInt("Coin", 7);
    manager->ClearData();
    RunFrames(3);
    // ClearData takes 2 to 3 without wrapping, unlike an advance; only the scene that gets loaded
    // falls back to the first.
    EXPECT_EQ(manager->curLevel, 3);
    EXPECT_EQ(OpenScenes(), (Names{"FlowGame", "FlowLevel1"}));  // no level 3: the first is loaded
    // The reset wipes the start counted before it, and the level loaded afterwards counts as the
    // first.
    EXPECT_EQ(PlayerData::Instance().LevelCount, 1);
    // Crystals are read from the "Coin" preference, so they survive the reset of the record.
    EXPECT_EQ(PlayerData::Instance().GetCrystalsCount(), 7);
}

// One row of the overlap test. Requests may run frames itself to get a level open first, and
// ExpectedLevelStarts counts from the new save made before the row.
struct OverlapCase {
    const char* Name;
    std::function<void(GameManager&)> Requests;
    const char* ExpectedScene;
    int ExpectedLevelStarts;
};

// A request that is overtaken before its load completes must leave no scene, room, tank or level
// start behind. Two advances from level 0 move the index to 1 and then 2, so "FlowLevel3" opens
// and the starts are 2: the first level and the last, not the one skipped. With a reset in place
// of the second advance the count is 1, as the earlier start is wiped.
TEST_F(GameManagerTest, LoadsThatOverlapLeaveExactlyTheLatestLevelOpenAndInitialisedOnce) {
    // clang-format off
    const OverlapCase cases[] = {
        {"two level-select taps in one frame", [](GameManager& m) { m.LoadLevel(0); m.LoadLevel(1); }, "FlowLevel2", 1},
        {"two advances in one frame", [this](GameManager& m) { m.LoadLevel(0); RunFrames(40); m.NextLevelNew(); m.NextLevelNew(); },
         "FlowLevel3", 2},
        {"a reset during a load", [this](GameManager& m) { m.LoadLevel(0); RunFrames(40); m.NextLevelNew(); m.ClearData(); },
         "FlowLevel3", 1},
        {"two restarts in one frame", [this](GameManager& m) { m.LoadLevel(0); RunFrames(40); m.RestartNew(); m.RestartNew(); },
         "FlowLevel1", 2},
    };
    // clang-format on
    for (const OverlapCase& row : cases) {
        SCOPED_TRACE(row.Name);
        PlayerData::NewSave();  // the save file outlives the cases
        row.Requests(*manager);
        RunFrames(45);
        EXPECT_EQ(OpenScenes(), (Names{"FlowGame", row.ExpectedScene}));
        EXPECT_EQ(GameplayManager::Instance()->CurrentRooms().size(), 1u) << "rooms gathered from one scene";
        std::vector<GameObject*> tanks;
        FindGameObjectsWithTag("Player", tanks);
        EXPECT_EQ(tanks.size(), 1u);
        EXPECT_EQ(PlayerData::Instance().LevelCount, row.ExpectedLevelStarts) << "initialised once per level played";
        // Each row needs a fresh engine and manager. Ending on SetUp also leaves a live fixture
        // for the TearDown that the test framework calls after the last row.
        TearDown();
        SetUp();
    }
}

TEST_F(GameManagerTest, ClosingTheSettingsSetsTheGameInProgress) {
    PlayFromLevelSelect(0);
    // Shows that a loaded level does not count as in progress by itself, so the later true comes
    // from closing the settings.
    ASSERT_FALSE(GameplayManager::Instance()->GameInProgress());
    manager->ShowSettings();
    manager->HideSettings();
    EXPECT_TRUE(GameplayManager::Instance()->GameInProgress());
}

}  // namespace
}  // namespace tank::game
