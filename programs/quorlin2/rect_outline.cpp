/*
 * Inverts a rectangle's border with R2_NOT. The old pen and brush go back before the local ones
 * are destroyed, so the context never keeps a dead object.
 */
#include "rect_outline.h"

void InvertRectOutline(CDC* dc, const CRect& rect) {
    CBrush hollow;
    hollow.CreateHollowBrush();
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    int oldRop = dc->SetROP2(R2_NOT);
    CBrush* oldBrush = dc->SelectObject(&hollow);
    CPen* oldPen = dc->SelectObject(&black);
    dc->Rectangle(rect.left, rect.top, rect.right, rect.bottom);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
    dc->SetROP2(oldRop);
}
