// Material slots: each renderer recolours its own copy, never the shared material or other renderers; models
// of parts come from data and travel with copies.
#include "platform/render/mesh_renderer.h"

#include <gtest/gtest.h>

#include "platform/core/vector_rules.h"
#include "platform/data/template_library.h"
#include "platform/scene/game_object.h"
#include "render_assets.h"
#include "support/engine_fixture.h"

namespace tank::testing {
namespace {

// Checks which material a MeshRenderer draws for each slot. SetSharedMaterial puts a material in a
// slot, SetColor gives the renderer its own copy of it, and DrawnMaterial shows the one in effect,
// while SharedMaterial keeps returning the assigned one. The later tests build renderers from JSON
// templates and copy them with Instantiate, to see what the copies share and what they keep for
// themselves.
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class MeshRendererTest : public EngineTest {
protected:
    MeshRenderer& Make(const char* name) { return GameObject::Create(name).AddComponent<MeshRenderer>(); }
};

TEST_F(MeshRendererTest, RecolouringOneRendererLeavesTheSharedMaterialAndTheOtherRenderersAlone) {
    auto shared = std::make_shared<Material>(Material{kGreen});
    MeshRenderer& a = Make("A");
    MeshRenderer& b = Make("B");
    a.SetSharedMaterial(0, shared);
    b.SetSharedMaterial(0, shared);

    // No slot is named, so slot 0 is recoloured. This makes the renderer's own copy, and the
    // shared material stays assigned beneath it.
    a.SetColor(kRed);
    EXPECT_EQ(a.DrawnMaterial(0).BaseColor, kRed);
    EXPECT_EQ(b.DrawnMaterial(0).BaseColor, kGreen);
    EXPECT_EQ(shared->BaseColor, kGreen);
    EXPECT_EQ(a.SharedMaterial(0), shared);
    // The copy is made once: later changes go to the same copy.
    EXPECT_EQ(&a.GetMaterial(0), &a.GetMaterial(0));

    // Editing the shared material itself reaches the renderers still using it, not the recoloured one.
    shared->BaseColor = kBlue;
    EXPECT_EQ(b.DrawnMaterial(0).BaseColor, kBlue);
    EXPECT_EQ(a.DrawnMaterial(0).BaseColor, kRed);
}

TEST_F(MeshRendererTest, AssigningASharedMaterialDropsTheOwnCopyOfThatSlotOnly) {
    MeshRenderer& renderer = Make("R");
    // Filling slot 1 alone makes two slots and leaves slot 0 empty, so the next call recolours a
    // slot that has no material.
    renderer.SetSharedMaterial(1, std::make_shared<Material>(Material{kGreen}));
    ASSERT_EQ(renderer.MaterialCount(), 2);
    renderer.SetColor(kRed, 0);
    renderer.SetColor(kRed, 1);
    // The new material takes effect only because slot 0's red copy is dropped; left in place, the
    // copy would go on hiding it. Slot 1 keeps its own.
    renderer.SetSharedMaterial(0, std::make_shared<Material>(Material{kBlue}));
    EXPECT_EQ(renderer.DrawnMaterial(0).BaseColor, kBlue);
    EXPECT_EQ(renderer.DrawnMaterial(1).BaseColor, kRed);
    EXPECT_EQ(renderer.SharedMaterial(1)->BaseColor, kGreen);
}

TEST_F(MeshRendererTest, AnEmptyOrMissingSlotDrawsTheDefaultMaterialAndRecolouringItStaysLocal) {
    MeshRenderer& renderer = Make("R");
    renderer.SetSharedMaterial(0, nullptr);
    // An empty slot and an index past the last one both fall back to the default. It is compared
    // with a fresh Material, so the test does not fix the default colour.
    EXPECT_EQ(renderer.DrawnMaterial(0).BaseColor, Material{}.BaseColor);
    EXPECT_EQ(renderer.DrawnMaterial(5).BaseColor, Material{}.BaseColor);
    renderer.SetColor(kBlue);
    EXPECT_EQ(renderer.DrawnMaterial(0).BaseColor, kBlue);
    // The colour lives in the renderer's own copy, so the shared slot stays null.
    EXPECT_EQ(renderer.SharedMaterial(0), nullptr);
}

class MeshRendererDataTest : public RenderAssetsTest {};

TEST_F(MeshRendererDataTest, TemplateInstancesShareThePrototypeMaterialUntilOneIsRecoloured) {
    Assets.Write("scenes/Empty.json", R"({"objects": []})");
    Assets.Write("templates/Crate.json", R"({"object": {"name": "Crate", "components": [
        {"type": "MeshRenderer", "fields": {"_mesh": "Cylinder", "_castShadows": false,
                                             "_materials": [{"color": [0, 1, 0]}, {"color": "#0000FF"}]}}]}})");
    Start("\"Empty\"");
    ASSERT_NE(engine().Scenes().LoadScene("Empty"), nullptr);
    Result<TemplateRef> crate = TemplateLibrary::Current().Get("Crate");
    ASSERT_TRUE(crate) << crate.Message();

    // The last argument is a quaternion with w first, so 1, 0, 0, 0 means no rotation.
    MeshRenderer& first = *Instantiate(**crate, {}, {1, 0, 0, 0}).GetComponent<MeshRenderer>();
    MeshRenderer& second = *Instantiate(**crate, {}, {1, 0, 0, 0}).GetComponent<MeshRenderer>();
    EXPECT_EQ(first.Mesh(), Primitive::Cylinder);
    EXPECT_FALSE(first.CastShadows());
    ASSERT_EQ(first.MaterialCount(), 2);
    // A hex colour without an alpha pair comes out opaque, as does a list of three numbers.
    EXPECT_EQ(first.DrawnMaterial(1).BaseColor, kBlue);
    // Pointers are compared here: both instances hold the very same material, not two equal ones.
    EXPECT_EQ(first.SharedMaterial(0), second.SharedMaterial(0));

    first.SetColor(kRed);
    EXPECT_EQ(second.DrawnMaterial(0).BaseColor, kGreen);
    // Made after the recolouring, so it would come out red if the change had reached the template.
    const MeshRenderer& third = *Instantiate(**crate, {}, {1, 0, 0, 0}).GetComponent<MeshRenderer>();
    EXPECT_EQ(third.DrawnMaterial(0).BaseColor, kGreen);  // the template was not touched

    // A copy of a recoloured object looks like it, and recolouring the copy leaves the original alone.
    MeshRenderer& copy = *Instantiate(first.GetGameObject()).GetComponent<MeshRenderer>();
    // The copy takes over the recoloured material, but as one of its own, so turning it blue does
    // not reach the first renderer.
    EXPECT_EQ(copy.DrawnMaterial(0).BaseColor, kRed);
    copy.SetColor(kBlue);
    EXPECT_EQ(first.DrawnMaterial(0).BaseColor, kRed);
}

