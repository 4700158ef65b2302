/*
 * Carries calls from the game to the installed host and brings answers back as queued messages.
 * Posting only appends to a queue under a lock. Once per frame the input-phase hook empties that
 * queue, sends each message to its named object and then updates the host.
 */
#include "platform/host/host_bridge.h"

#include <exception>

#include "platform/engine/engine.h"
#include "platform/routines/messages.h"

namespace tank {

std::unique_ptr<HostActivity>& HostBridge::Current() {
    static std::unique_ptr<HostActivity> host;
    return host;
}

std::mutex& HostBridge::QueueLock() {
    static std::mutex lock;
    return lock;
}

std::vector<HostBridge::Message>& HostBridge::Queue() {
    static std::vector<Message> queue;
    return queue;
}

void HostBridge::SetHost(std::unique_ptr<HostActivity> host) { Current() = std::move(host); }

HostActivity* HostBridge::Host() { return Current().get(); }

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
        std::lock_guard<std::mutex> guard(QueueLock());
        // Taking the whole queue and sending after the lock is released lets a receiver post again
        // without deadlocking on this non-recursive mutex; its message waits for the next
        // delivery.
        due.swap(Queue());
    }
    for (const Message& message : due) SendMessageToObject(message.ObjectName, message.Method, message.Argument);
}

void HostBridge::AttachToEngine() {
    Engine::Get().AddPhaseHook(LoopPhase::Input, [] {
        DeliverMessages();
        if (HostActivity* host = Host()) host->Update();
    });
}

}  // namespace tank
