// Reading scenes and templates: every field kind, references by path, template instances with overrides,
// and errors that name the file, the object path and the field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/vector_rules.h"
#include "platform/data/probe_component.h"
#include "platform/data/scene_loader.h"
#include "platform/data/template_library.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace tank::testing {
namespace {

class SceneLoaderTest : public EngineTest {
protected:
    // Parses the text in place, so it must be well-formed JSON: the parser throws on a syntax
    // error, while faults in the content come back in the Result. The name "test.json" opens no
    // file here; it is what error messages put in front.
    Result<LoadedObjects> Load(const char* text) {
        return SceneLoader::LoadJson(nlohmann::json::parse(text), "test.json", TemplateLibrary::Current());
    }
};

TEST_F(SceneLoaderTest, ReadsEveryFieldKindAndLeavesOmittedFieldsAtTheirDefaults) {
    // The layer needs its name before the load, because both "layer" and "_mask" below refer to it
    // as text.
    Layers::SetName(8, "Obstacle");
    Result<LoadedObjects> loaded = Load(R"({"objects": [
      {"name": "A", "layer": "Obstacle", "position": [1, 2, 3], "components": [{"type": "Probe", "fields": {
        "_count": 4, "_speed": 2.5, "_flag": true, "_label": "hi", "_offset": {"x": 1, "y": 0, "z": -1},
        "_turn": [0, 90, 0], "_tint": "#FF800040", "_mask": ["Default", "Obstacle"], "_mode": "Chase",
        "_muzzle": "A/Tip", "_partner": "B", "_numbers": [1, 2, 3], "_targets": ["B", "A/Tip", null],
        "_range": {"Min": 2}, "_ranges": [{"Max": 5}, {"Min": 1, "Max": 2}], "_bullet": "Bullet"}}],
       "children": [{"name": "Tip"}]},
      {"name": "B", "components": [{"type": "Probe"}]}]})");
    // Stops the test here on failure, since the lines below dereference the result and its roots.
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
    // The data gives Euler angles in degrees and the field holds a quaternion, so the angle is
    // converted back and compared with a tolerance.
    EXPECT_NEAR(Vec::ToEuler(probe.Turn).y, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(probe.Tint.R, 1.0f);
    // The colour's last pair of digits is alpha: 0x40 is 64, and 64 / 255 is about 0.251.
    EXPECT_NEAR(probe.Tint.A, 64.0f / 255.0f, 1e-6f);
    // Each layer name sets the bit of its number: "Default" is bit 0 and "Obstacle" bit 8, which
    // gives 1 + 256 = 257.
    EXPECT_EQ(probe.Mask.Value, (1u << 0) | (1u << 8));
    EXPECT_EQ(probe.Behaviour, Probe::Mode::Chase);
    // Paths in data start at a root object's name, so "A/Tip" is found from inside A itself.
    EXPECT_EQ(probe.Muzzle.Get(), &a.GetTransform().GetChild(0));
    // B stands after A in the list, so this reference can only be resolved once the later objects
    // exist too. The path names an object, and the field's type picks the component on it.
    EXPECT_EQ(probe.Partner.Get(), b.GetComponent<Probe>());
    EXPECT_EQ(probe.Numbers, (std::vector<int>{1, 2, 3}));
    // The null entry keeps its place as an empty reference, so the list has three elements and not
    // two.
    ASSERT_EQ(probe.Targets.size(), 3u);
    EXPECT_EQ(probe.Targets[0].Get(), &b);
    EXPECT_EQ(probe.Targets[1].Get(), &a.GetTransform().GetChild(0).GetGameObject());
    EXPECT_FALSE(probe.Targets[2]);
    // The data gives only Min, so the nested value is filled over its defaults and not replaced as
    // a whole.
    EXPECT_FLOAT_EQ(probe.Range.Min, 2.0f);
    EXPECT_FLOAT_EQ(probe.Range.Max, 1.0f);  // default kept
    ASSERT_EQ(probe.Ranges.size(), 2u);
    EXPECT_FLOAT_EQ(probe.Ranges[0].Max, 5.0f);
    ASSERT_TRUE(probe.Bullet);
    EXPECT_EQ(probe.Bullet->Name(), "Bullet");
    // B has no "fields" at all, which must leave the values from the class declaration.
    const Probe& plain = *b.GetComponent<Probe>();
    EXPECT_EQ(plain.Count, 7);
    EXPECT_EQ(plain.Label, "default");
}

