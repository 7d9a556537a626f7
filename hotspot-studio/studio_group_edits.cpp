// The changes of several areas at once: each checks all of
// them first and pushes one command, so a refusal leaves nothing half done.
#include <algorithm>
#include <map>
#include <memory>

#include "area_shapes.h"
#include "studio_commands.h"
#include "studio_document.h"
#include "studio_edits.h"

// The id is looked up first, so the comparison at the end has an area to compare with. An `after`
// of the same content counts as a refusal, and in ChangeAreas and NudgeAreas one such entry
// refuses the whole batch.
bool StudioEdits::MayBecome(int id, const Area& after) const {
    const Area* before = m_doc.Find(id);
    return before && m_doc.CanChange(id) && m_doc.Store()->CanChange(after, id) && IsDrawable(after) &&
           !SameContent(*before, after);
}

std::vector<int> StudioEdits::AddAreas(std::vector<Area> areas, const QString& what,
                                          std::vector<std::string>* notes) {
    if (!m_doc.Store() || m_doc.Title().empty()) return {};
    // Owned here until it is pushed: when no area is taken it is dropped, and the undo stack stays
    // as it was.
    auto macro = std::make_unique<QUndoCommand>(what);
    // Moves on with each ordinary area only. From 3, the areas A, default, B go to 3, the end and
    // 4, so B still lands before the default.
    std::size_t index = m_doc.InsertionPoint();
    bool hasDefault = HasDefault();
    std::vector<int> added;
    // By reason, each said once with its count.
    std::map<std::string, int> refused;
    for (Area& area : areas) {
        area.origin = {};
        const bool isDefault = area.shape == AreaShape::defaultArea;
        if (const std::string why = m_doc.Store()->WhyNotTaken(area); !why.empty()) {
            ++refused[why];
            continue;
        }
        // These are passed over without a note; only the store's own reasons are counted for the
        // caller.
        if (!IsDrawable(area) || (isDefault && hasDefault)) continue;
        hasDefault = hasDefault || isDefault;
        // A default after all that is there by then: the end.
        const std::size_t at = isDefault ? SIZE_MAX : index++;
        added.push_back(m_doc.NewId());
        // The macro, as parent, owns the new command. Pushing it runs its children in the order
        // they were made, on which the indexes above rely.
        new InsertAreaCommand(m_doc, at, added.back(), std::move(area), {}, macro.get());
    }
    if (notes)
        for (const auto& [why, count] : refused)
            notes->push_back(std::to_string(count) + " area(s) left out: " + why + ".");
    if (!added.empty()) m_doc.UndoStack().push(macro.release());
    return added;
}

bool StudioEdits::ChangeAreas(const std::vector<std::pair<int, Area>>& changes, const QString& what) {
    if (changes.empty()) return false;
    for (const auto& [id, after] : changes)
        if (!MayBecome(id, after)) return false;
    auto macro = std::make_unique<QUndoCommand>(what);
    // MayBecome has found every id, so Find can be dereferenced, and each old state is taken
    // before the push changes anything.
    for (const auto& [id, after] : changes)
        new ReplaceAreaCommand(m_doc, id, *m_doc.Find(id), after, {}, macro.get());
    m_doc.UndoStack().push(macro.release());
    return true;
}

bool StudioEdits::NudgeAreas(const std::vector<std::pair<int, Area>>& changes, unsigned serial) {
    if (changes.empty()) return false;
    std::vector<AreaMove> moves;
    for (const auto& [id, after] : changes) {
        if (!MayBecome(id, after)) return false;
        moves.push_back({id, *m_doc.Find(id), after});
    }
    m_doc.UndoStack().push(new NudgeCommand(m_doc, std::move(moves), serial));
    return true;
}

bool StudioEdits::DeleteAreas(const std::vector<int>& ids, const QString& what) {
    if (ids.empty()) return false;
    for (int id : ids)
        if (!m_doc.CanChange(id)) return false;
    m_doc.UndoStack().push(new RemoveAreasCommand(m_doc, ids, what));
    return true;
}

bool StudioEdits::Reorder(const std::vector<int>& order, const QString& what) {
    if (order == m_doc.Ids()) return false;
    // Sorted, the two lists match only when `order` holds each id of the document exactly once:
    // for 1 2 3, both 3 1 and 3 1 1 are refused.
    std::vector<int> sorted = order, mine = m_doc.Ids();
    std::sort(sorted.begin(), sorted.end());
    std::sort(mine.begin(), mine.end());
    if (sorted != mine) return false;
    // Of those that may not change, the order stays.
    const auto fixed = [this](const std::vector<int>& ids) {
        std::vector<int> kept;
        std::copy_if(ids.begin(), ids.end(), std::back_inserter(kept),
                     [this](int id) { return !m_doc.CanChange(id); });
        return kept;
    };
    // With 2 and 4 fixed in 1 2 3 4, the order 3 2 1 4 passes, as both give 2 4; 4 1 2 3 gives 4 2
    // and is refused.
    if (fixed(order) != fixed(m_doc.Ids())) return false;
    m_doc.UndoStack().push(new ReorderCommand(m_doc, m_doc.Ids(), order, what));
    return true;
}
