#include "startup_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Blocks below this come from the heap, a window's backing store among them.
constexpr std::size_t kHeapBlockBytes = std::size_t{4} << 20;
// The heap is grown by this much at once.
constexpr std::size_t kGrowthBytes = std::size_t{12} << 20;
// Room given back stays, up to this much, so the grown heap is not cut back.
constexpr std::size_t kKeptFreeBytes = std::size_t{16} << 20;
// Held for the life of the process.
void* volatile g_belowBoundary = nullptr;

std::uintptr_t RoundUp(std::uintptr_t n) { return (n + kHugePage - 1) / kHugePage * kHugePage; }
std::uintptr_t RoundDown(std::uintptr_t n) { return n / kHugePage * kHugePage; }
}  // namespace

// Nothing here may write inside the grown stretch before it is advised: a
// huge page that already holds one small page can never become huge. So the
// heap's free end is found from its length, not by taking a block there.
bool GrowHeapOntoHugePages() {
    if (!kHeapIsTheSystems || mallopt(M_MMAP_THRESHOLD, kGrowthBytes + kHugePage) != 1) return false;
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
    const auto end = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    const std::uintptr_t freeEnd = end - mallinfo2().keepcost + 2 * sizeof(std::size_t);
    // Up to the next boundary the free end shares a huge page with blocks in
    // use; that stretch is taken for good (only its header is ever written),
    // so that the next block starts on the boundary. A block reaches to the
    // next one's start less its own 8-byte header.
    const std::uintptr_t boundary = RoundUp(freeEnd);
    if (boundary - freeEnd >= 64) g_belowBoundary = std::malloc(boundary - freeEnd - sizeof(std::size_t));
    void* grown = std::malloc(kGrowthBytes);
    bool advised = false;
    if (grown) {
        const auto from = RoundUp(reinterpret_cast<std::uintptr_t>(grown));
        const auto to = RoundDown(reinterpret_cast<std::uintptr_t>(grown) + kGrowthBytes);
        advised = to > from && ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) == 0;
    }
    std::free(grown);
    mallopt(M_MMAP_THRESHOLD, kHeapBlockBytes);
    return advised;
}
