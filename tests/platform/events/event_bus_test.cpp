// The event bus: argument forms, unregistering by the same handler, and changes made during a publish.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/events/event_bus.h"

namespace tank {
namespace {

// Runs EventBus against Listener objects that append to one shared log, so the order of the log is
// the order in which handlers ran. Each test gets a fresh bus and log, registers member functions
// by object pointer, publishes by name and compares the log. Some handlers change the bus from
// inside their own call, which pins down what a publish already under way does with such changes.
struct Listener {
    EventBus* Bus = nullptr;
    std::vector<std::string>* Log = nullptr;
    std::string Name;
    Listener* Victim = nullptr;

    void OnPlain() { Log->push_back(Name); }
    void OnFloat(float value) { Log->push_back(Name + ":" + std::to_string(static_cast<int>(value))); }
    void OnVector(glm::vec2 value) { Log->push_back(Name + ":" + std::to_string(static_cast<int>(value.y))); }
    void UnregisterSelf() {
        Log->push_back(Name);
        Bus->Unregister("E", this, &Listener::UnregisterSelf);
    }
    void UnregisterVictim() {
        Log->push_back(Name);
        Bus->Unregister("E", Victim, &Listener::OnPlain);
    }
    void RegisterAnother() {
        Log->push_back(Name);
        Bus->Register("E", Victim, &Listener::OnPlain);
    }
};

using Log = std::vector<std::string>;

class EventBusTest : public ::testing::Test {
protected:
    // Fills Bus, Log and Name in declaration order; Victim stays null, so a test must set it
    // before a handler that uses it runs.
    Listener Make(const std::string& name) { return Listener{&bus, &log, name}; }
    EventBus bus;
    Log log;
};

TEST_F(EventBusTest, PublishRunsEveryHandlerOfTheNameAndFormInRegistrationOrder) {
    Listener a = Make("a"), b = Make("b"), c = Make("c");
    bus.Register("E", &a, &Listener::OnPlain);
    bus.Register("E", &b, &Listener::OnPlain);
    bus.Register("F", &c, &Listener::OnFloat);
    bus.Register("V", &c, &Listener::OnVector);
    bus.Publish("E");
    bus.Publish("F", 2.0f);
    bus.Publish("V", glm::vec2(1.0f, 7.0f));
    // A name with no handlers adds nothing to the log and is no error.
    bus.Publish("Nobody");
    EXPECT_EQ(log, (Log{"a", "b", "c:2", "c:7"}));
}

TEST_F(EventBusTest, UnregisterNeedsTheSameObjectAndMethod) {
    Listener a = Make("a"), b = Make("b");
    bus.Register("E", &a, &Listener::OnPlain);
    bus.Register("E", &b, &Listener::OnPlain);
    bus.Unregister("E", &a, &Listener::UnregisterSelf);  // other method: nothing happens
    bus.Unregister("E", &b, &Listener::OnPlain);
    bus.Publish("E");
    EXPECT_EQ(log, (Log{"a"}));
}

TEST_F(EventBusTest, HandlersMayUnregisterThemselvesOrOthersAndRegisterNewOnesDuringAPublish) {
    Listener self = Make("self"), killer = Make("killer"), victim = Make("victim"), adder = Make("adder"),
             added = Make("added");
    killer.Victim = &victim;
    adder.Victim = &added;
    bus.Register("E", &self, &Listener::UnregisterSelf);
    bus.Register("E", &killer, &Listener::UnregisterVictim);
    bus.Register("E", &victim, &Listener::OnPlain);
    bus.Register("E", &adder, &Listener::RegisterAnother);
    bus.Publish("E");
    EXPECT_EQ(log, (Log{"self", "killer", "adder"}));  // the victim is skipped, the new handler waits
    log.clear();
    bus.Publish("E");
    EXPECT_EQ(log, (Log{"killer", "adder", "added"}));
    // The first publish leaves killer, adder and added. The second registers added again, and the
    // bus keeps the duplicate as a further handler, so 3 + 1 = 4. That duplicate also waits for
    // the next publish, which is why added is logged once above.
    EXPECT_EQ(bus.HandlerCount("E"), 4u);
}

}  // namespace
}  // namespace tank
