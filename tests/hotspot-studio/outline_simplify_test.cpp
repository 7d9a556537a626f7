// The simplifier the outline and freehand tools share: a ring thinned to
// its own points within a tolerance, or to the least tolerance that fits a
// cap, and what the freehand tool makes of a path drawn by hand.
#include "hotspot-studio/outline_simplify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "hotspot-studio/outline_shortcuts.h"
#include "outline_checks.h"

using namespace outline_checks;

namespace {

// A point met again further on would make the ring's own points kept
// ambiguous to WorstStray: left out.
void AddNew(std::vector<CPoint>& ring, CPoint p) {
    if (std::find(ring.begin(), ring.end(), p) == ring.end()) ring.push_back(p);
}

std::vector<CPoint> Circle(double cx, double cy, double r, int steps, double jitter, std::mt19937& random) {
    std::uniform_real_distribution<double> shake(-jitter, jitter);
    std::vector<CPoint> ring;
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * std::numbers::pi * i / steps;
        AddNew(ring, {int(std::lround(cx + r * std::cos(a) + shake(random))),
                      int(std::lround(cy + r * std::sin(a) + shake(random)))});
    }
    return ring;
}

// Every pixel along the sides of a rectangle, clockwise from its top left.
std::vector<CPoint> RectanglePath(int l, int t, int r, int b) {
    std::vector<CPoint> path;
    for (int x = l; x < r; ++x) path.push_back({x, t});
    for (int y = t; y < b; ++y) path.push_back({r, y});
    for (int x = r; x > l; --x) path.push_back({x, b});
    for (int y = b; y > t; --y) path.push_back({l, y});
    return path;
}

std::vector<CPoint> Zigzag(int teeth, int depth) {
    std::vector<CPoint> path;
    for (int i = 0; i <= teeth; ++i) path.push_back({4 * i, i % 2 ? depth : 0});
    path.push_back({4 * teeth, 60});
    path.push_back({0, 60});
    return path;
}

// Whatever the ring and the tolerance: the ring's own points in its order,
// at least three, and nothing of the ring farther than the tolerance from
// the edge that spans it.
TEST(RingSimplifier, KeepsItsOwnPointsAndStaysWithinTheTolerance) {
    std::mt19937 random(31);
    std::vector<std::vector<CPoint>> rings;
    for (int i = 0; i < 12; ++i) rings.push_back(Circle(100, 100, 10 + 8 * i, 40 + 30 * i, 2.5, random));
    // The circles' fewest points fall one at a time as the tolerance grows.
    const std::size_t round = rings.size();
    for (int i = 0; i < 20; ++i) {
        // A random walk closed on itself: spikes, crossings, turns back.
        std::vector<CPoint> walk{{0, 0}};
        for (int step = 0; step < 200; ++step)
            AddNew(walk, {walk.back().x + int(random() % 7) - 3, walk.back().y + int(random() % 7) - 3});
        rings.push_back(walk);
    }
    for (std::size_t r = 0; r < rings.size(); ++r) {
        const RingSimplifier simplifier(rings[r]);
        for (const double tolerance : {0.0, 0.5, 1.0, 2.0, 5.0, 20.0}) {
            SCOPED_TRACE("ring " + std::to_string(r) + ", tolerance " + std::to_string(tolerance));
            const RingSimplifier::Result result = simplifier.Simplify(tolerance);
            ASSERT_GE(result.points.size(), 3u);
            EXPECT_LE(result.tolerance, tolerance);
            EXPECT_LE(WorstStray(rings[r], result.points), result.tolerance + 1e-9);
        }
        for (const std::size_t most : {3u, 4u, 10u, 50u}) {
            SCOPED_TRACE("ring " + std::to_string(r) + ", at most " + std::to_string(most));
            const RingSimplifier::Result result = simplifier.Simplify(0.5, most);
            EXPECT_LE(result.points.size(), most);
            EXPECT_GE(result.points.size(), 3u);
            EXPECT_LE(WorstStray(rings[r], result.points), result.tolerance + 1e-9);
            // The least tolerance that fits, to a part in a thousand.
            if (r < round && result.tolerance > 0.5) {
                EXPECT_GT(simplifier.Simplify(result.tolerance * (1 - 1e-3)).points.size(), most);
            }
        }
    }
}

