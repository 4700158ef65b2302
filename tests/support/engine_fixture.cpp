/*
 * Starts each test with reset layer and collision state, then a new engine given the fixture build
 * list.
 */
#include "support/engine_fixture.h"

#include "platform/physics/collision_matrix.h"
#include "platform/scene/build_list.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_manager.h"

namespace tank::testing {

void EngineTest::SetUp() {
    Layers::Reset();
    CollisionMatrix::Reset();
    _engine = std::make_unique<Engine>(Engine::Settings{FixturesDir(), 12345});
    Result<BuildList> buildList = BuildList::Load(FixturesDir() / "build_list.json");
    // A failed load returns from SetUp here, before the dereference below.
    ASSERT_TRUE(buildList) << buildList.Message();
    _engine->Scenes().SetBuildList(*buildList);
}

}  // namespace tank::testing
