#include "platform/physics/bullet_memory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace tank::bullet_memory {
namespace {

// Each block starts with a header of one alignment unit saying which class it is in.
constexpr size_t kHeader = 16;
constexpr size_t kSmallest = 32;  // header included
constexpr int kClasses = 14;  // 32 bytes to 256 KB; larger blocks (the pools made with a world) go to malloc
constexpr size_t kChunk = size_t{1} << 20;
constexpr uint32_t kDirect = UINT32_MAX;

struct Header {
    uint32_t SizeClass;
    uint32_t Unused;
    void* Original;  // where malloc's block starts, for direct blocks
};
static_assert(sizeof(Header) <= kHeader);

struct FreeBlock {
    FreeBlock* Next;
};

class Arena {
public:
    void* Allocate(size_t size, size_t alignment) {
        if (alignment > kHeader || size > (size_t{kSmallest} << (kClasses - 1)) - kHeader)
            return Direct(size, alignment);
        const int sizeClass = ClassOf(size + kHeader);
        std::lock_guard<std::mutex> guard(_lock);
        char* block;
        if (FreeBlock* reused = _free[sizeClass]) {
            _free[sizeClass] = reused->Next;
            block = reinterpret_cast<char*>(reused);
        } else {
            block = Cut(kSmallest << sizeClass);
            if (!block) return nullptr;
        }
        reinterpret_cast<Header*>(block)->SizeClass = static_cast<uint32_t>(sizeClass);
        return block + kHeader;
    }

    void Free(void* memory) {
        char* block = static_cast<char*>(memory) - kHeader;
        const Header header = *reinterpret_cast<const Header*>(block);  // a copy: the free-list link goes over it
        if (header.SizeClass == kDirect) {
            std::free(header.Original);
            return;
        }
        std::lock_guard<std::mutex> guard(_lock);
        auto* freed = reinterpret_cast<FreeBlock*>(block);
        freed->Next = _free[header.SizeClass];
        _free[header.SizeClass] = freed;
    }

private:
    static int ClassOf(size_t bytes) { return std::bit_width((bytes - 1) / kSmallest); }

    /// Room for one block, from the chunk in use or a new one (what is left of the old one stays unused).
    char* Cut(size_t bytes) {
        if (_left < bytes) {
            _next = static_cast<char*>(std::aligned_alloc(kHeader, kChunk));
            if (!_next) return nullptr;
            _left = kChunk;
        }
        char* block = _next;
        _next += bytes;
        _left -= bytes;
        return block;
    }

    static void* Direct(size_t size, size_t alignment) {
        const size_t unit = std::max(alignment, kHeader);
        auto* original = static_cast<char*>(std::malloc(size + unit + kHeader));
        if (!original) return nullptr;
        const auto start = reinterpret_cast<uintptr_t>(original) + kHeader;
        char* memory = original + ((start + unit - 1) / unit * unit - reinterpret_cast<uintptr_t>(original));
        auto* header = reinterpret_cast<Header*>(memory - kHeader);
        header->SizeClass = kDirect;
        header->Original = original;
        return memory;
    }

    std::mutex _lock;
    std::array<FreeBlock*, kClasses> _free{};
    char* _next = nullptr;
    size_t _left = 0;
};

/// Never destroyed: Bullet objects of static lifetime may give their memory back after every destructor ran.
Arena& Shared() {
    static Arena* arena = new Arena();
    return *arena;
}

void* AllocateForBullet(size_t size, int alignment) { return Allocate(size, alignment); }
void FreeForBullet(void* block) { Free(block); }

// Before main, so that no Bullet block comes from the default allocator and is then given back to ours.
const bool g_installed = [] {
    btAlignedAllocSetCustomAligned(&AllocateForBullet, &FreeForBullet);
    return true;
}();

}  // namespace

void* Allocate(size_t size, int alignment) {
    return Shared().Allocate(size, static_cast<size_t>(std::max(alignment, 1)));
}

void Free(void* block) {
    if (block) Shared().Free(block);
}

}  // namespace tank::bullet_memory
