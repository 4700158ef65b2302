/*
 * Creates scene objects, attaches components and carries active state down the hierarchy.
 * SetActive combines the object's own switch with its parent's state; a change reconciles the
 * object's components first, then its children. A newly added component goes through the same
 * Reconcile, so it takes on its object's state at once.
 */
#include "platform/scene/game_object.h"

#include "platform/engine/component_loop.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/scene_manager.h"

namespace tank {

void GameObject::SetLayer(int layer) {
    if (_layer == layer) return;
    _layer = layer;
    for (const std::unique_ptr<Component>& component : _components) component->OnLayerChanged();
}

GameObject::GameObject(std::string name) : _name(std::move(name)), _transform(*this) {}

GameObject& GameObject::Create(std::string name) {
    return SceneGraph::AttachRoot(SceneGraph::MakeDetached(std::move(name)), Engine::Get().Scenes().ActiveScene());
}

GameObject::~GameObject() = default;

Scene* GameObject::GetScene() const {
    const Transform* root = &_transform;
    while (root->Parent()) root = root->Parent();
    return root->GetGameObject()._rootScene;
}

bool GameObject::IsDestroying() const { return _destroying; }

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    const Transform* parent = _transform.Parent();
    // A root has no parent to hold it back, so only its own switch counts.
    UpdateActiveInHierarchy(parent ? parent->GetGameObject().ActiveInHierarchy() : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool active = _activeSelf && parentActive;
    // A child switched off itself stays inactive whichever way its parent goes, so the walk ends
    // there and its subtree is left alone.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    ReconcileComponents();
    // A hook above may have changed the hierarchy; children are read after it.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateActiveInHierarchy(_activeInHierarchy);
}

void GameObject::ReconcileComponents() {
    // Goes by index and rereads the size, because a hook may add a component and growing the
    // vector would invalidate iterators.
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->Reconcile();
}

Component& GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
    Component& added = *component;
    // Set before Reconcile, whose hooks may call GetGameObject(), which dereferences this pointer.
    added._gameObject = this;
    _components.push_back(std::move(component));
    Engine::Get().Loop().Add(added);
    added.Reconcile();
    return added;
}

}  // namespace tank
