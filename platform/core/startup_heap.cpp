#include "startup_heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Blocks below this come from the heap, a window's backing store among them.
constexpr std::size_t kHeapBlockBytes = std::size_t{4} << 20;
// The heap is grown by three blocks at once, a little under 12 MB.
constexpr std::size_t kPartBytes = kHeapBlockBytes - 4096;
constexpr int kParts = 3;
// Room given back stays, up to this much, so the grown heap is not cut back.
constexpr std::size_t kKeptFreeBytes = std::size_t{16} << 20;
// Held for the life of the process.
void* volatile g_belowBoundary = nullptr;
}  // namespace

bool GrowHeapOntoHugePages() {
    if (!kHeapIsTheSystems || mallopt(M_MMAP_THRESHOLD, kHeapBlockBytes) != 1) return false;
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
    // Where the heap's free end starts; below the next huge-page boundary it
    // shares a huge page with blocks in use, so only small pages can back it.
    void* probe = std::malloc(kPartBytes);
    if (!probe) return false;
    const auto begin = reinterpret_cast<std::uintptr_t>(probe);
    const std::uintptr_t from = (begin + kHugePage - 1) / kHugePage * kHugePage;
    std::free(probe);
    // That stretch is taken for good (only its first page is ever touched),
    // so that the blocks after it start on the boundary. A block's length
    // reaches to the next block's start less the 8 bytes of its header.
    if (from - begin >= 64) g_belowBoundary = std::malloc(from - begin - 8);
    void* parts[kParts];
    for (auto& p : parts) p = std::malloc(kPartBytes);
    bool advised = false;
    if (parts[0] && parts[kParts - 1]) {
        const auto first = reinterpret_cast<std::uintptr_t>(parts[0]);
        const auto end = reinterpret_cast<std::uintptr_t>(parts[kParts - 1]) + kPartBytes;
        const std::uintptr_t start = (first + kHugePage - 1) / kHugePage * kHugePage;
        const std::uintptr_t stop = end / kHugePage * kHugePage;
        advised = end > first && stop > start &&
                  ::madvise(reinterpret_cast<void*>(start), stop - start, MADV_HUGEPAGE) == 0;
    }
    for (auto& p : parts) std::free(p);
    return advised;
}
