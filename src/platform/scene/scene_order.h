#pragma once
// The order the searches of the scenes meet objects and components in (open scenes in load order, then the
// persistent scene, each depth first in child order; an object's components in their order), for lists kept in
// another order that must answer as a search would. An object's place is the list of sibling places from its
// scene down to it, which each object keeps up to date.
#include <cstdint>
#include <numeric>
#include <vector>

#include "platform/scene/component.h"

namespace tank {

class GameObject;

class SceneOrder {
public:
    /// Sorts components of objects in the open scenes into the order a search would meet them.
    template <class T>
    void Sort(std::vector<T*>& components) {
        if (components.size() < 2) return;
        Prepare(components.size());
        for (size_t i = 0; i < components.size(); ++i) AddPlace(*components[i]);
        SortPlaces();
        _sorted.clear();
        for (uint32_t index : _order) _sorted.push_back(components[index]);
        for (size_t i = 0; i < components.size(); ++i) components[i] = static_cast<T*>(_sorted[i]);
    }

private:
    void Prepare(size_t count);
    void AddPlace(const Component& component);
    void SortPlaces();

    // One run of numbers per element: scene, sibling places from the root down, component place.
    std::vector<uint32_t> _places;
    std::vector<uint32_t> _starts;  // where each element's run begins; one past the end at the back
    std::vector<uint32_t> _order;
    std::vector<void*> _sorted;
};

}  // namespace tank
