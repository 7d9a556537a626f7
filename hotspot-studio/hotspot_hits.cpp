/*
 * Hit tests that go through the GDI types; a polygon that makes no region hits nothing.
 */
#include "hotspot_hits.h"

#include "platform/gdi/region.h"

bool RectHits(const CRect& rect, CPoint p) { return rect.PtInRect(p); }

bool PolygonHits(const std::vector<CPoint>& points, CPoint p) {
    CRgn region;
    if (!region.CreatePolygonRgn(points.data(), static_cast<int>(points.size()), ALTERNATE)) return false;
    return region.PtInRegion(p);
}