// The fewest points, against every path of shortcuts tried by hand on
// short chains: none has fewer edges, and the farthest shortcuts, the
// long rings' way, never fewer than they.
TEST(RingSimplifier, TheFewestShortcutsAreAsFewAsAnyPathFound) {
    std::mt19937 random(11);
    auto valid = [](const std::vector<CPoint>& c, std::size_t i, std::size_t j, double t) {
        for (std::size_t k = i + 1; k < j; ++k)
            if (SegmentDistance(c[k].x, c[k].y, c[i], c[j]) > t + 1e-9) return false;
        return true;
    };
    for (int chain = 0; chain < 150; ++chain) {
        std::vector<CPoint> c{{0, 0}};
        const int n = 8 + int(random() % 30), spread = 1 + chain % 4;
        while (int(c.size()) < n) {
            // Onwards with a shake: the drift of a hand, or a pixel edge's stairs.
            const CPoint step{int(random() % unsigned(2 * spread + 1)) - spread + (chain % 2 ? 2 : 0),
                              int(random() % unsigned(2 * spread + 1)) - spread};
            c.push_back({c.back().x + step.x, c.back().y + step.y});
        }
        for (const double t : {0.5, 1.0, 2.0, 4.0}) {
            SCOPED_TRACE("chain " + std::to_string(chain) + ", tolerance " + std::to_string(t));
            std::vector<std::size_t> edges(c.size(), c.size());
            edges[0] = 0;
            for (std::size_t j = 1; j < c.size(); ++j)
                for (std::size_t i = 0; i < j; ++i)
                    if (valid(c, i, j, t)) edges[j] = std::min(edges[j], edges[i] + 1);
            const auto fewest = FewestShortcuts(c, t, std::size_t(1) << 30, std::vector<double>(c.size(), 0));
            ASSERT_TRUE(fewest.has_value());
            EXPECT_EQ(fewest->size() - 1, edges.back());
            const std::vector<std::size_t> farthest = FarthestShortcuts(c, t);
            EXPECT_GE(farthest.size() - 1, edges.back());
            for (const auto* path : {&*fewest, &farthest}) {
                ASSERT_EQ(path->front(), 0u);
                ASSERT_EQ(path->back(), c.size() - 1);
                for (std::size_t e = 0; e + 1 < path->size(); ++e)
                    EXPECT_TRUE(valid(c, (*path)[e], (*path)[e + 1], t)) << "edge " << e;
            }
        }
    }
}

// Where Douglas-Peucker keeps a point for every few a shaking hand drew,
// the fewest keep few more than a true circle needs.
TEST(FreehandPolygon, APathDrawnByHandBecomesFewPointsWithinOnePixel) {
    std::mt19937 random(5);
    const std::vector<CPoint> circle = Circle(200, 150, 80, 900, 0.45, random);
    // A chord of a circle of radius r strays 1 from it over 2 acos(1 - 1/r):
    // no polygon within a pixel of the circle has fewer corners than this.
    const int fewest = int(std::ceil(std::numbers::pi / std::acos(1 - 1.0 / 80)));
    const struct {
        const char* name;
        std::vector<CPoint> path;
        std::size_t least, most;
    } rows[] = {
        {"a rectangle traced pixel by pixel", RectanglePath(10, 20, 50, 45), 4, 4},
        {"a circle with a shaking hand", circle, std::size_t(fewest) / 2, std::size_t(2 * fewest)},
        {"each point of the circle three times over",
         [&] {
             std::vector<CPoint> slow;
             for (CPoint p : circle) slow.insert(slow.end(), {p, p, p});
             return slow;
         }(),
         std::size_t(fewest) / 2, std::size_t(2 * fewest)},
        {"a triangle of three clicks", {{0, 0}, {30, 0}, {0, 30}}, 3, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const RingSimplifier::Result result = RingSimplifier(row.path).Simplify(1, 100);
        EXPECT_GE(result.points.size(), row.least);
        EXPECT_LE(result.points.size(), row.most);
        EXPECT_LE(result.tolerance, 1);
        EXPECT_LE(WorstStray(row.path, result.points), 1 + 1e-9);
    }
    // Repeats count once: the slow circle is the circle.
    EXPECT_EQ(RingSimplifier(circle).Simplify(1, 100).points,
              RingSimplifier(rows[2].path).Simplify(1, 100).points);
    EXPECT_EQ(RingSimplifier(rows[0].path).Simplify(1, 100).points,
              (std::vector<CPoint>{{10, 20}, {50, 20}, {50, 45}, {10, 45}}));
}

TEST(FreehandPolygon, APathOverTheCapGetsACoarserToleranceThatItKeepsTo) {
    const std::vector<CPoint> zigzag = Zigzag(300, 6);
    const RingSimplifier::Result fine = RingSimplifier(zigzag).Simplify(1);
    ASSERT_GT(fine.points.size(), 100u);
    const RingSimplifier::Result capped = RingSimplifier(zigzag).Simplify(1, 100);
    EXPECT_LE(capped.points.size(), 100u);
    EXPECT_GT(capped.tolerance, 1);
    EXPECT_LE(WorstStray(zigzag, capped.points), capped.tolerance + 1e-9);
}

TEST(FreehandPolygon, APathThatEnclosesNothingGivesFewerThanThreePoints) {
    const struct {
        const char* name;
        std::vector<CPoint> path;
    } rows[] = {
        {"nothing", {}},
        {"a click", {{4, 4}, {4, 4}}},
        {"a line drawn there and back", {{0, 0}, {10, 5}, {20, 10}, {30, 15}, {20, 10}, {10, 5}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_LT(RingSimplifier(row.path).Simplify(1, 100).points.size(), 3u);
    }
}
}  // namespace
