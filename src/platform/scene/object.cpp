#include "platform/scene/object.h"

#include <cassert>
#include <vector>

namespace tank {
namespace {

struct Slot {
    Object* Target = nullptr;
    uint32_t Generation = 1;
    uint32_t NextFree = 0;
};

// Objects live on the main thread only, so the table needs no lock.
struct SlotTable {
    std::vector<Slot> Slots{Slot{}};  // slot 0 is never handed out
    uint32_t FreeHead = 0;
    uint64_t Made = 0;
    uint64_t Ended = 0;

    ObjectId Acquire(Object* target) {
        ++Made;
        uint32_t index = FreeHead;
        if (index != 0) {
            FreeHead = Slots[index].NextFree;
        } else {
            index = static_cast<uint32_t>(Slots.size());
            Slots.push_back(Slot{});
        }
        Slots[index].Target = target;
        return {index, Slots[index].Generation};
    }

    void Release(ObjectId id) {
        Slot& slot = Slots[id.Slot];
        assert(slot.Generation == id.Generation);
        ++Ended;
        slot.Target = nullptr;
        ++slot.Generation;
        if (slot.Generation == 0) slot.Generation = 1;  // generation 0 means "no object"
        slot.NextFree = FreeHead;
        FreeHead = id.Slot;
    }
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

Object::Object() : _id(Table().Acquire(this)) {}

Object::Object(const Object&) : Object() {}

Object::~Object() { Table().Release(_id); }

uint64_t Object::MadeSoFar() { return Table().Made; }

uint64_t Object::EndedSoFar() { return Table().Ended; }

Object* Object::Resolve(ObjectId id) {
    const SlotTable& table = Table();
    if (id.Slot >= table.Slots.size()) return nullptr;
    const Slot& slot = table.Slots[id.Slot];
    return slot.Generation == id.Generation ? slot.Target : nullptr;
}

}  // namespace tank
