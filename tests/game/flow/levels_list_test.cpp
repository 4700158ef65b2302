// The level list data asset: order, shared records and clear errors for bad entries.
#include <gtest/gtest.h>

#include <fstream>

#include "game/flow/levels_list.h"
#include "support/temp_folder.h"

namespace tank::game {
namespace {

// The first entry fills in every field and the second gives only a scene, so one load covers both
// the values read and the defaults of 0 and false.
TEST(LevelsListTest, LoadsLevelsInFileOrderWithDefaultsForMissingFields) {
    testing::TempFolder folder;
    const auto file = folder.Write("levels.json", R"({"_levels": [
        {"_levelName": "One", "_levelId": 10, "_sceneName": "Level1", "_reward": 20, "_canBeFoundInRandom": true},
        {"_sceneName": "Level2"}]})");
    Result<LevelsList> list = LevelsList::Load(file);
    ASSERT_TRUE(list) << list.Message();
    // Stops the test here if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(list->Levels().size(), 2u);
    const LevelInfo& first = list->Levels()[0];
    EXPECT_EQ(first.LevelName(), "One");
    EXPECT_EQ(first.LevelId(), 10);
    EXPECT_EQ(first.SceneName(), "Level1");
    EXPECT_EQ(first.Reward(), 20);
    EXPECT_TRUE(first.CanBeFoundInRandom());
    EXPECT_EQ(list->Levels()[1].SceneName(), "Level2");
    EXPECT_EQ(list->Levels()[1].Reward(), 0);
    EXPECT_FALSE(list->Levels()[1].CanBeFoundInRandom());
}

TEST(LevelsListTest, ABadEntryNamesTheFileTheIndexAndTheField) {
    testing::TempFolder folder;
    // The first entry is valid, so the error has to carry index 1 and not simply the start of the
    // list.
    const auto file = folder.Write("levels.json", R"({"_levels": [{"_sceneName": "A"}, {"_reward": "lots"}]})");
    Result<LevelsList> list = LevelsList::Load(file);
    ASSERT_FALSE(list);
    // The offending value is quoted as it stands in the JSON, after the file path and the path to
    // the field.
    EXPECT_EQ(list.Message(), file.string() + R"(: _levels[1]._reward: expected an integer, got "lots")");
}

TEST(LevelsListTest, ALevelWhoseSceneIsNotInTheBuildListIsFoundAtStartUpNamingTheEntryAndTheField) {
    testing::TempFolder folder;
    // CheckGameLevels is given only the assets folder and looks for data/LevelsList.json below it,
    // so the file must have this name.
    const auto file =
        folder.Write("data/LevelsList.json", R"({"_levels": [{"_sceneName": "Level1"}, {"_sceneName": "Level9"}]})");
    const Status checked = LevelsList::CheckGameLevels(folder.Path(), BuildList({"Level1", "Level2"}));
    ASSERT_FALSE(checked);
    EXPECT_EQ(checked.Message(), file.string() + ": _levels[1]._sceneName: 'Level9' is not a scene of the build list");

    // Runs the same check on the real assets, so a level added to the shipped list without its
    // scene in the build list fails here.
    Result<BuildList> shipped = BuildList::Load(std::filesystem::path(TANK_TEST_ASSETS_DIR) / "build_list.json");
    ASSERT_TRUE(shipped) << shipped.Message();
    const Status game = LevelsList::CheckGameLevels(TANK_TEST_ASSETS_DIR, *shipped);
    EXPECT_TRUE(game) << game.Message();
}

}  // namespace
}  // namespace tank::game
