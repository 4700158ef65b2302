// ObjectPool: filling at once with sleeping inactive copies, handing them out, growth on demand (or
// none), shared and nested pools, containers, templates and data.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>

#include "platform/data/probe_component.h"
#include "platform/data/scene_loader.h"
#include "platform/data/template_library.h"
#include "platform/pool/object_pool.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace tank::testing {
namespace {

// Drives ObjectPool through its public calls and checks which copies come out, where they sit in
// the scene and when they wake. A test fills a pool, takes copies with GetPooledGameObject or Use,
// and switches them active or inactive to mark them taken or free. The counter is shared by the
// shell and its copies, so SetUp clears it for each test. Pools with a shared name, a container, a
// template or JSON data are set up by hand instead of through MakePool.
int g_awakened = 0;

class WakeCounter : public Component {
public:
    // Counts wakes over all copies together, which tells a copy that merely exists from one that
    // has been activated.
    void Awake() override { ++g_awakened; }
};

class ObjectPoolTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_awakened = 0;
        _shell = &GameObject::Create("Shell");
        _shell->AddComponent<WakeCounter>();
        // Adding the component to the active shell can already run Awake, so the count is cleared
        // again and later holds wakes of copies only.
        g_awakened = 0;
    }

    // Fills last, because the fill works from the object and size set before it. A null original
    // stands for the shell from SetUp.
    ObjectPool& MakePool(int size, bool canGrow, GameObject* original = nullptr, const char* name = "Pool") {
        ObjectPool& pool = GameObject::Create(name).AddComponent<ObjectPool>();
        pool.SetObject(original ? original : _shell);
        pool.SetSize(size);
        pool.SetCanGrow(canGrow);
        pool.FillObjectPool();
        return pool;
    }
    /// Takes a copy and activates it, as a weapon firing a shell would.
    static GameObject* Use(ObjectPool& pool) {
        // The pool hands a copy out still inactive, so the activation below is what marks it as
        // taken. Null from an exhausted pool is passed on to the caller.
        GameObject* copy = pool.GetPooledGameObject();
        if (copy) copy->SetActive(true);
        return copy;
    }

    GameObject* _shell = nullptr;
};

TEST_F(ObjectPoolTest, AFillMakesEveryCopyAtOnceInactiveAndAsleepUnderTheContainer) {
    ObjectPool& pool = MakePool(3, false);
    ASSERT_EQ(pool.Copies().size(), 3u);
    ASSERT_NE(pool.Container(), nullptr);
    // With no shared name set, the container takes its name from the copied object, "Shell", and
    // not from the pool's own object, which is called "Pool" here.
    EXPECT_EQ(pool.Container()->GetGameObject().Name(), "Shell Pool");
    for (const Ref<GameObject>& copy : pool.Copies()) {
        ASSERT_TRUE(copy);
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->GetTransform().Parent(), pool.Container());
        EXPECT_NE(copy->GetComponent<WakeCounter>(), nullptr);
    }
    EXPECT_EQ(g_awakened, 0) << "copies wake when first handed out and activated, not when made";
    // A fill only tops up to the set size: three of three copies exist, so nothing is added.
    pool.FillObjectPool();
    EXPECT_EQ(pool.Copies().size(), 3u) << "a full pool stays as it is";
}

TEST_F(ObjectPoolTest, ItHandsOutEachInactiveCopyOnceAndTakesThemBackWhenDeactivated) {
    ObjectPool& pool = MakePool(2, false);
    GameObject* first = pool.GetPooledGameObject();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(pool.GetPooledGameObject(), first) << "not in use until activated";
    first->SetActive(true);
    EXPECT_EQ(g_awakened, 1);
    GameObject* second = Use(pool);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // Both copies are active and the pool may not grow, so there is nothing to hand out.
    EXPECT_EQ(pool.GetPooledGameObject(), nullptr);
    // Deactivating is the whole return step; no release call tells the pool about it.
    first->SetActive(false);
    EXPECT_EQ(pool.GetPooledGameObject(), first);
}

