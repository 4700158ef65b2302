// Physics components read from scene data: every field, and errors that name the field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/data/scene_loader.h"
#include "platform/data/template_library.h"
#include "platform/physics/physics_fixture.h"

namespace tank::testing {
namespace {

// Loads small JSON scenes through SceneLoader and checks what reaches the physics components. One
// test reads values back through the component getters, the other expects a failed Result and
// inspects its message. Both go through Load, which turns literal text into a Result.
class PhysicsDataTest : public PhysicsTest {
protected:
    // The JSON parser throws on malformed text, so a typo in a test's literal shows up as an
    // exception and not as a failed Result.
    Result<LoadedObjects> Load(const char* text) {
        return SceneLoader::LoadJson(nlohmann::json::parse(text), "test.json", TemplateLibrary::Current());
    }
};

TEST_F(PhysicsDataTest, ReadsBodiesAndCollidersFromData) {
    // The sphere and the capsule both have a _radius, given as 0.25 and 0.3 so that a value read
    // into the wrong component would show.
    Result<LoadedObjects> loaded = Load(R"({"objects": [{"name": "Tank", "layer": "Tank", "components": [
      {"type": "Rigidbody", "fields": {"_mass": 5, "_drag": 2, "_angularDrag": 3, "_useGravity": false,
                                        "_isKinematic": true, "_constraints": ["PositionY", "Rotation"]}},
      {"type": "BoxCollider", "fields": {"_size": [2, 1, 3], "_centre": [0, 0.5, 0], "_isTrigger": true}},
      {"type": "SphereCollider", "fields": {"_radius": 0.25}},
      {"type": "CapsuleCollider", "fields": {"_radius": 0.3, "_height": 1.5, "_direction": "Z"}}]}]})");
    // Must stop the test on failure, because the lines below dereference the result.
    ASSERT_TRUE(loaded) << loaded.Message();
    const GameObject& tank = *loaded->Roots[0];
    const Rigidbody& body = *tank.GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(body.Mass(), 5.0f);
    EXPECT_FLOAT_EQ(body.Drag(), 2.0f);
    EXPECT_FLOAT_EQ(body.AngularDrag(), 3.0f);
    EXPECT_FALSE(body.UseGravity());
    EXPECT_TRUE(body.IsKinematic());
    // The array of names is combined into one set of flags, so both entries must survive.
    EXPECT_EQ(body.Constraints(), Rigidbody::Freeze::PositionY | Rigidbody::Freeze::Rotation);
    const BoxCollider& box = *tank.GetComponent<BoxCollider>();
    EXPECT_EQ(box.Size(), glm::vec3(2, 1, 3));
    EXPECT_EQ(box.Centre(), glm::vec3(0, 0.5f, 0));
    EXPECT_TRUE(box.IsTrigger());
    EXPECT_FLOAT_EQ(tank.GetComponent<SphereCollider>()->Radius(), 0.25f);
    const CapsuleCollider& capsule = *tank.GetComponent<CapsuleCollider>();
    EXPECT_FLOAT_EQ(capsule.Radius(), 0.3f);
    EXPECT_FLOAT_EQ(capsule.Height(), 1.5f);
    EXPECT_EQ(capsule.Axis(), CapsuleCollider::Direction::Z);
}

TEST_F(PhysicsDataTest, AnUnknownConstraintIsAnErrorNamingTheField) {
    Result<LoadedObjects> loaded = Load(R"({"objects": [{"name": "Tank", "components": [
      {"type": "Rigidbody", "fields": {"_constraints": ["PositionY", "Sideways"]}}]}]})");
    ASSERT_FALSE(loaded);
    // The index counts from zero: PositionY at 0 is accepted and Sideways at 1 is the entry
    // reported.
    EXPECT_NE(loaded.Message().find("Rigidbody._constraints[1]: expected a constraint name"), std::string::npos)
        << loaded.Message();
}

}  // namespace
}  // namespace tank::testing
