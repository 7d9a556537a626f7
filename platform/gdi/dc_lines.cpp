// Lines, rectangles and single pixels, in logical coordinates shifted by the
// viewport origin and clipped to the device clip.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "dc.h"
#include "device_color.h"
#include "pattern_fill.h"
#include "rop.h"

namespace {

struct PenPlotter {
    Surface& surface;
    CRect clip;
    int rop2;
    Pixel pen;
    void Plot(int x, int y) const {
        if (!clip.PtInRect({x, y})) return;
        Pixel* p = surface.Row(y) + x;
        *p = gdi::EvalRop2(rop2, pen, *p);
    }
    void Span(int x0, int x1, int y) const {  // x1 exclusive
        for (int x = x0; x < x1; ++x) Plot(x, y);
    }
};

// Every point from (x0, y0) up to, not including, (x1, y1): each pixel once.
// Only the steps whose pixel lies in the clip along the line's major axis
// are walked, so a line of a few billion pixels costs what its visible part
// costs. The walk is entered in the middle with the state it would have
// there: the major axis moves every step, the minor one has moved
// floor((2 n minor + major) / (2 major)) times after n steps.
template <typename PlotFn>
void Bresenham(int x0, int y0, int x1, int y1, const CRect& clip, PlotFn plot) {
    const long long dx = std::llabs(static_cast<long long>(x1) - x0);
    const long long dy = -std::llabs(static_cast<long long>(y1) - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    const bool xMajor = dx >= -dy;
    const long long major = xMajor ? dx : -dy, minor = xMajor ? -dy : dx;
    if (major == 0) return;
    const long long start = xMajor ? x0 : y0;
    const int step = xMajor ? sx : sy;
    const long long lo = xMajor ? clip.left : clip.top, hi = (xMajor ? clip.right : clip.bottom) - 1;
    long long first = step > 0 ? lo - start : start - hi;
    long long last = step > 0 ? hi - start : start - lo;
    first = std::max(first, 0LL);
    last = std::min(last, major - 1);
    if (first > last) return;
    const long long moved =
        static_cast<long long>((static_cast<__int128>(2) * first * minor + major) / (2 * major));
    const long long xSteps = xMajor ? first : moved, ySteps = xMajor ? moved : first;
    long long x = x0 + sx * xSteps, y = y0 + sy * ySteps;
    long long err = dx + dy + xSteps * dy + ySteps * dx;
    for (long long n = first; n <= last; ++n) {
        plot(static_cast<int>(x), static_cast<int>(y));
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

}  // namespace

bool CDC::LineTo(int x, int y) {
    const CPoint from = m_position;
    m_position = {x, y};
    if (!m_target) return false;
    if (m_pen->Style() == PS_NULL) return true;
    const PenPlotter plotter{*m_target, GetDeviceClip(), m_rop2, gdi::TargetPixel(m_pen->Color(), *m_target)};
    const CPoint a{from.x + m_viewportOrg.x, from.y + m_viewportOrg.y};
    const CPoint b{x + m_viewportOrg.x, y + m_viewportOrg.y};
    // A line wholly beside the clip need not be walked. Compared as they
    // are: an end may be the largest coordinate there is.
    const CRect& c = plotter.clip;
    if (std::max(a.x, b.x) < c.left || std::min(a.x, b.x) >= c.right || std::max(a.y, b.y) < c.top ||
        std::min(a.y, b.y) >= c.bottom)
        return true;
    Bresenham(a.x, a.y, b.x, b.y, plotter.clip, [&](int px, int py) { plotter.Plot(px, py); });
    return true;
}

bool CDC::Rectangle(int left, int top, int right, int bottom) {
    if (!m_target) return false;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const CRect r = CRect{left, top, right, bottom}.Offset(m_viewportOrg.x, m_viewportOrg.y);
    if (r.IsRectEmpty()) return true;
    const CRect clip = GetDeviceClip();
    const std::uint8_t table = gdi::Rop2Table(m_rop2);
    const bool outline = m_pen->Style() != PS_NULL;
    // Without an outline the fill keeps to the same right/bottom exclusive
    // area the outlined interior has, one pixel narrower than the box.
    const CRect interior = outline ? CRect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}
                                   : CRect{r.left, r.top, r.right - 1, r.bottom - 1};
    if (m_brush->GetKind() != CBrush::hollow && !interior.IsRectEmpty())
        gdi::PatternFill(*m_target, interior.Intersect(clip),
                         gdi::BrushPattern(*m_brush, m_textColor, m_bkColor, *m_target), table);
    if (!outline) return true;
    const PenPlotter plotter{*m_target, clip, m_rop2, gdi::TargetPixel(m_pen->Color(), *m_target)};
    plotter.Span(r.left, r.right, r.top);
    if (r.bottom - 1 > r.top) plotter.Span(r.left, r.right, r.bottom - 1);
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        plotter.Plot(r.left, y);
        if (r.right - 1 > r.left) plotter.Plot(r.right - 1, y);
    }
    return true;
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color) {
    if (!m_target) return;
    m_target->Fill(rect.Offset(m_viewportOrg.x, m_viewportOrg.y).Intersect(GetDeviceClip()),
                   gdi::TargetPixel(color, *m_target));
}

void CDC::FillRect(const CRect& rect, const CBrush* brush) {
    if (!m_target || !brush || brush->GetKind() == CBrush::hollow) return;
    gdi::PatternFill(*m_target, rect.Offset(m_viewportOrg.x, m_viewportOrg.y).Intersect(GetDeviceClip()),
                     gdi::BrushPattern(*brush, m_textColor, m_bkColor, *m_target), gdi::RopTable(PATCOPY));
}

// Outside the clip or the surface there is no pixel: 0, which no surface
// pixel equals since surfaces keep their alpha byte opaque.
Pixel CDC::GetPixel(int x, int y) const {
    const CPoint d{x + m_viewportOrg.x, y + m_viewportOrg.y};
    if (!m_target || !GetDeviceClip().PtInRect(d)) return 0;
    return m_target->At(d.x, d.y);
}

void CDC::SetPixel(int x, int y, COLORREF color) {
    const CPoint d{x + m_viewportOrg.x, y + m_viewportOrg.y};
    if (!m_target || !GetDeviceClip().PtInRect(d)) return;
    m_target->Set(d.x, d.y, gdi::TargetPixel(color, *m_target));
}