TEST_F(SceneLoaderTest, BadDataIsAnErrorNamingFileObjectPathAndField) {
    // One bad input: a label for the failure output, the scene text, and a part of the message
    // that must appear.
    struct Case {
        const char* name;
        const char* json;
        const char* expected;
    };
    // Several numbers sit right at an edge. 18446744073709551615 is 2^64 - 1, which would turn
    // into -1 if read as a signed 64-bit integer, and 4294967296 is 2^32, whose low 32 bits are
    // all zero, so a plain cast would give an empty mask. 3 is one past Chase, the last Mode.
    const Case cases[] = {
        {"unknown type",
         R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
         "test.json: A/B: unknown component type 'Nope'"},
        {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_nope": 1}}]}]})",
         "test.json: A: Probe._nope: unknown field"},
        {"wrong type",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_count": "many"}}]}]})",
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
        {"unknown enum name",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_mode": "Run"}}]}]})",
         "test.json: A: Probe._mode: expected one of the enumeration's names, got \"Run\""},
        // An enumeration takes names only: these numbers name no value, or are the count of values.
        {"enum given a number",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_mode": 200}}]}]})",
         "test.json: A: Probe._mode: expected one of the enumeration's names, got 200"},
        {"enum given -1", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_mode": -1}}]}]})",
         "test.json: A: Probe._mode: expected one of the enumeration's names, got -1"},
        {"enum given its count",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_mode": 3}}]}]})",
         "test.json: A: Probe._mode: expected one of the enumeration's names, got 3"},
        {"name that is not text", R"({"objects": [{"name": "A", "children": [{"name": 5}]}]})",
         "test.json: A: name: expected text, got 5"},
        {"override path that is not text",
         R"({"objects": [{"name": "G", "template": "Turret", "overrides": [{"path": 5, "type": "Probe"}]}]})",
         "test.json: G: an override's \"path\": expected an object path, got 5"},
        {"integer that wraps as a signed number",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_count": 18446744073709551615}}]}]})",
         "test.json: A: Probe._count: expected an integer from -2147483648 to 2147483647, got 18446744073709551615"},
        {"whole float beyond an int",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_numbers": [1, 3e9]}}]}]})",
         "test.json: A: Probe._numbers[1]: expected an integer from -2147483648 to 2147483647, got 3000000000.0"},
        {"position out of any world", R"({"objects": [{"name": "A", "position": [1e300, 0, 0]}]})",
         "test.json: A: position[0]: expected a number between -1e6 and 1e6, got 1e+300"},
        {"scale beyond a float's use", R"({"objects": [{"name": "A", "scale": [1, 1e38, 1]}]})",
         "test.json: A: scale[1]: expected a number between -1e6 and 1e6, got 1e+38"},
        {"number too large for a float",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_speed": -1e39}}]}]})",
         "test.json: A: Probe._speed: expected a number between -1e6 and 1e6, got -1e+39"},
        {"vector component out of range",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_offset": {"x": 0, "y": 2e6, "z": 0}}}]}]})",
         "test.json: A: Probe._offset.y: expected a number between -1e6 and 1e6, got 2000000.0"},
        {"layer mask wider than 32 bits",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_mask": 4294967296}}]}]})",
         "test.json: A: Probe._mask: expected a list of layer names or a 32-bit mask, got 4294967296"},
        {"unknown layer", R"({"objects": [{"name": "A", "layer": "Lava"}]})",
         "test.json: A: layer: expected a layer name, got \"Lava\""},
        {"missing template", R"({"objects": [{"template": "Nope"}]})", "Nope.json: cannot be opened"},
        {"template containing itself", R"({"objects": [{"template": "Loop"}]})", "template 'Loop' contains itself"},
        {"template name that is a path", R"({"objects": [{"template": "../scenes/Main"}]})",
         "'../scenes/Main' is not a template name"},
    };
    // A case that loads without an error ends the test, as there is no message to look at; a wrong
    // message is reported and the loop goes on.
    for (const Case& c : cases) {
        Result<LoadedObjects> loaded = Load(c.json);
        ASSERT_FALSE(loaded) << c.name;
        // Searches for a part of the message, so a case may leave out what comes before it, as
        // "Nope.json: cannot be opened" does.
        EXPECT_NE(loaded.Message().find(c.expected), std::string::npos) << c.name << ": " << loaded.Message();
    }
}

/// {"name": "N", "children": [{"name": "N", "children": [...]}]}, `depth` objects deep, `leaf` inside the deepest.
std::string NestedObjects(int depth, const std::string& leaf = "") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"name": "N", "children": [)";
    // With an empty leaf the innermost "children" list is simply empty, and the text is still
    // valid JSON.
    text += leaf;
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

TEST_F(SceneLoaderTest, ObjectsNestedPastTheLimitAreAnErrorAtTheDepthTheyPassIt) {
    // 63 wrappers and the leaf make 64 levels, the deepest that loads. The joined string is a
    // temporary that lives until the end of the full expression, which is long enough because Load
    // parses it before returning.
    ASSERT_TRUE(Load(("{\"objects\": [" + NestedObjects(63, R"({"name": "Last"})") + "]}").c_str()));

    // One wrapper more puts "Last" at level 65.
    Result<LoadedObjects> deep = Load(("{\"objects\": [" + NestedObjects(64, R"({"name": "Last"})") + "]}").c_str());
    ASSERT_FALSE(deep);
    // The error names the parent at level 64, not the object that is too deep: one "N" and 63 more
    // from the loop make a path of 64 names.
    std::string parentPath = "N";
    for (int i = 1; i < 64; ++i) parentPath += "/N";
    EXPECT_EQ(deep.Message(), "test.json: " + parentPath + ": objects are nested more than 64 deep");

    // A template's own levels count where it is placed: Turret/Barrel/Muzzle at depth 62 reaches 64, at 63 passes it.
    ASSERT_TRUE(Load(("{\"objects\": [" + NestedObjects(61, R"({"template": "Turret"})") + "]}").c_str()));
    // 62 wrappers place Turret at level 63 and Barrel at 64, so Muzzle would land at 65.
    Result<LoadedObjects> deepTemplate =
        Load(("{\"objects\": [" + NestedObjects(62, R"({"template": "Turret"})") + "]}").c_str());
    ASSERT_FALSE(deepTemplate);
    // Only the end of the message is checked here, from the separator after the object path
    // onwards.
    EXPECT_NE(deepTemplate.Message().find(": with template 'Turret', objects are nested more than 64 deep"),
              std::string::npos)
        << deepTemplate.Message();
}

TEST_F(SceneLoaderTest, AFileNestedThousandsDeepIsRefusedWhileParsed) {
    testing::TempFolder folder;
    // Each object adds two levels of JSON, itself and its "children" list, so 16000 of them nest
    // about 32000 deep. A scene at the limit of 64 objects needs about 130 levels, so the parser's
    // limit of 256 does not get in its way.
    const auto file = folder.Write("deep.json", "{\"objects\": [" + NestedObjects(16000) + "]}");
    // Goes through LoadFile because Load would parse the whole text itself before the loader saw
    // it.
    Result<LoadedObjects> loaded = SceneLoader::LoadFile(file, TemplateLibrary::Current());
    ASSERT_FALSE(loaded);
    // The message holds the file but no object path, as the text is refused before there are
    // objects to name.
    EXPECT_EQ(loaded.Message(), file.string() + ": lists and objects are nested more than 256 deep");
}

TEST_F(SceneLoaderTest, TemplateInstancesCopyThePrototypeAndApplyOverrides) {
    ASSERT_NE(engine().Scenes().LoadScene("Main"), nullptr);
    GameObject* gun = FindByName("Gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_NEAR(gun->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
    // Find takes a path below the transform it is called on, so "Gun" is not part of it, unlike
    // the paths in data that begin at a root.
    Transform* muzzle = gun->GetTransform().Find("Barrel/Muzzle");
    ASSERT_NE(muzzle, nullptr);
    const Probe& turretProbe = *gun->GetComponent<Probe>();
    const Probe& muzzleProbe = *muzzle->GetGameObject().GetComponent<Probe>();
    // References inside the template point at this instance's own objects.
    EXPECT_EQ(turretProbe.Muzzle.Get(), muzzle);
    // Compares addresses, not values: a reference still pointing into the template's prototype
    // would have equal fields but fail here.
    EXPECT_EQ(muzzleProbe.Partner.Get(), &turretProbe);
    EXPECT_EQ(muzzleProbe.Count, 3);  // overridden
    // The override belongs to the object at its path, so the Probe on the root keeps its default
    // of 7.
    EXPECT_EQ(turretProbe.Count, 7);
    // A scene reference into the instance resolves to it as well.
    EXPECT_EQ(FindByName("Manager")->GetComponent<Probe>()->Partner.Get(), &muzzleProbe);
}

TEST_F(SceneLoaderTest, InstantiatingATemplateTwiceGivesIndependentCopiesAtTheGivenPose) {
    Result<TemplateRef> turret = TemplateLibrary::Current().Get("Turret");
    ASSERT_TRUE(turret) << turret.Message();
    // The first star unwraps the Result and the second the TemplateRef, which gives the template
    // itself.
    GameObject& first = Instantiate(**turret, {1, 0, 0}, Vec::FromEuler({0, 180, 0}));
    GameObject& second = Instantiate(**turret, {2, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.GetTransform().Position(), glm::vec3(1, 0, 0));
    // A half turn about Y negates z, so a Barrel one unit along +z from the root ends at -1. This
    // shows that the given rotation carries the children along. The tolerance is for the rounding
    // of the turn.
    EXPECT_NEAR(first.GetTransform().Find("Barrel")->Position().z, -1.0f, 1e-5f);
    // Checked on the second copy, whose reference must lead to its own Muzzle and not to that of
    // the copy made before it.
    EXPECT_EQ(second.GetComponent<Probe>()->Muzzle.Get(), second.GetTransform().Find("Barrel/Muzzle"));
    // No frame has been run by the test, so the copy must be active as soon as Instantiate
    // returns.
    EXPECT_TRUE(first.GetComponent<Probe>()->IsActiveAndEnabled());
}

}  // namespace
}  // namespace tank::testing
