#pragma once
// A behaviour attached to a GameObject. The loop calls its hooks; see docs/architecture.md for the order.
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/routines/routine.h"
#include "platform/scene/object.h"

namespace tank {

class Collider;
class ComponentType;
class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    /// The component's own switch; it runs only while enabled and its object is active in the hierarchy.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, awake and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _live; }
    /// Destroy() was called on it or on its object; it goes at the end of the frame.
    bool IsDestroying() const final;

    /// Registered type (name, fields, methods by name); nullptr for an unregistered type.
    const ComponentType* Type() const { return _type; }

    /// Starts a routine; its first step runs now. Refused (logged) while the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    /// Calls the method registered under `method` after `seconds` of scaled time.
    void Invoke(std::string_view method, float seconds);
    /// Calls it after `firstSeconds`, then every `periodSeconds` of scaled time.
    void InvokeRepeating(std::string_view method, float firstSeconds, float periodSeconds);
    /// Cancels the pending calls of `method`, or all of this component's when empty.
    void CancelInvoke(std::string_view method = {});
    bool IsInvoking(std::string_view method = {}) const;

    // Hooks, called by the loop and by the physics layer; game code does not call them.
    // Awake runs once, the first time the object is active in the hierarchy.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Before the first frame hook after the component first went live.
    virtual void Start() {}
    /// Every physics step, while live.
    virtual void FixedUpdate() {}
    /// Every frame, while live.
    virtual void Update() {}
    /// Every frame after tweens, for work that follows everything else (cameras).
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Once, when the component or its object is destroyed (only if it was ever awake).
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// The object's Layer changed.
    virtual void OnLayerChanged() {}

protected:
    Component() = default;
    /// Copies are made by template instantiation: same field values, new identity, not yet attached.
    Component(const Component& other);

private:
    friend class GameObject;
    friend class ComponentCasts;
    friend class ComponentLoop;
    friend class ComponentCloner;
    friend class ComponentFactory;
    friend class SceneGraph;
    friend class Transform;

    using CloneFunction = std::unique_ptr<Component> (*)(const Component&);
    static constexpr uint32_t kNotLooped = ~0u;

    /// Brings the live state in line with enabled / awake / active, calling the matching hooks.
    void Reconcile();

    GameObject* _gameObject = nullptr;
    const ComponentType* _type = nullptr;
    CloneFunction _clone = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _destroying = false;
    uint32_t _kind = 0;  // its type's number (ComponentCasts); 0 when the factory did not make it
    /// The loop lists it belongs in (bits of ComponentLoop::ListId): all of them unless the factory knows better.
    uint8_t _loopHooks = 0xFF;
    uint32_t _loopIndex[4] = {kNotLooped, kNotLooped, kNotLooped, kNotLooped};  // per ComponentLoop list
};

}  // namespace tank
