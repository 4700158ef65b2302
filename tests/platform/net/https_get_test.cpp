// The web client against a real HTTPS server on 127.0.0.1 with a certificate made for the test.
#include "platform/net/https_get.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/local_https_server.h"

namespace tank {
namespace {

class HttpsGetTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
    // server.
    void SetUp() override { ASSERT_TRUE(server.Running()); }

    // The test server's own certificate file is passed as the authority, since the certificate was
    // made for the test. The 4096 byte cap is what the "/large" case runs into.
    HttpsGetOptions Options(const std::string& path) const {
        HttpsGetOptions options;
        options.Url = server.Origin() + path;
        options.CaFile = server.CaFile().string();
        options.MaxBodyBytes = 4096;
        return options;
    }
    /// Polls until the request finishes, as the frame loop would; false when it has not within ten seconds.
    static bool PollToEnd(HttpsGet& request) {
        // A steady clock keeps the limit right even if the system time is changed during the run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!request.Poll()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    testing::LocalHttpsServer server;
};

TEST_F(HttpsGetTest, ATrustedServerAnswersWithItsBody) {
    Result<std::unique_ptr<HttpsGet>> request = HttpsGet::Start(Options("/city/x/getIp"));
    // Success here means only that the request was started. Whatever goes wrong on the connection
    // shows up later in Error().
    ASSERT_TRUE(request) << request.Message();
    // The first star opens the Result, the second the unique_ptr inside it.
    ASSERT_TRUE(PollToEnd(**request));
    EXPECT_EQ((*request)->Error(), "");
    EXPECT_NE((*request)->Body().find(R"("city": "x")"), std::string::npos) << (*request)->Body();
}

TEST_F(HttpsGetTest, FailuresEndWithAnErrorAndNoBody) {
    struct Case {
        const char* name;
        HttpsGetOptions options;
    };
    HttpsGetOptions untrusted = Options("/city/x/getIp");
    untrusted.CaFile = (server.CaFile().parent_path() / "key.pem").string();  // holds no certificate authority
    HttpsGetOptions otherHost = Options("/city/x/getIp");
    otherHost.Url = "https://localhost:" + server.Origin().substr(server.Origin().rfind(':') + 1) + "/city/x/getIp";
    const Case cases[] = {
        {"certificate not trusted", untrusted},
        {"certificate for another host", otherHost},
        {"body over the cap", Options("/large/getIp")},
        {"error status", Options("/status500/getIp")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result<std::unique_ptr<HttpsGet>> request = HttpsGet::Start(c.options);
        // All four cases must get past Start, because each of these faults can be seen only once
        // the server is contacted.
        ASSERT_TRUE(request) << request.Message();
        ASSERT_TRUE(PollToEnd(**request));
        EXPECT_NE((*request)->Error(), "");
        // The body stays empty even where the server did send one, so a caller cannot mistake part
        // of an answer for a whole one.
        EXPECT_EQ((*request)->Body(), "");
    }
}

TEST_F(HttpsGetTest, AServerThatNeverAnswersEndsAtTheTotalTimeOutWithoutBlockingAPoll) {
    HttpsGetOptions options = Options("/silent/getIp");
    // At one poll every 5 ms, up to about 80 fit into 400 ms. A Poll that waited for the server
    // would use up that time in a few calls and miss the count of 10 below.
    options.TotalTimeoutMs = 400;
    Result<std::unique_ptr<HttpsGet>> request = HttpsGet::Start(options);
    ASSERT_TRUE(request) << request.Message();
    int polls = 0;
    const auto started = std::chrono::steady_clock::now();
    while (!(*request)->Poll()) {
        ++polls;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Ends the loop if the time-out never takes effect, so the test fails instead of hanging.
        ASSERT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    }
    EXPECT_GT(polls, 10) << "each poll returns at once while the server is silent";
    EXPECT_NE((*request)->Error(), "");
}

// The scheme is checked in Start itself, so these never become a request that could be polled.
TEST(HttpsGetAddressTest, OnlyHttpsAddressesAreTaken) {
    for (const char* url : {"http://127.0.0.1/getIp", "file:///etc/passwd", "ftp://127.0.0.1/", ""}) {
        HttpsGetOptions options;
        options.Url = url;
        EXPECT_FALSE(HttpsGet::Start(options)) << url;
    }
}

}  // namespace
}  // namespace tank
