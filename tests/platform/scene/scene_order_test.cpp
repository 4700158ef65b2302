// Lists kept in another order (the live lists) sort into the order a search of the scenes meets their components:
// depth first in child order, an object's components in their order, the persistent scene last, and so still after
// objects move, go and come back.
#include "platform/scene/scene_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "support/engine_fixture.h"

namespace tank {
namespace {

class Probe : public Component {};

class SceneOrderTest : public testing::EngineTest {
protected:
    GameObject& Make(const char* name, GameObject* parent = nullptr, int probes = 1) {
        GameObject& object = GameObject::Create(name);
        if (parent) object.GetTransform().SetParent(&parent->GetTransform());
        for (int i = 0; i < probes; ++i) object.AddComponent<Probe>();
        return object;
    }
    /// The probes shuffled, then sorted, against what a search finds.
    void ExpectSortedAsSearched(const char* when) {
        std::vector<Probe*> searched;
        FindObjectsOfType<Probe>(searched);
        std::vector<Probe*> sorted = searched;
        std::shuffle(sorted.begin(), sorted.end(), std::mt19937(7));
        SceneOrder order;
        order.Sort(sorted);
        EXPECT_EQ(sorted, searched) << when;
    }
};

TEST_F(SceneOrderTest, SortsAsASearchOfTheScenesMeetsComponents) {
    GameObject& first = Make("First", nullptr, 2);
    GameObject& child = Make("Child", &first);
    Make("Grandchild", &child, 3);
    GameObject& second = Make("Second", &first);
    Make("Root");
    GameObject& kept = Make("Kept");
    DontDestroyOnLoad(kept);
    Make("Late", nullptr, 2);
    ExpectSortedAsSearched("as made");

    second.GetTransform().SetParent(&child.GetTransform());  // now after the grandchild
    child.GetTransform().SetParent(nullptr);  // now a root after the others
    ExpectSortedAsSearched("after moves");

    SceneGraph::DestroyNow(first);
    Make("AfterAll", &child);
    ExpectSortedAsSearched("after one went and one came");

    // Roots going from the front while new ones join at the back: every place moves up.
    for (int round = 0; round < 4; ++round) {
        SceneGraph::DestroyNow(*FindByName("Root"));
        Make("Root", nullptr, 2);
        Make("Root", &child);
    }
    ExpectSortedAsSearched("after rounds of churn");
}

}  // namespace
}  // namespace tank
