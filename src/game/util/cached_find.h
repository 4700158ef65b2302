#pragma once
// A component looked up by type once and kept while its object stays active: for lookups asked every frame,
// where a scene-wide search each time would cost more than the work itself.
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace tank::game {

/// The cached component while its object is active, else the first active one found now (kept in `cache`).
template <class T>
T* CachedFind(Ref<T>& cache) {
    T* found = cache.Get();
    if (found && found->GetGameObject().ActiveInHierarchy()) return found;
    found = FindObjectOfType<T>();
    cache = found;
    return found;
}

}  // namespace tank::game
