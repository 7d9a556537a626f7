// The outline tool without its window: the region around a clicked pixel,
// the outer edge of it, and the polygon a browser then hits, on drawings
// whose edges are known.
#include "hotspot-studio/outline_trace.h"

#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cmath>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "hotspot-studio/outline_simplify.h"
#include "outline_checks.h"

using namespace outline_checks;

namespace {

std::string Text(const std::vector<CPoint>& points) {
    std::string s;
    for (CPoint p : points) s += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    return s;
}

bool InRect(int x, int y, int l, int t, int r, int b) { return x >= l && x < r && y >= t && y < b; }

// The region from `click` through its four neighbours, by a plain queue,
// and what its outer edge holds: every pixel but those of the rest that
// reach the picture's edge through their four neighbours.
std::vector<bool> RegionByHand(int w, int h, const Inside& same, CPoint click) {
    std::vector<bool> in(std::size_t(w * h), false);
    std::deque<CPoint> todo{click};
    in[std::size_t(click.y * w + click.x)] = true;
    while (!todo.empty()) {
        const CPoint p = todo.front();
        todo.pop_front();
        for (const CPoint q :
             {CPoint{p.x + 1, p.y}, CPoint{p.x - 1, p.y}, CPoint{p.x, p.y + 1}, CPoint{p.x, p.y - 1}}) {
            if (q.x < 0 || q.y < 0 || q.x >= w || q.y >= h || in[std::size_t(q.y * w + q.x)]) continue;
            if (same(q.x, q.y) != same(click.x, click.y)) continue;
            in[std::size_t(q.y * w + q.x)] = true;
            todo.push_back(q);
        }
    }
    return in;
}

std::vector<bool> HeldByHand(int w, int h, const Inside& same, CPoint click) {
    const std::vector<bool> region = RegionByHand(w, h, same, click);
    std::vector<bool> out(std::size_t(w * h), false);
    std::deque<CPoint> todo;
    auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        const std::size_t i = std::size_t(y * w + x);
        if (region[i] || out[i]) return;
        out[i] = true;
        todo.push_back({x, y});
    };
    for (int x = 0; x < w; ++x) reach(x, 0), reach(x, h - 1);
    for (int y = 0; y < h; ++y) reach(0, y), reach(w - 1, y);
    while (!todo.empty()) {
        const CPoint p = todo.front();
        todo.pop_front();
        reach(p.x + 1, p.y), reach(p.x - 1, p.y), reach(p.x, p.y + 1), reach(p.x, p.y - 1);
    }
    out.flip();
    return out;
}

// Shapes whose outline is exact: their edges are straight along the
// pixels' sides, so nothing is thinned away but the corners stay.
struct Straight {
    const char* name;
    int w, h;
    Inside inside;
    CPoint click;
    std::vector<CPoint> expected;
};
const Straight kStraight[] = {
    {"one pixel",
     16,
     16,
     [](int x, int y) { return x == 5 && y == 7; },
     {5, 7},
     {{5, 7}, {6, 7}, {6, 8}, {5, 8}}},
    {"two pixels",
     16,
     16,
     [](int x, int y) { return y == 3 && (x == 8 || x == 9); },
     {9, 3},
     {{8, 3}, {10, 3}, {10, 4}, {8, 4}}},
    {"an L",
     64,
     64,
     [](int x, int y) { return InRect(x, y, 10, 10, 40, 20) || InRect(x, y, 10, 10, 20, 50); },
     {15, 45},
     {{10, 10}, {40, 10}, {40, 20}, {20, 20}, {20, 50}, {10, 50}}},
    {"in the top left corner",
     64,
     48,
     [](int x, int y) { return x < 30 && y < 20; },
     {3, 3},
     {{0, 0}, {30, 0}, {30, 20}, {0, 20}}},
    {"in the bottom right corner",
     64,
     48,
     [](int x, int y) { return x >= 40 && y >= 30; },
     {63, 47},
     {{40, 30}, {64, 30}, {64, 48}, {40, 48}}},
    {"the whole picture",
     64,
     48,
     [](int, int) { return true; },
     {20, 20},
     {{0, 0}, {64, 0}, {64, 48}, {0, 48}}},
    {"the outside of a drawn square: the whole picture",
     64,
     48,
     [](int x, int y) { return !InRect(x, y, 10, 10, 30, 30); },
     {0, 0},
     {{0, 0}, {64, 0}, {64, 48}, {0, 48}}},
    {"a frame: its hole ignored",
     64,
     64,
     [](int x, int y) { return InRect(x, y, 10, 10, 30, 30) && !InRect(x, y, 15, 15, 25, 25); },
     {11, 20},
     {{10, 10}, {30, 10}, {30, 30}, {10, 30}}},
    {"a frame open at one corner only: the pocket held inside",
     64,
     64,
     [](int x, int y) {
         return InRect(x, y, 10, 10, 30, 30) && !InRect(x, y, 15, 15, 25, 25) &&
                !InRect(x, y, 25, 25, 30, 30);
     },
     {11, 20},
     {{10, 10}, {30, 10}, {30, 25}, {25, 25}, {25, 30}, {10, 30}}},
    {"a U",
     64,
     64,
     [](int x, int y) { return InRect(x, y, 10, 10, 40, 40) && !InRect(x, y, 20, 10, 30, 30); },
     {12, 12},
     {{10, 10}, {20, 10}, {20, 30}, {30, 30}, {30, 10}, {40, 10}, {40, 40}, {10, 40}}},
};

