#pragma once
// The engine instance: clocks, scenes, component loop, routines, delayed calls, events and the frame order.
//
// One frame: input → physics steps (component steps, then the physics world, then trigger events)
// → before-first-frame hooks → frame hooks → routines and delayed calls → tweens → late frame hooks
// → render → destruction of objects destroyed during the frame → completion of scene loads.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/clock.h"

namespace tank {

class ComponentLoop;
class EventBus;
class InvokeScheduler;
class RoutineScheduler;
class SceneManager;

/// Points of the frame where modules outside the core (physics, tweens, rendering) plug in.
enum class LoopPhase {
    Input,  // before the physics steps
    PhysicsWorld,  // in every physics step, after the components' steps
    PhysicsEvents,  // in every physics step, after the world step (trigger events)
    Tweens,  // after routines and delayed calls
    Render,  // after the late frame hooks
    EndOfFrame,  // after destruction, before scene-load completion
};

class Engine {
public:
    struct Settings {
        /// Folder holding scenes/, templates/, build_list.json, layers.json.
        std::filesystem::path AssetsDir;
        /// Seed of the shared random generator; without one it is seeded from the clock.
        std::optional<uint64_t> Seed;
    };

    explicit Engine(Settings settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine; there is at most one at a time.
    static Engine& Get();
    static bool Exists();

    Clock& GetClock() { return _clock; }
    SceneManager& Scenes() { return *_scenes; }
    EventBus& Events() { return *_events; }
    RoutineScheduler& Routines() { return *_routines; }
    InvokeScheduler& Invokes() { return *_invokes; }
    ComponentLoop& Loop() { return *_loop; }
    const std::filesystem::path& AssetsDir() const { return _settings.AssetsDir; }

    /// Runs one whole frame that lasted `realSeconds`.
    void RunFrame(float realSeconds);

    using PhaseHook = std::function<void()>;
    /// Adds work at a point of every frame (or physics step); returns an id for RemovePhaseHook.
    int AddPhaseHook(LoopPhase phase, PhaseHook hook);
    void RemovePhaseHook(int id);

    /// Services that live as long as this engine (the physics world, the tween and sound managers, input, the
    /// renderer and UI system, the host): added by whoever starts them, found by type. They go after the scenes
    /// have closed, the newest first, so a fresh engine starts with none.
    template <class T>
    T* Find() const {
        // Asked for many times a frame (the physics world, tweens, input): one array read, no type comparisons.
        const size_t slot = ServiceSlot<T>();
        return slot < _bySlot.size() ? static_cast<T*>(_bySlot[slot]) : nullptr;
    }
    /// Takes `service` over; one of each type (a second replaces the first).
    template <class T>
    T& Add(std::unique_ptr<T> service) {
        T& added = *service;
        Remove<T>();
        const size_t slot = ServiceSlot<T>();
        if (_bySlot.size() <= slot) _bySlot.resize(slot + 1, nullptr);
        _bySlot[slot] = &added;
        _services.push_back({slot, std::shared_ptr<void>(std::move(service))});
        return added;
    }
    template <class T>
    void Remove() {
        const size_t slot = ServiceSlot<T>();
        if (slot < _bySlot.size()) _bySlot[slot] = nullptr;
        std::erase_if(_services, [slot](const Service& service) { return service.Slot == slot; });
    }

    /// Asks the runner to stop after the current frame.
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    /// Runs every component's application-quit hook, once.
    void NotifyApplicationQuit();
    /// Runs every component's pause hook (window minimised / restored).
    void NotifyApplicationPause(bool paused);
    bool IsQuitting() const { return _quitting; }

private:
    /// A small number of its own for each service type, the same for every engine.
    template <class T>
    static size_t ServiceSlot() {
        static const size_t slot = NextServiceSlot();
        return slot;
    }
    static size_t NextServiceSlot();
    void RunPhase(LoopPhase phase);

    Settings _settings;
    Clock _clock;
    std::unique_ptr<ComponentLoop> _loop;
    std::unique_ptr<EventBus> _events;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<InvokeScheduler> _invokes;
    std::unique_ptr<SceneManager> _scenes;

    struct Hook {
        int Id;
        LoopPhase Phase;
        std::shared_ptr<PhaseHook> Run;  // shared, so a frame can hold it without copying the function
    };
    std::vector<Hook> _hooks;
    struct Service {
        size_t Slot;
        std::shared_ptr<void> Object;  // keeps the deleter of its own type
    };
    std::vector<Service> _services;  // in the order they were added
    std::vector<void*> _bySlot;  // the service of each slot, or nullptr
    int _nextHookId = 1;
    bool _quitRequested = false;
    bool _quitting = false;
};

}  // namespace tank
