// Bullet's memory: blocks of every size and alignment it asks for, freed blocks reused by the next request of their
// size, and Bullet's own allocator going through it.
#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/physics/bullet_memory.h"

namespace tank::testing {
namespace {

bool AlignedTo(const void* block, int alignment) { return reinterpret_cast<uintptr_t>(block) % alignment == 0; }

TEST(BulletMemoryTest, BlocksAreAlignedAndHoldWhatWasAskedFor) {
    struct Case {
        size_t Size;
        int Alignment;
    };
    // Class edges, the largest pooled size and past it, and alignments above the header's.
    const Case cases[] = {{1, 16},      {16, 16},      {17, 16},  {48, 16},    {1000, 16}, {262128, 16},
                          {262129, 16}, {1 << 22, 16}, {100, 64}, {5000, 128}, {0, 16},    {24, 4}};
    std::vector<void*> blocks;
    for (const Case& row : cases) {
        void* block = bullet_memory::Allocate(row.Size, row.Alignment);
        ASSERT_NE(block, nullptr) << row.Size;
        EXPECT_TRUE(AlignedTo(block, std::max(row.Alignment, 16))) << row.Size << " at " << row.Alignment;
        std::memset(block, 0xab, row.Size);
        blocks.push_back(block);
    }
    // Writing every byte of one block must leave the others' headers whole: freeing reads them.
    for (void* block : blocks) bullet_memory::Free(block);
    bullet_memory::Free(nullptr);
}

TEST(BulletMemoryTest, AFreedBlockServesTheNextRequestOfItsSize) {
    void* first = bullet_memory::Allocate(300, 16);
    bullet_memory::Free(first);
    void* again = bullet_memory::Allocate(400, 16);  // the same class: 512 bytes with the header
    EXPECT_EQ(again, first);
    void* other = bullet_memory::Allocate(40, 16);
    EXPECT_NE(other, first);
    bullet_memory::Free(other);
    bullet_memory::Free(again);
}

TEST(BulletMemoryTest, BulletAllocatesThroughIt) {
    void* fromBullet = btAlignedAlloc(200, 16);
    btAlignedFree(fromBullet);
    void* ours = bullet_memory::Allocate(200, 16);
    EXPECT_EQ(ours, fromBullet) << "Bullet's block came back to our free list";
    btAlignedFree(ours);
}

}  // namespace
}  // namespace tank::testing