TEST_F(ObjectPoolTest, WithEveryCopyInUseItGrowsOnlyWhenAllowed) {
    struct Case {
        const char* name;
        bool canGrow;
        bool handsOut;
        size_t copiesAfter;
    };
    const Case cases[] = {{"may grow", true, true, 3}, {"fixed size", false, false, 2}};
    // Both pools start with two copies and are asked for a third. The first makes it and ends with
    // three, the second returns null and stays at two. The first pool still exists during the
    // second case, but without a shared name the two do not mix.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectPool& pool = MakePool(2, c.canGrow);
        Use(pool);
        Use(pool);
        GameObject* extra = pool.GetPooledGameObject();
        EXPECT_EQ(extra != nullptr, c.handsOut);
        EXPECT_EQ(pool.Copies().size(), c.copiesAfter);
        if (extra) {
            // A copy made on demand follows the same rules as a filled one: inactive, and under
            // the pool's container.
            EXPECT_FALSE(extra->ActiveSelf());
            EXPECT_EQ(extra->GetTransform().Parent(), pool.Container());
        }
    }
}

TEST_F(ObjectPoolTest, ACopyDestroyedByTheGameIsForgottenAndRefilled) {
    ObjectPool& pool = MakePool(2, false);
    Destroy(*Use(pool));
    // The frame lets the destruction complete before the pool is asked again.
    RunFrames(1);
    GameObject* left = Use(pool);
    ASSERT_NE(left, nullptr);
    // One copy is gone and the other is in use. A fixed pool does not replace the lost one on
    // request; the fill below does.
    EXPECT_EQ(pool.GetPooledGameObject(), nullptr);
    pool.FillObjectPool();
    EXPECT_NE(pool.GetPooledGameObject(), nullptr);
}

TEST_F(ObjectPoolTest, PoolsWithASharedNameHandOutOneSetOfCopies) {
    ObjectPool& owner = GameObject::Create("TankA").AddComponent<ObjectPool>();
    owner.SetSharedName("Shells");
    owner.SetObject(_shell);
    owner.SetSize(2);
    owner.SetCanGrow(false);
    owner.FillObjectPool();
    // The sharer sets neither a size nor a growth rule. It fills after the owner, so the set named
    // "Shells" already exists by then.
    ObjectPool& sharer = GameObject::Create("TankB").AddComponent<ObjectPool>();
    sharer.SetSharedName("Shells");
    sharer.SetObject(_shell);
    sharer.FillObjectPool();

    EXPECT_TRUE(sharer.Copies().empty());
    EXPECT_EQ(owner.Container()->GetGameObject().Name(), "Shells Pool");
    // Noted before any hand-out, so that both copies taken below can be traced to the owner's set.
    const std::set<GameObject*> owned{owner.Copies()[0].Get(), owner.Copies()[1].Get()};
    GameObject* a = Use(sharer);
    GameObject* b = Use(owner);
    EXPECT_TRUE(owned.count(a));
    EXPECT_TRUE(owned.count(b));
    EXPECT_NE(a, b);
    EXPECT_EQ(sharer.GetPooledGameObject(), nullptr) << "the owner's size and growth rule apply";
}

TEST_F(ObjectPoolTest, ANestedPoolDrawsFromItsParentOnceItsOwnCopiesAreInUse) {
    ObjectPool& parent = MakePool(1, false, nullptr, "Level");
    ObjectPool& child = MakePool(1, false, nullptr, "Turret");
    // Each pool holds one copy and neither may grow: the first request takes the child's, the
    // second the parent's, and the third finds nothing.
    child.SetParentPool(&parent);
    GameObject* own = Use(child);
    GameObject* borrowed = Use(child);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(borrowed, nullptr);
    EXPECT_EQ(own, child.Copies()[0].Get());
    EXPECT_EQ(borrowed, parent.Copies()[0].Get());
    EXPECT_EQ(child.GetPooledGameObject(), nullptr);
}

