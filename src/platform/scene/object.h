#pragma once
// Base of everything the engine owns and hands out weak handles to (objects and components).
//
// Each live Object holds a slot in one process-wide table; a slot's generation grows when its
// object dies, so a Ref<T> made earlier reads as empty afterwards instead of dangling.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace tank {

/// Identity of a live Object: slot index plus the generation the slot had when the object was made.
struct ObjectId {
    uint32_t Slot = 0;
    uint32_t Generation = 0;

    friend bool operator==(const ObjectId&, const ObjectId&) = default;
    bool IsNull() const { return Generation == 0; }
};

class Object;

namespace detail {
/// One place of the table of live objects.
struct ObjectSlot {
    Object* Target = nullptr;
    uint32_t Generation = 1;
    uint32_t NextFree = 0;
};
/// The table behind object ids, read by every handle: constant-initialised (empty until the first object, whose
/// making also reserves slot 0), so that a lookup needs no first-use check. Objects live on the main thread only.
constinit inline std::vector<ObjectSlot> g_objectSlots;
}  // namespace detail

class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return _id; }
    /// Destroy() was called on it (or on the object that holds it); it goes at the end of the frame.
    virtual bool IsDestroying() const = 0;

    /// The live object with this id, or nullptr once it is gone.
    static Object* Resolve(ObjectId id) {
        const std::vector<detail::ObjectSlot>& slots = detail::g_objectSlots;
        if (id.Slot >= slots.size()) return nullptr;
        const detail::ObjectSlot& slot = slots[id.Slot];
        return slot.Generation == id.Generation ? slot.Target : nullptr;
    }
    /// Objects made, and objects gone, so far in this process (frame statistics: did a frame make or end any?).
    static uint64_t MadeSoFar();
    static uint64_t EndedSoFar();

protected:
    Object();
    /// A copy is a new object with its own identity.
    Object(const Object&);

private:
    ObjectId _id;
};

/// Weak handle to an Object of type T; empty once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _id(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : _id(other.Id()) {}

    /// The target, or nullptr once it has been destroyed.
    T* Get() const { return static_cast<T*>(Object::Resolve(_id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return _id; }
    void Reset() { _id = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    ObjectId _id;
};

}  // namespace tank
