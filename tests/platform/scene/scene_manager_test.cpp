// Loading and unloading scenes: replacing and additive, at once and asynchronously, the persistent scene,
// and names outside the build list or broken scene files that change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/probe_component.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace tank::testing {
namespace {

// Tests open "Main" with an immediate load and then drive further loads and unloads through the
// scene manager of the fixture's engine. Outcomes are read from the names of the open scenes, in
// order, and from searches for objects that the scene files hold. An immediate load shows its
// result on return, while an asynchronous request is carried out inside a frame, so those tests
// call RunFrames before they check the outcome.
class SceneManagerTest : public EngineTest {
protected:
    SceneManager& scenes() { return engine().Scenes(); }
    // Keeps the order of OpenScenes and any duplicates, so a scene opened twice is listed twice.
    std::vector<std::string> OpenNames() {
        std::vector<std::string> names;
        for (const auto& scene : scenes().OpenScenes()) names.push_back(scene->Name());
        return names;
    }
};

using Names = std::vector<std::string>;

TEST_F(SceneManagerTest, ASingleLoadReplacesTheOpenScenesAndAnAdditiveLoadJoinsThem) {
    ASSERT_NE(scenes().LoadScene("Main"), nullptr);
    ASSERT_NE(scenes().LoadScene("Extra", LoadSceneMode::Additive), nullptr);
    EXPECT_EQ(OpenNames(), (Names{"Main", "Extra"}));
    // Joining a scene does not make it the active one.
    EXPECT_EQ(scenes().ActiveScene().Name(), "Main");

    // A Ref can still be tested after its object is gone, where a plain pointer would dangle.
    Ref<GameObject> manager = FindByName("Manager");
    ASSERT_NE(scenes().LoadScene(1), nullptr);  // by build index: "Extra"
    EXPECT_EQ(OpenNames(), (Names{"Extra"}));
    // The replaced object is out of reach of searches at once, but the Ref is checked only after a
    // frame has run.
    EXPECT_EQ(FindByName("Manager"), nullptr);
    RunFrames(1);
    EXPECT_FALSE(manager);
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveReplacingLoads) {
    ASSERT_NE(scenes().LoadScene("Main"), nullptr);
    GameObject* manager = FindByName("Manager");
    // Has to come before the replacing load, which would otherwise take the manager away with
    // "Main".
    DontDestroyOnLoad(*manager);
    Ref<GameObject> kept = manager;
    scenes().LoadScene("Extra");
    RunFrames(1);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->GetScene(), &scenes().PersistentScene());
    EXPECT_EQ(FindByName("Manager"), kept.Get());
}

TEST_F(SceneManagerTest, UnknownNamesAndBrokenFilesAreLoggedAndChangeNothing) {
    ASSERT_NE(scenes().LoadScene("Main"), nullptr);
    // Starts after "Main" is open, so the counts below cover the failing calls only.
    LogCapture log;
    EXPECT_EQ(scenes().LoadScene("Nowhere"), nullptr);
    EXPECT_EQ(scenes().LoadScene(99), nullptr);
    EXPECT_EQ(scenes().LoadSceneAsync("../Main"), nullptr);
    EXPECT_EQ(scenes().UnloadSceneAsync("Extra"), nullptr);  // not open
    EXPECT_EQ(scenes().LoadScene("Broken"), nullptr);
    // "Nowhere", 99 and "../Main" make the three. "Extra" is in the list and merely not open, and
    // "Broken" is in it too, failing only once its file is read.
    EXPECT_EQ(log.Count("not in the build list"), 3);
    EXPECT_EQ(log.Count("unknown component type 'NoSuchComponent'"), 1);
    // "Broken" was asked for as a replacing load, so "Main" may not be closed before the new file
    // has proved readable.
    EXPECT_EQ(OpenNames(), (Names{"Main"}));
    EXPECT_NE(FindByName("Manager"), nullptr);
}

