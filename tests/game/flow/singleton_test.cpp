// Scene singletons: found, de-duplicated, made when missing, replaced after destruction, refused while quitting.
#include <gtest/gtest.h>

#include "game/flow/singleton.h"
#include "platform/data/component_registration.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

#include <nlohmann/json.hpp>

namespace tank::game {

// Covers how Instance() settles on one component: it finds an active one, removes extras, makes
// one when none is found, and returns null after quitting begins. CounterManager is the guinea
// pig, since it does nothing but count its wake-ups. The fixture tests place or make managers in a
// running engine, look them up, and step a frame where a destruction has to take effect. The last
// test needs no engine, because SingletonRaw holds a plain struct.
class CounterManager : public Singleton<CounterManager> {
public:
    int Awakened = 0;
    void OnAwake() override { ++Awakened; }
    // The class adds no described field of its own, so the "_persistent" field that a later test
    // looks up in this type's record comes in through this Inherit call.
    static void Describe(TypeBuilder<CounterManager>& type) { type.Inherit<Singleton<CounterManager>>(); }
};
TANK_REGISTER_COMPONENT(CounterManager);

namespace {

class SingletonTest : public testing::EngineTest {
protected:
    void SetUp() override { EngineTest::SetUp(); }
    // The object is active when the component is added, so OnAwake has already run when this
    // returns: the first test reads Awakened as 1 without stepping a frame.
    CounterManager& Place(const char* name) { return GameObject::Create(name).AddComponent<CounterManager>(); }
};

TEST_F(SingletonTest, TheOneActiveManagerIsFoundAndMadePersistent) {
    CounterManager& placed = Place("Managers");
    EXPECT_EQ(placed.Awakened, 1);
    EXPECT_EQ(placed.GetGameObject().GetScene(), &engine().Scenes().PersistentScene());
    EXPECT_EQ(CounterManager::Instance(), &placed);
}

TEST_F(SingletonTest, DuplicatesAreDestroyedKeepingTheFirstWithAWarningThatCountsThem) {
    testing::LogCapture log;
    CounterManager& first = Place("First");
    // Held as a Ref because this one gets destroyed: the Ref can be tested for that afterwards,
    // where a plain reference would dangle.
    Ref<CounterManager> second = Place("Second");
    EXPECT_EQ(CounterManager::Instance(), &first);
    // The number in the warning includes the manager that is kept: one kept and one destroyed are
    // reported as 2.
    EXPECT_EQ(log.Count("[Singleton<CounterManager>] There should never be more than one Singleton of type "
                        "CounterManager in the scene, but 2 were found. The first instance found will be used, and "
                        "all others will be destroyed."),
              1);
    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(CounterManager::Instance(), &first);
}

TEST_F(SingletonTest, AMissingManagerIsMadeOnAnObjectNamedAfterItsType) {
    testing::LogCapture log;
    CounterManager* made = CounterManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject().Name(), "(Singleton)CounterManager");
    EXPECT_EQ(made->Awakened, 1);
    EXPECT_EQ(log.Count("I: [Singleton<CounterManager>] An instance is needed in the scene and no existing instances "
                        "were found, so a new instance will be created."),
              1);
    EXPECT_EQ(CounterManager::Instance(), made);
}

TEST_F(SingletonTest, ADestroyedManagerIsReplacedByTheNextLookup) {
    CounterManager* first = CounterManager::Instance();
    Destroy(first->GetGameObject());
    RunFrames(1);
    // Placed before the next lookup, so Instance() has to find this one and not make its own.
    // `first` points at a destroyed object by now and must not be used.
    CounterManager& placed = Place("Replacement");
    EXPECT_EQ(CounterManager::Instance(), &placed);
}

TEST_F(SingletonTest, InactiveManagersAreNotFound) {
    CounterManager& hidden = Place("Hidden");
    // The manager woke when it was placed, so having been awake once is not enough: the lookup
    // passes over it and makes a new one.
    hidden.GetGameObject().SetActive(false);
    CounterManager* found = CounterManager::Instance();
    EXPECT_NE(found, &hidden);
    EXPECT_EQ(found->GetGameObject().Name(), "(Singleton)CounterManager");
}

TEST_F(SingletonTest, LookupsReturnNothingOnceTheApplicationQuitsEvenIfTheManagerExists) {
    CounterManager& placed = Place("Managers");
    // Shows that the manager can be found before the quit, so the null below is due to quitting
    // alone. The log capture starts after this call and sees only the refused lookup.
    EXPECT_EQ(CounterManager::Instance(), &placed);
    testing::LogCapture log;
    engine().NotifyApplicationQuit();
    EXPECT_TRUE(Singleton<>::Quitting());
    EXPECT_EQ(CounterManager::Instance(), nullptr);
    EXPECT_EQ(log.Count("W: [Singleton<CounterManager>] Instance will not be returned because the application is "
                        "quitting."),
              1);
}

TEST_F(SingletonTest, ThePersistentFlagComesFromSceneData) {
    GameObject& holder = GameObject::Create("Local");
    holder.SetActive(false);  // fields are read before the creation hook runs
    auto& manager = static_cast<CounterManager&>(
        holder.AddComponentInstance(TypeRegistry::Shared().Find("CounterManager")->Create()));
    const FieldInfo* persistent = manager.Type()->Record().FindField("_persistent");
    ASSERT_NE(persistent, nullptr);
    LoadContext context("test", nullptr);
    ASSERT_TRUE(persistent->Read(nlohmann::json(false), static_cast<Component*>(&manager), context));
    // Activation wakes the component with the flag already false. The holder therefore stays in
    // its own scene, whereas the manager in the first test, with the flag left at its default,
    // moved to the persistent one.
    holder.SetActive(true);
    EXPECT_EQ(manager.Awakened, 1);
    EXPECT_NE(holder.GetScene(), &engine().Scenes().PersistentScene());
}

TEST(SingletonRawTest, MakesOneInstanceOnFirstUseAndKeepsIt) {
    struct Plain {
        int Value = 42;
    };
    Plain* first = SingletonRaw<Plain>::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Value, 42);
    EXPECT_EQ(SingletonRaw<Plain>::Instance(), first);
}

}  // namespace
}  // namespace tank::game
