#include "outline_simplify.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>

#include "outline_shortcuts.h"

namespace {
constexpr double kAnchor = std::numeric_limits<double>::infinity();
// Steps of the fewest points' search (a wedge narrowed, a point checked)
// before the farthest shortcuts take over: a few tens of milliseconds.
constexpr std::size_t kBudget = std::size_t{1} << 22;
// The least tolerance that fits a cap is found to this part of itself.
constexpr double kCloseEnough = 1e-3;

// Squared distance from p to the segment ab.
double SegmentDistance2(CPoint p, CPoint a, CPoint b) {
    const double vx = double(b.x) - a.x, vy = double(b.y) - a.y;
    const double wx = double(p.x) - a.x, wy = double(p.y) - a.y;
    const double len2 = vx * vx + vy * vy;
    const double t = len2 > 0 ? std::clamp((wx * vx + wy * vy) / len2, 0.0, 1.0) : 0.0;
    const double dx = wx - t * vx, dy = wy - t * vy;
    return dx * dx + dy * dy;
}

std::vector<CPoint> WithoutRepeats(const std::vector<CPoint>& ring) {
    std::vector<CPoint> out;
    out.reserve(ring.size());
    for (CPoint p : ring)
        if (out.empty() || out.back() != p) out.push_back(p);
    while (out.size() > 1 && out.back() == out.front()) out.pop_back();
    return out;
}
}  // namespace

RingSimplifier::RingSimplifier(const std::vector<CPoint>& ring) : m_ring(WithoutRepeats(ring)) {
    Rank();
    m_sorted = m_rank;
    std::sort(m_sorted.begin(), m_sorted.end(), std::greater<>());
    // A split comes before the splits of its parts, ranked no higher: in a
    // stable sort the first k of any rank are a tree's top.
    std::stable_sort(m_byRank.begin(), m_byRank.end(),
                     [&](std::size_t a, std::size_t b) { return m_rank[a] > m_rank[b]; });
}

// A point's rank is the least distance met on the way down the split tree
// to it: a tolerance below it splits every segment above it, so the points
// a tolerance keeps are exactly those ranked above it.
void RingSimplifier::Rank() {
    const std::size_t n = m_ring.size();
    m_rank.assign(n, 0);
    if (n < 3) {
        std::fill(m_rank.begin(), m_rank.end(), kAnchor);
        return;
    }
    // A closed ring has no ends: the first point and the one farthest from it.
    std::size_t far = 1;
    double farthest = 0;
    for (std::size_t i = 1; i < n; ++i) {
        const double dx = double(m_ring[i].x) - m_ring[0].x, dy = double(m_ring[i].y) - m_ring[0].y;
        if (dx * dx + dy * dy > farthest) farthest = dx * dx + dy * dy, far = i;
    }
    m_rank[0] = m_rank[far] = kAnchor;
    m_byRank = {0, far};
    struct Chain {
        std::size_t from, to;
        double rank;
    };
    // Index n stands for point 0 again, closing the ring.
    std::vector<Chain> todo{{0, far, kAnchor}, {far, n, kAnchor}};
    while (!todo.empty()) {
        const Chain c = todo.back();
        todo.pop_back();
        const CPoint a = m_ring[c.from], b = m_ring[c.to % n];
        std::size_t split = c.from;
        double most = 0;
        // Of points as far off, the one nearest the middle: a pixel edge's
        // stairs are all as far off, and splitting them at one end would
        // take a pass for each stair.
        const std::size_t middle = std::midpoint(c.from, c.to);
        auto fromMiddle = [&](std::size_t i) { return i > middle ? i - middle : middle - i; };
        for (std::size_t i = c.from + 1; i < c.to; ++i) {
            const double d = SegmentDistance2(m_ring[i], a, b);
            if (d > most || (d == most && d > 0 && fromMiddle(i) < fromMiddle(split))) most = d, split = i;
        }
        // Nothing off the segment: every point between ranks 0.
        if (split == c.from) continue;
        const double rank = std::min(c.rank, std::sqrt(most));
        m_rank[split] = rank;
        m_byRank.push_back(split);
        todo.push_back({c.from, split, rank});
        todo.push_back({split, c.to, rank});
    }
}

std::size_t RingSimplifier::Count(double tolerance) const {
    // m_sorted falls: the count of ranks above the tolerance.
    return std::size_t(std::lower_bound(m_sorted.begin(), m_sorted.end(), tolerance, std::greater<>()) -
                       m_sorted.begin());
}

