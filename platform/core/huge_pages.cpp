#include "huge_pages.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>

namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kPage = 4096;
// Smaller blocks are cheap to clear afresh; a larger one kept would hold
// too much for a program that may never ask for its like again.
constexpr std::size_t kLeastKeptBytes = std::size_t{4} << 20;
constexpr std::size_t kMostKeptBytes = std::size_t{128} << 20;

std::size_t RoundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

struct Spare {
    void* data = nullptr;
    std::size_t length = 0;
};
std::mutex g_spareLock;
Spare g_spare;

Spare ExchangeSpare(Spare next) {
    std::lock_guard<std::mutex> hold(g_spareLock);
    const Spare old = g_spare;
    g_spare = next;
    return old;
}

void GiveBack(const Spare& spare) {
    if (spare.data) ::munmap(spare.data, spare.length);
}

// A kept block serves a request that needs all but at most one huge page
// of it; the rest is given back, so the holder's length is the mapping's.
void* TakeSpare(std::size_t length) {
    Spare taken;
    {
        std::lock_guard<std::mutex> hold(g_spareLock);
        if (!g_spare.data || g_spare.length < length || g_spare.length - length > kHugePage) return nullptr;
        taken = g_spare;
        g_spare = {};
    }
    if (taken.length > length)
        ::munmap(static_cast<char*>(taken.data) + length, taken.length - length);
    return taken.data;
}

void* MapFresh(std::size_t length) {
    void* p = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t aligned = RoundUp(start, kHugePage);
    if (aligned > start) ::munmap(p, aligned - start);
    const std::size_t after = kHugePage - (aligned - start);
    if (after > 0) ::munmap(reinterpret_cast<void*>(aligned + length), after);
    ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}
}  // namespace

HugePages MapHugePages(std::size_t bytes) {
    if (bytes > SIZE_MAX - 2 * kHugePage) return {};
    const std::size_t length = RoundUp(bytes, kPage);
    if (void* kept = TakeSpare(length)) return {kept, false};
    return {MapFresh(length), true};
}

void UnmapHugePages(void* data, std::size_t bytes) {
    if (!data) return;
    const std::size_t length = RoundUp(bytes, kPage);
    if (length < kLeastKeptBytes || length > kMostKeptBytes) {
        ::munmap(data, length);
        return;
    }
    ::madvise(data, length, MADV_FREE);
    GiveBack(ExchangeSpare({data, length}));
}

std::size_t ReleaseSpareHugePages() {
    const Spare old = ExchangeSpare({});
    GiveBack(old);
    return old.length;
}
