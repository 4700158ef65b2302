#pragma once
// The one path between the game and its host: calls go out by method name, answers come back as queued
// messages that are delivered to the named object at the start of the next frame.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/host_activity.h"

namespace tank {

class HostBridge {
public:
    /// Installs the host on the running engine (attaching the bridge to it first if need be); the host goes with
    /// the engine. With none installed, calls are dropped.
    static void SetHost(std::unique_ptr<HostActivity> host);
    static HostActivity* Host();

    /// Calls the host; any failure is swallowed and the game goes on as if the call had succeeded.
    static void Call(std::string_view method, const std::vector<std::string>& arguments = {});

    /// Queues `method(argument)` for the object named `objectName`; safe from any thread.
    static void PostMessage(std::string objectName, std::string method, std::string argument = {});
    /// Delivers the queued messages in the order they were posted; the engine calls it between frames.
    static void DeliverMessages();
    /// Makes the bridge a service of the running engine, which then delivers the messages and updates the host at
    /// the start of every frame. Messages still queued from an earlier engine are dropped.
    static void AttachToEngine();

private:
    struct Message {
        std::string ObjectName;
        std::string Method;
        std::string Argument;
    };
    struct Connection;
    static std::mutex& QueueLock();
    static std::vector<Message>& Queue();
};

}  // namespace tank
