#pragma once
// The areas of an HTML image map as the page has them: every shape
// (`default` too) and every attribute in its order, `nohref` kept, a link
// never taken from the `alt`; an area with no shape to draw is left out
// with a note. Where the picture's record files cannot hold an area, the
// save says so. The markup is read as browsers read it (the page store's
// parser): names in any case, values quoted or not, character references
// decoded.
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
