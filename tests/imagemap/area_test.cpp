// An area's shape as a browser hits it: at the centre of the pixel, a
// rectangle's corners in any order, a circle by distance, a polygon by the
// even-odd rule, a `default` area only where no other is hit.
#include "imagemap/area.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/hotspot_hit_table.h"

namespace {

// Takes the numbers unchecked, so that rows can build areas with too few of them or with corners
// reversed.
Area Shape(AreaShape shape, std::vector<std::int32_t> coords) {
    Area a;
    a.shape = shape;
    a.coords = std::move(coords);
    return a;
}

// Lays the points out as x,y,x,y, the order in which a polygon's coords hold them.
std::vector<std::int32_t> Flat(const std::vector<CPoint>& points) {
    std::vector<std::int32_t> c;
    for (CPoint p : points) c.insert(c.end(), {p.x, p.y});
    return c;
}

// Mend: a circle's or a polygon's sums at the ends of 32 bits overflowed
// 64 bits, and a huge shape missed pixels inside it or hit ones outside.
TEST(AreaTest, APixelIsHitWhenItsCentreIsInside) {
    // Pixel (x, y) is tested at (x + 0.5, y + 0.5). On the row of its centre, a circle at 50 with
    // radius 10 therefore holds pixels 40 to 59: 59.5 and 40.5 are both 9.5 away across, 60.5 and
    // 39.5 are 10.5. The circle at the ends of 32 bits misses (0, 0) because the distance there is
    // about 1.41 radii.
    const struct {
        const char* what;
        Area area;
        CPoint p;
        bool hit;
    } rows[] = {
        {"rect corners reversed, top left in", Shape(AreaShape::rect, {50, 40, 10, 10}), {10, 10}, true},
        {"rect corners reversed, bottom right out",
         Shape(AreaShape::rect, {50, 40, 10, 10}),
         {50, 40},
         false},
        {"rect of too few numbers", Shape(AreaShape::rect, {0, 0, 10}), {1, 1}, false},
        {"circle: 9.5 from the centre", Shape(AreaShape::circle, {50, 50, 10}), {59, 50}, true},
        {"circle: 10.5 from the centre", Shape(AreaShape::circle, {50, 50, 10}), {60, 50}, false},
        {"circle: left of the centre", Shape(AreaShape::circle, {50, 50, 10}), {40, 50}, true},
        {"circle: past its left", Shape(AreaShape::circle, {50, 50, 10}), {39, 50}, false},
        {"circle of no radius", Shape(AreaShape::circle, {5, 5, 0}), {5, 5}, false},
        {"circle of radius 1 at its centre", Shape(AreaShape::circle, {5, 5, 1}), {5, 5}, true},
        {"circle at the ends of 32 bits",
         Shape(AreaShape::circle, {INT32_MAX, INT32_MAX, INT32_MAX}),
         {0, 0},
         false},
        {"triangle inside", Shape(AreaShape::poly, {0, 0, 10, 0, 0, 10}), {8, 0}, true},
        {"triangle beyond its slope", Shape(AreaShape::poly, {0, 0, 10, 0, 0, 10}), {9, 1}, false},
        {"poly of two points", Shape(AreaShape::poly, {0, 0, 10, 10}), {5, 5}, false},
        {"huge triangle inside",
         Shape(AreaShape::poly, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX}),
         {-2, -2},
         true},
        {"huge triangle beyond its slope",
         Shape(AreaShape::poly, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX}),
         {0, 0},
         false},
        {"huge circle inside",
         Shape(AreaShape::circle, {0, 0, INT32_MAX}),
         {INT32_MAX / 2, INT32_MAX / 2},
         true},
        {"default anywhere", Shape(AreaShape::defaultArea, {}), {-7, 12345}, true},
    };
    // The small triangle's slope is x + y = 10: pixel (8, 0) sums to 9 at its centre and is in,
    // (9, 1) sums to 11 and is out. The huge one's slope is x + y = -1, as INT32_MAX + INT32_MIN
    // is -1: (-2, -2) sums to -3 and is in, (0, 0) sums to 1 and is out.
    for (const auto& row : rows) EXPECT_EQ(row.area.Hits(row.p), row.hit) << row.what;
    const Area rect = Shape(AreaShape::rect, {hit_table::kRect.left, hit_table::kRect.top,
                                              hit_table::kRect.right, hit_table::kRect.bottom});
    for (const auto& row : hit_table::kRectRows)
        EXPECT_EQ(rect.Hits(row.p), row.hit) << row.p.x << "," << row.p.y;
    const Area star = Shape(AreaShape::poly, Flat(hit_table::kStar));
    for (const auto& row : hit_table::kStarRows)
        EXPECT_EQ(star.Hits(row.p), row.hit) << row.p.x << "," << row.p.y;
}

