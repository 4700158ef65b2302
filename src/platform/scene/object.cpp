/*
 * Hands each Object a table slot on construction and takes it back on destruction, reusing freed
 * slots through a free list linked by index. The two counters move with those same steps.
 */
#include "platform/scene/object.h"

#include <cassert>
#include <vector>

namespace tank {
namespace {

// The rest of the table: the free list and the counts.
struct SlotBook {
    uint32_t FreeHead = 0;
    uint64_t Made = 0;
    uint64_t Ended = 0;

    // The most recently freed slot is reused first. If slot 3 is released at generation 1, its
    // next object gets {3, 2}, and a handle still holding {3, 1} no longer resolves.
    ObjectId Acquire(Object* target) {
        std::vector<detail::ObjectSlot>& slots = detail::g_objectSlots;
        if (slots.empty()) slots.emplace_back();  // slot 0 is never handed out
        ++Made;
        uint32_t index = FreeHead;
        // Index 0 marks the end of the free list, which works because slot 0 is reserved.
        if (index != 0) {
            FreeHead = slots[index].NextFree;
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.emplace_back();
        }
        slots[index].Target = target;
        return {index, slots[index].Generation};
    }

    void Release(ObjectId id) {
        detail::ObjectSlot& slot = detail::g_objectSlots[id.Slot];
        assert(slot.Generation == id.Generation);
        ++Ended;
        slot.Target = nullptr;
        ++slot.Generation;
        if (slot.Generation == 0) slot.Generation = 1;  // generation 0 means "no object"
        slot.NextFree = FreeHead;
        FreeHead = id.Slot;
    }
};

constinit SlotBook g_book;

}  // namespace

Object::Object() : _id(g_book.Acquire(this)) {}

// Delegates to the default constructor, so the source's id is not copied.
Object::Object(const Object&) : Object() {}

Object::~Object() { g_book.Release(_id); }

uint64_t Object::MadeSoFar() { return g_book.Made; }

uint64_t Object::EndedSoFar() { return g_book.Ended; }

}  // namespace tank
