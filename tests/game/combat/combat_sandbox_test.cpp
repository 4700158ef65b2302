// The shipped saw and debris data: the sandbox scene loads with its templates, the saw cuts the crate on
// its rail, and the crate's debris comes from the pool of its kind.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/combat/destroy_blocks_manager.h"
#include "game/combat/destroy_particle.h"
#include "game/combat/health.h"
#include "platform/physics/collision_matrix.h"
#include "platform/scene/world.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

class CombatSandboxTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        const std::filesystem::path layers = kAssets / "layers.json";
        ASSERT_TRUE(Layers::Load(layers));
        ASSERT_TRUE(CollisionMatrix::Load(layers));
    }

    static inline const std::filesystem::path kAssets = TANK_TEST_ASSETS_DIR;
    TemplateLibrary templates{kAssets / "templates", kAssets / "data"};
};

TEST_F(CombatSandboxTest, TheSawCutsTheCrateOnItsRailIntoPooledDebris) {
    Result<LoadedObjects> loaded = SceneLoader::LoadFile(kAssets / "scenes" / "CombatSandbox.json", templates);
    ASSERT_TRUE(loaded) << loaded.Message();
    std::vector<GameObject*> roots;
    for (auto& root : loaded->Roots)
        roots.push_back(&SceneGraph::AttachRoot(std::move(root), engine().Scenes().ActiveScene()));
    for (GameObject* root : roots) SceneGraph::Awaken(*root);
    Ref<GameObject> crate(FindByName("Crate"));
    Ref<GameObject> farCrate(FindByName("Far Crate"));
    ASSERT_TRUE(crate);
    ASSERT_TRUE(farCrate);

    RunFrames(30);
    EXPECT_FALSE(crate) << "the crate beside the saw's first point is cut at once";
    EXPECT_TRUE(farCrate) << "the crate off the rail is left alone";
    std::vector<DestroyParticle*> pieces;
    FindObjectsOfType<DestroyParticle>(pieces);
    ASSERT_EQ(pieces.size(), 10u);
    for (DestroyParticle* piece : pieces) EXPECT_EQ(piece->ParticleId(), "Block");
    // Eight made in advance, two more grown for the burst; the other kind's pool is untouched.
    const Transform& manager = DestroyBlocksManager::Instance()->GetTransform();
    EXPECT_EQ(manager.Find("DebrisBlock_Pooler")->ChildCount(), 10);
    EXPECT_EQ(manager.Find("DebrisTank_Pooler")->ChildCount(), 8);
}

}  // namespace
}  // namespace tank::game
