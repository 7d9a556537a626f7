/*
 * Builds, resizes and fills a pixel buffer stored row after row, with negative sizes taken as zero
 * and fills clipped to the bounds.
 */
#include "surface.h"

#include <algorithm>

#include "pixel_steps.h"

Surface::Surface(int width, int height, Pixel fill, bool monochrome)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_monochrome(monochrome),
      m_pixels(static_cast<std::size_t>(m_width) * m_height, fill) {}

void Surface::Resize(int width, int height, Pixel fill) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == m_width && height == m_height) return;
    PixelStore next(static_cast<std::size_t>(width) * height, fill);
    int w = std::min(width, m_width);
    int h = std::min(height, m_height);
    // Row(y) steps by the old m_width while the target steps by the new width, so the size fields
    // change only after the copy and the swap.
    for (int y = 0; y < h; ++y) std::copy_n(Row(y), w, next.data() + static_cast<std::size_t>(y) * width);
    m_pixels.swap(next);
    m_width = width;
    m_height = height;
}

void Surface::Fill(const CRect& r, Pixel p) {
    CRect c = r.Intersect(Bounds());
    gdi::CountPixelSteps(static_cast<std::uint64_t>(c.Width()) * c.Height());
    for (int y = c.top; y < c.bottom; ++y) std::fill(Row(y) + c.left, Row(y) + c.right, p);
}
