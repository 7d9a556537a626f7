#include "platform/core/memory_block.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(MemoryBlockTest, BlocksOfEverySizeStartZeroAndCountTheirLocks) {
    for (std::size_t bytes : {std::size_t{0}, std::size_t{14}, std::size_t{5} << 20}) {
        long live = MemLiveBlocks();
        MemHandle h = MemAlloc(bytes);
        ASSERT_NE(h, nullptr) << bytes;
        EXPECT_EQ(MemSize(h), bytes);
        EXPECT_EQ(MemLiveBlocks(), live + 1);
        auto* p = static_cast<std::uint8_t*>(MemLock(h));
        auto* again = static_cast<std::uint8_t*>(MemLock(h));
        EXPECT_EQ(p, again);
        EXPECT_EQ(MemLockCount(h), 2);
        for (std::size_t i = 0; i < bytes; i += 4093) ASSERT_EQ(p[i], 0) << i;
        if (bytes) p[bytes - 1] = 7;
        MemUnlock(h);
        MemUnlock(h);
        MemUnlock(h);
        EXPECT_EQ(MemLockCount(h), 0) << "unlocking more than locked stays at zero";
        MemFree(h);
        EXPECT_EQ(MemLiveBlocks(), live);
    }
}

// Only whole aligned huge pages can back a block, so big ones start on one;
// every byte up to the end stays writable.
TEST(MemoryBlockTest, BigBlocksStartOnAHugePageBoundary) {
    for (std::size_t bytes : {std::size_t{4} << 20, (std::size_t{16} << 20) + 1077}) {
        MemHandle h = MemAlloc(bytes);
        ASSERT_NE(h, nullptr);
        auto* p = static_cast<std::uint8_t*>(MemLock(h));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % (std::uintptr_t{2} << 20), 0u) << bytes;
        p[0] = 1;
        p[bytes - 1] = 2;
        MemUnlock(h);
        MemFree(h);
    }
}

TEST(MemoryBlockTest, NullHandlesAndRefusedAllocations) {
    EXPECT_EQ(MemLock(nullptr), nullptr);
    EXPECT_EQ(MemSize(nullptr), 0u);
    MemUnlock(nullptr);
    MemFree(nullptr);
    MemFailNextAllocations(1);
    EXPECT_EQ(MemAlloc(16), nullptr);
    MemHandle h = MemAlloc(16);
    EXPECT_NE(h, nullptr);
    MemFree(h);
    EXPECT_EQ(MemAlloc(SIZE_MAX), nullptr);
}

}  // namespace
