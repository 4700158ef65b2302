/*
 * Moves GameObjects between owners, which are either a parent's child list or a scene's root list,
 * and tears them down. Detach yields the owning pointer and the two Attach functions consume it,
 * keeping the parent or scene link and the sibling index in step with the list. Destruction runs
 * the hooks over the whole subtree first and frees memory afterwards.
 */
#include "platform/scene/scene_graph.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace tank {
namespace {

// Finds the owner by address and closes the gap, keeping the order of the rest; returns null if
// the item isn't in the list.
template <class T>
std::unique_ptr<T> TakeFrom(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    auto found = std::find_if(owners.begin(), owners.end(), [&](const auto& owned) { return owned.get() == &item; });
    if (found == owners.end()) return nullptr;
    std::unique_ptr<T> taken = std::move(*found);
    owners.erase(found);
    return taken;
}

/// Takes the object out of its siblings, which close up behind it.
std::unique_ptr<GameObject> TakeSibling(std::vector<std::unique_ptr<GameObject>>& siblings, const GameObject& object,
                                        uint32_t index) {
    // The stored index avoids a search, but it is trusted only if that place really holds the
    // object; otherwise the list is searched.
    if (index >= siblings.size() || siblings[index].get() != &object) return TakeFrom(siblings, object);
    std::unique_ptr<GameObject> taken = std::move(siblings[index]);
    siblings.erase(siblings.begin() + index);
    return taken;
}

}  // namespace

void SceneGraph::ForEachInSubtree(GameObject& root, const std::function<void(GameObject&)>& visit) {
    visit(root);
    // Walks by index and rereads the size each step, because visit may run hooks that add
    // children, and a reallocation would invalidate iterators.
    for (size_t i = 0; i < root._children.size(); ++i) ForEachInSubtree(*root._children[i], visit);
}

std::unique_ptr<GameObject> SceneGraph::MakeDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

// An object hangs from a parent or directly from a scene, and the link that is set tells which
// list owns it. With neither set there is no owner to take it from, and the result is null.
std::unique_ptr<GameObject> SceneGraph::Detach(GameObject& object) {
    Transform& transform = object._transform;
    std::vector<std::unique_ptr<GameObject>>* siblings = nullptr;
    if (Transform* parent = transform._parent) {
        transform._parent = nullptr;
        transform.Moved();
        siblings = &parent->GetGameObject()._children;
    } else if (Scene* scene = object._rootScene) {
        object._rootScene = nullptr;
        siblings = &scene->_roots;
    }
    if (!siblings) return nullptr;
    const uint32_t index = object._siblingIndex;
    std::unique_ptr<GameObject> taken = TakeSibling(*siblings, object, index);
    // Later siblings moved down one place, so their indices are rewritten: removing B from A0 B1
    // C2 D3 leaves A0 C1 D2. SceneOrder sorts by these numbers.
    for (size_t i = index; i < siblings->size(); ++i) (*siblings)[i]->_siblingIndex = static_cast<uint32_t>(i);
    return taken;
}

GameObject& SceneGraph::AttachRoot(std::unique_ptr<GameObject> object, Scene& scene) {
    GameObject& attached = *object;
    attached._rootScene = &scene;
    attached._siblingIndex = static_cast<uint32_t>(scene._roots.size());
    scene._roots.push_back(std::move(object));
    // A root has no parent that could be inactive, hence the constant true; AttachChild passes the
    // parent's state instead.
    attached.UpdateActiveInHierarchy(true);
    return attached;
}

// Expects a detached object: _rootScene is not cleared here, since Detach has already done so for
// a former root.
GameObject& SceneGraph::AttachChild(std::unique_ptr<GameObject> object, GameObject& parent) {
    GameObject& attached = *object;
    attached._transform._parent = &parent._transform;
    attached._transform.Moved();
    attached._siblingIndex = static_cast<uint32_t>(parent._children.size());
    parent._children.push_back(std::move(object));
    attached.UpdateActiveInHierarchy(parent.ActiveInHierarchy());
    return attached;
}

void SceneGraph::Awaken(GameObject& root) {
    ForEachInSubtree(root, [](GameObject& object) { object.ReconcileComponents(); });
}

void SceneGraph::MarkDestroying(GameObject& object) {
    ForEachInSubtree(object, [](GameObject& each) { each._destroying = true; });
}

void SceneGraph::MarkDestroying(Component& component) { component._destroying = true; }

void SceneGraph::RunDestroyHooks(GameObject& object) {
    // The whole subtree is marked before the first hook runs, so a hook that looks at another
    // object in it finds the flag already set.
    MarkDestroying(object);
    // Disable the whole subtree first, then destroy it, so OnDestroy never meets a live sibling half gone.
    ForEachInSubtree(object, [](GameObject& each) {
        for (auto& component : each._components)
            if (component->_live) {
                // Cleared before the call, so a nested teardown of this component reached from
                // OnDisable doesn't call OnDisable again. The _awake flag below works the same
                // way.
                component->_live = false;
                component->OnDisable();
            }
    });
    ForEachInSubtree(object, [](GameObject& each) {
        for (auto& component : each._components)
            if (component->_awake) {
                component->_awake = false;
                component->OnDestroy();
            }
    });
}

void SceneGraph::DestroyNow(GameObject& object) {
    // The hooks run while the object is still attached, so they can still reach its parent and
    // scene.
    RunDestroyHooks(object);
    // Dropping the detached subtree frees it; component destructors leave the loop and their schedules.
    Detach(object);
}

// The parameter owns the object, so the subtree is freed after the hooks have returned.
void SceneGraph::DestroyDetached(std::unique_ptr<GameObject> object) { RunDestroyHooks(*object); }

void SceneGraph::DestroyNow(Component& component) {
    GameObject& object = component.GetGameObject();
    component._destroying = true;
    if (component._live) {
        component._live = false;
        component.OnDisable();
    }
    if (component._awake) component.OnDestroy();
    // Discarding the returned pointer frees the component, so this has to be the last step that
    // touches it.
    TakeFrom(object._components, component);
}

}  // namespace tank
