#pragma once
// A node of a scene: name, tag, physics layer, active flag, transform and an ordered list of components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/component_factory.h"
#include "platform/scene/transform.h"

namespace tank {

class Scene;

class GameObject final : public Object {
public:
    /// Makes an object at the root of the active scene; the scene owns it.
    static GameObject& Create(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    /// Physics layer index, 0..31.
    int Layer() const { return _layer; }
    /// Tells the object's components when the layer changes.
    void SetLayer(int layer);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    /// The scene holding the object's root; nullptr for a template prototype.
    Scene* GetScene() const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Deactivating disables the components of the whole subtree; activating re-enables them.
    void SetActive(bool active);
    /// Destroy() was called on it or an ancestor; it goes at the end of the frame.
    bool IsDestroying() const override;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    /// First T on this object or below it, depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    /// First T on this object or an ancestor.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    Component& AddComponentInstance(std::unique_ptr<Component> component);

private:
    friend class Transform;
    friend class Scene;
    friend class SceneGraph;
    friend class SceneOrder;

    /// Made outside any scene: prototypes and objects still being loaded.
    explicit GameObject(std::string name);

    void UpdateActiveInHierarchy(bool parentActive);
    void ReconcileComponents();

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroying = false;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    Scene* _rootScene = nullptr;  // set on roots only
    uint32_t _siblingIndex = 0;  // place among its parent's children, or its scene's roots
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    ComponentFactory::Prepare<T>(added);
    AddComponentInstance(std::move(component));
    return added;
}

template <class T>
T* GameObject::GetComponent() const {
    if constexpr (std::is_same_v<T, Transform>) {
        return const_cast<Transform*>(&_transform);
    } else {
        for (const auto& component : _components)
            if (auto* match = ComponentCasts::To<T>(component.get())) return match;
        return nullptr;
    }
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& component : _components)
        if (auto* match = ComponentCasts::To<T>(component.get())) out.push_back(match);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetComponents<T>(out);
    for (const auto& child : _children) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* at = &_transform; at; at = at->Parent())
        if (T* found = at->GetGameObject().GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace tank
