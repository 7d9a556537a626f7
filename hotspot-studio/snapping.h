#pragma once
// Where a point dragged or drawn on the canvas lands. Always on a corner
// between picture pixels, the nearest one; with snapping on, on another
// hotspot's vertex or edge within reach, else on the grid.
#include <QPointF>
#include <optional>
#include <vector>

#include "area_shapes.h"
#include "studio_document.h"

struct SnapSettings {
    bool on = false;
    // Picture pixels between grid lines.
    int grid = 10;
};

// What the snapping may land on: the areas not being moved or reshaped.
struct SnapTargets {
    std::vector<CPoint> vertices;
    // Edges, each from one point to the next.
    std::vector<std::pair<CPoint, CPoint>> edges;
    std::vector<Circle> rims;
};
SnapTargets TargetsOf(const StudioDocument& doc, const std::vector<int>& leftOut);

struct Snapped {
    CPoint at;
    // Moved off the nearest corner by snapping (a marker shows where).
    bool snapped = false;
};

// reach: how far, in picture pixels, a vertex or an edge pulls.
Snapped SnapPoint(QPointF p, const SnapSettings& settings, const SnapTargets& targets, double reach);

// A move of shapes whose vertices are `moving`, by the whole pixels `by`:
// the move that lands the vertex nearest a target on it, else the one that
// puts the first vertex on the grid. `mark`: the point landed on.
struct SnappedMove {
    CPoint by;
    std::optional<CPoint> mark;
};
SnappedMove SnapMove(const std::vector<CPoint>& moving, CPoint by, const SnapSettings& settings,
                     const SnapTargets& targets, double reach);

// The points of a shape a move snaps by: corners, vertices, a centre.
std::vector<CPoint> SnapPointsOf(const Area& area);
