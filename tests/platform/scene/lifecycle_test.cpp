// Hook order within a frame and across frames, activation rules, destruction timing and weak handles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "support/engine_fixture.h"

namespace tank {
namespace {

// One log shared by all the recording components, so the order between different objects can be
// compared. It outlives a single test, which is why SetUp empties it.
std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    // Read when a hook runs, not when the component is made, so a later change shows in the
    // entries that follow.
    std::string Label = "R";
    void Awake() override { g_calls.push_back(Label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(Label + ".OnEnable"); }
    void Start() override { g_calls.push_back(Label + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(Label + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(Label + ".Update"); }
    void LateUpdate() override { g_calls.push_back(Label + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(Label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(Label + ".OnDestroy"); }
};

// Hooks declared every way a type may declare them: the loop must find each one.
class PrivateUpdate : public Component {
    void Update() override { g_calls.push_back("PrivateUpdate.Update"); }
};
class ProtectedLateUpdate : public Component {
protected:
    void LateUpdate() override { g_calls.push_back("ProtectedLateUpdate.LateUpdate"); }
};
// Overrides one hook and inherits another, so it must be called in both phases. Its late update
// logs the base's text.
class StepsInItsBase : public ProtectedLateUpdate {
public:
    void FixedUpdate() override { g_calls.push_back("StepsInItsBase.FixedUpdate"); }
};
// Has no hook that runs per frame, so after its start it must leave no trace in the log.
class NoFrameHooks : public Component {
public:
    void Start() override { g_calls.push_back("NoFrameHooks.Start"); }
};

class LifecycleTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
    Recorder& Make(const std::string& label, GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(label);
        // The parent is set before the component is added, so the component wakes up already in
        // its final place in the tree.
        if (parent) object.GetTransform().SetParent(&parent->GetTransform());
        Recorder& recorder = object.AddComponent<Recorder>();
        recorder.Label = label;
        return recorder;
    }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInTheFrameOrderAcrossFrames) {
    // The label is set after AddComponent, so the creation hooks carry the default label.
    Make("A");
    EXPECT_EQ(g_calls, (Calls{"R.Awake", "R.OnEnable"}));
    g_calls.clear();

    RunFrames(1, 0.02f);  // exactly one physics step, but the component has not started yet
    // Start comes before the first Update, within the same frame.
    EXPECT_EQ(g_calls, (Calls{"A.Start", "A.Update", "A.LateUpdate"}));
    g_calls.clear();

    RunFrames(1, 0.02f);
    // The component has started by now, so the 0.02 s step reaches it, ahead of Update.
    EXPECT_EQ(g_calls, (Calls{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentsRunInCreationOrderAndNewOnesWaitForTheNextFrame) {
    Make("A");
    RunFrames(1);
    g_calls.clear();
    Make("B");
    // Drops the Awake and OnEnable entries that creating B has just logged.
    g_calls.clear();
    // A frame of no length adds no physics time, so FixedUpdate stays out of the expected calls.
    RunFrames(1, 0.0f);
    // The phases run one after another across all components: B starts before A updates, and both
    // update before either gets its late update.
    EXPECT_EQ(g_calls, (Calls{"B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, EveryHookReachesTheTypesThatOverrideItHoweverTheyDeclareIt) {
    GameObject& object = GameObject::Create("Mixed");
    object.AddComponent<NoFrameHooks>();
    object.AddComponent<PrivateUpdate>();
    object.AddComponent<StepsInItsBase>();
    object.AddComponent<ProtectedLateUpdate>();
    RunFrames(1, 0.0f);
    // The first frame used up the starts, so the next one shows frame hooks alone.
    g_calls.clear();
    RunFrames(1, 0.02f);
    // The late update appears twice with the same text: once from StepsInItsBase, which inherits
    // it, and once from ProtectedLateUpdate itself.
    EXPECT_EQ(g_calls, (Calls{"StepsInItsBase.FixedUpdate", "PrivateUpdate.Update", "ProtectedLateUpdate.LateUpdate",
                              "ProtectedLateUpdate.LateUpdate"}));
}

TEST_F(LifecycleTest, CreationOrderHoldsAcrossRemovalsBetweenFrames) {
    Make("A");
    Recorder& b = Make("B");
    Recorder& c = Make("C");
    RunFrames(1);
    // DestroyNow doesn't wait for the end of the frame, so B is already gone when D is created.
    SceneGraph::DestroyNow(b.GetGameObject());
    Make("D");
    RunFrames(1, 0.0f);
    SceneGraph::DestroyNow(c.GetGameObject());
    g_calls.clear();
    RunFrames(1, 0.0f);
    EXPECT_EQ(g_calls, (Calls{"A.Update", "D.Update", "A.LateUpdate", "D.LateUpdate"}));
}

/// Destroys another object from its own OnDestroy and asks for the destroyed objects to go at once.
class DestroysAnotherOnDestroy : public Component {
public:
    // A weak handle, so the hook below can tell whether the other object still exists before
    // destroying it.
    Ref<GameObject> Other;
    void OnDestroy() override {
        g_calls.push_back("First.OnDestroy");
        if (GameObject* other = Other.Get()) Destroy(*other);
        // This runs while destroyed objects are already being removed, so it asks for a flush from
        // inside a flush. That must neither skip the other object nor destroy anything twice.
        Engine::Get().Scenes().FlushDestroyed();
    }
};

TEST_F(LifecycleTest, ObjectsDestroyedWhileTheDestroyedGoAlsoGoAtTheEndOfThatFrame) {
    GameObject& first = GameObject::Create("First");
    Recorder& second = Make("Second");
    first.AddComponent<DestroysAnotherOnDestroy>().Other = Ref<GameObject>(second.GetGameObject());
    // The handles are taken before the frame that destroys the objects, because the plain
    // references can't be used after it.
    const Ref<GameObject> firstRef(first);
    const Ref<GameObject> secondRef(second.GetGameObject());
    RunFrames(1);
    Destroy(first);
    g_calls.clear();
    RunFrames(1, 0.0f);
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(secondRef);
    // Second still gets its frame hooks, since it is marked for destruction only when First's
    // OnDestroy runs at the end of the frame. Both handles being empty shows that it didn't have
    // to wait for another frame.
    EXPECT_EQ(g_calls,
              (Calls{"Second.Update", "Second.LateUpdate", "First.OnDestroy", "Second.OnDisable", "Second.OnDestroy"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeAndReactivatingRestoresIt) {
    Recorder& parent = Make("P");
    Recorder& child = Make("C", &parent.GetGameObject());
    Recorder& grandchild = Make("G", &child.GetGameObject());
    grandchild.SetEnabled(false);  // stays off when the tree comes back
    RunFrames(1);
    g_calls.clear();

    parent.GetGameObject().SetActive(false);
    // The parent comes before the child. G is missing because it was already disabled, so it has
    // nothing to turn off.
    EXPECT_EQ(g_calls, (Calls{"P.OnDisable", "C.OnDisable"}));
    EXPECT_FALSE(child.GetGameObject().ActiveInHierarchy());
    // The child's own flag is untouched by the parent's change, which is how reactivating the
    // parent can restore it.
    EXPECT_TRUE(child.GetGameObject().ActiveSelf());
    g_calls.clear();
    RunFrames(1);
    EXPECT_TRUE(g_calls.empty());

    parent.GetGameObject().SetActive(true);
    // Reactivating brings OnEnable back but doesn't repeat Awake.
    EXPECT_EQ(g_calls, (Calls{"P.OnEnable", "C.OnEnable"}));
    EXPECT_FALSE(grandchild.IsActiveAndEnabled());
}

TEST_F(LifecycleTest, AnObjectCreatedInactiveWakesUpOnlyWhenActivated) {
    GameObject& holder = GameObject::Create("Holder");
    holder.SetActive(false);
    Recorder& recorder = holder.AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());
    RunFrames(2);
    EXPECT_TRUE(g_calls.empty());
    holder.SetActive(true);
    // Both hooks run inside SetActive, before it returns. Start isn't among them, as it waits for
    // a frame.
    EXPECT_EQ(g_calls, (Calls{"R.Awake", "R.OnEnable"}));
    EXPECT_TRUE(recorder.IsActiveAndEnabled());
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndEmptiesHandles) {
    Recorder& parent = Make("P");
    Recorder& child = Make("C", &parent.GetGameObject());
    RunFrames(1);
    Ref<GameObject> parentRef = parent.GetGameObject();
    Ref<Recorder> childRef = child;
    g_calls.clear();

    Destroy(parent.GetGameObject());
    EXPECT_TRUE(parentRef);  // still there during the frame
    // Only the parent was passed to Destroy, yet its child counts as being destroyed at once.
    EXPECT_TRUE(childRef->IsDestroying());
    RunFrames(1, 0.0f);
    // A destroyed object gets no more frame hooks; its subtree is disabled, then destroyed.
    EXPECT_EQ(g_calls, (Calls{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(FindByName("C"), nullptr);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    Recorder& recorder = Make("A");
    Ref<Recorder> ref = recorder;
    Ref<GameObject> object = recorder.GetGameObject();
    Destroy(recorder);
    RunFrames(1);
    EXPECT_FALSE(ref);
    // Stops the test here if the object is gone, because the next check reads through the handle.
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, AHandleToARecycledSlotStaysEmpty) {
    Ref<GameObject> first = GameObject::Create("First");
    Destroy(*first);
    RunFrames(1);
    GameObject& second = GameObject::Create("Second");  // likely reuses the freed slot
    // If the handle remembered just the slot, it would now find Second. It must stay empty even
    // when the place is taken again.
    EXPECT_FALSE(first);
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_TRUE(Ref<GameObject>(second));
}

TEST_F(LifecycleTest, ApplicationQuitReachesLiveComponentsOnce) {
    struct QuitCounter : Component {
        // Points at a counter in the test, which can still be read once the engine has shut down.
        int* Count = nullptr;
        void OnApplicationQuit() override { ++*Count; }
    };
    int count = 0;
    GameObject::Create("Q").AddComponent<QuitCounter>().Count = &count;
    engine().NotifyApplicationQuit();
    // Shutting down after the explicit notice gives the hook a second chance to run, and a repeat
    // would show as a count of 2.
    ShutDown();
    EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace tank
