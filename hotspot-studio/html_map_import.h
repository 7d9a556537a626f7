#pragma once
// The areas of an HTML image map, as the studio's hotspots: `rect` and
// `poly` as they are, a `circle` as a polygon of at most 100 points,
// `default` left out with a note. The markup is read as browsers read it:
// names in any case, values quoted or not, character references decoded.
#include <string>
#include <vector>

#include "hotspot_records.h"
#include "platform/gdi/geometry.h"

struct ImportedArea {
    HotspotKind kind = HotspotKind::rect;
    CRect rect;
    std::vector<CPoint> points;
    std::string link;
};

struct ImportedMap {
    std::vector<ImportedArea> areas;
    // For the user: what was left out, and why.
    std::vector<std::string> notes;
};

// The map named `preferred` when the page has one, else the first map.
ImportedMap ImportHtmlMap(const std::string& html, const std::string& preferred = {});

// A circle as a polygon whose corners lie on it, at most kPolygonMaxPoints.
std::vector<CPoint> CirclePolygon(int cx, int cy, int r);
