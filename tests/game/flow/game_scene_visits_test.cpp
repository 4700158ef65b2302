// The shipped game scene entered a second time, as after a trip to the home screen: the second visit plays
// with managers and views of its own, and nothing of the first visit is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/data/player_data.h"
#include "game/flow/game_manager.h"
#include "game/flow/gameplay_manager.h"
#include "game/flow/singleton.h"
#include "game/flow/ui_manager.h"
#include "game/level/room.h"
#include "platform/engine/engine.h"
#include "platform/physics/collision_matrix.h"
#include "platform/scene/build_list.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/persistent_data.h"
#include "platform/storage/preference_store.h"
#include "support/temp_folder.h"

namespace tank::game {
namespace {

const std::filesystem::path kAssets = TANK_TEST_ASSETS_DIR;

class GameSceneVisitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Layers::Reset();
        CollisionMatrix::Reset();
        Singleton<>::Quitting = false;
        ASSERT_TRUE(PersistentData::SetFolder(folder.Path()));
        ASSERT_TRUE(Preferences::OpenIn(folder.Path()));
        engine = std::make_unique<Engine>(Engine::Settings{kAssets, 5});
        ASSERT_TRUE(Layers::Load(kAssets / "layers.json"));
        ASSERT_TRUE(CollisionMatrix::Load(kAssets / "layers.json"));
        Result<BuildList> buildList = BuildList::Load(kAssets / "build_list.json");
        ASSERT_TRUE(buildList) << buildList.Message();
        engine->Scenes().SetBuildList(*buildList);
    }
    void TearDown() override {
        engine.reset();
        PlayerData::Unload();
        Preferences::Close();
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) engine->RunFrame(1.0f / 60.0f);
    }
    /// Enters the game scene, replacing whatever is open, and plays the first level from level select.
    void VisitAndPlayFirstLevel() {
        const Scene* scene = engine->Scenes().LoadScene("SampleScene");
        ASSERT_NE(scene, nullptr);
        // At once, while the replaced scene's objects still wait for the end of the frame.
        GameManager* manager = GameManager::Instance();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->GetGameObject().GetScene(), scene);
        RunFrames(2);
        manager->LoadLevel(0);
        RunFrames(45);
    }
    std::vector<std::string> OpenScenes() const {
        std::vector<std::string> names;
        for (const auto& scene : engine->Scenes().OpenScenes()) names.push_back(scene->Name());
        return names;
    }

    testing::TempFolder folder;
    std::unique_ptr<Engine> engine;
};

TEST_F(GameSceneVisitsTest, ASecondVisitPlaysWithManagersAndViewsOfItsOwn) {
    VisitAndPlayFirstLevel();
    const Ref<GameManager> firstManager(GameManager::Instance());
    const Ref<GameplayManager> firstGameplay(GameplayManager::Instance());
    const Ref<UIManager> firstViews(UIManager::Instance());
    ASSERT_NE(firstGameplay->CharacterObject(), nullptr);
    const size_t rooms = firstGameplay->CurrentRooms().size();
    ASSERT_GT(rooms, 0u);

    VisitAndPlayFirstLevel();
    EXPECT_FALSE(firstManager) << "the first visit's managers went with its scene";
    EXPECT_FALSE(firstGameplay);
    EXPECT_FALSE(firstViews);
    GameplayManager* gameplay = GameplayManager::Instance();
    ASSERT_NE(gameplay, nullptr);
    EXPECT_EQ(gameplay->GetGameObject().GetScene()->Name(), "SampleScene");
    EXPECT_NE(gameplay->CharacterObject(), nullptr);
    EXPECT_EQ(gameplay->CurrentRooms().size(), rooms);
    ASSERT_NE(UIManager::Instance(), nullptr);
    EXPECT_NE(UIManager::Instance()->LoadingUi(), nullptr) << "the views are this visit's and alive";
    EXPECT_EQ(OpenScenes(), (std::vector<std::string>{"SampleScene", GameManager::Instance()->Level()->SceneName()}));
}

}  // namespace
}  // namespace tank::game
