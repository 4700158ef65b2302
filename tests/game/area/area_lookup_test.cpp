// The address look-up against a real HTTPS server on 127.0.0.1, polled by the frames.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/area/area_ad_mgr.h"
#include "game/data/preference_keys.h"
#include "support/game_storage.h"
#include "support/local_https_server.h"
#include "support/log_capture.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

// Drives the address look-up end to end: UseService points the manager at a local server,
// RequestAdress starts the request, and the answer is picked up while frames run. The tests learn
// that it has arrived from the log, then check the flag or the paths the server saw. The service
// setting is static, so TearDown clears it.
class AreaLookupTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(server.Running());
    }
    void TearDown() override {
        AreaAdMgr::SetAddressService({});
        SceneFixture::TearDown();
    }
    void UseService(const std::string& prefix) {
        AreaAdMgr::SetAddressService({server.Origin() + prefix, server.CaFile().string()});
    }
    /// Runs frames until the look-up has been answered (its log line or error), at most ten seconds of them.
    void RunUntilAnswered(const std::string& line) {
        // Running out of frames is not reported here; the caller's own checks have to catch an
        // answer that never came.
        for (int frame = 0; frame < 600 && log.Count(line) == 0; ++frame) {
            RunFrames(1);
            // Simulated frames pass much faster than real time, so the pause gives the server and
            // the connection time to work.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    testing::LocalHttpsServer server;
    testing::LogCapture log;
};

TEST_F(AreaLookupTest, OnlyAListedCityNamedInFullSetsTheFlag) {
    struct Case {
        const char* prefix;
        const char* city;
        bool listed;
    };
    // Each prefix is the city's name in percent-encoded UTF-8, three bytes to a character. The
    // second lacks the last character of the first, which is enough to miss the list.
    const Case cases[] = {
        {"/city/%E6%B7%B1%E5%9C%B3%E5%B8%82", "深圳市", true},
        {"/city/%E6%B7%B1%E5%9C%B3", "深圳", false},
        {"/city/%E5%8C%97%E4%BA%AC%E5%B8%82", "北京市", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city);
        UseService(c.prefix);
        // A new component for each row, since a manager that has already asked does not ask again.
        AreaAdMgr& manager = GameObject::Create("area").AddComponent<AreaAdMgr>();
        manager.RequestAdress();
        RunUntilAnswered(std::string("I: ") + c.city);
        EXPECT_EQ(log.Count(std::string("I: ") + c.city), 1);
        EXPECT_EQ(manager.是禁区, c.listed);
    }
}

TEST_F(AreaLookupTest, AFailedLookUpLogsItAndLeavesTheFlagAsItWas) {
    for (const char* prefix : {"/malformed", "/missing", "/deep", "/large", "/status500"}) {
        SCOPED_TRACE(prefix);
        UseService(prefix);
        AreaAdMgr& manager = GameObject::Create("area").AddComponent<AreaAdMgr>();
        // Starts from true, so that a failure which reset the flag to its default would show.
        manager.是禁区 = true;
        // Each prefix logs the same text, so the wait looks for one more line than before instead
        // of the first.
        const int before = log.Count("E: Failed to get city address: ");
        manager.RequestAdress();
        for (int frame = 0; frame < 600 && log.Count("E: Failed to get city address: ") == before; ++frame) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(log.Count("E: Failed to get city address: "), before + 1);
        EXPECT_TRUE(manager.是禁区);
    }
}

TEST_F(AreaLookupTest, FramesKeepRunningWhileTheServiceIsSilent) {
    UseService("/silent");
    AreaAdMgr& manager = AreaAdMgr::Ins();
    manager.RequestAdress();
    const int64_t before = engine().GetClock().FrameCount();
    const auto started = std::chrono::steady_clock::now();
    RunFrames(30);
    EXPECT_EQ(engine().GetClock().FrameCount(), before + 30);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << "no frame waits for the answer";
    EXPECT_FALSE(manager.是禁区);
    // Thirty frames without an answer do not count as a failed look-up either.
    EXPECT_EQ(log.Count("Failed to get city address"), 0);
}

TEST_F(AreaLookupTest, ASecondRequestSendsNothing) {
    UseService("/city/x");
    AreaAdMgr& manager = AreaAdMgr::Ins();
    manager.RequestAdress();
    manager.RequestAdress();
    manager.CreateInstance();
    RunUntilAnswered("I: x");
    // A few frames more, so that a second request, had one been sent, could reach the server
    // before the paths are compared.
    RunFrames(5);
    EXPECT_EQ(server.RequestedPaths(), std::vector<std::string>{"/city/x/getIp"});
}

TEST_F(AreaLookupTest, TheOriginComesFromTheStoreWhenNotGivenAndNothingIsAskedWithoutOne) {
    testing::GameStorage storage;
    AreaAdMgr::Ins().RequestAdress();
    RunFrames(3);
    EXPECT_EQ(log.Count("I: No address service is set"), 1);
    EXPECT_TRUE(server.RequestedPaths().empty());

    Preferences::Store().SetString(PreferenceKeys::AreaOrigin, server.Origin() + "/city/y");
    // An empty origin makes the manager fall back to the stored one, while the certificate file is
    // still taken from here.
    AreaAdMgr::SetAddressService({"", server.CaFile().string()});
    GameObject::Create("area").AddComponent<AreaAdMgr>().RequestAdress();
    RunUntilAnswered("I: y");
    EXPECT_EQ(server.RequestedPaths(), std::vector<std::string>{"/city/y/getIp"});
}

}  // namespace
}  // namespace tank::game
