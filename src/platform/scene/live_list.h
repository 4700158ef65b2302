#pragma once
// The live components of one type, in the order they went live, kept by the type's OnEnable and OnDisable: what a
// frame needs of every live T (the renderer's meshes, the cameras, the canvases) is read here instead of found by
// walking the scenes. Entries may be on their way out (IsDestroying) until the end of the frame.
#include <algorithm>
#include <vector>

namespace tank {

template <class T>
class LiveList {
public:
    static const std::vector<T*>& All() { return Items(); }
    static void Add(T& item) { Items().push_back(&item); }
    static void Remove(T& item) { std::erase(Items(), &item); }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace tank
