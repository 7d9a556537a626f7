#include "memory_block.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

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
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kPage = 4096;

std::size_t RoundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

// Starts on a huge-page boundary, since only whole aligned huge pages can
// back it; the length is not rounded up to one, so that the tail costs
// small pages and never more than the block.
unsigned char* MapZeroPages(std::size_t bytes) {
    if (bytes > SIZE_MAX - 2 * kHugePage) return nullptr;
    const std::size_t length = RoundUp(bytes, kPage);
    void* p = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t aligned = RoundUp(start, kHugePage);
    if (aligned > start) ::munmap(p, aligned - start);
    const std::size_t after = kHugePage - (aligned - start);
    if (after > 0) ::munmap(reinterpret_cast<void*>(aligned + length), after);
    ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    return reinterpret_cast<unsigned char*>(aligned);
}

void UnmapZeroPages(unsigned char* data, std::size_t bytes) { ::munmap(data, RoundUp(bytes, kPage)); }
}  // namespace

MemHandle MemAlloc(std::size_t bytes) {
    if (g_failNext > 0) {
        --g_failNext;
        return nullptr;
    }
    auto* block = new (std::nothrow) MemoryBlock;
    if (!block) return nullptr;
    // Zeroed by the system, not touched twice. One spare byte so that a
    // zero-sized block still has a unique address.
    if (bytes >= kMappedBlockBytes && bytes < SIZE_MAX) {
        block->data = MapZeroPages(bytes + 1);
        block->mapped = block->data != nullptr;
    } else if (bytes < SIZE_MAX) {
        block->data = static_cast<unsigned char*>(std::calloc(bytes + 1, 1));
    }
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
    if (h->mapped)
        UnmapZeroPages(h->data, h->size + 1);
    else
        std::free(h->data);
    delete h;
    --g_live;
}

std::size_t MemSize(MemHandle h) { return h ? h->size : 0; }
int MemLockCount(MemHandle h) { return h ? h->locks : 0; }
long MemLiveBlocks() { return g_live; }
void MemFailNextAllocations(int n) { g_failNext = n; }
