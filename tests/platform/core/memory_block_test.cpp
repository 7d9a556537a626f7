#include "platform/core/memory_block.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "platform/core/huge_pages.h"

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

// Frees a block after writing over every byte of it.
std::uint8_t* FreeDirty(MemHandle h) {
    auto* p = static_cast<std::uint8_t*>(MemLock(h));
    std::memset(p, 0xAB, MemSize(h));
    MemUnlock(h);
    MemFree(h);
    return p;
}

// A big block given back serves the next of about its size, without fresh
// pages: cleared for a zero-filled one, as it was for one to overwrite.
TEST(MemoryBlockTest, ABigBlockGivenBackServesTheNextAndIsClearedWhenAskedZero) {
    ReleaseSpareHugePages();
    const std::size_t bytes = (std::size_t{6} << 20) + 333;
    const std::uint8_t* given = FreeDirty(MemAlloc(bytes));
    MemHandle zeroed = MemAlloc(bytes);
    auto* p = static_cast<std::uint8_t*>(MemLock(zeroed));
    ASSERT_EQ(p, given) << "the block given back was not taken again";
    for (std::size_t i = 0; i < bytes; i += 4093) ASSERT_EQ(p[i], 0) << i;
    EXPECT_EQ(p[bytes - 1], 0);
    MemUnlock(zeroed);
    FreeDirty(zeroed);

    // A little smaller still takes it; the rest goes back to the system, so
    // what is kept afterwards is the smaller block alone.
    MemHandle smaller = MemAllocForOverwrite(bytes - (std::size_t{1} << 20));
    EXPECT_EQ(MemLock(smaller), given);
    MemUnlock(smaller);
    MemFree(smaller);
    EXPECT_EQ(ReleaseSpareHugePages(), (bytes - (std::size_t{1} << 20) + 1 + 4095) / 4096 * 4096);
    EXPECT_EQ(ReleaseSpareHugePages(), 0u);
}

TEST(MemoryBlockTest, OnlyBlocksOfPictureSizeAreKept) {
    ReleaseSpareHugePages();
    for (std::size_t bytes : {std::size_t{1} << 20, std::size_t{3} << 20, std::size_t{200} << 20}) {
        MemHandle h = MemAllocForOverwrite(bytes);
        ASSERT_NE(h, nullptr) << bytes;
        MemFree(h);
        EXPECT_EQ(ReleaseSpareHugePages(), 0u) << bytes;
    }
    // Far smaller than the one kept: fresh pages, and the kept one stays.
    MemFree(MemAlloc(std::size_t{64} << 20));
    MemHandle small = MemAlloc(std::size_t{8} << 20);
    MemFree(small);
    EXPECT_EQ(ReleaseSpareHugePages(), (std::size_t{8} << 20) + 4096) << "the last given back is kept";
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
