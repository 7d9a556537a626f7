#pragma once
// The areas of an HTML image map as the editors' records would hold them:
// `rect` and `poly` as they are, a `circle` as a polygon of at most 100
// points, `default` left out with a note; the link is the `href`, or the
// `alt` where there is none, shown as the `alt` too. The markup is read as
// browsers read it: names in any case, values quoted or not, character
// references decoded.
#include <string>
#include <vector>

#include "hotspot_records.h"
#include "imagemap/area.h"
#include "platform/gdi/geometry.h"

struct ImportedMap {
    std::vector<Area> areas;
    // For the user: what was left out, and why.
    std::vector<std::string> notes;
};

// The map named `preferred` when the page has one, else the first map.
ImportedMap ImportHtmlMap(const std::string& html, const std::string& preferred = {});

// A circle as a polygon whose corners lie on it, at most kPolygonMaxPoints;
// corners beyond 32 bits are held at its ends.
std::vector<CPoint> CirclePolygon(int cx, int cy, int r);