RingSimplifier::Result RingSimplifier::Ranked(double tolerance, std::size_t mostPoints) const {
    const std::size_t least = 3, kept = Count(tolerance);
    const std::size_t count = mostPoints >= least && kept > mostPoints ? mostPoints : std::max(kept, least);
    if (count == kept) return Points(tolerance, Cut(tolerance));
    // Ties may leave no cut of this many: the tree's top, and how far the
    // ring then strays from it.
    std::vector<bool> keep(m_ring.size(), false);
    for (std::size_t i = 0; i < std::min(count, m_byRank.size()); ++i) keep[m_byRank[i]] = true;
    return Points(-1, keep);
}

std::vector<bool> RingSimplifier::Cut(double tolerance) const {
    std::vector<bool> keep(m_ring.size());
    for (std::size_t i = 0; i < m_ring.size(); ++i) keep[i] = m_rank[i] > tolerance;
    return keep;
}

RingSimplifier::Result RingSimplifier::Points(double tolerance, const std::vector<bool>& keep) const {
    Result result{{}, std::max(tolerance, 0.0)};
    const std::size_t n = m_ring.size();
    std::size_t last = 0;
    for (std::size_t i = 0; i <= n; ++i) {
        if (i < n && !keep[i]) continue;
        if (i < n) result.points.push_back(m_ring[i]);
        // Told none, the tolerance is how far the points passed over lie.
        for (std::size_t k = last + 1; tolerance < 0 && k < i; ++k) {
            const double d = std::sqrt(SegmentDistance2(m_ring[k], m_ring[last], m_ring[i % n]));
            result.tolerance = std::max(result.tolerance, d);
        }
        last = i;
    }
    return result;
}

RingSimplifier::Result RingSimplifier::Fewest(double tolerance, bool& farthest) const {
    std::vector<CPoint> chain = m_ring;
    chain.push_back(m_ring.front());
    std::vector<std::size_t> path = FarthestShortcuts(chain, tolerance);
    // The search takes about a step for each point and each point its
    // shortcuts pass over, which the farthest ones tell.
    const double passed = double(chain.size()) / double(path.size() - 1);
    bool fewest = !farthest && double(chain.size()) * passed <= double(kBudget);
    if (fewest) {
        // Of the fewest, those Douglas-Peucker holds most of: the corners.
        std::vector<double> preference(chain.size(), 0);
        for (std::size_t i = 0; i < m_ring.size(); ++i)
            preference[i] = std::min(m_rank[i], 4 * tolerance + 1);
        if (auto found = FewestShortcuts(chain, tolerance, kBudget, preference))
            path = std::move(*found);
        else
            farthest = true, fewest = false;
    }
    // The chain's end is its start again.
    path.pop_back();
    Result result{{}, tolerance};
    for (std::size_t i : path) result.points.push_back(m_ring[i]);
    if (fewest) return result;
    Result ranked = Points(tolerance, Cut(tolerance));
    return ranked.points.size() < result.points.size() ? ranked : result;
}

RingSimplifier::Result RingSimplifier::Simplify(double tolerance, std::size_t mostPoints) const {
    if (m_ring.size() <= 3) return {m_ring, 0};
    tolerance = std::max(tolerance, 0.0);
    auto fits = [&](const Result& r) {
        return r.points.size() >= 3 && (mostPoints == 0 || r.points.size() <= mostPoints);
    };
    bool farthest = false;
    Result best = Fewest(tolerance, farthest);
    if (fits(best)) return best;
    // Too few, a ring near a line: the largest finer tolerance that keeps
    // three. Too many: the least coarser one that fits, which
    // Douglas-Peucker's answer bounds. The count falls as the tolerance
    // grows, but may fall past three at once: what fits is kept aside.
    const bool tooFew = best.points.size() < 3;
    const Result ranked = Ranked(tolerance, mostPoints);
    Result fitting = tooFew ? Fewest(0, farthest) : ranked;
    if (!fits(fitting)) return ranked;
    double good = fitting.tolerance, bad = tolerance;
    while (std::abs(good - bad) > kCloseEnough * std::max(good, bad)) {
        const double middle = (good + bad) / 2;
        Result tried = Fewest(middle, farthest);
        if (tooFew ? tried.points.size() < 3 : tried.points.size() > mostPoints) {
            bad = middle;
            continue;
        }
        good = middle;
        if (fits(tried)) fitting = std::move(tried);
    }
    return fitting;
}
