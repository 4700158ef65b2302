/*
 * Carries calls out to the application's host and its answers back in. Call runs the host method
 * at once, while PostMessage only queues under a lock; the Connection's Input hook delivers the
 * queue on the next frame, before the physics steps. The Connection is an engine service, so host
 * and hook go with the engine, whereas the queue is static and outlives it.
 */
#include "platform/host/host_bridge.h"

#include <exception>

#include "platform/engine/engine.h"
#include "platform/routines/messages.h"

namespace tank {

/// The bridge's part of the running engine: the host, and the hook that delivers answers and updates it.
struct HostBridge::Connection {
    explicit Connection(Engine& engine) : Owner(engine) {
        Hook = engine.AddPhaseHook(LoopPhase::Input, [this] {
            DeliverMessages();
            if (Host) Host->Update();
        });
    }
    // The hook captures this, so it must not stay registered once the connection is gone.
    ~Connection() { Owner.RemovePhaseHook(Hook); }

    Engine& Owner;
    int Hook = 0;
    std::unique_ptr<HostActivity> Host;
};

std::mutex& HostBridge::QueueLock() {
    static std::mutex lock;
    return lock;
}

std::vector<HostBridge::Message>& HostBridge::Queue() {
    static std::vector<Message> queue;
    return queue;
}

void HostBridge::SetHost(std::unique_ptr<HostActivity> host) {
    AttachToEngine();
    Engine::Get().Find<Connection>()->Host = std::move(host);
}

HostActivity* HostBridge::Host() {
    const Connection* connection = Engine::Exists() ? Engine::Get().Find<Connection>() : nullptr;
    return connection ? connection->Host.get() : nullptr;
}

void HostBridge::Call(std::string_view method, const std::vector<std::string>& arguments) {
    HostActivity* host = Host();
    if (!host) return;
    try {
        host->Call(method, arguments);
    } catch (...) {
        // The host's failures are its own: the game carries on, and no answer will come.
    }
}

void HostBridge::PostMessage(std::string objectName, std::string method, std::string argument) {
    std::lock_guard<std::mutex> guard(QueueLock());
    Queue().push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void HostBridge::DeliverMessages() {
    std::vector<Message> due;
    {
        // Swapping keeps the lock short and delivery outside it: a receiver that posts again would
        // otherwise block on the mutex its own thread holds. Its message waits for the next frame.
        std::lock_guard<std::mutex> guard(QueueLock());
        due.swap(Queue());
    }
    for (const Message& message : due) SendMessageToObject(message.ObjectName, message.Method, message.Argument);
}

void HostBridge::AttachToEngine() {
    Engine& engine = Engine::Get();
    if (engine.Find<Connection>()) return;
    {
        // Answers meant for an earlier engine must not reach objects of the same name in this one.
        std::lock_guard<std::mutex> guard(QueueLock());
        Queue().clear();
    }
    engine.Add(std::make_unique<Connection>(engine));
}

}  // namespace tank
