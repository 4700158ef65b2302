/*
 * Keeps a component's hooks in step with its state. SetEnabled ends in Reconcile, as do changes to
 * the object's active state; it works out whether the component should be live and calls OnEnable
 * or OnDisable when that differs from before. Routines and delayed calls go to the engine's
 * schedulers with this component as owner, and the destructor withdraws them.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/engine/component_loop.h"
#include "platform/engine/engine.h"
#include "platform/routines/invoke_scheduler.h"
#include "platform/routines/routine_scheduler.h"
#include "platform/scene/component_type.h"
#include "platform/scene/game_object.h"

namespace tank {

// The awake, live and started flags keep their defaults, so a clone goes through its own Awake and
// OnEnable once it is attached and active.
Component::Component(const Component& other)
    : Object(other), _gameObject(nullptr), _type(other._type), _clone(other._clone), _enabled(other._enabled) {}

Component::~Component() {
    // Without an engine there is no loop or scheduler to leave.
    if (Engine::Exists()) {
        Engine& engine = Engine::Get();
        engine.Loop().Remove(*this);
        engine.Routines().StopAll(*this);
        engine.Invokes().CancelAll(*this);
    }
}

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

bool Component::IsDestroying() const { return _destroying || (_gameObject && _gameObject->IsDestroying()); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    Reconcile();
}

void Component::Reconcile() {
    if (!_gameObject || _gameObject->GetScene() == nullptr) return;  // detached: prototypes, loading
    if (!_awake && _gameObject->ActiveInHierarchy() && !IsDestroying()) {
        // Set before the hook so that a Reconcile nested in Awake doesn't call it again. Awake
        // runs even while the component is disabled.
        _awake = true;
        Awake();
    }
    // Awake may have deactivated or destroyed the object: read the state again.
    const bool live = _awake && _enabled && _gameObject->ActiveInHierarchy() && !IsDestroying();
    if (live == _live) return;
    // Stored before the hooks: if OnEnable calls SetEnabled(false), the nested Reconcile runs
    // OnDisable, and the _live test below then keeps Start from being queued.
    _live = live;
    if (live) {
        OnEnable();
        if (!_started && _live) Engine::Get().Loop().QueueStart(*this);
    } else {
        OnDisable();
        // Routines belong to an active object; disabling only the component lets them run on.
        if (!_gameObject->ActiveInHierarchy()) StopAllRoutines();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_gameObject || !_gameObject->ActiveInHierarchy() || IsDestroying()) {
        Log::Error("Routine couldn't be started because the game object '{}' is inactive",
                   _gameObject ? _gameObject->Name() : std::string("?"));
        return {};
    }
    return Engine::Get().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Engine::Get().Routines().Stop(handle); }

void Component::StopAllRoutines() { Engine::Get().Routines().StopAll(*this); }

void Component::Invoke(std::string_view method, float seconds) {
    Engine::Get().Invokes().Schedule(*this, method, seconds, -1.0);
}

void Component::InvokeRepeating(std::string_view method, float firstSeconds, float periodSeconds) {
    Engine::Get().Invokes().Schedule(*this, method, firstSeconds, periodSeconds);
}

void Component::CancelInvoke(std::string_view method) { Engine::Get().Invokes().Cancel(*this, method); }

bool Component::IsInvoking(std::string_view method) const { return Engine::Get().Invokes().IsPending(*this, method); }

}  // namespace tank
