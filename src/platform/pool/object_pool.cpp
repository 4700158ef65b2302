/*
 * Hands out inactive copies of an object or template, making them ahead of time or on demand. A
 * request goes through Draw, which asks Store whose copies to use, looks for a free one, then
 * grows that store or turns to the parent pool. FillObjectPool settles ownership: under a shared
 * name, the first pool to fill sets `_ownsCopies` and later ones only point at it. A copy's own
 * active flag is the sole record of whether it is in use.
 */
#include "platform/pool/object_pool.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/data/component_registration.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace tank {

// The container, shared owner and `_ownsCopies` start afresh, so two pools never destroy the same
// container or both claim one set of copies.
ObjectPool::ObjectPool(const ObjectPool& other)
    : Component(other),
      _object(other._object),
      _template(other._template),
      _size(other._size),
      _canGrow(other._canGrow),
      _sharedName(other._sharedName),
      _parentPool(other._parentPool),
      _container(other._container),
      _persistent(other._persistent) {}

void ObjectPool::Describe(TypeBuilder<ObjectPool>& type) {
    type.Field("_object", &ObjectPool::_object)
        .Field("_template", &ObjectPool::_template)
        .Field("_size", &ObjectPool::_size)
        .Field("_canGrow", &ObjectPool::_canGrow)
        .Field("_sharedName", &ObjectPool::_sharedName)
        .Field("_parentPool", &ObjectPool::_parentPool)
        .Field("_container", &ObjectPool::_container)
        .Field("_persistent", &ObjectPool::_persistent)
        .Method("FillObjectPool", &ObjectPool::FillObjectPool);
}

TANK_REGISTER_COMPONENT(ObjectPool);

void ObjectPool::Awake() {
    // A pool built in code gets its source after AddComponent and fills when asked.
    if (Original() || !_sharedName.empty()) FillObjectPool();
}

void ObjectPool::OnDestroy() {
    // Only a container made by the pool is destroyed; one set through SetContainer is left alone.
    if (GameObject* own = _ownContainer.Get()) Destroy(*own);
}

void ObjectPool::SetObject(GameObject* original) { _object = Ref<GameObject>(original); }

void ObjectPool::SetParentPool(ObjectPool* parent) { _parentPool = Ref<ObjectPool>(parent); }

void ObjectPool::SetContainer(Transform* container) { _container = Ref<Transform>(container); }

Transform* ObjectPool::Container() const {
    if (Transform* given = _container.Get()) return given;
    GameObject* own = _ownContainer.Get();
    return own ? &own->GetTransform() : nullptr;
}

GameObject* ObjectPool::GetPooledGameObject() { return Draw(0); }

GameObject* ObjectPool::Draw(int depth) {
    // Depth starts at 0, so with a limit of 8 up to nine pools are asked before the search gives
    // up. Without this, two pools naming each other as parent would recurse forever.
    if (depth > kMaxNesting) {
        Log::Warning("ObjectPool on '{}': its parent pools loop back on themselves", GetGameObject().Name());
        return nullptr;
    }
    ObjectPool& store = Store();
    // Copies destroyed by game code are forgotten as they are met.
    std::erase_if(store._copies, [](const Ref<GameObject>& copy) { return !copy; });
    // Nothing is reserved here: until the caller activates the copy, the next request returns the
    // same one. ActiveSelf is used so that an active copy under an inactive parent still counts as
    // taken.
    for (const Ref<GameObject>& copy : store._copies)
        if (!copy->ActiveSelf() && !copy->IsDestroying()) return copy.Get();
    // Growth follows the store's settings, while the parent tried next is this pool's own, even
    // when the copies are shared.
    if (store._canGrow && store.Original()) return store.MakeCopies(1);
    ObjectPool* parent = _parentPool.Get();
    return parent && parent != this ? parent->Draw(depth + 1) : nullptr;
}

void ObjectPool::FillObjectPool() {
    if (!_sharedName.empty() && !_ownsCopies) {
        if (ObjectPool* owner = FindSharedOwner()) {
            _sharedOwner = Ref<ObjectPool>(owner);
            return;
        }
    }
    if (!Original()) {
        // A pool that only shares may wait for the pool that brings the object.
        if (_sharedName.empty())
            Log::Warning("ObjectPool on '{}' has no object or template to copy", GetGameObject().Name());
        return;
    }
    // Set even if no copies turn out to be needed, because FindSharedOwner recognises an owner by
    // this flag.
    _ownsCopies = true;
    std::erase_if(_copies, [](const Ref<GameObject>& copy) { return !copy; });
    // The cast keeps the subtraction signed: size 10 with 7 live copies makes 3, while 12 live
    // copies give -2 and make none.
    const int missing = _size - static_cast<int>(_copies.size());
    if (missing > 0) MakeCopies(missing);
}

ObjectPool& ObjectPool::Store() {
    if (_sharedName.empty() || _ownsCopies) return *this;
    if (ObjectPool* owner = _sharedOwner.Get(); owner && !owner->IsDestroying()) return *owner;
    // The owner is gone or going. Filling again either finds another owner or makes this pool the
    // owner; if it can do neither, the pool serves as its own store.
    _sharedOwner.Reset();
    FillObjectPool();
    ObjectPool* owner = _sharedOwner.Get();
    return owner ? *owner : *this;
}

ObjectPool* ObjectPool::FindSharedOwner() const {
    std::vector<ObjectPool*> pools;
    FindObjectsOfType<ObjectPool>(pools, true);
    for (ObjectPool* pool : pools)
        if (pool != this && pool->_ownsCopies && pool->_sharedName == _sharedName) return pool;
    return nullptr;
}

const GameObject* ObjectPool::Original() const {
    if (const GameObject* object = _object.Get()) return object;
    return _template ? &_template->Prototype() : nullptr;
}

Transform& ObjectPool::EnsureContainer() {
    if (Transform* given = _container.Get()) return *given;
    if (GameObject* own = _ownContainer.Get(); own && !own->IsDestroying()) return own->GetTransform();
    // Without a shared name this dereferences Original(), so callers must have checked that there
    // is something to copy.
    GameObject& made = GameObject::Create((_sharedName.empty() ? Original()->Name() : _sharedName) + " Pool");
    if (_persistent) DontDestroyOnLoad(made);
    _ownContainer = Ref<GameObject>(made);
    return made.GetTransform();
}

GameObject* ObjectPool::MakeCopies(int count) {
    const GameObject& original = *Original();
    Transform& container = EnsureContainer();
    // Born under an inactive parent, the copies never wake here: their Awake (and any play-on-awake
    // sound) waits until the caller activates them.
    GameObject& nursery = GameObject::Create("Pool Nursery");
    nursery.SetActive(false);
    GameObject* first = nullptr;
    for (int i = 0; i < count; ++i) {
        GameObject& copy = Instantiate(original, &nursery.GetTransform());
        // Must come before the move: an active copy would wake on reaching an active container.
        copy.SetActive(false);
        copy.GetTransform().SetParent(&container, false);
        _copies.emplace_back(copy);
        if (!first) first = &copy;
    }
    // The copies have all moved out by now, so they do not go with it.
    Destroy(nursery);
    return first;
}

}  // namespace tank
