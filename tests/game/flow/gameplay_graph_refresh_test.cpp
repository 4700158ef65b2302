// The gameplay manager refreshes the navigation mesh once per second of game time while play runs, so
// paths follow walls that went away.
#include <gtest/gtest.h>

#include "game/flow/gameplay_manager.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/transform.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

class NavigationRefreshTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // A wall right across the ground: no way from one side to the other until it goes.
        _wall = &GameObject::Create("Wall");
        _wall->SetLayer(kObstacleLayer);
        _wall->GetTransform().SetPosition({10, 1, 10});
        _wall->AddComponent<BoxCollider>().SetSize({20, 2, 2});
        NavMeshSettings settings;
        settings.Obstacles = Layers::GetMask({"Obstacle"});
        settings.AgentRadius = 0.5f;
        settings.GroundMax = {20.0f, 20.0f};
        _surface = &GameObject::Create("Navigation").AddComponent<NavMeshSurface>();
        _surface->SetSettings(settings);
        _surface->Build();
        _manager = GameplayManager::Instance();
        // The surface builds once more when it starts: let that pass before the wall changes.
        RunFrames(1);
        ASSERT_FALSE(Connected());
    }
    bool Connected() const { return _surface->Mesh()->HasPath({10, 0, 3}, {10, 0, 17}); }

    GameObject* _wall = nullptr;
    NavMeshSurface* _surface = nullptr;
    GameplayManager* _manager = nullptr;
};

TEST_F(NavigationRefreshTest, DuringPlayTheMeshIsRefreshedAtOnceAndThenEverySecond) {
    _manager->SetGameInProgress(true);
    _wall->SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(Connected()) << "the first frame of play refreshes";

    _wall->SetActive(true);
    RunFrames(50);  // 0.83 s
    EXPECT_TRUE(Connected()) << "not yet: the wall is back, but the mesh waits for its second";
    RunFrames(12);
    EXPECT_FALSE(Connected()) << "a second after the last refresh the wall blocks again";
}

TEST_F(NavigationRefreshTest, OutsidePlayTheMeshIsLeftAlone) {
    _manager->SetGameInProgress(false);
    _wall->SetActive(false);
    RunFrames(120);
    EXPECT_FALSE(Connected());
}

}  // namespace
}  // namespace tank::game
