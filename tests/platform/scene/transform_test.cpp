// World values of transforms are kept between reads: after every kind of change to an object or one of its
// ancestors they must equal the values worked out afresh from the local values up the chain, to the last bit.
#include "platform/scene/transform.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <vector>

#include "platform/scene/game_object.h"
#include "support/engine_fixture.h"

namespace tank {
namespace {

/// The world values from the local ones, with nothing kept: the same arithmetic the transform uses.
struct Fresh {
    static glm::vec3 Position(const Transform& t) {
        // Takes one step up and leaves the rest of the chain to the parent's TransformPoint, while
        // the three functions below recurse to the root themselves.
        return t.Parent() ? t.Parent()->TransformPoint(t.LocalPosition()) : t.LocalPosition();
    }
    static glm::quat Rotation(const Transform& t) {
        // The parent's rotation stands on the left; quaternion products do not commute, so
        // swapping them gives another rotation.
        return t.Parent() ? Rotation(*t.Parent()) * t.LocalRotation() : t.LocalRotation();
    }
    static glm::vec3 Scale(const Transform& t) {
        // Multiplies component by component and ignores rotation: a leaf of scale 1 under a middle
        // of (2, 1, 0.5) and a root of 1 gets (2, 1, 0.5).
        return t.Parent() ? Scale(*t.Parent()) * t.LocalScale() : t.LocalScale();
    }
    static glm::mat4 Matrix(const Transform& t) {
        // Read from the right: a point is scaled, then turned, then moved.
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
                                glm::scale(glm::mat4(1.0f), t.LocalScale());
        // The grouping matters as well as the order, since float products grouped differently can
        // differ in the last bits and the comparison is exact.
        return t.Parent() ? Matrix(*t.Parent()) * local : local;
    }
};

class TransformCacheTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _root = &GameObject::Create("Root").GetTransform();
        _middle = &GameObject::Create("Middle").GetTransform();
        _leaf = &GameObject::Create("Leaf").GetTransform();
        _other = &GameObject::Create("Other").GetTransform();
        // Parents are set before the local positions, so the values below stay local to them: the
        // middle lands at (1, 3, 7) and the leaf at (3, 3, 8).
        _middle->SetParent(_root);
        _leaf->SetParent(_middle);
        _root->SetLocalPosition({1, 2, 3});
        _middle->SetLocalPosition({0, 1, 4});
        _leaf->SetLocalPosition({2, 0, 1});
        _other->SetLocalPosition({-5, 0, 2});
    }

    // Reading the world values here also gives the transforms a chance to keep them, so the next
    // change has to make them out of date. Without a read between steps, a missed update could go
    // unnoticed.
    void ExpectFresh(const char* step) {
        for (const Transform* t : {_root, _middle, _leaf, _other}) {
            const std::string where = std::string(step) + ": " + t->GetGameObject().Name();
            EXPECT_EQ(t->Position(), Fresh::Position(*t)) << where;
            EXPECT_EQ(t->Rotation(), Fresh::Rotation(*t)) << where;
            EXPECT_EQ(t->LossyScale(), Fresh::Scale(*t)) << where;
            EXPECT_EQ(t->LocalToWorldMatrix(), Fresh::Matrix(*t)) << where;
        }
    }

    Transform* _root = nullptr;
    Transform* _middle = nullptr;
    Transform* _leaf = nullptr;
    Transform* _other = nullptr;
};

TEST_F(TransformCacheTest, WorldValuesFollowEveryChangeAboveThem) {
    struct Step {
        const char* Name;
        std::function<void()> Change;
    };
    // The steps build on one another and their order matters. The leaf leaves the middle before
    // the middle goes under the leaf, which would otherwise close a loop; the chain at the end is
    // other, leaf, middle.
    const std::vector<Step> steps = {
        {"the root moves",
         [&] {
             // A change two levels above the leaf: with no turn or scale yet, the middle and the
             // leaf both shift by (3, -2, -5).
             _root->SetLocalPosition({4, 0, -2});
         }},
        {"the root turns",
         [&] {
             _root->SetLocalEulerAngles({0, 90, 0});
         }},
        {"the middle scales",
         [&] {
             _middle->SetLocalScale({2, 1, 0.5f});
         }},
        {"the middle turns about itself",
         [&] {
             _middle->Rotate({10, 20, 30});
         }},
        {"the leaf is placed in the world",
         [&] {
             // The world position has to be turned back into a local one through a parent that is
             // by now both rotated and unevenly scaled.
             _leaf->SetPosition({3, 3, 3});
         }},
        {"the leaf faces a point",
         [&] {
             _leaf->LookAt({0, 0, 0});
         }},
        {"the middle moves in the world",
         [&] {
             _middle->Translate({1, 0, 1});
         }},
        {"the leaf moves to another parent", [&] { _leaf->SetParent(_other); }},
        {"the new parent turns", [&] { _other->SetRotation(glm::angleAxis(0.5f, glm::vec3(0, 1, 0))); }},
        {"the middle becomes a root", [&] { _middle->SetParent(nullptr); }},
        {"the old root's change no longer reaches it",
         [&] {
             // The root has no children left, so only its own values may change.
             _root->SetLocalScale({3, 3, 3});
         }},
        {"the middle goes under the leaf", [&] { _middle->SetParent(_leaf, false); }},
        {"the top of the new chain moves",
         [&] {
             // Must reach the middle through the leaf, along links that were both made after the
             // start.
             _other->SetLocalPosition({0, 5, 0});
         }},
    };
    // Fills the values once before the first change, so that even the first step starts from
    // something already read.
    ExpectFresh("at the start");
    for (const Step& step : steps) {
        step.Change();
        ExpectFresh(step.Name);
    }
}

}  // namespace
}  // namespace tank
