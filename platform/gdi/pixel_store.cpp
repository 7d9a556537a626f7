#include "pixel_store.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

#include "platform/core/huge_pages.h"

namespace {

constexpr std::size_t kAlign = 64;
constexpr std::size_t kHugePage = std::size_t{2} << 20;
// From here a surface is mapped; below the second its length is rounded up
// to whole huge pages, at most doubling it: a window's client area takes one
// fault instead of hundreds, at its first paint and at every resize.
constexpr std::size_t kMappedBytes = std::size_t{1} << 20;
constexpr std::size_t kMappedAsAskedBytes = std::size_t{4} << 20;

std::size_t MappedLength(std::size_t bytes) {
    return bytes < kMappedAsAskedBytes ? (bytes + kHugePage - 1) / kHugePage * kHugePage : bytes;
}

std::size_t RoundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

}  // namespace

PixelStore::PixelStore(std::size_t count, Pixel fill) : m_count(count) {
    const bool zero = Allocate();
    if (fill != 0 || !zero) std::fill_n(m_data, count, fill);
}

PixelStore::PixelStore(const PixelStore& other) : m_count(other.m_count) {
    Allocate();
    std::copy_n(other.m_data, m_count, m_data);
}

bool PixelStore::Allocate() {
    if (m_count == 0) return true;
    if (m_count > SIZE_MAX / sizeof(Pixel) - kAlign) throw std::bad_alloc();
    const std::size_t bytes = m_count * sizeof(Pixel);
    if (bytes >= kMappedBytes) {
        const HugePages pages = MapHugePages(MappedLength(bytes));
        if (!pages.data) throw std::bad_alloc();
        m_data = static_cast<Pixel*>(pages.data);
        m_mappedBytes = MappedLength(bytes);
        return pages.zeroed;  // the system's fresh pages are zero already
    }
    m_data = static_cast<Pixel*>(::operator new (RoundUp(bytes, kAlign), std::align_val_t{kAlign}));
    return false;
}

PixelStore& PixelStore::operator=(const PixelStore& other) {
    if (this != &other) {
        PixelStore copy(other);
        swap(copy);
    }
    return *this;
}

PixelStore::PixelStore(PixelStore&& other) noexcept { swap(other); }

PixelStore& PixelStore::operator=(PixelStore&& other) noexcept {
    PixelStore gone(std::move(*this));
    swap(other);
    return *this;
}

PixelStore::~PixelStore() {
    if (!m_data) return;
    if (m_mappedBytes)
        UnmapHugePages(m_data, m_mappedBytes);
    else
        ::operator delete (m_data, std::align_val_t{kAlign});
}

void PixelStore::swap(PixelStore& other) noexcept {
    std::swap(m_data, other.m_data);
    std::swap(m_count, other.m_count);
    std::swap(m_mappedBytes, other.m_mappedBytes);
}
