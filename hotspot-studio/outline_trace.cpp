#include "outline_trace.h"

#include <algorithm>
#include <cstdlib>

#include "imagemap/area.h"
#include "outline_simplify.h"

namespace {
// Clockwise on the screen: right, down, left, up.
constexpr int kDx[4] = {1, 0, -1, 0};
constexpr int kDy[4] = {0, 1, 0, -1};

// Where the walk goes on from corner (x, y), heading d with the region on
// its right: the two pixels ahead of it decide. One on the left ahead
// turns it left, so that pixels meeting at a corner stay joined; one on
// the right ahead alone keeps it straight; none turns it right.
int Next(const FilledRegion& region, int x, int y, int d) {
    // Ahead, left and right, for each heading: the pixels whose corner (x, y) is.
    const CPoint nw{x - 1, y - 1}, ne{x, y - 1}, sw{x - 1, y}, se{x, y};
    static constexpr int kLeft[4] = {1, 3, 2, 0}, kRight[4] = {3, 2, 0, 1};
    const CPoint around[4] = {nw, ne, sw, se};
    const CPoint left = around[kLeft[d]], right = around[kRight[d]];
    if (region.In(left.x, left.y)) return (d + 3) % 4;
    if (region.In(right.x, right.y)) return d;
    return (d + 1) % 4;
}

bool Hits(const std::vector<CPoint>& polygon, CPoint p) {
    Area area;
    area.shape = AreaShape::poly;
    for (CPoint q : polygon) area.coords.insert(area.coords.end(), {q.x, q.y});
    return area.Hits(p);
}

// A polygon that strays t from an edge of length p moves about p * t / 2
// pixels in or out: a small region keeps closer to its edge than asked,
// so that its hit test stays within a few pixels in a hundred.
double CloseEnough(const std::vector<CPoint>& ring, std::size_t pixels, double asked) {
    constexpr double kShare = 0.05;
    double edge = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const CPoint a = ring[i], b = ring[(i + 1) % ring.size()];
        edge += std::abs(b.x - a.x) + std::abs(b.y - a.y);
    }
    return edge > 0 ? std::min(asked, kShare * double(pixels) / edge) : asked;
}
}  // namespace

std::vector<CPoint> OuterEdge(const FilledRegion& region) {
    if (region.pixels == 0) return {};
    const CPoint start = region.first;
    std::vector<CPoint> ring{start};
    // Above and left of the first pixel nothing is inside: its top edge
    // heads right, and the walk passes that corner once.
    int x = start.x, y = start.y, d = 0;
    for (;;) {
        x += kDx[d];
        y += kDy[d];
        if (x == start.x && y == start.y) return ring;
        const int next = Next(region, x, y, d);
        if (next != d) ring.push_back({x, y});
        d = next;
    }
}

Outline OutlineAt(const QImage& picture, CPoint pixel, const OutlineOptions& options) {
    const FilledRegion region = FillFrom(picture, pixel, options.colourTolerance);
    Outline outline;
    outline.regionPixels = region.pixels;
    const std::vector<CPoint> ring = OuterEdge(region);
    const RingSimplifier edge(ring);
    RingSimplifier::Result result =
        edge.Simplify(CloseEnough(ring, region.pixels, options.pixels), options.mostPoints);
    // A small region thinned may lose the very pixel clicked: finer, while
    // the cap allows, until the polygon holds it (at 0 it holds the region).
    for (double t = result.tolerance; t > 0 && !result.points.empty() && !Hits(result.points, pixel);) {
        t = t > 1.0 / 64 ? t / 2 : 0;
        RingSimplifier::Result finer = edge.Simplify(t, options.mostPoints);
        if (finer.tolerance > t) break;
        result = std::move(finer);
    }
    outline.points = std::move(result.points);
    outline.tolerance = result.tolerance;
    return outline;
}
