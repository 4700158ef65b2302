#pragma once
// A set of ready-made copies of one object or template, handed out instead of instantiating during play.
//
// GetPooledGameObject returns an inactive copy: the caller places it and activates it; deactivating it
// returns it to the pool. Copies are made inactive and stay asleep (no Awake, no play-on-awake sound)
// until first activated. They live under the given container, or under a container the pool makes
// ("Bullet Pool"), persistent across scene loads if asked; a container the pool made goes with the pool.
//
// Sharing: pools with the same shared name hand out one set of copies, made and sized by the first of
// them to fill. Nesting: a pool with a parent pool draws from it once its own copies are all in use
// and it may not grow.
//
//   {"type": "ObjectPool", "fields": {"_template": "Bullet", "_size": 20, "_canGrow": false}}
#include <string>
#include <vector>

#include "platform/data/template_library.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace tank {
template <class T>
class TypeBuilder;
}  // namespace tank

namespace tank {

class GameObject;
class Transform;

class ObjectPool : public Component {
public:
    ObjectPool() = default;
    /// Copies the settings, not the copies.
    ObjectPool(const ObjectPool& other);

    /// Fills the pool when it has something to copy (or a shared pool to use).
    void Awake() override;
    void OnDestroy() override;

    /// An inactive copy for the caller to activate: a free one, else a new one when the pool may grow,
    /// else one from the parent pool; nullptr when there is none.
    GameObject* GetPooledGameObject();
    /// Makes copies until the pool holds its size; a pool sharing another's copies makes none.
    void FillObjectPool();

    /// The copies this pool made, in the order it made them (empty for a pool using a shared one).
    const std::vector<Ref<GameObject>>& Copies() const { return _copies; }
    /// Where the copies wait: the given container or the pool's own; nullptr before the first fill.
    Transform* Container() const;

    /// The object to copy; takes precedence over the template.
    void SetObject(GameObject* original);
    void SetTemplate(TemplateRef source) { _template = std::move(source); }
    /// How many copies a fill makes.
    void SetSize(int size) { _size = size < 0 ? 0 : size; }
    int Size() const { return _size; }
    /// Whether a request with every copy in use makes another.
    void SetCanGrow(bool canGrow) { _canGrow = canGrow; }
    bool CanGrow() const { return _canGrow; }
    /// Pools with the same non-empty name share one set of copies. Set before the fill.
    void SetSharedName(std::string name) { _sharedName = std::move(name); }
    const std::string& SharedName() const { return _sharedName; }
    /// The pool drawn from once this one has nothing to give.
    void SetParentPool(ObjectPool* parent);
    /// The parent of the copies; without one the pool makes its own container. Set before the fill.
    void SetContainer(Transform* container);
    /// Whether the pool's own container survives scene loads. Set before the fill.
    void SetPersistent(bool persistent) { _persistent = persistent; }

    static void Describe(TypeBuilder<ObjectPool>& type);

private:
    /// Parent pools nested deeper than this are taken for a loop and refused.
    static constexpr int kMaxNesting = 8;

    GameObject* Draw(int depth);
    /// The pool whose copies this one hands out: itself, or the first of its shared name to fill.
    ObjectPool& Store();
    ObjectPool* FindSharedOwner() const;
    const GameObject* Original() const;
    Transform& EnsureContainer();
    /// Makes `count` asleep, inactive copies under the container; returns the first.
    GameObject* MakeCopies(int count);

    Ref<GameObject> _object;
    TemplateRef _template;
    int _size = 10;
    bool _canGrow = true;
    std::string _sharedName;
    Ref<ObjectPool> _parentPool;
    Ref<Transform> _container;
    bool _persistent = false;

    std::vector<Ref<GameObject>> _copies;
    Ref<GameObject> _ownContainer;
    Ref<ObjectPool> _sharedOwner;
    bool _ownsCopies = false;
};

}  // namespace tank
