/*
 * Fills pens, brushes, bitmaps and palettes from the caller's values, checking arguments before
 * storing anything, so a refused call returns false and leaves the object as it was. Pen and brush
 * colours are cut to their low 24 bits. Pixels given to CreateBitmap become opaque in the bitmap's
 * Surface, and a pattern brush samples that surface into 64 pixels of its own, so the bitmap must
 * be created first.
 */
#include "gdi_objects.h"

#include <cstring>

namespace {

// Bitmaps larger than this are refused before any allocation (256 MiB of
// pixels): no program of the suite needs more, and hostile sizes stop here.
constexpr int kMaxBitmapSide = 32768;
// Sides within the first limit can still fail this one: 32768 x 2048 is exactly 1 << 26 pixels and
// accepted, 32768 x 2049 is refused.
constexpr long long kMaxBitmapPixels = 1LL << 26;

constexpr Pixel kBlack = PixelFromRgb(0, 0, 0);
constexpr Pixel kWhite = PixelFromRgb(255, 255, 255);

void ReadMonochromeBits(Surface& surface, const std::uint8_t* bits) {
    // Bytes per row, in whole 16-bit words: width 16 gives 31 / 16 = 1 word or 2 bytes, width 17
    // gives 32 / 16 = 2 words or 4 bytes.
    const std::size_t stride = static_cast<std::size_t>((surface.Width() + 15) / 16) * 2;
    for (int y = 0; y < surface.Height(); ++y) {
        const std::uint8_t* row = bits + stride * y;
        Pixel* out = surface.Row(y);
        for (int x = 0; x < surface.Width(); ++x)
            out[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? kWhite : kBlack;
    }
}

void ReadColorBits(Surface& surface, const std::uint8_t* bits) {
    const std::size_t count = static_cast<std::size_t>(surface.Width()) * surface.Height();
    Pixel* out = surface.Data();
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t word;
        std::memcpy(&word, bits + i * 4, 4);
        out[i] = kOpaque | (word & 0xFFFFFF);
    }
}

}  // namespace

bool CPen::CreatePen(int style, int width, COLORREF color) {
    // The constructor ignores this result, so a pen built with another style stays solid, black
    // and one pixel wide.
    if (style != PS_SOLID && style != PS_NULL) return false;
    m_style = style;
    m_width = width < 1 ? 1 : width;  // width 0 is the one-pixel cosmetic pen
    m_color = color & 0xFFFFFF;
    return true;
}

bool CBrush::CreateSolidBrush(COLORREF color) {
    m_kind = solid;
    m_color = color & 0xFFFFFF;
    m_created = true;
    return true;
}

bool CBrush::CreateHollowBrush() {
    m_kind = hollow;
    m_created = true;
    return true;
}

bool CBrush::CreatePatternBrush(const CBitmap* bitmap) {
    if (!bitmap || !bitmap->IsCreated()) return false;
    const Surface& s = bitmap->GetSurface();
    if (s.Width() <= 0 || s.Height() <= 0) return false;
    // A bitmap smaller than 8 x 8 repeats to fill the pattern.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) m_pattern[y * 8 + x] = s.At(x % s.Width(), y % s.Height());
    m_kind = pattern;
    m_monoPattern = s.IsMonochrome();
    m_created = true;
    return true;
}

bool CBitmap::CreateBitmap(int width, int height, unsigned planes, unsigned bitsPerPixel, const void* bits) {
    if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide) return false;
    if (static_cast<long long>(width) * height > kMaxBitmapPixels) return false;
    if (planes == 0 || bitsPerPixel == 0) return false;
    const bool mono = planes == 1 && bitsPerPixel == 1;
    m_surface = Surface(width, height, kBlack, mono);
    if (bits) {
        const auto* bytes = static_cast<const std::uint8_t*>(bits);
        if (mono)
            ReadMonochromeBits(m_surface, bytes);
        else
            ReadColorBits(m_surface, bytes);
    }
    m_created = true;
    return true;
}

void CBitmap::Attach(Surface surface) {
    m_surface = std::move(surface);
    m_created = m_surface.Width() > 0 && m_surface.Height() > 0;
}

bool CPalette::CreatePalette(const LOGPALETTE* record) {
    if (!record || record->palNumEntries == 0) return false;
    const PALETTEENTRY* entries = record->palPalEntry;
    // The entries are copied, so the record need not outlive the call, but it must really hold
    // palNumEntries of them in a row.
    m_entries.assign(entries, entries + record->palNumEntries);
    return true;
}
