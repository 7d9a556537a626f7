/*
 * Turns the selection into document edits: the ids come from AreaSelection, the arranging
 * functions work out new shapes or a new order, and StudioEdits applies the result under a name.
 * Edits that alter or remove selected areas ask CanChangeAll first; Paste and Duplicate only add,
 * so they go through Place without asking. Copy and Paste share the last encoded areas and a
 * count, which together decide how far the next paste is shifted.
 */
#include "selection_edits.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

#include "area_clipboard.h"
#include "area_shapes.h"
#include "studio_edits.h"

namespace {
QString NameOf(Alignment how) {
    switch (how) {
        case Alignment::left:
            return "Align left edges";
        case Alignment::right:
            return "Align right edges";
        case Alignment::top:
            return "Align top edges";
        case Alignment::bottom:
            return "Align bottom edges";
        case Alignment::centresAcross:
            return "Align horizontal centres";
        case Alignment::centresDown:
            return "Align vertical centres";
    }
    return {};
}

QString NameOf(Restack how) {
    switch (how) {
        case Restack::toFront:
            return "Bring to front";
        case Restack::toBack:
            return "Send to back";
        case Restack::forward:
            return "Bring forward";
        case Restack::backward:
            return "Send backward";
    }
    return {};
}

}  // namespace

// False without a store or a selection. An id the document no longer has is passed over and does
// not block the rest.
bool SelectionEdits::CanChangeAll() const {
    const AreaStore* store = m_doc.Store();
    if (m_selection.IsEmpty() || !store) return false;
    for (int id : m_selection.Ids())
        if (const Area* area = m_doc.Find(id); area && !store->CanChange(*area, id)) return false;
    return true;
}

void SelectionEdits::ClipboardChanged() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    m_clipboardHolds = data && HoldsAreas(*data);
}

std::vector<Area> SelectionEdits::SelectedAreas() const {
    std::vector<Area> areas;
    for (int id : m_selection.Ids())
        if (const Area* area = m_doc.Find(id)) areas.push_back(*area);
    return areas;
}

void SelectionEdits::Copy() {
    const std::vector<Area> areas = SelectedAreas();
    if (areas.empty()) return;
    // The clipboard takes ownership of the mime data, hence the release.
    QGuiApplication::clipboard()->setMimeData(MimeDataFor(areas).release());
    // The encoded form is what Paste compares with, so that areas read back from the clipboard can
    // be recognised as the ones copied here.
    m_last = EncodeAreas(areas);
    m_pastes = 0;
}

bool SelectionEdits::Cut() {
    if (!CanChangeAll()) return false;
    // Copied before the deletion, as the areas are read from the document.
    Copy();
    return StudioEdits(m_doc).DeleteAreas(m_selection.Ids(), "Cut");
}

std::vector<std::string> SelectionEdits::Paste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    std::optional<ImportedMap> map = data ? AreasFromMimeData(*data) : std::nullopt;
    if (!map) return {};
    const std::string pasted = EncodeAreas(map->areas);
    // After a Copy the count is 0, so pasting the same areas lands 10 on, then 20, then 30.
    // Different content starts again at 10.
    m_pastes = pasted == m_last ? m_pastes + 1 : 1;
    m_last = pasted;
    std::vector<std::string> notes = std::move(map->notes);
    // The general sentence is added only when nothing came in and no note explains why already.
    if (!Place(map->areas, kPasteStep * m_pastes, "Paste", &notes) && notes.empty())
        notes.push_back("Nothing on the clipboard could be added here.");
    return notes;
}

bool SelectionEdits::Duplicate() { return Place(SelectedAreas(), kPasteStep, "Duplicate", nullptr); }

bool SelectionEdits::Place(const std::vector<Area>& areas, int step, const QString& what,
                           std::vector<std::string>* notes) {
    // The box round all the outlines gives one offset for the whole group, so the areas keep their
    // distances from each other. Boxes spanning 10 to 30 and 50 to 90 across join as 10 to 90.
    // Areas without an outline do not count, and if none has one the offset is zero.
    std::optional<OutlineBox> all;
    for (const Area& area : areas)
        if (const std::optional<OutlineBox> box = OutlineOf(area))
            all = !all ? *box
                       : OutlineBox{std::min(all->left, box->left), std::min(all->top, box->top),
                                    std::max(all->right, box->right), std::max(all->bottom, box->bottom)};
    const CPoint by = all ? PasteOffset(*all, m_picture, step) : CPoint{0, 0};
    std::vector<Area> moved;
    // A default area, or one a move would carry past 32 bits, stays where it is.
    for (const Area& area : areas) moved.push_back(Moved(area, by.x, by.y).value_or(area));
    const std::vector<int> ids = StudioEdits(m_doc).AddAreas(std::move(moved), what, notes);
    // When nothing was added the selection stays as it was.
    if (ids.empty()) return false;
    m_selection.Set(ids);
    return true;
}

bool SelectionEdits::Delete() { return CanChangeAll() && StudioEdits(m_doc).DeleteAreas(m_selection.Ids(), "Delete"); }

bool SelectionEdits::CanReorder(Restack how) const {
    return CanChangeAll() && RestackChanges(m_doc, m_selection.Ids(), how);
}

bool SelectionEdits::Reorder(Restack how) {
    return CanChangeAll() && StudioEdits(m_doc).Reorder(Restacked(m_doc, m_selection.Ids(), how), NameOf(how));
}

bool SelectionEdits::CanAlign(Alignment how) const {
    // An empty result means there is nothing to align, so the command is not offered.
    return CanChangeAll() && !Aligned(m_doc, m_selection.Ids(), how).empty();
}

bool SelectionEdits::Align(Alignment how) {
    // Worked out anew from the document as it is now, not kept from CanAlign.
    return CanChangeAll() && StudioEdits(m_doc).ChangeAreas(Aligned(m_doc, m_selection.Ids(), how), NameOf(how));
}

bool SelectionEdits::CanDistribute(Spread how) const {
    return CanChangeAll() && !Distributed(m_doc, m_selection.Ids(), how).empty();
}

bool SelectionEdits::Distribute(Spread how) {
    return CanChangeAll() &&
           StudioEdits(m_doc).ChangeAreas(Distributed(m_doc, m_selection.Ids(), how),
                             how == Spread::across ? "Distribute horizontally" : "Distribute vertically");
}
