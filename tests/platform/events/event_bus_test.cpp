// The event bus: argument forms, subscriptions that unsubscribe when they go, and changes made during a publish.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/events/event_bus.h"

namespace tank {
namespace {

using Log = std::vector<std::string>;

class EventBusTest : public ::testing::Test {
protected:
    /// A handler that notes `name` when it runs.
    std::function<void()> Note(const std::string& name) {
        return [this, name] { log.push_back(name); };
    }
    EventBus bus;
    Log log;
};

TEST_F(EventBusTest, PublishRunsEveryHandlerOfTheNameAndFormInSubscriptionOrder) {
    Subscription a = bus.Subscribe("E", Note("a"));
    Subscription b = bus.Subscribe("E", Note("b"));
    Subscription f = bus.Subscribe(
        "F", std::function<void(float)>([this](float v) { log.push_back("f:" + std::to_string(int(v))); }));
    Subscription v = bus.Subscribe(
        "V", std::function<void(glm::vec2)>([this](glm::vec2 x) { log.push_back("v:" + std::to_string(int(x.y))); }));
    bus.Publish("E");
    bus.Publish("F", 2.0f);
    bus.Publish("V", glm::vec2(1.0f, 7.0f));
    bus.Publish("F");  // no handler of that form
    bus.Publish("Nobody");
    EXPECT_EQ(log, (Log{"a", "b", "f:2", "v:7"}));
}

TEST_F(EventBusTest, AHandlerGoesWithItsSubscriptionWhichMovesButIsNotCopied) {
    struct Owner {
        Log* Seen;
        void OnEvent() { Seen->push_back("owner"); }
        Subscription Listening;
    };
    auto owner = std::make_unique<Owner>(Owner{&log, {}});
    owner->Listening = bus.Subscribe("E", owner.get(), &Owner::OnEvent);
    Subscription moved = bus.Subscribe("E", Note("moved"));
    Subscription kept = std::move(moved);
    EXPECT_FALSE(moved.Active());  // NOLINT(bugprone-use-after-move): what a moved-from one holds is the point
    const Subscription copy = kept;  // as when a component is copied: the copy subscribes on its own
    EXPECT_FALSE(copy.Active());
    EXPECT_TRUE(kept.Active());
    bus.Publish("E");
    owner.reset();  // the owner's subscription goes with it: no handler is left pointing at it
    bus.Publish("E");
    kept.Reset();
    bus.Publish("E");
    EXPECT_EQ(log, (Log{"owner", "moved", "moved"}));
    EXPECT_EQ(bus.HandlerCount("E"), 0u);
}

TEST_F(EventBusTest, ASubscriptionMayOutliveItsBus) {
    Subscription late;
    {
        EventBus shortLived;
        late = shortLived.Subscribe("E", Note("late"));
    }
    EXPECT_FALSE(late.Active());
    late.Reset();
}

TEST_F(EventBusTest, HandlersMayUnsubscribeThemselvesOrOthersAndSubscribeNewOnesDuringAPublish) {
    Subscription self, victim, added;
    self = bus.Subscribe("E", std::function<void()>([&] {
                             log.push_back("self");
                             self.Reset();
                         }));
    Subscription killer = bus.Subscribe("E", std::function<void()>([&] {
                                            log.push_back("killer");
                                            victim.Reset();
                                        }));
    victim = bus.Subscribe("E", Note("victim"));
    Subscription adder = bus.Subscribe("E", std::function<void()>([&] {
                                           log.push_back("adder");
                                           if (!added.Active()) added = bus.Subscribe("E", Note("added"));
                                       }));
    bus.Publish("E");
    EXPECT_EQ(log, (Log{"self", "killer", "adder"}));  // the victim is skipped, the new handler waits
    log.clear();
    bus.Publish("E");
    EXPECT_EQ(log, (Log{"killer", "adder", "added"}));
    EXPECT_EQ(bus.HandlerCount("E"), 3u);
}

TEST_F(EventBusTest, AHandlerThatSubscribesManyMoreWhileItRunsGoesOnAsItself) {
    std::vector<Subscription> more;
    // The handler keeps its own state: run in place, not as a copy, even while the list it sits in grows.
    Subscription grower = bus.Subscribe("E", std::function<void()>([&, calls = 0]() mutable {
                                            ++calls;
                                            for (int i = 0; i < 200; ++i) more.push_back(bus.Subscribe("E", Note("")));
                                            log.push_back("grower " + std::to_string(calls));
                                        }));
    bus.Publish("E");
    EXPECT_EQ(log, (Log{"grower 1"}));
    log.clear();
    bus.Publish("E");
    EXPECT_EQ(log.front(), "grower 2");
    EXPECT_EQ(log.size(), 201u);
}

}  // namespace
}  // namespace tank
