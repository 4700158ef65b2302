#include "allocation_counter.h"

#include <atomic>
#include <cstddef>

// Every heap allocation of the process goes through malloc and its relatives: operator new does, and so do the
// libraries (Bullet, Detour, SDL). The benchmark binary puts counting versions in front of glibc's, which they
// call; freeing is left alone.
// NOLINTBEGIN(bugprone-reserved-identifier): glibc's own names for its allocator, which the counters call.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

std::atomic<int64_t> g_allocations{0};
std::atomic<tank::bench::AllocationHook> g_hook{nullptr};
thread_local bool t_inHook = false;

void Count() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const tank::bench::AllocationHook hook = g_hook.load(std::memory_order_relaxed);
    if (!hook || t_inHook) return;
    t_inHook = true;
    hook();
    t_inHook = false;
}

}  // namespace

int64_t tank::bench::AllocationsSoFar() { return g_allocations.load(std::memory_order_relaxed); }

void tank::bench::SetAllocationHook(AllocationHook hook) { g_hook.store(hook, std::memory_order_relaxed); }

extern "C" {

void* malloc(std::size_t size) {
    Count();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    Count();
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
    Count();
    return __libc_realloc(block, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    Count();
    void* block = __libc_memalign(alignment, size);
    if (!block) return 12;  // ENOMEM
    *out = block;
    return 0;
}
}
