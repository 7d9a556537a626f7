#include "outline_shortcuts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
struct Vec {
    double x, y;
};
Vec Minus(CPoint a, CPoint b) { return {double(a.x) - b.x, double(a.y) - b.y}; }
double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }

// The directions from a point along which a ray passes within the
// tolerance of every point added; each point allows less than half a turn,
// so their common part is one arc, held by its two ends.
struct Wedge {
    bool open = true;
    bool empty = false;
    Vec low{}, high{};

    static bool Within(Vec low, Vec high, Vec w) { return Cross(low, w) >= 0 && Cross(w, high) >= 0; }
    bool Holds(Vec w) const { return open || Within(low, high, w); }
    void Narrow(Vec v, double tolerance) {
        const double d2 = Dot(v, v);
        if (d2 <= tolerance * tolerance) return;
        // v turned each way by asin(tolerance / |v|), at |v| times its length.
        const double c = std::sqrt(d2 - tolerance * tolerance), s = tolerance;
        const Vec from{v.x * c + v.y * s, v.y * c - v.x * s}, to{v.x * c - v.y * s, v.y * c + v.x * s};
        if (open) {
            open = false, low = from, high = to;
            return;
        }
        const bool fromIn = Holds(from), toIn = Holds(to);
        // Neither end inside: the new arc holds this one, or misses it.
        if (!fromIn && !toIn) {
            empty = !Within(from, to, low);
            return;
        }
        if (fromIn) low = from;
        if (toIn) high = to;
    }
};

// A ray from i within the tolerance of every point is one half of the
// test; the other is the ray back from j, which a point can only miss by
// lying beyond j, farther from i than j is.
bool NothingBeyond(const std::vector<CPoint>& c, std::size_t i, std::size_t j, double tolerance,
                   std::size_t& steps) {
    const Vec w = Minus(c[j], c[i]);
    const double w2 = Dot(w, w);
    steps += j - i;
    for (std::size_t k = i + 1; k < j; ++k) {
        if (Dot(Minus(c[k], c[i]), w) <= w2) continue;
        const Vec off = Minus(c[k], c[j]);
        if (Dot(off, off) > tolerance * tolerance) return false;
    }
    return true;
}

// Calls take(j) for every shortcut from i, nearest first; returns the
// steps it took.
template <class Take>
std::size_t ShortcutsFrom(const std::vector<CPoint>& c, std::size_t i, double tolerance, const Take& take) {
    // A hair over, so that a point exactly at the tolerance stays within it.
    tolerance = tolerance * (1 + 1e-12) + 1e-12;
    take(i + 1);
    std::size_t steps = 0;
    Wedge wedge;
    double farthest2 = 0;
    for (std::size_t j = i + 2; j < c.size(); ++j) {
        const Vec passed = Minus(c[j - 1], c[i]);
        wedge.Narrow(passed, tolerance);
        ++steps;
        if (wedge.empty) return steps;
        farthest2 = std::max(farthest2, Dot(passed, passed));
        const Vec w = Minus(c[j], c[i]);
        const double w2 = Dot(w, w);
        // Back at i: every point between must lie near it.
        if (w2 == 0) {
            if (farthest2 <= tolerance * tolerance) take(j);
            continue;
        }
        if (!wedge.Holds(w)) continue;
        if (farthest2 > w2 && !NothingBeyond(c, i, j, tolerance, steps)) continue;
        take(j);
    }
    return steps;
}
}  // namespace

std::optional<std::vector<std::size_t>> FewestShortcuts(const std::vector<CPoint>& chain, double tolerance,
                                                        std::size_t budget,
                                                        const std::vector<double>& preference) {
    const std::size_t n = chain.size();
    if (n < 2) return std::vector<std::size_t>(n, 0);
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> edges(n, kNone), from(n, 0);
    std::vector<double> liked(n, 0);
    edges[0] = 0;
    std::size_t steps = 0;
    // Every shortcut goes forward: a point's count is final once reached.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        steps += ShortcutsFrom(chain, i, tolerance, [&](std::size_t j) {
            const double l = liked[i] + preference[j];
            if (edges[i] + 1 < edges[j] || (edges[i] + 1 == edges[j] && l > liked[j]))
                edges[j] = edges[i] + 1, from[j] = i, liked[j] = l;
        });
        if (steps > budget) return std::nullopt;
    }
    std::vector<std::size_t> path{n - 1};
    while (path.back() != 0) path.push_back(from[path.back()]);
    std::reverse(path.begin(), path.end());
    return path;
}

std::vector<std::size_t> FarthestShortcuts(const std::vector<CPoint>& chain, double tolerance) {
    std::vector<std::size_t> path{0};
    while (path.back() + 1 < chain.size()) {
        std::size_t farthest = path.back() + 1;
        ShortcutsFrom(chain, path.back(), tolerance, [&](std::size_t j) { farthest = j; });
        path.push_back(farthest);
    }
    return path;
}
