/*
 * Builds the undoable commands and holds the one that takes more than a call or two: the nudge,
 * which folds a run of key presses into one step. Commands keep the areas or orders they need by
 * value and reach the document only through AreaCommand, so undo and redo do not depend on what
 * the caller does with its own copies.
 */
#include "studio_commands.h"

InsertAreaCommand::InsertAreaCommand(StudioDocument& doc, std::size_t index, int id, Area area,
                                     const QString& text, QUndoCommand* parent)
    : AreaCommand(doc, text, parent), m_index(index), m_id(id), m_area(std::move(area)) {}

RemoveAreaCommand::RemoveAreaCommand(StudioDocument& doc, int id, const QString& text, QUndoCommand* parent)
    : AreaCommand(doc, text, parent), m_id(id) {}

ReplaceAreaCommand::ReplaceAreaCommand(StudioDocument& doc, int id, Area before, Area after,
                                       const QString& text, QUndoCommand* parent)
    : AreaCommand(doc, text, parent), m_id(id), m_before(std::move(before)), m_after(std::move(after)) {}

NudgeCommand::NudgeCommand(StudioDocument& doc, std::vector<AreaMove> moves, unsigned serial,
                           QUndoCommand* parent)
    : AreaCommand(doc, "Nudge", parent), m_moves(std::move(moves)), m_serial(serial) {}

bool NudgeCommand::mergeWith(const QUndoCommand* other) {
    // QUndoStack offers only a command with the same id(), so the cast holds.
    const auto* next = static_cast<const NudgeCommand*>(other);
    if (next->m_serial != m_serial || next->m_moves.size() != m_moves.size()) return false;
    for (std::size_t i = 0; i < m_moves.size(); ++i)
        if (next->m_moves[i].id != m_moves[i].id) return false;
    bool back = true;
    // Each area's before stays and only its after moves on: 10 to 11, then 11 to 12, becomes 10 to
    // 12. If all are back at their before, the step is obsolete and the stack drops it.
    for (std::size_t i = 0; i < m_moves.size(); ++i) {
        m_moves[i].after = next->m_moves[i].after;
        back = back && m_moves[i].after == m_moves[i].before;
    }
    setObsolete(back);
    return true;
}

void NudgeCommand::redo() {
    for (const AreaMove& move : m_moves) Replace(move.id, move.after);
}

void NudgeCommand::undo() {
    for (const AreaMove& move : m_moves) Replace(move.id, move.before);
}

ReorderCommand::ReorderCommand(StudioDocument& doc, std::vector<int> before, std::vector<int> after,
                               const QString& text, QUndoCommand* parent)
    : AreaCommand(doc, text, parent), m_before(std::move(before)), m_after(std::move(after)) {}
