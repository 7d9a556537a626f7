/*
 * Keeps the chosen ids twice, in document order and sorted by number, and replaces both lists
 * together. Toggle, Add, SelectAll and Step each build a candidate list and hand it to Set, which
 * filters and orders it against the document, stops if nothing differs, and otherwise bumps the
 * serial and calls onChanged. Follow puts the ids already held through the same filter.
 */
#include "selection.h"

#include <algorithm>

bool AreaSelection::Contains(int id) const {
    return std::binary_search(m_sorted.begin(), m_sorted.end(), id);
}

void AreaSelection::Keep(std::vector<int> ids) {
    m_ids = std::move(ids);
    m_sorted = m_ids;
    std::sort(m_sorted.begin(), m_sorted.end());
}

std::vector<int> AreaSelection::Ordered(std::vector<int> ids) const {
    // One pass over the document: all of a thousand areas stays quick.
    std::sort(ids.begin(), ids.end());
    std::vector<int> ordered;
    for (std::size_t i = 0; i < m_doc.Areas().size(); ++i)
        if (std::binary_search(ids.begin(), ids.end(), m_doc.IdAt(i))) ordered.push_back(m_doc.IdAt(i));
    return ordered;
}

void AreaSelection::Set(std::vector<int> ids) {
    std::vector<int> ordered = Ordered(std::move(ids));
    if (ordered == m_ids) return;
    Keep(std::move(ordered));
    ++m_serial;
    if (onChanged) onChanged();
}

void AreaSelection::Toggle(int id) {
    std::vector<int> ids = m_ids;
    if (Contains(id))
        std::erase(ids, id);
    else
        ids.push_back(id);
    Set(std::move(ids));
}

void AreaSelection::Add(const std::vector<int>& ids) {
    std::vector<int> all = m_ids;
    all.insert(all.end(), ids.begin(), ids.end());
    Set(std::move(all));
}

void AreaSelection::SelectAll() {
    std::vector<int> all;
    for (std::size_t i = 0; i < m_doc.Areas().size(); ++i) all.push_back(m_doc.IdAt(i));
    Set(std::move(all));
}

void AreaSelection::Step(int by) {
    const std::size_t count = m_doc.Areas().size();
    if (count == 0 || by == 0) return;
    std::size_t at = 0;
    if (m_ids.empty()) {
        at = by > 0 ? 0 : count - 1;
    } else if (by > 0) {
        at = (*m_doc.IndexOf(m_ids.back()) + 1) % count;
    } else {
        // Adding count first keeps the unsigned index from wrapping below zero: with 5 areas,
        // index 0 gives (0 + 5 - 1) % 5 = 4. The ids held must still be in the document here, so
        // Follow has to run after a removal.
        at = (*m_doc.IndexOf(m_ids.front()) + count - 1) % count;
    }
    Set(m_doc.IdAt(at));
}

void AreaSelection::Follow() {
    // Ordered can only drop ids here, so an equal count below means the same set.
    std::vector<int> ordered = Ordered(m_ids);
    if (ordered == m_ids) return;
    // The same areas in a new order are the same selection.
    const bool sameSet = ordered.size() == m_ids.size();
    Keep(std::move(ordered));
    if (!sameSet) ++m_serial;
    if (onChanged) onChanged();
}
