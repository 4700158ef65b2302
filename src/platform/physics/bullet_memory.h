#pragma once
// Bullet's memory. Its arrays grow to new peaks as a crowd packs tighter (the bodies and contacts of an island,
// the solver's pools), long after a level has started; those blocks come from size classes of our own, cut from
// large chunks and kept on free lists when Bullet lets them go, so a frame of play asks the heap for nothing
// while the chunk in use has room. Installed before anything runs, for every Bullet object of the process.
#include <cstddef>

namespace tank::bullet_memory {

/// At least `size` bytes at `alignment` (a power of two), as Bullet's aligned allocator hands them out.
void* Allocate(size_t size, int alignment);
/// Gives back a block from Allocate; null is ignored.
void Free(void* block);

}  // namespace tank::bullet_memory
