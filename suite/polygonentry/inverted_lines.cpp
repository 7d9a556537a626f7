/*
 * Draws lines by inverting pixels, leaving the device context as it was found.
 */
#include "inverted_lines.h"

void InvertLine(CDC* dc, CPoint from, CPoint to) {
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    int oldRop = dc->SetROP2(R2_NOT);
    CPen* oldPen = dc->SelectObject(&black);
    dc->MoveTo(from.x, from.y);
    dc->LineTo(to.x, to.y);
    // The old pen goes back before the local one is destroyed, which must not happen while it is
    // selected.
    dc->SelectObject(oldPen);
    dc->SetROP2(oldRop);
}

void InvertOutline(CDC* dc, const CPoint* points, int count) {
    if (count <= 0) return;
    for (int i = 1; i < count; ++i) InvertLine(dc, points[i - 1], points[i]);
    InvertLine(dc, points[count - 1], points[0]);
}
