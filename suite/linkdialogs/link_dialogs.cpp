/*
 * Builds the templates of the link text and link list dialogs from an editor's ids and layout, and
 * runs both dialogs. Registration has to come before a dialog is made, since the dialogs find
 * their template by id. The list dialog works on the active document: opening it fills
 * m_listRecords alongside the list box, and deletion turns the selected line back into a record
 * number through that map.
 */
#include "link_dialogs.h"

#include "link_document.h"
#include "link_list.h"
#include "vanished_link_file.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/document.h"
#include "platform/ui/edit.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/list_box.h"

namespace {
constexpr unsigned long kLinkDialogStyle =
    0x90C800C0;  // visible popup, modal frame, caption, system menu, font
// The id of a control nobody looks up.
constexpr unsigned kNoControlId = 0xFFFF;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
// Without LBS_SORT the lines stay in the order they are added, which the map from line to record
// number depends on.
constexpr unsigned long kListBoxStyle =
    LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

ControlTemplate Control(ControlKind kind, unsigned id, std::string text, const LinkControlBox& box,
                        unsigned long style) {
    return {kind, id, std::move(text), box.x, box.y, box.cx, box.cy, style};
}

ControlTemplate Button(ControlKind kind, unsigned id, std::string text, int x, int y) {
    const unsigned long style =
        kind == ControlKind::DefPushButton ? BS_DEFPUSHBUTTON | WS_TABSTOP : WS_TABSTOP;
    return Control(kind, id, std::move(text), {x, y, kButtonWidth, kButtonHeight}, style);
}

DialogTemplate LinkDialogTemplate(unsigned id, int cx, int cy, std::string caption,
                                  std::vector<ControlTemplate> controls) {
    return {id, 0, 0, cx, cy, kLinkDialogStyle, std::move(caption), 8, "MS Sans Serif", std::move(controls)};
}

// The field is the first tab stop, so what is typed at once lands in it.
DialogTemplate LinkTextTemplate(const LinkTextDialogIds& ids, const LinkTextDialogLayout& layout) {
    return LinkDialogTemplate(
        ids.dialog, layout.cx, layout.cy, "Enter Link Text",
        {Control(ControlKind::Static, kNoControlId, layout.label, layout.labelBox, 0),
         Control(ControlKind::Edit, ids.edit, "", layout.editBox, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP),
         Button(ControlKind::DefPushButton, IDOK, "OK", 133, 6),
         Button(ControlKind::PushButton, IDCANCEL, "Cancel", 133, 23)});
}

// Edit carries IDOK, so it ends the dialog through OnOK, while the delete button has the editor's
// own id and arrives through OnCommand.
DialogTemplate LinkListTemplate(const LinkListDialogIds& ids, const LinkListDialogLayout& layout) {
    return LinkDialogTemplate(
        ids.dialog, layout.cx, layout.cy, layout.caption,
        {Control(ControlKind::Static, kNoControlId, layout.label, layout.labelBox, 0),
         Control(ControlKind::ListBox, ids.listBox, "", layout.listBox, kListBoxStyle),
         Button(ControlKind::DefPushButton, IDOK, "Edit", layout.buttons.editLeft, layout.buttons.top),
         Button(ControlKind::PushButton, ids.deleteButton, layout.deleteText, layout.buttons.deleteLeft,
                layout.buttons.top),
         Button(ControlKind::PushButton, IDCANCEL, "Cancel", layout.buttons.cancelLeft, layout.buttons.top)});
}
}  // namespace

// Null when there is no main window, no active document, or one that is not a CLinkDocument;
// callers have to check.
CLinkDocument* ActiveLinkDocument() {
    CFrameWnd* frame = AfxGetMainFrame();
    return frame ? dynamic_cast<CLinkDocument*>(frame->GetActiveDocument()) : nullptr;
}

void RegisterLinkDialogs(const LinkDialogIds& ids, const LinkDialogLayout& layout) {
    RegisterDialogTemplate(LinkTextTemplate(ids.text, layout.text));
    RegisterDialogTemplate(LinkListTemplate(ids.list, layout.list));
}

// The limit counts bytes, not characters: 64 two-byte letters make 128 and exceed the 127 that
// fit. The check follows the transfer because it looks at what the transfer put in m_linkText.
void CLinkTextDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, m_ids.edit, m_linkText);
    DDV_MaxBytes(dx, m_linkText, kLinkTextMaxBytes);
}

bool CLinkListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CLinkDocument* doc = ActiveLinkDocument();
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(m_ids.listBox));
    if (!doc || !list) return true;
    // Emptied before the file is asked for, so that no record numbers from an earlier list survive
    // when there is none.
    doc->m_listRecords.clear();
    HotspotRecordFile* file = doc->GetLinkFile();
    if (!file) return true;
    std::vector<LinkListLine> lines;
    try {
        ReadLinkList(*file, doc->GetLinkTitle(), lines);
    } catch (const CFileException& e) {
        MessageBox(e.GetErrorMessage(), nullptr, MB_OK | MB_ICONEXCLAMATION);
    }
    // Outside the try block, so lines read before a failure are still listed. Text and record
    // number are added in step, keeping entry i the record of line i.
    for (const auto& line : lines) {
        list->AddString(line.text);
        doc->m_listRecords.push_back(line.record);
    }
    return true;
}

void CLinkListDlg::OnOK() {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(m_ids.listBox));
    // Taken before the base class ends the dialog, while the list box still has a selection to ask
    // for.
    m_selection = list ? list->GetCurSel() : -1;
    CDialog::OnOK();
}

bool CLinkListDlg::OnCommand(unsigned id) {
    // OK and Cancel keep their usual meaning even if an editor gave its delete button one of their
    // ids.
    if (id == m_ids.deleteButton && id != IDOK && id != IDCANCEL) {
        OnDelete();
        return true;
    }
    return CDialog::OnCommand(id);
}

void CLinkListDlg::OnDelete() {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(m_ids.listBox));
    int selection = list ? list->GetCurSel() : LB_ERR;
    CLinkDocument* doc = ActiveLinkDocument();
    if (selection < 0 || !doc || static_cast<std::size_t>(selection) >= doc->m_listRecords.size()) {
        MessageBox("No link selected");
        return;
    }
    HotspotRecordFile* file = doc->GetLinkFile();
    if (!file || !LinkFileStillThereOrRenewed(*file, "deleted")) return;
    try {
        DeleteLinkRecord(*file, doc->m_listRecords[selection]);
    } catch (const CFileException& e) {
        MessageBox("The hotspot could not be deleted.\n" + e.GetErrorMessage(), nullptr,
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Closes the dialog, whose list still shows the deleted line; IDCANCEL keeps the caller from
    // taking this for a choice to edit.
    EndDialog(IDCANCEL);
}
