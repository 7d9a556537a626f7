/*
 * Hands out memory blocks behind a small header holding the size, the lock count and where the
 * bytes came from. Requests of 4 MB and more are mapped, smaller ones come from calloc, and
 * MemFree reads the header to give them back the same way. Locks are only counted: the data never
 * moves, and MemFree does not look at the count.
 */
#include "memory_block.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "huge_pages.h"

struct MemoryBlock {
    std::size_t size = 0;
    int locks = 0;
    unsigned char* data = nullptr;
    bool mapped = false;
};

namespace {
std::atomic<long> g_live{0};
int g_failNext = 0;
// Pictures this big fill their block at once: huge pages cut the cost of
// faulting in fresh zero pages by more than half.
constexpr std::size_t kMappedBlockBytes = std::size_t{4} << 20;

MemHandle Allocate(std::size_t bytes, bool zeroed) {
    if (g_failNext > 0) {
        --g_failNext;
        return nullptr;
    }
    auto* block = new (std::nothrow) MemoryBlock;
    if (!block) return nullptr;
    // One spare byte so that a zero-sized block still has a unique address.
    if (bytes >= kMappedBlockBytes && bytes < SIZE_MAX) {
        const HugePages pages = MapHugePages(bytes + 1);
        block->data = static_cast<unsigned char*>(pages.data);
        block->mapped = block->data != nullptr;
        if (block->mapped && zeroed && !pages.zeroed) std::memset(block->data, 0, bytes + 1);
    } else if (bytes < SIZE_MAX) {
        block->data = static_cast<unsigned char*>(std::calloc(bytes + 1, 1));
    }
    // SIZE_MAX ends here too: bytes + 1 would wrap to 0, so neither branch ran.
    if (!block->data) {
        delete block;
        return nullptr;
    }
    block->size = bytes;
    ++g_live;
    return block;
}
}  // namespace

MemHandle MemAlloc(std::size_t bytes) { return Allocate(bytes, true); }
MemHandle MemAllocForOverwrite(std::size_t bytes) { return Allocate(bytes, false); }

void* MemLock(MemHandle h) {
    if (!h) return nullptr;
    ++h->locks;
    return h->data;
}

void MemUnlock(MemHandle h) {
    if (h && h->locks > 0) --h->locks;
}

void MemFree(MemHandle h) {
    if (!h) return;
    // The length must include the spare byte: 4194304 bytes were mapped as 4194305, rounded up to
    // 4198400, and without the + 1 the last page would stay mapped.
    if (h->mapped)
        UnmapHugePages(h->data, h->size + 1);
    else
        std::free(h->data);
    delete h;
    --g_live;
}

std::size_t MemSize(MemHandle h) { return h ? h->size : 0; }
int MemLockCount(MemHandle h) { return h ? h->locks : 0; }
long MemLiveBlocks() { return g_live; }
void MemFailNextAllocations(int n) { g_failNext = n; }
