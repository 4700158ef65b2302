// The material swap: every slot but the last takes the first alternative named prefix + its name + " 1".
#include "game/home/change_textures.h"

#include <gtest/gtest.h>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "support/engine_fixture.h"

namespace tank::game {
namespace {

MaterialRef Named(const std::string& name) {
    auto material = std::make_shared<Material>();
    material->Name = name;
    return material;
}

class ChangeTexturesTest : public testing::EngineTest {};

TEST_F(ChangeTexturesTest, EverySlotButTheLastTakesTheFirstAlternativeOfItsName) {
    GameObject& model = GameObject::Create("Model");
    auto& renderer = model.AddComponent<MeshRenderer>();
    const char* slots[] = {"Hull", "Turret", "Spare", "Tracks"};
    for (int i = 0; i < 4; ++i) renderer.SetSharedMaterial(i, Named(slots[i]));
    auto& swap = model.AddComponent<ChangeTextures>();
    swap.Prefix = "Red";
    const MaterialRef redHull = Named("RedHull 1");
    const MaterialRef redTurret = Named("RedTurret 1");
    swap.mats = {Named("BlueHull 1"), redHull, Named("RedHull 1"), Named("RedTurret"), redTurret, Named("RedTracks 1")};
    swap.ChangeTexture();
    EXPECT_EQ(renderer.SharedMaterial(0), redHull);  // the first of two of that name
    EXPECT_EQ(renderer.SharedMaterial(1), redTurret);  // not the one lacking " 1"
    EXPECT_EQ(renderer.SharedMaterial(2)->Name, "Spare");  // no alternative: kept
    EXPECT_EQ(renderer.SharedMaterial(3)->Name, "Tracks");  // the last slot is never swapped
}

}  // namespace
}  // namespace tank::game