TEST_F(ObjectPoolTest, ParentPoolsThatLoopBackAreRefusedWithAWarning) {
    // With size 0 neither pool has a copy of its own, so the request has to follow the parents
    // from A to B and back to A. It must end there with null and one warning.
    ObjectPool& a = MakePool(0, false, nullptr, "A");
    ObjectPool& b = MakePool(0, false, nullptr, "B");
    a.SetParentPool(&b);
    b.SetParentPool(&a);
    // Capturing starts after the pools are linked, so the warning counted belongs to the request.
    LogCapture log;
    EXPECT_EQ(a.GetPooledGameObject(), nullptr);
    EXPECT_EQ(log.Count("loop"), 1);
}

TEST_F(ObjectPoolTest, CopiesGoUnderAGivenContainerOrAPersistentOneThatGoesWithThePool) {
    GameObject& given = GameObject::Create("Ammo");
    ObjectPool& inGiven = GameObject::Create("P1").AddComponent<ObjectPool>();
    inGiven.SetContainer(&given.GetTransform());
    inGiven.SetObject(_shell);
    inGiven.SetSize(1);
    inGiven.FillObjectPool();
    EXPECT_EQ(inGiven.Copies()[0]->GetTransform().Parent(), &given.GetTransform());

    ObjectPool& persistent = GameObject::Create("P2").AddComponent<ObjectPool>();
    persistent.SetPersistent(true);
    persistent.SetObject(_shell);
    persistent.SetSize(1);
    persistent.FillObjectPool();
    // A Ref turns false once its object is destroyed, so it can still be tested after the frame
    // below, where a plain pointer would dangle.
    Ref<GameObject> container(persistent.Container()->GetGameObject());
    EXPECT_EQ(container->GetScene(), &engine().Scenes().PersistentScene());

    Destroy(inGiven.GetGameObject());
    Destroy(persistent.GetGameObject());
    RunFrames(1);
    EXPECT_FALSE(container) << "the pool's own container goes with it";
    EXPECT_EQ(given.GetTransform().ChildCount(), 1) << "a given container is the caller's";
}

TEST_F(ObjectPoolTest, ATemplatePoolCopiesThePrototypeWithItsFields) {
    Result<TemplateRef> bullet = TemplateLibrary::Current().Get("Bullet");
    ASSERT_TRUE(bullet) << bullet.Message();
    ObjectPool& pool = GameObject::Create("Gun").AddComponent<ObjectPool>();
    pool.SetTemplate(*bullet);
    pool.SetSize(2);
    pool.FillObjectPool();
    GameObject* copy = Use(pool);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Bullet");
    // The label is a field value from the template, so finding it shows that field data is copied
    // and not just the component types.
    EXPECT_EQ(copy->GetComponent<Probe>()->Label, "bullet");
}

TEST_F(ObjectPoolTest, APoolFromDataFillsWhenItWakes) {
    Result<LoadedObjects> loaded = SceneLoader::LoadJson(nlohmann::json::parse(R"({"objects": [{"name": "Gun",
        "components": [{"type": "ObjectPool", "fields": {"_template": "Bullet", "_size": 4, "_canGrow": false,
        "_container": "Gun/Magazine"}}], "children": [{"name": "Magazine"}]}]})"),
                                                         "test.json", TemplateLibrary::Current());
    ASSERT_TRUE(loaded) << loaded.Message();
    GameObject& gun = SceneGraph::AttachRoot(std::move(loaded->Roots[0]), engine().Scenes().ActiveScene());
    // Waking is what fills this pool, as no call to FillObjectPool is made here. The root is
    // attached to the scene first.
    SceneGraph::Awaken(gun);
    const ObjectPool& pool = *gun.GetComponent<ObjectPool>();
    EXPECT_EQ(pool.Copies().size(), 4u);
    EXPECT_FALSE(pool.CanGrow());
    // The path "Gun/Magazine" in the data begins with the root's name, and leads to the child of
    // the pool's own object.
    EXPECT_EQ(pool.Container(), gun.GetTransform().Find("Magazine"));
}

}  // namespace
}  // namespace tank::testing
