/*
 * Prepares an engine for physics tests and builds the objects they need. Set-up starts the engine
 * first, then resets the shared collision matrix and names the three layers; tear-down stops the
 * engine and resets the matrix again. Box and Sphere both go through Place and then add and shape
 * their collider, returning a reference the test does not own. A derived fixture that overrides
 * SetUp must call this one before it places anything. Time moves on when a test runs frames or
 * steps.
 */
#pragma once
// A fresh engine with the game's layer names, every layer pair colliding, and helpers that place colliders.
#include <string>

#include "platform/core/clock.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/collision_matrix.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "support/engine_fixture.h"

namespace tank::testing {

class PhysicsTest : public EngineTest {
protected:
    static constexpr int kObstacle = 8;
    static constexpr int kTank = 9;
    static constexpr int kBullet = 10;

    void SetUp() override {
        EngineTest::SetUp();
        CollisionMatrix::Reset();
        Layers::SetName(kObstacle, "Obstacle");
        Layers::SetName(kTank, "Tank");
        Layers::SetName(kBullet, "Bullet");
    }
    void TearDown() override {
        EngineTest::TearDown();
        CollisionMatrix::Reset();
    }

    static GameObject& Place(const std::string& name, glm::vec3 position, int layer) {
        GameObject& object = GameObject::Create(name);
        object.SetLayer(layer);
        // Layer and position are set before a collider is added, so it starts out in the right
        // place. A later move of the transform reaches the queries after a sync or a step.
        object.GetTransform().SetPosition(position);
        return object;
    }
    static BoxCollider& Box(const std::string& name, glm::vec3 position, glm::vec3 size, int layer = 0,
                            bool trigger = false) {
        BoxCollider& box = Place(name, position, layer).AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return box;
    }
    static SphereCollider& Sphere(const std::string& name, glm::vec3 position, float radius, int layer = 0,
                                  bool trigger = false) {
        SphereCollider& sphere = Place(name, position, layer).AddComponent<SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetTrigger(trigger);
        return sphere;
    }
    /// Runs `count` frames of exactly one physics step each.
    void Steps(int count) { RunFrames(count, Clock::kFixedStepSeconds); }
};

}  // namespace tank::testing
