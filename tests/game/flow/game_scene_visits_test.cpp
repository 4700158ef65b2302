// The shipped game scene entered a second time, as after a trip to the home screen: the second visit plays
// with managers and views of its own, and nothing of the first visit is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/game_manager.h"
#include "game/flow/gameplay_manager.h"
#include "game/flow/ui_manager.h"
#include "game/level/room.h"
#include "game_scene_fixture.h"
#include "platform/scene/game_object.h"

namespace tank::game {
namespace {

class GameSceneVisitsTest : public testing::GameSceneTest {
protected:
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
