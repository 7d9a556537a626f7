#include "region.h"

#include <algorithm>
#include <climits>

namespace {

// Doubled coordinates put pixel centres on odd numbers and vertices on even
// ones, so a horizontal ray through a centre never meets a vertex and every
// test is exact in integers.
using Wide = __int128;

// +1 or -1 when the edge a->b crosses the ray from (px, py) towards +x
// strictly right of the point, 0 otherwise. A centre on an edge thus lies
// inside its left edge and outside its right edge.
int Crossing(CPoint a, CPoint b, long long px, long long py) {
    const long long ay = 2LL * a.y, by = 2LL * b.y;
    if ((ay < py) == (by < py)) return 0;
    const long long ax = 2LL * a.x, bx = 2LL * b.x;
    // The crossing x is ax + (py - ay) * (bx - ax) / (by - ay); compare it to
    // px without dividing.
    Wide lhs = static_cast<Wide>(px - ax) * (by - ay);
    Wide rhs = static_cast<Wide>(py - ay) * (bx - ax);
    const bool right = (by > ay) ? lhs < rhs : lhs > rhs;
    if (!right) return 0;
    return by > ay ? 1 : -1;
}

}  // namespace

bool CRgn::CreatePolygonRgn(const CPoint* points, int count, int fillMode) {
    if (!points || count < 3) return false;
    if (fillMode != ALTERNATE && fillMode != WINDING) return false;
    m_points.assign(points, points + count);
    m_fillMode = fillMode;
    m_kind = polygon;
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const CPoint& p : m_points) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    m_box = CRect{left, top, right, bottom}.IsRectEmpty() ? CRect{} : CRect{left, top, right, bottom};
    return true;
}

bool CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    m_points.clear();
    m_box = CRect{left, top, right, bottom};
    m_kind = rect;
    return true;
}

void CRgn::DeleteObject() {
    m_kind = none;
    m_points.clear();
    m_box = {};
}

bool CRgn::PtInRegion(int x, int y) const {
    if (m_kind == rect) return m_box.PtInRect({x, y});
    if (m_kind != polygon) return false;
    const long long px = 2LL * x + 1, py = 2LL * y + 1;
    int winding = 0, crossings = 0;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        int c = Crossing(m_points[i], m_points[(i + 1) % m_points.size()], px, py);
        winding += c;
        crossings += c != 0;
    }
    return m_fillMode == WINDING ? winding != 0 : (crossings & 1) != 0;
}

CRect CRgn::GetRgnBox() const { return m_kind == none ? CRect{} : m_box; }
