// Services of the engine: found by type, one of each, replaced by a second, gone newest first at shutdown and out
// of reach while they go.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "support/engine_fixture.h"

namespace tank {
namespace {

std::vector<std::string> g_gone;

template <int N>
struct Service {
    explicit Service(std::string name) : Name(std::move(name)) {}
    ~Service() {
        // Which services the engine still hands out while this one goes.
        const bool selfFound = Engine::Get().Find<Service<N>>() != nullptr;
        g_gone.push_back(Name + (selfFound ? " (still found)" : ""));
    }
    std::string Name;
};

class EngineServicesTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_gone.clear();
    }
};

TEST_F(EngineServicesTest, EachTypeFindsItsOwnServiceAndASecondReplacesTheFirst) {
    EXPECT_EQ(engine().Find<Service<1>>(), nullptr);
    Service<1>& first = engine().Add(std::make_unique<Service<1>>("first"));
    Service<2>& other = engine().Add(std::make_unique<Service<2>>("other"));
    EXPECT_EQ(engine().Find<Service<1>>(), &first);
    EXPECT_EQ(engine().Find<Service<2>>(), &other);

    Service<1>& second = engine().Add(std::make_unique<Service<1>>("second"));
    EXPECT_EQ(g_gone, (std::vector<std::string>{"first"}));
    EXPECT_EQ(engine().Find<Service<1>>(), &second);

    engine().Remove<Service<2>>();
    EXPECT_EQ(engine().Find<Service<2>>(), nullptr);
    EXPECT_EQ(engine().Find<Service<1>>(), &second);
}

TEST_F(EngineServicesTest, ServicesGoNewestFirstAndAreNotFoundWhileTheyGo) {
    engine().Add(std::make_unique<Service<1>>("older"));
    engine().Add(std::make_unique<Service<2>>("newer"));
    ShutDown();
    EXPECT_EQ(g_gone, (std::vector<std::string>{"newer", "older"}));
}

}  // namespace
}  // namespace tank