// A circle's right is centre + radius + 1, so 50 + 10 + 1 = 61, one pixel more than it can hit. A
// polygon's is its largest x plus one, 8 giving 9, except at INT32_MAX, where adding one would
// overflow and the value stays. A default area has empty bounds although it is hit everywhere, so
// bounds must not be used to rule out a hit on it.
TEST(AreaTest, BoundsHoldTheShapeWithRightAndBottomExclusive) {
    const struct {
        const char* what;
        Area area;
        CRect bounds;
    } rows[] = {
        {"rect ordered", Shape(AreaShape::rect, {30, 40, 10, 20}), {10, 20, 30, 40}},
        {"circle", Shape(AreaShape::circle, {50, 50, 10}), {40, 40, 61, 61}},
        {"circle of no radius", Shape(AreaShape::circle, {50, 50, 0}), {}},
        {"poly", Shape(AreaShape::poly, {5, 9, 1, 2, 8, 4}), {1, 2, 9, 10}},
        {"poly at the end of 32 bits",
         Shape(AreaShape::poly, {0, 0, INT32_MAX, 0, 0, 1}),
         {0, 0, INT32_MAX, 2}},
        {"default", Shape(AreaShape::defaultArea, {}), {}},
        {"rect of too few numbers", Shape(AreaShape::rect, {1, 2}), {}},
    };
    for (const auto& row : rows) EXPECT_EQ(row.area.Bounds(), row.bounds) << row.what;
}

// The whole value has to match, in any case: spaces are not trimmed and "polygons" is not taken
// for its beginning. An unknown name gives nullopt rather than a rectangle, which lets a caller
// tell it from a missing or empty shape.
TEST(AreaTest, ShapesAreNamedAsABrowserReadsTheAttribute) {
    const struct {
        const char* value;
        std::optional<AreaShape> shape;
    } rows[] = {
        {"", AreaShape::rect},         {"rect", AreaShape::rect},           {"RECTANGLE", AreaShape::rect},
        {"Circle", AreaShape::circle}, {"circ", AreaShape::circle},         {"poly", AreaShape::poly},
        {"POLYGON", AreaShape::poly},  {"default", AreaShape::defaultArea}, {" circle ", std::nullopt},
        {"star", std::nullopt},        {"polygons", std::nullopt},
    };
    for (const auto& row : rows) EXPECT_EQ(ShapeNamed(row.value), row.shape) << '"' << row.value << '"';
    // Whatever name ShapeName gives for a shape must be one that ShapeNamed reads back as the same
    // shape.
    for (AreaShape s : {AreaShape::rect, AreaShape::circle, AreaShape::poly, AreaShape::defaultArea})
        EXPECT_EQ(ShapeNamed(ShapeName(s)), s);
}

// Pixel (1, 1) lies in both the rectangle and the circle, so list order decides for index 1. The
// default comes first in the list yet is passed over until nothing else is hit, as at (100, 100).
TEST(AreaTest, TheFirstAreaHitWinsAndADefaultOnlyWhereNoneIs) {
    const std::vector<Area> areas = {Shape(AreaShape::defaultArea, {}), Shape(AreaShape::rect, {0, 0, 10, 10}),
                                     Shape(AreaShape::circle, {5, 5, 20})};
    const struct {
        CPoint p;
        std::optional<std::size_t> area;
    } rows[] = {{{1, 1}, 1}, {{15, 5}, 2}, {{100, 100}, 0}};
    for (const auto& row : rows) EXPECT_EQ(AreaAt(areas, row.p), row.area) << row.p.x << "," << row.p.y;
    // A second default covers the picture in its place, as Chromium hits it.
    std::vector<Area> twice = areas;
    // The order is now default, rectangle, default, circle, which moves the circle from index 2 to
    // 3. The rectangle still wins at (1, 1) because it stands before the second default, which
    // takes every other pixel, even (100, 100) that the first default had.
    twice.insert(twice.begin() + 2, Shape(AreaShape::defaultArea, {}));
    EXPECT_EQ(AreaAt(twice, {1, 1}), 1u);
    EXPECT_EQ(AreaAt(twice, {15, 5}), 2u) << "the circle after the second default is hidden";
    EXPECT_EQ(AreaAt(twice, {100, 100}), 2u);
    // Without a default in the list, a pixel outside every shape belongs to no area.
    EXPECT_EQ(AreaAt({Shape(AreaShape::rect, {0, 0, 1, 1})}, {5, 5}), std::nullopt);
}

}  // namespace
