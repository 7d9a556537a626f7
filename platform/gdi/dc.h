#pragma once
// Device contexts: a target surface, a clip rectangle and the drawing state.
#include <cstdint>
#include <memory>
#include <string>

#include "color.h"
#include "gdi_objects.h"
#include "geometry.h"
#include "surface.h"

class CFont;

// Binary raster operations for lines and outlines (pen P, destination D).
enum Rop2 {
    R2_BLACK = 1,
    R2_NOTMERGEPEN,
    R2_MASKNOTPEN,
    R2_NOTCOPYPEN,
    R2_MASKPENNOT,
    R2_NOT,
    R2_XORPEN,
    R2_NOTMASKPEN,
    R2_MASKPEN,
    R2_NOTXORPEN,
    R2_NOP,
    R2_MERGENOTPEN,
    R2_COPYPEN,
    R2_MERGEPENNOT,
    R2_MERGEPEN,
    R2_WHITE
};

// Ternary raster operations: the high word's low byte is the truth table
// over (pattern, source, destination) bits, index P*4 + S*2 + D.
constexpr std::uint32_t SRCCOPY = 0x00CC0020;
constexpr std::uint32_t SRCPAINT = 0x00EE0086;
constexpr std::uint32_t SRCAND = 0x008800C6;
constexpr std::uint32_t SRCINVERT = 0x00660046;
constexpr std::uint32_t SRCERASE = 0x00440328;
constexpr std::uint32_t NOTSRCCOPY = 0x00330008;
constexpr std::uint32_t NOTSRCERASE = 0x001100A6;
constexpr std::uint32_t MERGECOPY = 0x00C000CA;
constexpr std::uint32_t MERGEPAINT = 0x00BB0226;
constexpr std::uint32_t PATCOPY = 0x00F00021;
constexpr std::uint32_t PATPAINT = 0x00FB0A09;
constexpr std::uint32_t PATINVERT = 0x005A0049;
constexpr std::uint32_t DSTINVERT = 0x00550009;
constexpr std::uint32_t BLACKNESS = 0x00000042;
constexpr std::uint32_t WHITENESS = 0x00FF0062;

enum BkMode { TRANSPARENT = 1, OPAQUE = 2 };
enum StretchMode { BLACKONWHITE = 1, WHITEONBLACK = 2, COLORONCOLOR = 3, HALFTONE = 4 };

struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
};

class CDC {
   public:
    // A context without a target; CreateCompatibleDC gives it one.
    CDC();
    // A context drawing on `target`, clipped to `clip` (device pixels).
    CDC(Surface* target, CRect clip);
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // A memory context: its target is the bitmap selected into it (at first
    // a 1 x 1 monochrome one, as on the classic platform).
    bool CreateCompatibleDC(CDC* reference);

    CBitmap* SelectObject(CBitmap* bitmap);
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CPalette* SelectPalette(CPalette* palette, bool forceBackground);
    unsigned RealizePalette();
    CPalette* GetSelectedPalette() const { return m_palette; }

    int SetROP2(int rop2);
    COLORREF SetTextColor(COLORREF c);
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF SetBkColor(COLORREF c);
    COLORREF GetBkColor() const { return m_bkColor; }
    int SetBkMode(int mode);
    int SetStretchBltMode(int mode);
    int GetStretchBltMode() const { return m_stretchMode; }
    // Logical (0, 0) lands on this device point; scrolling views use it.
    CPoint SetViewportOrg(CPoint origin);
    CPoint GetViewportOrg() const { return m_viewportOrg; }

    CPoint MoveTo(int x, int y);
    CPoint GetCurrentPosition() const { return m_position; }
    // Bresenham from the current position; the end point is not drawn.
    bool LineTo(int x, int y);
    // Outline with the pen and the ROP2, interior with the brush.
    bool Rectangle(int left, int top, int right, int bottom);
    void FillSolidRect(const CRect& rect, COLORREF color);
    void FillRect(const CRect& rect, const CBrush* brush);
    bool PatBlt(int x, int y, int width, int height, std::uint32_t rop);
    // Any of the 256 ternary operations; `source` may be this context.
    bool BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, std::uint32_t rop);
    Pixel GetPixel(int x, int y) const;
    void SetPixel(int x, int y, COLORREF color);

    bool TextOut(int x, int y, const std::string& text);
    CSize GetTextExtent(const std::string& text) const;
    bool GetTextMetrics(TEXTMETRIC* metrics) const;

    // Device-side access, for drawing code of the platform.
    Surface* GetSurface() const { return m_target; }
    CRect GetDeviceClip() const;
    void SetDeviceClip(const CRect& clip) { m_clip = clip; }
    // The clip box in logical coordinates.
    CRect GetClipBox() const { return GetDeviceClip().Offset(-m_viewportOrg.x, -m_viewportOrg.y); }

   protected:
    Surface* m_target = nullptr;
    CRect m_clip{};
    bool m_clipSet = false;

   private:
    std::unique_ptr<CBitmap> m_defaultBitmap;
    CBitmap* m_bitmap = nullptr;
    CPen m_defaultPen;
    CBrush m_defaultBrush;
    CPen* m_pen = &m_defaultPen;
    CBrush* m_brush = &m_defaultBrush;
    CFont* m_font = nullptr;
    CPalette* m_palette = nullptr;
    int m_rop2 = R2_COPYPEN;
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_bkColor = RGB(255, 255, 255);
    int m_bkMode = OPAQUE;
    int m_stretchMode = BLACKONWHITE;
    CPoint m_viewportOrg{};
    CPoint m_position{};
    // Kept from one TextOut to the next while the target stays the same.
    struct TextPainter;
    static void EndTextPainter(TextPainter* painter);
    std::unique_ptr<TextPainter, void (*)(TextPainter*)> m_textPainter{nullptr, EndTextPainter};
};
