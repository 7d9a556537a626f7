#pragma once
// What the outline and freehand tests measure a polygon by: the pixels a
// browser's hit test gives it beside those it should have, and how far a
// ring strays from the polygon thinned out of it.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

#include "imagemap/area.h"

namespace outline_checks {

using Inside = std::function<bool(int x, int y)>;

// A 32-bit picture: `inside` pixels in one colour, the rest in another.
inline QImage Drawn(int w, int h, const Inside& inside, QRgb in = qRgb(200, 40, 40),
                    QRgb out = qRgb(20, 90, 160)) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, inside(x, y) ? in : out);
    return image;
}

inline Area Polygon(const std::vector<CPoint>& points) {
    Area area;
    area.shape = AreaShape::poly;
    for (CPoint p : points) area.coords.insert(area.coords.end(), {p.x, p.y});
    return area;
}

struct Coverage {
    std::size_t expected = 0;
    // Pixels that should be hit and are not, and hit but should not be.
    std::size_t missed = 0;
    std::size_t extra = 0;
    double Wrong() const { return double(missed + extra) / double(std::max<std::size_t>(expected, 1)); }
};

// Over the picture and a margin round it, by Area::Hits.
inline Coverage CoverageOf(const std::vector<CPoint>& points, int w, int h, const Inside& expected) {
    const Area area = Polygon(points);
    Coverage c;
    for (int y = -2; y < h + 2; ++y)
        for (int x = -2; x < w + 2; ++x) {
            const bool want = x >= 0 && y >= 0 && x < w && y < h && expected(x, y);
            const bool hit = area.Hits({x, y});
            c.expected += want;
            c.missed += want && !hit;
            c.extra += hit && !want;
        }
    return c;
}

inline double SegmentDistance(double px, double py, CPoint a, CPoint b) {
    const double vx = b.x - a.x, vy = b.y - a.y, wx = px - a.x, wy = py - a.y;
    const double len2 = vx * vx + vy * vy;
    const double t = len2 > 0 ? std::clamp((wx * vx + wy * vy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(wx - t * vx, wy - t * vy);
}

// How far the ring's points lie from the edge of `kept` that spans them;
// kept must be the ring's own points in its order (a failure otherwise).
inline double WorstStray(const std::vector<CPoint>& ring, const std::vector<CPoint>& kept) {
    if (kept.size() < 2) {
        ADD_FAILURE() << "fewer than two points kept";
        return INFINITY;
    }
    std::size_t at = std::size_t(std::find(ring.begin(), ring.end(), kept[0]) - ring.begin());
    if (at == ring.size()) {
        ADD_FAILURE() << "the first point kept is not on the ring";
        return INFINITY;
    }
    double worst = 0;
    std::size_t k = 0;
    for (std::size_t step = 1; step <= ring.size(); ++step) {
        const CPoint p = ring[(at + step) % ring.size()];
        const CPoint a = kept[k], b = kept[(k + 1) % kept.size()];
        if (p == b && (k + 1 < kept.size() || step == ring.size())) {
            ++k;
            continue;
        }
        worst = std::max(worst, SegmentDistance(p.x, p.y, a, b));
    }
    if (k != kept.size())
        ADD_FAILURE() << "only " << k << " of " << kept.size() << " kept points met in order";
    return worst;
}

}  // namespace outline_checks
