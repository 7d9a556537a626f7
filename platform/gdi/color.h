/*
 * Converts between the two colour layouts, which hold red and blue at opposite ends.
 */
#pragma once
// COLORREF is the classic 0x00BBGGRR; surfaces hold 0xFFRRGGBB pixels.
#include <cstdint>

using COLORREF = std::uint32_t;
using Pixel = std::uint32_t;

constexpr COLORREF RGB(unsigned r, unsigned g, unsigned b) {
    // Each channel is cut to its low 8 bits, so 256 becomes 0 instead of spilling into its
    // neighbour.
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
constexpr unsigned GetRValue(COLORREF c) { return c & 0xFF; }
constexpr unsigned GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
constexpr unsigned GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }

constexpr Pixel kOpaque = 0xFF000000u;
constexpr Pixel PixelFromRgb(unsigned r, unsigned g, unsigned b) {
    return kOpaque | ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
}
constexpr Pixel PixelFromColorRef(COLORREF c) {
    return PixelFromRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}
// The alpha byte is dropped: pixel 0xFF102030 gives 0x00302010.
constexpr COLORREF ColorRefFromPixel(Pixel p) { return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }
