// Lines, rectangles and single pixels, in logical coordinates shifted by the
// viewport origin and clipped to the device clip.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "dc.h"
#include "device_color.h"
#include "device_rect.h"
#include "pattern_fill.h"
#include "pixel_steps.h"
#include "rop.h"

namespace {

struct PenPlotter {
    Surface& surface;
    CRect clip;
    gdi::PenRop rop;
    void Plot(int x, int y) const {
        if (!clip.PtInRect({x, y})) return;
        Pixel* p = surface.Row(y) + x;
        *p = rop(*p);
    }
};

// Every point from (x0, y0) up to, not including, (x1, y1) that may lie in
// the clip: each pixel once. Every figure made of lines goes through here,
// so none costs more than the part of it the clip lets through. A line
// wholly beside the clip is not walked; of the others, only the steps whose
// pixel lies in the clip along the line's major axis are. The walk is
// entered in the middle with the state it would have there: the major axis
// moves every step, the minor one has moved floor((2 n minor + major) /
// (2 major)) times after n steps. Ends are device coordinates, which the
// viewport origin may have moved past what an int holds.
template <typename PlotFn>
void WalkLine(long long x0, long long y0, long long x1, long long y1, const CRect& clip, PlotFn plot) {
    if (std::max(x0, x1) < clip.left || std::min(x0, x1) >= clip.right || std::max(y0, y1) < clip.top ||
        std::min(y0, y1) >= clip.bottom)
        return;
    const long long dx = std::llabs(x1 - x0);
    const long long dy = -std::llabs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    const bool xMajor = dx >= -dy;
    const long long major = xMajor ? dx : -dy, minor = xMajor ? -dy : dx;
    if (major == 0) return;
    const long long start = xMajor ? x0 : y0;
    const int step = xMajor ? sx : sy;
    const long long lo = xMajor ? clip.left : clip.top, hi = (xMajor ? clip.right : clip.bottom) - 1LL;
    long long first = step > 0 ? lo - start : start - hi;
    long long last = step > 0 ? hi - start : start - lo;
    first = std::max(first, 0LL);
    last = std::min(last, major - 1);
    if (first > last) return;
    gdi::CountPixelSteps(static_cast<std::uint64_t>(last - first + 1));
    const long long moved =
        static_cast<long long>((static_cast<__int128>(2) * first * minor + major) / (2 * major));
    const long long xSteps = xMajor ? first : moved, ySteps = xMajor ? moved : first;
    long long x = x0 + sx * xSteps, y = y0 + sy * ySteps;
    // The error term stays small, but its terms need not.
    long long err =
        static_cast<long long>(static_cast<__int128>(dx) + dy + static_cast<__int128>(xSteps) * dy +
                               static_cast<__int128>(ySteps) * dx);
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
    const PenPlotter plotter{*m_target, GetDeviceClip(),
                             gdi::PenRop(m_rop2, gdi::TargetPixel(m_pen->Color(), *m_target))};
    const long long ox = m_viewportOrg.x, oy = m_viewportOrg.y;
    WalkLine(from.x + ox, from.y + oy, x + ox, y + oy, plotter.clip,
             [&](int px, int py) { plotter.Plot(px, py); });
    return true;
}

bool CDC::Rectangle(int left, int top, int right, int bottom) {
    if (!m_target) return false;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (left == right || top == bottom) return true;
    const long long l = left + static_cast<long long>(m_viewportOrg.x),
                    r = right + static_cast<long long>(m_viewportOrg.x);
    const long long t = top + static_cast<long long>(m_viewportOrg.y),
                    b = bottom + static_cast<long long>(m_viewportOrg.y);
    const CRect clip = GetDeviceClip();
    const std::uint8_t table = gdi::Rop2Table(m_rop2);
    const bool outline = m_pen->Style() != PS_NULL;
    // Without an outline the fill keeps to the same right/bottom exclusive
    // area the outlined interior has, one pixel narrower than the box.
    const int inset = outline ? 1 : 0;
    const CRect interior = gdi::ClampedRect(l + inset, t + inset, r - 1, b - 1);
    if (m_brush->GetKind() != CBrush::hollow && !interior.IsRectEmpty())
        gdi::PatternFill(*m_target, interior.Intersect(clip),
                         gdi::BrushPattern(*m_brush, m_textColor, m_bkColor, *m_target), table);
    if (!outline) return true;
    const PenPlotter plotter{*m_target, clip,
                             gdi::PenRop(m_rop2, gdi::TargetPixel(m_pen->Color(), *m_target))};
    auto edge = [&](long long x0, long long y0, long long x1, long long y1) {
        WalkLine(x0, y0, x1, y1, clip, [&](int px, int py) { plotter.Plot(px, py); });
    };
    // Each pixel of the outline once, corners included, or R2_NOT would
    // leave holes: the top and bottom rows whole, the sides between them.
    edge(l, t, r, t);
    if (b - 1 > t) edge(l, b - 1, r, b - 1);
    if (b - 1 <= t + 1) return true;
    edge(l, t + 1, l, b - 1);
    if (r - 1 > l) edge(r - 1, t + 1, r - 1, b - 1);
    return true;
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color) {
    if (!m_target) return;
    m_target->Fill(gdi::ToDevice(rect, m_viewportOrg).Intersect(GetDeviceClip()),
                   gdi::TargetPixel(color, *m_target));
}

void CDC::FillRect(const CRect& rect, const CBrush* brush) {
    if (!m_target || !brush || brush->GetKind() == CBrush::hollow) return;
    gdi::PatternFill(*m_target, gdi::ToDevice(rect, m_viewportOrg).Intersect(GetDeviceClip()),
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
