#pragma once
// Regions for hit tests: polygons under the alternate (even-odd) or winding
// rule, and rectangles.
#include <vector>

#include "geometry.h"

enum PolyFillMode { ALTERNATE = 1, WINDING = 2 };

class CRgn {
   public:
    bool CreatePolygonRgn(const CPoint* points, int count, int fillMode);
    bool CreateRectRgn(int left, int top, int right, int bottom);
    bool IsCreated() const { return m_kind != none; }
    void DeleteObject();
    // The platform's rule: a pixel is inside when its centre is; right and
    // bottom edges are outside.
    bool PtInRegion(int x, int y) const;
    bool PtInRegion(CPoint p) const { return PtInRegion(p.x, p.y); }
    CRect GetRgnBox() const;

   private:
    enum Kind { none, polygon, rect } m_kind = none;
    std::vector<CPoint> m_points;
    int m_fillMode = ALTERNATE;
    CRect m_box{};
};
