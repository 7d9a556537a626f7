#pragma once
// The pixels of a surface: 64-byte aligned, so that row loops store whole
// vectors; surfaces of a megabyte and more on huge pages, so that writing a
// whole picture or window pays a few faults and TLB misses instead of one
// per 4 KB.
#include <cstddef>

#include "color.h"

class PixelStore {
   public:
    PixelStore() = default;
    // Throws std::bad_alloc when the memory cannot be had.
    PixelStore(std::size_t count, Pixel fill);
    PixelStore(const PixelStore& other);
    PixelStore& operator=(const PixelStore& other);
    PixelStore(PixelStore&& other) noexcept;
    PixelStore& operator=(PixelStore&& other) noexcept;
    ~PixelStore();

    Pixel* data() { return m_data; }
    const Pixel* data() const { return m_data; }
    std::size_t size() const { return m_count; }
    void swap(PixelStore& other) noexcept;

   private:
    // Memory for m_count pixels; true when it is zero already.
    bool Allocate();

    Pixel* m_data = nullptr;
    std::size_t m_count = 0;
    std::size_t m_mappedBytes = 0;  // 0: from the heap
};
