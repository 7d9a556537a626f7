#pragma once
// What the Edit and Arrange menus do to the selected areas: each is one
// step of the document's history or nothing, and the selection follows (a
// paste selects what it added). The clipboard is the system's, shared
// with other studios and with text editors (area_clipboard).
#include <QSize>
#include <QString>
#include <string>
#include <vector>

#include "arrange.h"
#include "selection.h"
#include "studio_document.h"

class SelectionEdits {
   public:
    SelectionEdits(StudioDocument& doc, AreaSelection& selection) : m_doc(doc), m_selection(selection) {}
    // The picture's size: pasted areas stay in it.
    void SetPicture(QSize size) { m_picture = size; }

    bool CanCopy() const { return !m_selection.IsEmpty(); }
    // Something is selected and all of it may change.
    bool CanChangeAll() const;
    // A picture is open and the clipboard held areas when last looked at.
    bool CanPaste() const { return !m_doc.Title().empty() && m_clipboardHolds; }
    // After the clipboard changed (QClipboard::dataChanged): looked at once
    // then, as another program's clipboard is a round trip to it.
    void ClipboardChanged();
    void Copy();
    bool Cut();
    // What was left out, for the user; nothing when all came in.
    std::vector<std::string> Paste();
    bool Duplicate();
    bool Delete();

    bool CanReorder(Restack how) const;
    bool Reorder(Restack how);
    bool CanAlign(Alignment how) const;
    bool Align(Alignment how);
    bool CanDistribute(Spread how) const;
    bool Distribute(Spread how);

    // How far a paste or a duplicate lands from what it copies, each axis.
    static constexpr int kPasteStep = 10;

   private:
    std::vector<Area> SelectedAreas() const;
    // Added `step` on (kept in the picture) as one step, and selected.
    bool Place(const std::vector<Area>& areas, int step, const QString& what,
               std::vector<std::string>* notes);

    StudioDocument& m_doc;
    AreaSelection& m_selection;
    QSize m_picture;
    // What was last copied or pasted here, and how often pasted since: a
    // paste of the same again lands a step further on.
    std::string m_last;
    int m_pastes = 0;
    bool m_clipboardHolds = false;
};
