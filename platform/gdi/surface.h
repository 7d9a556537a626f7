#pragma once
// A rectangle of 32-bit pixels (0xFFRRGGBB, rows top-down). A window's
// client area is one; so is every bitmap. A monochrome surface holds only
// black (0 bits) and white (1 bits).
#include <cstddef>
#include <cstdint>

#include "color.h"
#include "geometry.h"
#include "pixel_store.h"

class Surface {
   public:
    Surface() = default;
    Surface(int width, int height, Pixel fill = PixelFromRgb(255, 255, 255), bool monochrome = false);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsMonochrome() const { return m_monochrome; }
    CRect Bounds() const { return {0, 0, m_width, m_height}; }

    Pixel* Row(int y) { return m_pixels.data() + static_cast<std::size_t>(y) * m_width; }
    const Pixel* Row(int y) const { return m_pixels.data() + static_cast<std::size_t>(y) * m_width; }
    Pixel At(int x, int y) const { return Row(y)[x]; }
    void Set(int x, int y, Pixel p) { Row(y)[x] = p; }
    Pixel* Data() { return m_pixels.data(); }
    const Pixel* Data() const { return m_pixels.data(); }

    // Keeps the overlapping top-left part; new pixels take the fill.
    void Resize(int width, int height, Pixel fill);
    void Fill(const CRect& r, Pixel p);

   private:
    int m_width = 0;
    int m_height = 0;
    bool m_monochrome = false;
    PixelStore m_pixels;
};
