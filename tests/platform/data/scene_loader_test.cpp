// Reading scenes and templates: every field kind, references by path, template instances with overrides,
// and errors that name the file, the object path and the field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/vector_rules.h"
#include "platform/data/probe_component.h"
#include "platform/data/scene_loader.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "support/engine_fixture.h"

namespace tank::testing {
namespace {

class SceneLoaderTest : public EngineTest {
protected:
    // The second argument is the source name that error messages begin with. Malformed text makes
    // parse throw, so a typo in a test shows up as an exception and not as a failed Result.
    Result<LoadedObjects> Load(const char* text) {
        return SceneLoader::LoadJson(nlohmann::json::parse(text), "test.json", engine().Templates());
    }
};

// A sets every bound field and B sets none. A's references name B and Tip, which come later in the
// text, so they can only be resolved once all the objects exist.
TEST_F(SceneLoaderTest, ReadsEveryFieldKindAndLeavesOmittedFieldsAtTheirDefaults) {
    // The name must be known before loading, because both the layer and the mask below look it up.
    Layers::SetName(8, "Obstacle");
    Result<LoadedObjects> loaded = Load(R"({"objects": [
      {"name": "A", "layer": "Obstacle", "position": [1, 2, 3], "components": [{"type": "Probe", "fields": {
        "_count": 4, "_speed": 2.5, "_flag": true, "_label": "hi", "_offset": {"x": 1, "y": 0, "z": -1},
        "_turn": [0, 90, 0], "_tint": "#FF800040", "_mask": ["Default", "Obstacle"], "_mode": "Chase",
        "_muzzle": "A/Tip", "_partner": "B", "_numbers": [1, 2, 3], "_targets": ["B", "A/Tip", null],
        "_range": {"Min": 2}, "_ranges": [{"Max": 5}, {"Min": 1, "Max": 2}], "_bullet": "Bullet"}}],
       "children": [{"name": "Tip"}]},
      {"name": "B", "components": [{"type": "Probe"}]}]})");
    // Stops here on failure, since the lines below dereference the result.
    ASSERT_TRUE(loaded) << loaded.Message();
    GameObject& a = *loaded->Roots[0];
    GameObject& b = *loaded->Roots[1];
    const Probe& probe = *a.GetComponent<Probe>();
    EXPECT_EQ(a.Layer(), 8);
    EXPECT_EQ(a.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(probe.Count, 4);
    EXPECT_FLOAT_EQ(probe.Speed, 2.5f);
    EXPECT_TRUE(probe.Flag);
    EXPECT_EQ(probe.Label, "hi");
    EXPECT_EQ(probe.Offset, glm::vec3(1, 0, -1));
    // The field is a quaternion but the data gives Euler degrees, so the check converts back.
    EXPECT_NEAR(Vec::ToEuler(probe.Turn).y, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(probe.Tint.R, 1.0f);
    // The last hex pair of the colour is alpha: 0x40 is 64, and 64 / 255 is about 0.251.
    EXPECT_NEAR(probe.Tint.A, 64.0f / 255.0f, 1e-6f);
    // Each listed name sets the bit of its layer number: Default is bit 0 and Obstacle bit 8,
    // together 257.
    EXPECT_EQ(probe.Mask.Value, (1u << 0) | (1u << 8));
    EXPECT_EQ(probe.Behaviour, Probe::Mode::Chase);
    // The field's type decides what a path yields: A/Tip gives the Transform here, and the game
    // object itself in Targets below.
    EXPECT_EQ(probe.Muzzle.Get(), &a.GetTransform().GetChild(0));
    EXPECT_EQ(probe.Partner.Get(), b.GetComponent<Probe>());
    EXPECT_EQ(probe.Numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(probe.Targets.size(), 3u);
    EXPECT_EQ(probe.Targets[0].Get(), &b);
    EXPECT_EQ(probe.Targets[1].Get(), &a.GetTransform().GetChild(0).GetGameObject());
    // A null entry keeps its place in the list as an empty reference, which is why the size above
    // is 3.
    EXPECT_FALSE(probe.Targets[2]);
    EXPECT_FLOAT_EQ(probe.Range.Min, 2.0f);
    EXPECT_FLOAT_EQ(probe.Range.Max, 1.0f);  // default kept
    ASSERT_EQ(probe.Ranges.size(), 2u);
    EXPECT_FLOAT_EQ(probe.Ranges[0].Max, 5.0f);
    ASSERT_TRUE(probe.Bullet);
    EXPECT_EQ(probe.Bullet->Name(), "Bullet");
    // The probe on B has no fields block at all, so its members must keep their initial values.
    const Probe& plain = *b.GetComponent<Probe>();
    EXPECT_EQ(plain.Count, 7);
    EXPECT_EQ(plain.Label, "default");
}

TEST_F(SceneLoaderTest, BadDataIsAnErrorNamingFileObjectPathAndField) {
    struct Case {
        const char* name;
        const char* json;
        const char* expected;
    };
    // Each message leads from the source through the object path to the field. In the nested list
    // the empty object at index 0 is valid, so the error must name _ranges[1].Min. Template
    // failures carry their own wording instead of an object path.
    const Case cases[] = {
        {"unknown type", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
         "test.json: A/B: unknown component type 'Nope'"},
        {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_nope": 1}}]}]})",
         "test.json: A: Probe._nope: unknown field"},
        {"wrong type", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_count": "many"}}]}]})",
         "test.json: A: Probe._count: expected an integer, got \"many\""},
        {"wrong type in a nested list",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_ranges": [{}, {"Min": true}]}}]}]})",
         "test.json: A: Probe._ranges[1].Min: expected a number, got true"},
        {"dangling reference",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_muzzle": "A/Missing"}}]}]})",
         "test.json: A: Probe._muzzle: no object at path 'A/Missing'"},
        {"reference to an object without the component",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_partner": "B"}}]}, {"name": "B"}]})",
         "test.json: A: Probe._partner: 'B': the object has no Probe"},
        {"unknown enum name", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_mode": "Run"}}]}]})",
         "test.json: A: Probe._mode: expected one of the enumeration's names, got \"Run\""},
        {"unknown layer", R"({"objects": [{"name": "A", "layer": "Lava"}]})",
         "test.json: A: layer: expected a layer name, got \"Lava\""},
        {"missing template", R"({"objects": [{"template": "Nope"}]})", "Nope.json: cannot be opened"},
        {"template containing itself", R"({"objects": [{"template": "Loop"}]})", "template 'Loop' contains itself"},
        {"template name that is a path", R"({"objects": [{"template": "../scenes/Main"}]})",
         "'../scenes/Main' is not a template name"},
    };
    for (const Case& c : cases) {
        Result<LoadedObjects> loaded = Load(c.json);
        ASSERT_FALSE(loaded) << c.name;
        // Searches for the expected text instead of comparing the whole message, so a case still
        // passes if more text surrounds it.
        EXPECT_NE(loaded.Message().find(c.expected), std::string::npos) << c.name << ": " << loaded.Message();
    }
}

TEST_F(SceneLoaderTest, TemplateInstancesCopyThePrototypeAndApplyOverrides) {
    ASSERT_NE(engine().Scenes().LoadScene("Main"), nullptr);
    GameObject* gun = FindByName("Gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_NEAR(gun->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
    // Find takes a path relative to the instance, so this is Gun's own muzzle and not one from
    // another copy.
    Transform* muzzle = gun->GetTransform().Find("Barrel/Muzzle");
    ASSERT_NE(muzzle, nullptr);
    const Probe& turretProbe = *gun->GetComponent<Probe>();
    const Probe& muzzleProbe = *muzzle->GetGameObject().GetComponent<Probe>();
    // References inside the template point at this instance's own objects.
    EXPECT_EQ(turretProbe.Muzzle.Get(), muzzle);
    // Addresses are compared because a reference copied unchanged from the prototype would still
    // point at the prototype's objects.
    EXPECT_EQ(muzzleProbe.Partner.Get(), &turretProbe);
    // The override reaches the probe on the nested muzzle only; the probe on the root, checked
    // next, keeps the default of 7.
    EXPECT_EQ(muzzleProbe.Count, 3);  // overridden
    EXPECT_EQ(turretProbe.Count, 7);
    // A scene reference into the instance resolves to it as well.
    EXPECT_EQ(FindByName("Manager")->GetComponent<Probe>()->Partner.Get(), &muzzleProbe);
}

TEST_F(SceneLoaderTest, InstantiatingATemplateTwiceGivesIndependentCopiesAtTheGivenPose) {
    Result<TemplateRef> turret = engine().Templates().Get("Turret");
    ASSERT_TRUE(turret) << turret.Message();
    // The first star unwraps the Result and the second the TemplateRef. This copy is turned half
    // way round, while the second gets the identity rotation, as glm::quat takes w first.
    GameObject& first = Instantiate(**turret, {1, 0, 0}, Vec::FromEuler({0, 180, 0}));
    GameObject& second = Instantiate(**turret, {2, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.GetTransform().Position(), glm::vec3(1, 0, 0));
    // The position is in world space: the root's half turn carries the barrel from the +z side to
    // z = -1, so children follow the given pose.
    EXPECT_NEAR(first.GetTransform().Find("Barrel")->Position().z, -1.0f, 1e-5f);
    // The second copy must refer to its own muzzle, not to that of the first copy or the template.
    EXPECT_EQ(second.GetComponent<Probe>()->Muzzle.Get(), second.GetTransform().Find("Barrel/Muzzle"));
    EXPECT_TRUE(first.GetComponent<Probe>()->IsActiveAndEnabled());
}

}  // namespace
}  // namespace tank::testing
