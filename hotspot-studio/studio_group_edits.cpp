// The document's changes of several areas at once: each checks all of
// them first and pushes one command, so a refusal leaves nothing half done.
#include <algorithm>
#include <map>
#include <memory>

#include "area_shapes.h"
#include "studio_commands.h"
#include "studio_document.h"

bool StudioDocument::MayBecome(int id, const Area& after) const {
    const Area* before = Find(id);
    return before && CanChange(id) && m_store->CanChange(after, id) && IsDrawable(after) &&
           !SameContent(*before, after);
}

std::vector<int> StudioDocument::AddAreas(std::vector<Area> areas, const QString& what,
                                          std::vector<std::string>* notes) {
    if (!m_store || Title().empty()) return {};
    auto macro = std::make_unique<QUndoCommand>(what);
    std::size_t index = InsertionPoint();
    bool hasDefault = std::any_of(m_areas.begin(), m_areas.end(),
                                  [](const Area& a) { return a.shape == AreaShape::defaultArea; });
    std::vector<int> added;
    // By reason, each said once with its count.
    std::map<std::string, int> refused;
    for (Area& area : areas) {
        area.origin = {};
        const bool isDefault = area.shape == AreaShape::defaultArea;
        if (const std::string why = m_store->WhyNotTaken(area); !why.empty()) {
            ++refused[why];
            continue;
        }
        if (!IsDrawable(area) || (isDefault && hasDefault)) continue;
        hasDefault = hasDefault || isDefault;
        // A default after all that is there by then: the end.
        const std::size_t at = isDefault ? SIZE_MAX : index++;
        added.push_back(m_nextId++);
        new InsertAreaCommand(*this, at, added.back(), std::move(area), {}, macro.get());
    }
    if (notes)
        for (const auto& [why, count] : refused)
            notes->push_back(std::to_string(count) + " area(s) left out: " + why + ".");
    if (!added.empty()) m_undo.push(macro.release());
    return added;
}

bool StudioDocument::ChangeAreas(const std::vector<std::pair<int, Area>>& changes, const QString& what) {
    if (changes.empty()) return false;
    for (const auto& [id, after] : changes)
        if (!MayBecome(id, after)) return false;
    auto macro = std::make_unique<QUndoCommand>(what);
    for (const auto& [id, after] : changes)
        new ReplaceAreaCommand(*this, id, *Find(id), after, {}, macro.get());
    m_undo.push(macro.release());
    return true;
}

bool StudioDocument::NudgeAreas(const std::vector<std::pair<int, Area>>& changes, unsigned serial) {
    if (changes.empty()) return false;
    std::vector<AreaMove> moves;
    for (const auto& [id, after] : changes) {
        if (!MayBecome(id, after)) return false;
        moves.push_back({id, *Find(id), after});
    }
    m_undo.push(new NudgeCommand(*this, std::move(moves), serial));
    return true;
}

bool StudioDocument::DeleteAreas(const std::vector<int>& ids, const QString& what) {
    if (ids.empty()) return false;
    for (int id : ids)
        if (!CanChange(id)) return false;
    auto macro = std::make_unique<QUndoCommand>(what);
    for (int id : ids) new RemoveAreaCommand(*this, id, {}, macro.get());
    m_undo.push(macro.release());
    return true;
}

bool StudioDocument::Reorder(const std::vector<int>& order, const QString& what) {
    if (order == m_ids) return false;
    std::vector<int> sorted = order, mine = m_ids;
    std::sort(sorted.begin(), sorted.end());
    std::sort(mine.begin(), mine.end());
    if (sorted != mine) return false;
    // Of those that may not change, the order stays.
    const auto fixed = [this](const std::vector<int>& ids) {
        std::vector<int> kept;
        std::copy_if(ids.begin(), ids.end(), std::back_inserter(kept),
                     [this](int id) { return !CanChange(id); });
        return kept;
    };
    if (fixed(order) != fixed(m_ids)) return false;
    m_undo.push(new ReorderCommand(*this, m_ids, order, what));
    return true;
}
