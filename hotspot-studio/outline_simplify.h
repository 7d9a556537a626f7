#pragma once
// A closed ring of points thinned to a polygon of its own points, shared by
// the outline and the freehand tools: the fewest that keep within a
// tolerance (outline_shortcuts.h), from the ring's first point. A ring too
// long for that search takes the farthest shortcut each time instead, or
// Douglas-Peucker's points where they are fewer. Douglas-Peucker's split
// tree is ranked once, each point by the largest tolerance that keeps it,
// so that the least of its tolerances that fits a cap bounds the search
// for the least tolerance whose fewest points fit.
#include <cstddef>
#include <vector>

#include "platform/gdi/geometry.h"

class RingSimplifier {
   public:
    // The ring closes from its last point back to its first; repeats in a
    // row count once.
    explicit RingSimplifier(const std::vector<CPoint>& ring);

    struct Result {
        // The ring's own points, in its order.
        std::vector<CPoint> points;
        // Every point of the ring, and every point on its edges, lies within
        // this many pixels of the result's edges.
        double tolerance = 0;
    };
    // Within `tolerance` pixels; with mostPoints (0: no cap) the tolerance
    // grows to the least that fits, to a part in a thousand. Three
    // points at least, where the ring has them off one line; a ring near
    // a line may need a finer tolerance for that, and one whose fewest
    // fall from over the cap to two at once takes Douglas-Peucker's.
    Result Simplify(double tolerance, std::size_t mostPoints = 0) const;
    std::size_t Size() const { return m_ring.size(); }

   private:
    void Rank();
    // How many points a tolerance keeps, by the ranks.
    std::size_t Count(double tolerance) const;
    // Douglas-Peucker's, the tolerance grown to fit.
    Result Ranked(double tolerance, std::size_t mostPoints) const;
    // The points ranked above the tolerance.
    std::vector<bool> Cut(double tolerance) const;
    // The points marked; a tolerance below 0 is measured.
    Result Points(double tolerance, const std::vector<bool>& keep) const;
    // The fewest; where they would cost too much, or once they did
    // (`farthest`), the farthest shortcuts or the ranked cut, whichever
    // has fewer.
    Result Fewest(double tolerance, bool& farthest) const;

    std::vector<CPoint> m_ring;
    std::vector<double> m_rank;
    // The ranks, largest first, and the points in that order.
    std::vector<double> m_sorted;
    std::vector<std::size_t> m_byRank;
};
