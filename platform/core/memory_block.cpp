#include "memory_block.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

struct MemoryBlock {
    std::size_t size = 0;
    int locks = 0;
    unsigned char* data = nullptr;
};

namespace {
std::atomic<long> g_live{0};
int g_failNext = 0;
}  // namespace

MemHandle MemAlloc(std::size_t bytes) {
    if (g_failNext > 0) {
        --g_failNext;
        return nullptr;
    }
    auto* block = new (std::nothrow) MemoryBlock;
    if (!block) return nullptr;
    // calloc: large blocks come as fresh zero pages, not touched twice.
    // One spare byte so that a zero-sized block still has a unique address.
    block->data = bytes < SIZE_MAX ? static_cast<unsigned char*>(std::calloc(bytes + 1, 1)) : nullptr;
    if (!block->data) {
        delete block;
        return nullptr;
    }
    block->size = bytes;
    ++g_live;
    return block;
}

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
    std::free(h->data);
    delete h;
    --g_live;
}

std::size_t MemSize(MemHandle h) { return h ? h->size : 0; }
int MemLockCount(MemHandle h) { return h ? h->locks : 0; }
long MemLiveBlocks() { return g_live; }
void MemFailNextAllocations(int n) { g_failNext = n; }