TEST(OutlineTrace, StraightEdgedRegionsGiveTheirCornersExactly) {
    for (const Straight& row : kStraight) {
        SCOPED_TRACE(row.name);
        const QImage picture = Drawn(row.w, row.h, row.inside);
        const Outline outline = OutlineAt(picture, row.click, {32, 1, 100});
        EXPECT_EQ(Text(outline.points), Text(row.expected));
        EXPECT_LE(outline.tolerance, 1);
        const std::vector<bool> held = HeldByHand(row.w, row.h, row.inside, row.click);
        const Coverage c = CoverageOf(outline.points, row.w, row.h,
                                      [&](int x, int y) { return held[std::size_t(y * row.w + x)]; });
        EXPECT_EQ(c.missed + c.extra, 0u);
    }
}

// Round edges: each corner of the polygon lies on the region's edge, which
// is within half a pixel's diagonal of the drawn curve, and every point of
// its edges within the tolerance of that; a browser's hit test then gives
// the region's pixels within a few in a hundred.
TEST(OutlineTrace, RoundRegionsAreFollowedWithinTheToleranceAndHitAsDrawn) {
    const double diagonal = std::sqrt(0.5);
    const struct {
        const char* name;
        int w, h;
        double cx, cy, r, hole;
        CPoint click;
        double pixels;
        double mostWrong;
    } rows[] = {
        {"a disc", 160, 120, 80, 60, 45, 0, {80, 60}, 1, 0.02},
        {"a large disc", 600, 500, 300, 250, 220, 0, {300, 250}, 1, 0.005},
        {"a disc, coarser", 160, 120, 80, 60, 45, 0, {80, 60}, 4, 0.1},
        {"a ring clicked on its band: the outer circle", 160, 160, 80, 80, 60, 40, {80, 25}, 1, 0.015},
        {"a disc cut by the picture's left and top edges", 100, 100, 10, 15, 40, 0, {5, 5}, 1, 0.03},
        {"a small disc", 40, 40, 20, 20, 6, 0, {20, 20}, 1, 0.1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto distance = [&](double x, double y) { return std::hypot(x - row.cx, y - row.cy); };
        const Inside disc = [&](int x, int y) { return distance(x + 0.5, y + 0.5) <= row.r; };
        const Inside drawn = [&](int x, int y) {
            return disc(x, y) && distance(x + 0.5, y + 0.5) > row.hole;
        };
        const Outline outline = OutlineAt(Drawn(row.w, row.h, drawn), row.click, {32, row.pixels, 0});
        ASSERT_GE(outline.points.size(), 3u);
        // A small region keeps closer than asked.
        EXPECT_LE(outline.tolerance, row.pixels);
        // The edge: the circle, or the picture's side where it cuts it.
        auto off = [&](double x, double y) {
            const double circle = std::abs(distance(x, y) - row.r);
            const double side = std::min({x, y, row.w - x, row.h - y});
            return distance(x, y) <= row.r ? std::min(circle, side) : circle;
        };
        double worstCorner = 0, worstEdge = 0;
        for (std::size_t i = 0; i < outline.points.size(); ++i) {
            const CPoint a = outline.points[i], b = outline.points[(i + 1) % outline.points.size()];
            worstCorner = std::max(worstCorner, off(a.x, a.y));
            for (int s = 0; s <= 16; ++s)
                worstEdge =
                    std::max(worstEdge, off(a.x + (b.x - a.x) * s / 16.0, a.y + (b.y - a.y) * s / 16.0));
        }
        EXPECT_LE(worstCorner, diagonal + 1e-9);
        EXPECT_LE(worstEdge, outline.tolerance + diagonal + 1e-9);
        const Coverage c = CoverageOf(outline.points, row.w, row.h, disc);
        EXPECT_LE(c.Wrong(), row.mostWrong)
            << c.missed << " missed, " << c.extra << " extra of " << c.expected;
        if (row.hole > 0) {
            const Coverage hole = CoverageOf(outline.points, row.w, row.h, [&](int x, int y) {
                return distance(x + 0.5, y + 0.5) <= row.hole;
            });
            EXPECT_EQ(hole.missed, 0u) << "hole pixels not hit";
        }
    }
}

// Random pictures of two colours, clicked anywhere, outlined with nothing
// thinned: the polygon hits exactly the region and what it encloses, by a
// queue fill and a fill of the outside done by hand.
TEST(OutlineTrace, OnRandomPicturesThePolygonHitsTheRegionAndItsHolesExactly) {
    std::mt19937 random(20240611);
    for (const double density : {0.3, 0.5, 0.6, 0.75}) {
        for (int picture = 0; picture < 60; ++picture) {
            const int w = 4 + int(random() % 14), h = 4 + int(random() % 12);
            std::vector<bool> dark(std::size_t(w * h));
            for (std::size_t i = 0; i < dark.size(); ++i)
                dark[i] = std::bernoulli_distribution(density)(random);
            const Inside same = [&](int x, int y) { return bool(dark[std::size_t(y * w + x)]); };
            const QImage image = Drawn(w, h, same);
            for (int click = 0; click < 4; ++click) {
                const CPoint at{int(random() % unsigned(w)), int(random() % unsigned(h))};
                SCOPED_TRACE("density " + std::to_string(density) + ", picture " + std::to_string(picture) +
                             ", click " + std::to_string(at.x) + "," + std::to_string(at.y));
                const FilledRegion region = FillFrom(image, at, 0);
                const std::vector<bool> byHand = RegionByHand(w, h, same, at);
                std::size_t differ = 0, count = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        differ += region.In(x, y) != byHand[std::size_t(y * w + x)];
                        count += byHand[std::size_t(y * w + x)];
                    }
                ASSERT_EQ(differ, 0u);
                EXPECT_EQ(region.pixels, count);
                const std::vector<CPoint> edge = OuterEdge(region);
                for (std::size_t i = 0; i < edge.size(); ++i)
                    for (std::size_t j = i + 1; j < edge.size(); ++j)
                        ASSERT_FALSE(edge[i] == edge[j]) << "the edge meets itself at corner " << i;
                const std::vector<bool> held = HeldByHand(w, h, same, at);
                const Outline outline = OutlineAt(image, at, {0, 0, 0});
                EXPECT_EQ(Text(outline.points), Text(edge));
                const Coverage c = CoverageOf(
                    outline.points, w, h, [&](int x, int y) { return bool(held[std::size_t(y * w + x)]); });
                ASSERT_EQ(c.missed + c.extra, 0u) << c.missed << " missed, " << c.extra << " extra";
            }
        }
    }
}

