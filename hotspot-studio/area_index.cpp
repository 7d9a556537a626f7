/*
 * Files area ids under the 64-pixel squares their bounds touch, so that a query reads a few cells
 * instead of walking the areas. SpanOf decides whether an area goes into the grid or into
 * m_everywhere, and m_spans remembers which cells Remove has to visit. Queries append candidates
 * to the caller's vector without clearing it, and test cells, not shapes.
 */
#include "area_index.h"

#include <algorithm>

std::uint64_t AreaIndex::Key(std::int64_t cx, std::int64_t cy) {
    return std::uint64_t(std::uint32_t(cx)) << 32 | std::uint32_t(cy);
}

// Bounds from 64 to 100 widen to 63 and 101 and so fill cells 0 and 1: a query one pixel outside
// still finds the area. Flat or reversed bounds count as none.
bool AreaIndex::SpanOf(const Area& area, Span* span) {
    if (area.shape == AreaShape::defaultArea) return false;
    const CRect b = area.Bounds();
    if (b.right <= b.left || b.bottom <= b.top) return false;
    *span = {(std::int64_t{b.left} - 1) >> kShift, (std::int64_t{b.top} - 1) >> kShift,
             (std::int64_t{b.right} + 1) >> kShift, (std::int64_t{b.bottom} + 1) >> kShift};
    return (span->x1 - span->x0 + 1) * (span->y1 - span->y0 + 1) <= kMostCells;
}

void AreaIndex::Clear() {
    m_spans.clear();
    m_cells.clear();
    m_everywhere.clear();
}

// An id has to be removed before it is added again: m_spans holds one span per id, and Remove
// empties the cells of that one alone.
void AreaIndex::Add(int id, const Area& area) {
    Span s{};
    if (!SpanOf(area, &s)) {
        m_everywhere.push_back(id);
        return;
    }
    m_spans[id] = s;
    for (std::int64_t cy = s.y0; cy <= s.y1; ++cy)
        for (std::int64_t cx = s.x0; cx <= s.x1; ++cx) m_cells[Key(cx, cy)].push_back(id);
}

void AreaIndex::Remove(int id) {
    const auto it = m_spans.find(id);
    if (it == m_spans.end()) {
        std::erase(m_everywhere, id);
        return;
    }
    // The span Add stored, not one worked out afresh, so removal does not depend on what the area
    // looks like now.
    const Span s = it->second;
    m_spans.erase(it);
    for (std::int64_t cy = s.y0; cy <= s.y1; ++cy)
        for (std::int64_t cx = s.x0; cx <= s.x1; ++cx) {
            const auto cell = m_cells.find(Key(cx, cy));
            if (cell == m_cells.end()) continue;
            std::erase(cell->second, id);
            if (cell->second.empty()) m_cells.erase(cell);
        }
}

void AreaIndex::Meeting(const CRect& r, std::vector<int>* ids) const {
    ids->insert(ids->end(), m_everywhere.begin(), m_everywhere.end());
    const std::int64_t x0 = std::int64_t{r.left} >> kShift, y0 = std::int64_t{r.top} >> kShift;
    const std::int64_t x1 = std::int64_t{r.right} >> kShift, y1 = std::int64_t{r.bottom} >> kShift;
    // A rectangle of more cells than are filled: the filled ones, each tried.
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > std::int64_t(m_cells.size())) {
        for (const auto& [key, cell] : m_cells) {
            // The signed casts undo Key: cell -1, packed as 0xFFFFFFFF, comes back as -1.
            const auto cx = std::int64_t(std::int32_t(key >> 32)), cy = std::int64_t(std::int32_t(key));
            if (cx >= x0 && cx <= x1 && cy >= y0 && cy <= y1) ids->insert(ids->end(), cell.begin(), cell.end());
        }
        return;
    }
    for (std::int64_t cy = y0; cy <= y1; ++cy)
        for (std::int64_t cx = x0; cx <= x1; ++cx)
            if (const auto cell = m_cells.find(Key(cx, cy)); cell != m_cells.end())
                ids->insert(ids->end(), cell->second.begin(), cell->second.end());
}

void AreaIndex::Under(CPoint p, std::vector<int>* ids) const { Meeting(CRect{p.x, p.y, p.x, p.y}, ids); }