TEST_F(SceneManagerTest, AsyncLoadCompletesOnALaterFrameWithItsCallbacks) {
    ASSERT_NE(scenes().LoadScene("Main"), nullptr);
    auto load = scenes().LoadSceneAsync("Extra", LoadSceneMode::Additive);
    ASSERT_NE(load, nullptr);
    // No frame has this number, so a callback that never ran would show in the check below.
    int64_t completedOnFrame = -1;
    // The callback also checks that the new objects can be found by the time it runs.
    load->OnCompleted([&](SceneOperation&) {
        completedOnFrame = engine().GetClock().FrameCount();
        EXPECT_NE(FindByName("ExtraThing"), nullptr);
    });
    EXPECT_EQ(FindByName("ExtraThing"), nullptr);
    RunFrames(1);  // requested before this frame: completes at its end
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Failed());
    // The immediate load of "Main" runs no frame, so the single frame run here counts as 1.
    EXPECT_EQ(completedOnFrame, 1);
    int late = 0;
    load->OnCompleted([&](SceneOperation&) { ++late; });  // after completion: at once
    EXPECT_EQ(late, 1);
}

TEST_F(SceneManagerTest, AsyncLoadAndUnloadCompleteInEitherOrder) {
    // Both rounds share one engine; the replacing load of "Main" clears what the first round left
    // open.
    for (bool unloadFirst : {false, true}) {
        ASSERT_NE(scenes().LoadScene("Main"), nullptr);
        ASSERT_NE(scenes().LoadScene("Extra", LoadSceneMode::Additive), nullptr);
        std::vector<std::string> completions;
        auto unload = [&] {
            // Unloading a scene that is not open gives null, so "Extra" must be loaded before this
            // result is used.
            scenes().UnloadSceneAsync("Extra")->OnCompleted([&](SceneOperation&) { completions.push_back("unload"); });
        };
        auto load = [&] {
            // The returned operation is not kept by the test, yet its callback must still fire
            // during the next frame.
            scenes().LoadSceneAsync("Extra", LoadSceneMode::Additive)->OnCompleted([&](SceneOperation&) {
                completions.push_back("load");
            });
        };
        if (unloadFirst) {
            unload();
            load();
        } else {
            load();
            unload();
        }
        RunFrames(1);
        // Both requests finish within the same frame, in the order they were made.
        EXPECT_EQ(completions, unloadFirst ? Names({"unload", "load"}) : Names({"load", "unload"}));
        // Loading first opened a second copy and the unload closed one of the two.
        EXPECT_EQ(OpenNames(), (Names{"Main", "Extra"})) << "unloadFirst=" << unloadFirst;
    }
}

TEST_F(SceneManagerTest, AFailedAsyncLoadReportsFailureAndKeepsTheOpenScenes) {
    ASSERT_NE(scenes().LoadScene("Main"), nullptr);
    // Unlike an unknown name, a listed scene with a bad file gives an operation, and the failure
    // is reported through it.
    auto load = scenes().LoadSceneAsync("Broken", LoadSceneMode::Single);
    RunFrames(1);
    // Done means finished, not succeeded: a failed load sets both flags.
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(load->Failed());
    EXPECT_EQ(OpenNames(), (Names{"Main"}));
}

TEST_F(SceneManagerTest, FindSkipsInactiveObjectsUnlessAsked) {
    ASSERT_NE(scenes().LoadScene("Main"), nullptr);
    std::vector<Probe*> active;
    std::vector<Probe*> all;
    FindObjectsOfType<Probe>(active);
    FindObjectsOfType<Probe>(all, true);
    EXPECT_EQ(active.size(), 3u);  // manager, turret, muzzle
    EXPECT_EQ(all.size(), 4u);  // and the sleeper
    EXPECT_EQ(FindWithTag("Global"), FindByName("Manager"));
    EXPECT_EQ(FindByName("Sleeper"), nullptr);
    // The single search gives the manager's probe, though the turret and the muzzle have active
    // ones too.
    EXPECT_EQ(FindObjectOfType<Probe>(), FindByName("Manager")->GetComponent<Probe>());
}

}  // namespace
}  // namespace tank::testing
