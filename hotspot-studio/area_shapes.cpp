/*
 * Reads and writes the flat coordinate list of an area as a rectangle, a polygon's points or a
 * circle, and keeps its link attributes and `alt` in step. The readers take a list of any length;
 * the setters replace the numbers alone and leave `area.shape` as it was. Moves work on a copy, so
 * a refused one leaves the caller's area untouched.
 */
#include "area_shapes.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {
std::int32_t CoordAt(const Area& area, std::size_t i) { return i < area.coords.size() ? area.coords[i] : 0; }

bool Shifted(std::int32_t& v, int d) {
    const std::int64_t moved = std::int64_t{v} + d;
    // The sum is taken in 64 bits and tested before it is stored: 2147483647 moved by 1 is refused
    // and `v` keeps its value.
    if (moved < INT32_MIN || moved > INT32_MAX) return false;
    v = static_cast<std::int32_t>(moved);
    return true;
}

// Whether the area's `alt` shows its link, as a record's area shows it.
bool AltShowsLink(const Area& area) {
    const AreaAttribute* alt = area.Find("alt");
    return alt && alt->hasValue && alt->value == LinkOf(area);
}
}  // namespace

CRect RectOf(const Area& area) {
    return {CoordAt(area, 0), CoordAt(area, 1), CoordAt(area, 2), CoordAt(area, 3)};
}

std::vector<CPoint> PointsOf(const Area& area) {
    std::vector<CPoint> points;
    // A last coordinate without a partner is dropped: five numbers give two points, an empty list
    // gives none.
    for (std::size_t i = 0; i + 1 < area.coords.size(); i += 2)
        points.push_back({area.coords[i], area.coords[i + 1]});
    return points;
}

Circle CircleOf(const Area& area) { return {{CoordAt(area, 0), CoordAt(area, 1)}, CoordAt(area, 2)}; }

void SetRectOf(Area& area, const CRect& rect) {
    area.coords = {rect.left, rect.top, rect.right, rect.bottom};
}

void SetPointsOf(Area& area, const std::vector<CPoint>& points) {
    area.coords.clear();
    for (CPoint p : points) area.coords.insert(area.coords.end(), {p.x, p.y});
}

void SetCircleOf(Area& area, const Circle& circle) {
    area.coords = {circle.centre.x, circle.centre.y, circle.radius};
}

Area NewArea(AreaShape shape, const std::string& link) {
    Area area;
    area.shape = shape;
    if (link.empty())
        area.SetFlag("nohref");
    else
        area.Set("href", link);
    area.Set("alt", link);
    return area;
}

std::string LinkOf(const Area& area) { return area.IsNoHref() ? std::string{} : area.Href(); }

void SetHrefOf(Area& area, const std::string& href) {
    // Asked before any attribute changes; afterwards `alt` would be compared with the new link and
    // would no longer seem to follow.
    const bool follows = AltShowsLink(area);
    if (href.empty()) {
        area.Remove("href");
    } else {
        area.Set("href", href);
        area.Remove("nohref");
    }
    if (follows) area.Set("alt", LinkOf(area));
}

void SetNoHrefOf(Area& area, bool on) {
    const bool follows = AltShowsLink(area);
    if (on) {
        area.Remove("href");
        area.SetFlag("nohref");
    } else {
        // The `href` that switching on removed does not come back here.
        area.Remove("nohref");
    }
    if (follows) area.Set("alt", LinkOf(area));
}

bool SameContent(const Area& a, const Area& b) {
    return a.shape == b.shape && a.coords == b.coords && a.attributes == b.attributes;
}

std::optional<Area> Moved(const Area& area, int dx, int dy) {
    if (area.shape == AreaShape::defaultArea || (dx == 0 && dy == 0)) return std::nullopt;
    Area moved = area;
    // A circle's third number is its radius, which a move keeps.
    const std::size_t count =
        area.shape == AreaShape::circle ? std::min<std::size_t>(2, area.coords.size()) : area.coords.size();
    // Even places are x and odd ones y: a circle {10, 20, 5} moved by 3, 4 becomes {13, 24, 5}.
    for (std::size_t i = 0; i < count; ++i)
        if (!Shifted(moved.coords[i], i % 2 == 0 ? dx : dy)) return std::nullopt;
    return moved;
}
