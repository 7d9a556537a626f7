/*
 * Pulls points to the corners, edges and circle rims of other areas, or to a grid when none of
 * these is within reach. TargetsOf gathers the candidates, without the areas it is told to leave
 * out; SnapPoint then places one point, and SnapMove finds one offset for a whole group, both
 * through NearestTarget. Distances are measured in doubles, and results are rounded to whole
 * coordinates held within the range of int.
 */
#include "snapping.h"

#include <QLineF>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// The moving vertices tried against the targets, at most: a move of many
// polygons stays quick, and the group's first points are tried first.
constexpr std::size_t kMostMovingTried = 64;

// Clamped before the cast, since converting a double outside the range of int is undefined.
int Whole(double v) { return static_cast<int>(std::clamp(std::round(v), double(INT_MIN), double(INT_MAX))); }
CPoint CornerNear(QPointF p) { return {Whole(p.x()), Whole(p.y())}; }
QPointF Of(CPoint p) { return {double(p.x), double(p.y)}; }

// Projects p on the edge and holds the fraction within 0 to 1, so the foot never leaves the
// segment. On an edge from (0,0) to (10,0), p (4,3) gives 40 / 100 = 0.4 and lands on (4,0); p
// (15,3) gives 1.5, held to 1, and lands on (10,0).
QPointF FootOn(const std::pair<CPoint, CPoint>& edge, QPointF p) {
    const QPointF a = Of(edge.first), d = Of(edge.second) - a;
    const double len2 = QPointF::dotProduct(d, d);
    // Both ends coincide: there is no direction to project on, and the division would be by zero.
    if (len2 == 0) return a;
    return a + std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) * d;
}

// Scales the line from the centre to p to the radius: centre (0,0), radius 10 and p (3,4) give a
// factor of 10 / 5 and the point (6,8). From the centre itself no direction is nearest, so there
// is no result.
std::optional<QPointF> NearestOnRim(const Circle& c, QPointF p) {
    const QPointF from = p - Of(c.centre);
    const double length = std::hypot(from.x(), from.y());
    if (length == 0 || c.radius <= 0) return std::nullopt;
    return Of(c.centre) + from * (c.radius / length);
}

// The target point within reach nearest p: a vertex before any edge, as
// the corner is what is aimed at when both are near.
std::optional<QPointF> NearestTarget(QPointF p, const SnapTargets& targets, double reach, double* distance) {
    std::optional<QPointF> best;
    // Starting at reach lets a target exactly that far away count; between equal distances the
    // later one wins.
    double bestDistance = reach;
    const auto consider = [&](QPointF q) {
        const double d = QLineF(p, q).length();
        if (d > bestDistance) return;
        best = q;
        bestDistance = d;
    };
    for (CPoint v : targets.vertices) consider(Of(v));
    if (!best) {
        for (const auto& edge : targets.edges) consider(FootOn(edge, p));
        for (const Circle& rim : targets.rims)
            if (const std::optional<QPointF> q = NearestOnRim(rim, p)) consider(*q);
    }
    if (best && distance) *distance = bestDistance;
    return best;
}

CPoint OnGrid(QPointF p, int grid) {
    // A grid below 1 counts as 1, which avoids a division by zero. With a grid of 8, 13 becomes
    // round(1.625) * 8 = 16.
    const double g = std::max(grid, 1);
    return {Whole(std::round(p.x() / g) * g), Whole(std::round(p.y() / g) * g)};
}

// Sums and differences are taken in 64 bits and then held to int, as two far coordinates could
// overflow it.
int Held(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }
CPoint Difference(CPoint to, CPoint from) {
    return {Held(std::int64_t{to.x} - from.x), Held(std::int64_t{to.y} - from.y)};
}
CPoint Sum(CPoint a, CPoint b) { return {Held(std::int64_t{a.x} + b.x), Held(std::int64_t{a.y} + b.y)}; }
}  // namespace

std::vector<CPoint> SnapPointsOf(const Area& area) {
    switch (area.shape) {
        case AreaShape::rect: {
            const CRect r = RectOf(area).NormalizeRect();
            // The corners go round the rectangle in turn, because TargetsOf joins neighbouring
            // points into edges.
            return {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
        }
        case AreaShape::poly:
            return PointsOf(area);
        case AreaShape::circle:
            return {CircleOf(area).centre};
        case AreaShape::defaultArea:
            break;
    }
    return {};
}

SnapTargets TargetsOf(const StudioDocument& doc, const std::vector<int>& leftOut) {
    SnapTargets targets;
    for (std::size_t i = 0; i < doc.Areas().size(); ++i) {
        if (std::find(leftOut.begin(), leftOut.end(), doc.IdAt(i)) != leftOut.end()) continue;
        const Area& area = doc.Areas()[i];
        const std::vector<CPoint> points = SnapPointsOf(area);
        targets.vertices.insert(targets.vertices.end(), points.begin(), points.end());
        if (area.shape == AreaShape::circle) {
            targets.rims.push_back(CircleOf(area));
            continue;
        }
        // The modulo joins the last point back to the first; a single point has no edge.
        for (std::size_t k = 0; points.size() > 1 && k < points.size(); ++k)
            targets.edges.emplace_back(points[k], points[(k + 1) % points.size()]);
    }
    return targets;
}

Snapped SnapPoint(QPointF p, const SnapSettings& settings, const SnapTargets& targets, double reach) {
    if (!settings.on) return {CornerNear(p), false};
    if (const std::optional<QPointF> target = NearestTarget(p, targets, reach, nullptr))
        return {CornerNear(*target), true};
    return {OnGrid(p, settings.grid), true};
}

SnappedMove SnapMove(const std::vector<CPoint>& moving, CPoint by, const SnapSettings& settings,
                     const SnapTargets& targets, double reach) {
    if (!settings.on || moving.empty()) return {by, std::nullopt};
    std::optional<SnappedMove> best;
    double bestDistance = reach;
    for (std::size_t i = 0; i < std::min(moving.size(), kMostMovingTried); ++i) {
        const CPoint landed = Sum(moving[i], by);
        double distance = 0;
        // The best distance so far serves as the reach, so a later point must come strictly nearer
        // to replace an earlier one. A vertex therefore goes before an edge only within one moving
        // point.
        const std::optional<QPointF> target = NearestTarget(Of(landed), targets, bestDistance, &distance);
        if (!target || (best && distance >= bestDistance)) continue;
        const CPoint on = CornerNear(*target);
        // The offset is measured from where the point started, not from where it landed: start
        // (10,10), by (5,0) and a target at (17,10) give (7,0).
        best = SnappedMove{Difference(on, moving[i]), on};
        bestDistance = distance;
    }
    if (best) return *best;
    // Only the first point is put on the grid; the others move by the same offset and may lie off
    // it.
    const CPoint on = OnGrid(Of(Sum(moving[0], by)), settings.grid);
    return {Difference(on, moving[0]), on};
}
