#pragma once
// A fresh engine with the layers enemy detection works on, and helpers that place colliders.
#include <glm/glm.hpp>

#include <cmath>
#include <initializer_list>
#include <string>

#include "platform/core/vector_rules.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision_matrix.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "support/engine_fixture.h"
#include "support/shipped_layers.h"

namespace tank::testing {

class DetectionTest : public EngineTest {
protected:
    static constexpr int kObstacle = ShippedLayers::kObstacle;
    static constexpr int kPlayer = ShippedLayers::kPlayer;
    /// The tanks that look for the player.
    static constexpr int kTank = ShippedLayers::kEnemy;

    void SetUp() override {
        EngineTest::SetUp();
        CollisionMatrix::Reset();
        ShippedLayers::Load();
    }
    void TearDown() override {
        EngineTest::TearDown();
        CollisionMatrix::Reset();
    }

    static LayerMask Mask(std::initializer_list<int> layers) {
        LayerMask mask;
        // Each layer number becomes one bit: layers 8 and 9 give 0x100 | 0x200 = 0x300. Numbers
        // must stay within 0 to 31, since a wider shift is undefined.
        for (const int layer : layers) mask.Value |= 1u << layer;
        return mask;
    }
    /// A box of `size` at `centre`, turned by `yaw` degrees about +y.
    static BoxCollider& Box(const std::string& name, glm::vec3 centre, glm::vec3 size, int layer, float yaw = 0.0f) {
        GameObject& object = GameObject::Create(name);
        object.SetLayer(layer);
        object.GetTransform().SetPositionAndRotation(centre, Vec::FromEuler({0.0f, yaw, 0.0f}));
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }
    static SphereCollider& Ball(const std::string& name, glm::vec3 centre, float radius, int layer) {
        GameObject& object = GameObject::Create(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(centre);
        SphereCollider& ball = object.AddComponent<SphereCollider>();
        ball.SetRadius(radius);
        return ball;
    }
    /// A wall 2 m high standing on the ground from `from` to `to` (x, z), `thickness` across.
    static BoxCollider& Wall(const std::string& name, glm::vec2 from, glm::vec2 to, float thickness = 1.0f) {
        const glm::vec2 along = to - from;
        const glm::vec2 middle = 0.5f * (from + to);
        // Yaw is measured from +z, hence atan2(x, z). From (0, 0) to (4, 0) it is atan2(4, 0) = 90
        // degrees, which turns the box's 4 m z side onto the x axis, centred at (2, 1, 0).
        const float yaw = glm::degrees(std::atan2(along.x, along.y));
        return Box(name, {middle.x, 1.0f, middle.y}, {thickness, 2.0f, glm::length(along)}, kObstacle, yaw);
    }
};

}  // namespace tank::testing