// One drawing, held as a palette picture (its palette in no order of
// colour), as 24 bits and as 32: the same polygon from each.
TEST(OutlineTrace, PaletteAnd24And32BitPicturesOfOneDrawingGiveOnePolygon) {
    const QList<QRgb> palette = {qRgb(250, 250, 250), qRgb(30, 120, 40), qRgb(200, 30, 30),
                                 qRgb(40, 140, 60),   qRgb(205, 45, 20), qRgb(10, 10, 10),
                                 qRgb(190, 20, 45),   qRgb(35, 100, 35)};
    const int w = 180, h = 140;
    QImage indexed(w, h, QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    std::mt19937 random(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Reds (2, 4, 6) in a blob with a bite out of it, greens (1, 3, 7)
            // round it, speckled within each family.
            const double d = std::hypot(x - 90.0, y - 70.0) + 8 * std::sin(x / 9.0);
            const bool red = d < 55 && std::hypot(x - 140.0, y - 70.0) > 20;
            const int family = red ? 2 + 2 * int(random() % 3) : std::array{1, 3, 7}[random() % 3];
            indexed.setPixel(x, y, uint(x == 0 || y == 0 ? 5 : family));
        }
    const QImage rgb24 = indexed.convertToFormat(QImage::Format_RGB888);
    const QImage rgb32 = indexed.convertToFormat(QImage::Format_RGB32);
    const QImage argb = indexed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const CPoint click : {CPoint{90, 70}, CPoint{10, 10}, CPoint{0, 0}}) {
        for (const int tolerance : {0, 30, 60}) {
            SCOPED_TRACE("click " + std::to_string(click.x) + "," + std::to_string(click.y) + ", tolerance " +
                         std::to_string(tolerance));
            const Outline fromPalette = OutlineAt(indexed, click, {tolerance, 1, 100});
            EXPECT_GE(fromPalette.points.size(), 4u);
            for (const QImage* other : {&rgb24, &rgb32, &argb}) {
                const Outline outline = OutlineAt(*other, click, {tolerance, 1, 100});
                EXPECT_EQ(Text(outline.points), Text(fromPalette.points)) << "format " << other->format();
                EXPECT_EQ(outline.regionPixels, fromPalette.regionPixels);
            }
        }
    }
}

