#pragma once
// Pens, brushes, bitmaps, palettes: the objects a device context selects.
#include <array>
#include <cstdint>
#include <vector>

#include "color.h"
#include "surface.h"

enum PenStyle { PS_SOLID = 0, PS_NULL = 5 };

class CPen {
   public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    bool CreatePen(int style, int width, COLORREF color);
    int Style() const { return m_style; }
    int Width() const { return m_width; }
    COLORREF Color() const { return m_color; }

   private:
    int m_style = PS_SOLID;
    int m_width = 1;
    COLORREF m_color = RGB(0, 0, 0);
};

class CBitmap;

class CBrush {
   public:
    enum Kind { solid, hollow, pattern };
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    bool CreateSolidBrush(COLORREF color);
    bool CreateHollowBrush();
    // Copies the top-left 8 x 8 pixels of the bitmap; a monochrome pattern
    // takes the device context's text (0 bits) and background (1 bits) colours
    // when it is used.
    bool CreatePatternBrush(const CBitmap* bitmap);
    bool IsCreated() const { return m_created; }

    Kind GetKind() const { return m_kind; }
    COLORREF Color() const { return m_color; }
    bool PatternIsMonochrome() const { return m_monoPattern; }
    // Pattern pixel for brush-space (x mod 8, y mod 8), before colour mapping.
    Pixel PatternAt(int x, int y) const { return m_pattern[(y & 7) * 8 + (x & 7)]; }

   private:
    bool m_created = false;
    Kind m_kind = solid;
    COLORREF m_color = RGB(255, 255, 255);
    bool m_monoPattern = false;
    std::array<Pixel, 64> m_pattern{};
};

class CBitmap {
   public:
    CBitmap() = default;
    // planes x bitsPerPixel of 1 makes a monochrome bitmap whose rows in
    // `bits` are padded to 16-bit words, bit 7 of each byte leftmost. Other
    // depths make a colour bitmap; `bits` (if given) are then 0x00RRGGBB
    // words per pixel. Without bits the bitmap starts black.
    bool CreateBitmap(int width, int height, unsigned planes, unsigned bitsPerPixel, const void* bits);
    bool IsCreated() const { return m_created; }
    Surface& GetSurface() { return m_surface; }
    const Surface& GetSurface() const { return m_surface; }
    // Takes a finished surface (resource bitmaps, compatible bitmaps).
    void Attach(Surface surface);

   private:
    bool m_created = false;
    Surface m_surface;
};

struct PALETTEENTRY {
    std::uint8_t peRed;
    std::uint8_t peGreen;
    std::uint8_t peBlue;
    std::uint8_t peFlags;
};

// The logical palette record: version 0x300, count, then count entries.
struct LOGPALETTE {
    std::uint16_t palVersion;
    std::uint16_t palNumEntries;
    PALETTEENTRY palPalEntry[1];
};

class CPalette {
   public:
    // Reads palNumEntries entries from the record; false for a null record or
    // a count of zero.
    bool CreatePalette(const LOGPALETTE* record);
    bool IsCreated() const { return !m_entries.empty(); }
    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    const std::vector<PALETTEENTRY>& Entries() const { return m_entries; }

   private:
    std::vector<PALETTEENTRY> m_entries;
};
