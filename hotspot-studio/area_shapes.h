#pragma once
// An area's coordinates as the studio's tools read and write them (a
// rectangle's corners as written, a polygon's points, a circle's centre
// and radius), and its link as one field shows it. Moves are checked, not
// clamped: a damaged or hostile record may hold corners at the ends of
// 32 bits, and a move that would carry one past them is refused.
#include <optional>
#include <string>
#include <vector>

#include "imagemap/area.h"

// Fewer corners enclose nothing.
constexpr std::size_t kPolygonLeastPoints = 3;

struct Circle {
    CPoint centre;
    int radius = 0;
    friend bool operator==(const Circle&, const Circle&) = default;
};

// As written; a short list of coordinates reads as zeros.
CRect RectOf(const Area& area);
std::vector<CPoint> PointsOf(const Area& area);
Circle CircleOf(const Area& area);

// The area's shape replaced; attributes and origin stay.
void SetRectOf(Area& area, const CRect& rect);
void SetPointsOf(Area& area, const std::vector<CPoint>& points);
void SetCircleOf(Area& area, const Circle& circle);

// A new area as a record would hold it: `href` (or `nohref` for an empty
// link) and an `alt` showing the link, as the editors show it.
Area NewArea(AreaShape shape, const std::string& link);

// What a record's one link field holds of the area: empty without a link.
std::string LinkOf(const Area& area);
// `href` set (and `nohref` gone), or removed for an empty one; an `alt`
// that showed the old link shows the new one.
void SetHrefOf(Area& area, const std::string& href);
// On: no `href` and a `nohref`; off: no `nohref`. An `alt` that showed
// the link follows.
void SetNoHrefOf(Area& area, bool on);

// Shape and attributes alike, wherever the areas came from.
bool SameContent(const Area& a, const Area& b);

// Moved by dx, dy; none when a coordinate would leave 32 bits or nothing
// would move (`default`).
std::optional<Area> Moved(const Area& area, int dx, int dy);
