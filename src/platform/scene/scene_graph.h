#pragma once
// Structural changes of the object hierarchy: who owns which object, and destruction.
// Everything that moves ownership of GameObjects goes through here.
#include <functional>
#include <memory>
#include <string>

namespace tank {

class Component;
class GameObject;
class Scene;

class SceneGraph {
public:
    /// An object outside any scene, inactive for the loop until attached (loading, prototypes).
    static std::unique_ptr<GameObject> MakeDetached(std::string name);
    /// Takes the object out of its parent or scene; its components stay as they are.
    static std::unique_ptr<GameObject> Detach(GameObject& object);
    static GameObject& AttachRoot(std::unique_ptr<GameObject> object, Scene& scene);
    static GameObject& AttachChild(std::unique_ptr<GameObject> object, GameObject& parent);
    /// Runs the creation hooks of every component in the subtree that is now active.
    static void Awaken(GameObject& root);

    /// Disables, destroys and frees the object and its subtree now.
    static void DestroyNow(GameObject& object);
    static void DestroyNow(Component& component);
    /// Runs the destroy hooks of an object no scene holds any more, then frees it.
    static void DestroyDetached(std::unique_ptr<GameObject> object);
    /// Marks for destruction at the end of the frame.
    static void MarkDestroying(GameObject& object);
    static void MarkDestroying(Component& component);

    /// Visits the object, then its descendants depth first in child order.
    static void ForEachInSubtree(GameObject& root, const std::function<void(GameObject&)>& visit);

private:
    static void RunDestroyHooks(GameObject& object);
};

}  // namespace tank
