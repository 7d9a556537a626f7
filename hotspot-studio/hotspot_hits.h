#pragma once
// Whether a picture pixel hits a hotspot, by the editors' own rules: a
// rectangle as stored, left and top edges in, right and bottom out (one
// dragged up or left never hits); a polygon by the even-odd rule.
#include <vector>

#include "platform/gdi/geometry.h"

bool RectHits(const CRect& rect, CPoint p);
bool PolygonHits(const std::vector<CPoint>& points, CPoint p);
