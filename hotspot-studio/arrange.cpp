/*
 * Computes new positions or a new order for chosen areas and only reads the document. Ids are
 * first resolved to distinct places in document order, and for moves paired with their outline
 * boxes. Each shifted area is a copy made by `Moved`; if one cannot be shifted, the whole result
 * is empty, so a group never moves in part. Restacking works on ids alone, and `RestackChanges`
 * answers from places whether `Restacked` would alter the order, so the two must keep to the same
 * rules.
 */
#include "arrange.h"

#include <algorithm>
#include <climits>

#include "area_shapes.h"

namespace {
std::int64_t Low(const OutlineBox& b, bool across) { return across ? b.left : b.top; }
std::int64_t High(const OutlineBox& b, bool across) { return across ? b.right : b.bottom; }

// Rounded down, for negative sums too, so that centres meet on one line.
std::int64_t Half(std::int64_t v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

// Moved along one axis; none when the shift or the shape leaves 32 bits.
std::optional<Area> Shifted(const Area& area, std::int64_t d, bool across) {
    // Two 32-bit edges can lie farther apart than an `int` holds, so the distance is tested before
    // the cast; `Moved` then checks each coordinate.
    if (d < INT_MIN || d > INT_MAX) return std::nullopt;
    const int by = static_cast<int>(d);
    return across ? Moved(area, by, 0) : Moved(area, 0, by);
}

// For one pass over the document: all of a thousand areas stays quick.
std::vector<int> SortedIds(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

// `area` points into the document's own list, so a `Placed` is good only until that list changes.
struct Placed {
    int id;
    const Area* area;
    OutlineBox box;
};

// The places of those among the document's areas, each once, in its order.
std::vector<std::size_t> PlacesOf(const StudioDocument& doc, const std::vector<int>& ids) {
    std::vector<std::size_t> places;
    for (int id : ids)
        if (const std::optional<std::size_t> at = doc.IndexOf(id)) places.push_back(*at);
    // `std::unique` drops only equal neighbours, hence the sort first. Ids the document does not
    // know were skipped above.
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

// In the document's order.
std::vector<Placed> PlacedOf(const StudioDocument& doc, const std::vector<int>& ids) {
    // Areas without an outline, `default` ones and polygons without points, drop out here, so the
    // callers' least counts apply to what is left.
    std::vector<Placed> placed;
    for (const std::size_t i : PlacesOf(doc, ids))
        if (const std::optional<OutlineBox> box = OutlineOf(doc.Areas()[i]))
            placed.push_back({doc.IdAt(i), &doc.Areas()[i], *box});
    return placed;
}
}  // namespace

std::optional<OutlineBox> OutlineOf(const Area& area) {
    switch (area.shape) {
        case AreaShape::rect: {
            // The corners may be written in either order; the edge comparisons need left and top
            // to be the smaller ones.
            const CRect r = RectOf(area).NormalizeRect();
            return OutlineBox{r.left, r.top, r.right, r.bottom};
        }
        case AreaShape::circle: {
            const Circle c = CircleOf(area);
            // Widened before adding, as centre plus radius may pass 32 bits. Centre 50, 40 with
            // radius 10 gives the box 40, 30, 60, 50.
            const std::int64_t x = c.centre.x, y = c.centre.y, r = c.radius;
            return OutlineBox{x - r, y - r, x + r, y + r};
        }
        case AreaShape::poly: {
            const std::vector<CPoint> points = PointsOf(area);
            // The first point seeds the box, so there must be one.
            if (points.empty()) return std::nullopt;
            OutlineBox box{points[0].x, points[0].y, points[0].x, points[0].y};
            for (CPoint p : points)
                box = {std::min<std::int64_t>(box.left, p.x), std::min<std::int64_t>(box.top, p.y),
                       std::max<std::int64_t>(box.right, p.x), std::max<std::int64_t>(box.bottom, p.y)};
            return box;
        }
        case AreaShape::defaultArea:
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<OutlineBox> OutlineOf(const StudioDocument& doc, const std::vector<int>& ids) {
    std::optional<OutlineBox> all;
    for (const Placed& p : PlacedOf(doc, ids))
        all = !all ? p.box
                   : OutlineBox{std::min(all->left, p.box.left), std::min(all->top, p.box.top),
                                std::max(all->right, p.box.right), std::max(all->bottom, p.box.bottom)};
    return all;
}

AreaChanges MovedBy(const StudioDocument& doc, const std::vector<int>& ids, int dx, int dy) {
    AreaChanges changes;
    for (const Placed& p : PlacedOf(doc, ids)) {
        std::optional<Area> moved = Moved(*p.area, dx, dy);
        // `Moved` also gives none for a shift of 0, 0, so that too ends in an empty result.
        if (!moved) return {};
        changes.emplace_back(p.id, std::move(*moved));
    }
    return changes;
}

AreaChanges Aligned(const StudioDocument& doc, const std::vector<int>& ids, Alignment how) {
    const std::vector<Placed> placed = PlacedOf(doc, ids);
    const std::optional<OutlineBox> all = OutlineOf(doc, ids);
    if (placed.size() < 2 || !all) return {};
    const bool across = how == Alignment::left || how == Alignment::right || how == Alignment::centresAcross;
    AreaChanges changes;
    for (const Placed& p : placed) {
        std::int64_t d = 0;
        if (how == Alignment::left || how == Alignment::top) d = Low(*all, across) - Low(p.box, across);
        if (how == Alignment::right || how == Alignment::bottom) d = High(*all, across) - High(p.box, across);
        // Both middles are rounded the same way before they are subtracted. In a selection from 0
        // to 101 the middle is 50; an area from 10 to 20 has its middle at 15, shifts by 35 and
        // ends at 45 to 55, with its middle at 50.
        if (how == Alignment::centresAcross || how == Alignment::centresDown)
            d = Half(Low(*all, across) + High(*all, across)) - Half(Low(p.box, across) + High(p.box, across));
        // An area already in line must be skipped here: `Moved` returns none for a zero shift,
        // which the test below would take for a refusal and drop every change.
        if (d == 0) continue;
        std::optional<Area> moved = Shifted(*p.area, d, across);
        if (!moved) return {};
        changes.emplace_back(p.id, std::move(*moved));
    }
    return changes;
}

AreaChanges Distributed(const StudioDocument& doc, const std::vector<int>& ids, Spread how) {
    std::vector<Placed> placed = PlacedOf(doc, ids);
    if (placed.size() < 3) return {};
    const bool across = how == Spread::across;
    // By their middles; stable, so that equal ones keep the document's order.
    std::stable_sort(placed.begin(), placed.end(), [across](const Placed& a, const Placed& b) {
        // The sums are twice the middles, so comparing them needs no rounding.
        return Low(a.box, across) + High(a.box, across) < Low(b.box, across) + High(b.box, across);
    });
    const std::int64_t first = Low(placed.front().box, across), last = High(placed.back().box, across);
    std::int64_t sizes = 0;
    for (const Placed& p : placed) sizes += High(p.box, across) - Low(p.box, across);
    // What the areas leave free between the outer edges; negative when they overlap, and then the
    // overlaps are evened out. For 0-10, 12-22 and 41-51 it is 51 - 0 - 30 = 21: the second goes
    // to 0 + 10 + 21 * 1 / 2 = 20, leaving gaps of 10 and 11, and the third comes out at 41, where
    // it was.
    const std::int64_t room = last - first - sizes;
    // Signed, because `room` may be negative and dividing by a 64-bit unsigned count would convert
    // it to a huge number.
    const auto gaps = static_cast<std::int64_t>(placed.size() - 1);
    AreaChanges changes;
    std::int64_t before = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placed& p = placed[i];
        // The odd pixels of the room spread over the gaps, not all in the last.
        const std::int64_t at = first + before + room * static_cast<std::int64_t>(i) / gaps;
        // Added before the skip below, so that an area that stays still counts towards the places
        // of those after it.
        before += High(p.box, across) - Low(p.box, across);
        const std::int64_t d = at - Low(p.box, across);
        if (d == 0) continue;
        std::optional<Area> moved = Shifted(*p.area, d, across);
        if (!moved) return {};
        changes.emplace_back(p.id, std::move(*moved));
    }
    return changes;
}

std::vector<int> Restacked(const StudioDocument& doc, const std::vector<int>& ids, Restack how) {
    std::vector<int> order, defaults;
    // `default` areas are set apart first, so choosing one has no effect and no other area can
    // pass behind them.
    for (std::size_t i = 0; i < doc.Areas().size(); ++i)
        (doc.Areas()[i].shape == AreaShape::defaultArea ? defaults : order).push_back(doc.IdAt(i));
    const std::vector<int> sorted = SortedIds(ids);
    const auto chosen = [&sorted](int id) { return std::binary_search(sorted.begin(), sorted.end(), id); };
    // The partition is stable: the chosen areas keep their order among themselves, and so do the
    // rest.
    if (how == Restack::toFront) std::stable_partition(order.begin(), order.end(), chosen);
    if (how == Restack::toBack)
        std::stable_partition(order.begin(), order.end(), [&](int id) { return !chosen(id); });
    // Each chosen one past the unchosen neighbour before (or after) it: a
    // run of chosen ones moves as one.
    if (how == Restack::forward)
        for (std::size_t i = 1; i < order.size(); ++i)
            if (chosen(order[i]) && !chosen(order[i - 1])) std::swap(order[i], order[i - 1]);
    // Walks from the end, so that a chosen area swapped back is not met again. With 1 and 2 chosen
    // in 1 2 3 4, first 2 and then 1 change places with 3, giving 3 1 2 4. From the front, a
    // single chosen area would be carried all the way to the end.
    if (how == Restack::backward)
        for (std::size_t i = order.size(); i-- > 1;)
            if (chosen(order[i - 1]) && !chosen(order[i])) std::swap(order[i], order[i - 1]);
    order.insert(order.end(), defaults.begin(), defaults.end());
    return order;
}

bool RestackChanges(const StudioDocument& doc, const std::vector<int>& ids, Restack how) {
    const std::size_t count = doc.Areas().size();
    const std::vector<std::size_t> defaults = PlacesOf(doc, doc.DefaultIds());
    // Restacked puts them last: one before another area moves.
    for (std::size_t k = 0; k < defaults.size(); ++k)
        if (defaults[k] != count - defaults.size() + k) return true;
    // Distinct and ascending, so one end tells whether they form an unbroken run at the edge:
    // places 0 and 1 have their last at 2 - 1 and stay, while 0 and 2 do not.
    std::vector<std::size_t> chosen = PlacesOf(doc, ids);
    std::erase_if(chosen, [&](std::size_t i) { return doc.Areas()[i].shape == AreaShape::defaultArea; });
    if (chosen.empty()) return false;
    // Nothing moves when they are the first (or the last) of the others already.
    if (how == Restack::toFront || how == Restack::forward) return chosen.back() != chosen.size() - 1;
    // The mirrored test, against the last place before the `default` areas: with six areas, one of
    // them `default`, places 3 and 4 stay because 6 - 1 - 2 is 3.
    return chosen.front() != count - defaults.size() - chosen.size();
}

std::vector<int> Enclosed(const StudioDocument& doc, const CRect& band) {
    const CRect b = band.NormalizeRect();
    std::vector<int> inside;
    for (std::size_t i = 0; i < doc.Areas().size(); ++i) {
        const std::optional<OutlineBox> box = OutlineOf(doc.Areas()[i]);
        // Edges that touch the band count as inside. Areas without an outline are never enclosed.
        if (box && box->left >= b.left && box->right <= b.right && box->top >= b.top &&
            box->bottom <= b.bottom)
            inside.push_back(doc.IdAt(i));
    }
    return inside;
}
