// Device context state: targets, selections and modes. The drawing
// operations live beside this file, one kind per file.
#include "dc.h"

#include "font.h"

CDC::CDC() = default;

CDC::CDC(Surface* target, CRect clip) : m_target(target), m_clip(clip), m_clipSet(true) {}

CDC::~CDC() = default;

bool CDC::CreateCompatibleDC(CDC* /*reference*/) {
    // The context owns this bitmap, and selecting another does not free it, so the pointer the
    // first SelectObject returns can be selected back later. A second call here replaces it.
    m_defaultBitmap = std::make_unique<CBitmap>();
    if (!m_defaultBitmap->CreateBitmap(1, 1, 1, 1, nullptr)) return false;
    m_bitmap = m_defaultBitmap.get();
    m_target = &m_bitmap->GetSurface();
    m_clipSet = false;
    return true;
}

CRect CDC::GetDeviceClip() const {
    if (!m_target) return {};
    CRect bounds = m_target->Bounds();
    // The stored clip is cut to the surface at each call, so drawing kept inside the result stays
    // within the pixels even if the clip was set larger.
    return m_clipSet ? m_clip.Intersect(bounds) : bounds;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    if (!bitmap || !m_bitmap) return nullptr;  // only memory contexts take bitmaps
    CBitmap* previous = m_bitmap;
    m_bitmap = bitmap;
    // The target points at the bitmap's own surface, so the bitmap must outlive its selection
    // here.
    m_target = &bitmap->GetSurface();
    m_clipSet = false;
    return previous;
}

CPen* CDC::SelectObject(CPen* pen) {
    if (!pen) return nullptr;
    CPen* previous = m_pen;
    m_pen = pen;
    return previous;
}

CBrush* CDC::SelectObject(CBrush* brush) {
    if (!brush) return nullptr;
    CBrush* previous = m_brush;
    m_brush = brush;
    return previous;
}

CFont* CDC::SelectObject(CFont* font) {
    // Null is accepted, unlike for pens and brushes; the next call then reports the system font as
    // the previous one.
    CFont* previous = m_font ? m_font : &CFont::SystemFont();
    m_font = font;
    return previous;
}

CPalette* CDC::SelectPalette(CPalette* palette, bool /*forceBackground*/) {
    CPalette* previous = m_palette;
    m_palette = palette;
    return previous;
}

// Surfaces are true colour: realising maps nothing, but reports the entries
// as the classic call does.
unsigned CDC::RealizePalette() { return m_palette ? static_cast<unsigned>(m_palette->GetEntryCount()) : 0; }

int CDC::SetROP2(int rop2) {
    int previous = m_rop2;
    // A mode outside 1 to 16 is ignored; the return value is the old mode either way.
    if (rop2 >= R2_BLACK && rop2 <= R2_WHITE) m_rop2 = rop2;
    return previous;
}

COLORREF CDC::SetTextColor(COLORREF c) {
    COLORREF previous = m_textColor;
    m_textColor = c & 0xFFFFFF;
    return previous;
}

COLORREF CDC::SetBkColor(COLORREF c) {
    COLORREF previous = m_bkColor;
    m_bkColor = c & 0xFFFFFF;
    return previous;
}

int CDC::SetBkMode(int mode) {
    int previous = m_bkMode;
    if (mode == TRANSPARENT || mode == OPAQUE) m_bkMode = mode;
    return previous;
}

int CDC::SetStretchBltMode(int mode) {
    int previous = m_stretchMode;
    if (mode >= BLACKONWHITE && mode <= HALFTONE) m_stretchMode = mode;
    return previous;
}

CPoint CDC::SetViewportOrg(CPoint origin) {
    CPoint previous = m_viewportOrg;
    // The current position stays logical, so a line continued after this call starts from the
    // shifted point. The clip is in device pixels and does not move.
    m_viewportOrg = origin;
    return previous;
}

CPoint CDC::MoveTo(int x, int y) {
    CPoint previous = m_position;
    m_position = {x, y};
    return previous;
}
