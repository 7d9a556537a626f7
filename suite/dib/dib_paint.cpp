// Drawing a rectangle of the picture: unscaled when the rectangles have one
// size, stretched otherwise.
#include "dib.h"
#include "dib_paint_rows.h"
#include "platform/gdi/dib_draw.h"
#include "platform/gdi/dib_format.h"

namespace {

constexpr unsigned kScanLineMask = 0xFFFF;  // the classic call's line count is 16 bits

int DrawUnscaled(CDC* dc, const CRect& dest, const CRect& src, void* block, std::size_t bytes) {
    const int plain = dib_paint::DrawPlainRows(dc, dest, src, block, bytes);
    if (plain != dib_paint::kNotPlain) return plain;
    const std::int32_t height = DibPixelHeight(block);
    // Stored bottom row first, so the rectangle is turned over; top-down
    // pictures count from their top row already.
    const bool topDown = dib::ReadHeaderFields(static_cast<const std::uint8_t*>(block)).height < 0;
    const int ySrc = topDown ? src.top : height - src.bottom;
    return SetDIBitsToDevice(dc, dest.left, dest.top, static_cast<unsigned>(dest.Width()),
                             static_cast<unsigned>(dest.Height()), src.left, ySrc, 0,
                             static_cast<unsigned>(height) & kScanLineMask, DibPixelBits(block), block, bytes,
                             DIB_RGB_COLORS);
}

int DrawStretched(CDC* dc, const CRect& dest, const CRect& src, void* block, std::size_t bytes) {
    return StretchDIBits(dc, dest.left, dest.top, dest.Width(), dest.Height(), src.left, src.top, src.Width(),
                         src.Height(), DibPixelBits(block), block, bytes, DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace

int DrawDib(CDC* dc, const CRect* dest, DibHandle hDib, const CRect* src, CPalette* palette) {
    if (!hDib || !dc || !dest || !src) return 0;
    void* block = MemLock(hDib);
    // Surfaces are true colour, so the palette only has to be selected.
    const bool selectPalette = palette && palette->IsCreated();
    CPalette* previous = selectPalette ? dc->SelectPalette(palette, true) : nullptr;
    dc->SetStretchBltMode(COLORONCOLOR);

    const bool unscaled = dest->Width() == src->Width() && dest->Height() == src->Height();
    const std::size_t bytes = MemSize(hDib);
    const int lines =
        unscaled ? DrawUnscaled(dc, *dest, *src, block, bytes) : DrawStretched(dc, *dest, *src, block, bytes);
    MemUnlock(hDib);
    if (selectPalette) dc->SelectPalette(previous, true);
    return lines;
}
