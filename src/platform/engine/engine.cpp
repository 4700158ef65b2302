/*
 * Owns the engine's subsystems and fixes the order in which a frame runs them. RunFrame asks the
 * clock for the number of fixed steps, runs those, then the per-frame hooks, schedulers and
 * phases, and handles destroyed objects and scene operations near the end. The constructor makes
 * the engine reachable through Get, and the destructor takes things down in a set order: quit
 * hooks, scenes, services, then schedulers.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/engine/component_loop.h"
#include "platform/events/event_bus.h"
#include "platform/routines/invoke_scheduler.h"
#include "platform/routines/routine_scheduler.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_manager.h"

namespace tank {
namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine(Settings settings) : _settings(std::move(settings)) {
    assert(!g_current && "only one engine runs at a time");
    g_current = this;
    // A given seed makes the shared random sequence repeatable; otherwise the clock gives each run
    // its own.
    const uint64_t seed =
        _settings.Seed.value_or(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    Random::Shared().Seed(seed);
    _loop = std::make_unique<ComponentLoop>();
    _events = std::make_unique<EventBus>();
    _routines = std::make_unique<RoutineScheduler>(_clock);
    _invokes = std::make_unique<InvokeScheduler>(_clock);
    _scenes = std::make_unique<SceneManager>(_settings.AssetsDir);
}

Engine::~Engine() {
    // Comes first, while scenes, services and schedulers still exist for the quit hooks to use.
    NotifyApplicationQuit();
    _scenes->CloseAll();
    _scenes.reset();
    // Last added goes first, so a service can still rely on those added before it while it is
    // destroyed.
    while (!_services.empty()) {
        // Out of reach first: a service on its way out is no longer found, not even by itself.
        _bySlot[_services.back().Slot] = nullptr;
        _services.pop_back();
    }
    _routines.reset();
    _invokes.reset();
    // Cleared after the scenes, services and schedulers are gone, so their destructors can still
    // call Get.
    g_current = nullptr;
}

Engine& Engine::Get() {
    assert(g_current && "no engine is running");
    return *g_current;
}

bool Engine::Exists() { return g_current != nullptr; }

size_t Engine::NextServiceSlot() {
    static size_t next = 0;
    return next++;
}

int Engine::AddPhaseHook(LoopPhase phase, PhaseHook hook) {
    const int id = _nextHookId++;
    _hooks.push_back({id, phase, std::make_shared<PhaseHook>(std::move(hook))});
    return id;
}

void Engine::RemovePhaseHook(int id) {
    std::erase_if(_hooks, [id](const Hook& hook) { return hook.Id == id; });
}

void Engine::RunPhase(LoopPhase phase) {
    // The size is read again each turn, so a hook added for the running phase still runs in it.
    for (size_t i = 0; i < _hooks.size(); ++i)
        if (_hooks[i].Phase == phase) {
            // This copy keeps the callable alive if it removes itself or if an added hook makes
            // the vector reallocate.
            std::shared_ptr<PhaseHook> run = _hooks[i].Run;  // a hook may add or remove hooks
            (*run)();
        }
}

void Engine::RunFrame(float realSeconds) {
    const int steps = _clock.BeginFrame(realSeconds);
    RunPhase(LoopPhase::Input);
    // May run zero times or several in one frame. Starts come after this loop, so a component
    // started in this frame gets its first FixedUpdate in a later one.
    for (int i = 0; i < steps; ++i) {
        _clock.BeginFixedStep();
        _loop->RunFixedUpdate();
        RunPhase(LoopPhase::PhysicsWorld);
        RunPhase(LoopPhase::PhysicsEvents);
        _clock.EndFixedStep();
    }
    _loop->RunStarts();
    _loop->RunUpdate();
    _invokes->Step();
    _routines->Step();
    RunPhase(LoopPhase::Tweens);
    _loop->RunLateUpdate();
    RunPhase(LoopPhase::Render);
    _scenes->FlushDestroyed();
    RunPhase(LoopPhase::EndOfFrame);
    // Left to the very end, when no hook pass or phase of this frame is still running.
    _scenes->ProcessOperations(_clock.FrameCount());
}

void Engine::NotifyApplicationQuit() {
    if (_quitting) return;
    // Set before the hooks run, so one that asks to quit again does not recurse, and the
    // destructor's call does nothing if the hooks have already been notified.
    _quitting = true;
    _loop->ForEachLive([](Component& component) { component.OnApplicationQuit(); });
}

// Keeps no record of the last state: each call notifies, even with the same value twice.
void Engine::NotifyApplicationPause(bool paused) {
    _loop->ForEachLive([paused](Component& component) { component.OnApplicationPause(paused); });
}

}  // namespace tank
