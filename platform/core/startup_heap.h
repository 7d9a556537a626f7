#pragma once
// A program's start allocates thousands of small blocks and its first
// window's backing store, each of the heap's 4 KB pages costing a fault.
// Grown once onto huge pages before anything else, the heap takes them in a
// few faults instead. Blocks up to 4 MB then come from the heap, and freed
// room at its end is kept up to 16 MB.

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define SUITE_SANITIZER_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SUITE_SANITIZER_HEAP 1
#endif

// False where the heap is a sanitizer's, which this leaves alone.
#if defined(SUITE_SANITIZER_HEAP)
inline constexpr bool kHeapIsTheSystems = false;
#else
inline constexpr bool kHeapIsTheSystems = true;
#endif

// True when the heap was grown and advised onto huge pages.
bool GrowHeapOntoHugePages();