TEST_F(MeshRendererDataTest, ModelPartsComeFromDataAndTravelWithCopies) {
    Assets.Write("scenes/Empty.json", R"({"objects": []})");
    Assets.Write("templates/Cart.json", R"({"object": {"name": "Cart", "components": [
        {"type": "MeshRenderer", "fields": {"_materials": [{"color": [0, 1, 0]}, {"color": [0, 0, 1]}], "_parts": [
            {"mesh": "Box", "scale": [2, 0.5, 1]},
            {"mesh": "Cylinder", "position": [0.5, -0.25, 0], "rotation": [0, 0, 90], "scale": [0.4, 0.1, 0.4],
             "slot": 1}]}}]}})");
    Start("\"Empty\"");
    ASSERT_NE(engine().Scenes().LoadScene("Empty"), nullptr);
    Result<TemplateRef> cart = TemplateLibrary::Current().Get("Cart");
    ASSERT_TRUE(cart) << cart.Message();

    const MeshRenderer& copy = *Instantiate(**cart, {}, {1, 0, 0, 0}).GetComponent<MeshRenderer>();
    ASSERT_EQ(copy.Parts().size(), 2u);
    const MeshPart& body = copy.Parts()[0];
    EXPECT_EQ(body.Mesh, Primitive::Box);
    // The data gives this part neither a position nor a slot; it falls back to the origin and slot
    // 0.
    EXPECT_EQ(body.Position, glm::vec3(0));
    EXPECT_EQ(body.Scale, glm::vec3(2, 0.5f, 1));
    EXPECT_EQ(body.Slot, 0);
    const MeshPart& wheel = copy.Parts()[1];
    EXPECT_EQ(wheel.Mesh, Primitive::Cylinder);
    EXPECT_EQ(wheel.Position, glm::vec3(0.5f, -0.25f, 0));
    EXPECT_EQ(wheel.Scale, glm::vec3(0.4f, 0.1f, 0.4f));
    EXPECT_EQ(wheel.Slot, 1);
    // Compared by angle, since rounding can differ and a quaternion and its negative are the same
    // rotation.
    EXPECT_LT(Vec::Angle(wheel.Rotation, Vec::FromEuler({0, 0, 90})), 0.01f);
}

}  // namespace
}  // namespace tank::testing