// Per channel: a neighbour belongs while no channel of it differs from the
// clicked pixel's by more than the tolerance, however many channels differ.
TEST(OutlineTrace, TheColourToleranceIsPerChannel) {
    const struct {
        QRgb clicked, neighbour;
        int tolerance;
        std::size_t pixels;
    } rows[] = {
        {qRgb(100, 100, 100), qRgb(100, 100, 100), 0, 2},  {qRgb(100, 100, 100), qRgb(101, 100, 100), 0, 1},
        {qRgb(100, 100, 100), qRgb(132, 100, 100), 32, 2}, {qRgb(100, 100, 100), qRgb(133, 100, 100), 32, 1},
        {qRgb(100, 100, 100), qRgb(68, 100, 100), 32, 2},  {qRgb(100, 100, 100), qRgb(100, 67, 100), 32, 1},
        {qRgb(100, 100, 100), qRgb(100, 100, 133), 32, 1}, {qRgb(100, 100, 100), qRgb(132, 68, 132), 32, 2},
        {qRgb(0, 0, 0), qRgb(255, 255, 255), 254, 1},      {qRgb(0, 0, 0), qRgb(255, 255, 255), 255, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(qRed(row.neighbour)) + "," + std::to_string(qGreen(row.neighbour)) + "," +
                     std::to_string(qBlue(row.neighbour)) + " at " + std::to_string(row.tolerance));
        QImage image(2, 1, QImage::Format_RGB32);
        image.setPixel(0, 0, row.clicked);
        image.setPixel(1, 0, row.neighbour);
        EXPECT_EQ(FillFrom(image, {0, 0}, row.tolerance).pixels, row.pixels);
        EXPECT_EQ(OutlineAt(image, {0, 0}, {row.tolerance, 1, 100}).points,
                  (std::vector<CPoint>{{0, 0}, {int(row.pixels), 0}, {int(row.pixels), 1}, {0, 1}}));
    }
}

// A cog whose teeth need more than the records' hundred points: the
// tolerance grows to the least that fits, says so, and keeps to it.
TEST(OutlineTrace, ACapOnThePointsGrowsTheToleranceToTheLeastThatFits) {
    const int w = 300, h = 300;
    const Inside cog = [](int x, int y) {
        const double dx = x + 0.5 - 150, dy = y + 0.5 - 150;
        return std::hypot(dx, dy) <= 110 + 8 * (std::sin(60 * std::atan2(dy, dx)) > 0 ? 1 : -1);
    };
    const QImage picture = Drawn(w, h, cog);
    const Outline free = OutlineAt(picture, {150, 150}, {32, 1, 0});
    ASSERT_GT(free.points.size(), 100u) << "the drawing needs no cap";
    const Outline capped = OutlineAt(picture, {150, 150}, {32, 1, 100});
    EXPECT_LE(capped.points.size(), 100u);
    EXPECT_GT(capped.tolerance, 1);
    const std::vector<CPoint> edge = OuterEdge(FillFrom(picture, {150, 150}, 32));
    EXPECT_LE(WorstStray(edge, capped.points), capped.tolerance + 1e-9);
    // The least, to a part in a thousand: finer no longer fits.
    EXPECT_GT(RingSimplifier(edge).Simplify(capped.tolerance * (1 - 1e-3)).points.size(), 100u);
    // Still the cog, teeth blurred to about their middle.
    EXPECT_LE(CoverageOf(capped.points, w, h, cog).Wrong(), 0.12);
}

TEST(OutlineTrace, AClickOutsideThePictureOutlinesNothing) {
    const QImage picture = Drawn(20, 10, [](int, int) { return true; });
    for (const CPoint p : {CPoint{-1, 0}, CPoint{0, -1}, CPoint{20, 0}, CPoint{0, 10}}) {
        const Outline outline = OutlineAt(picture, p, {32, 1, 100});
        EXPECT_TRUE(outline.points.empty());
        EXPECT_EQ(outline.regionPixels, 0u);
    }
    EXPECT_TRUE(OutlineAt(QImage(), {0, 0}, {}).points.empty());
}
}  // namespace
