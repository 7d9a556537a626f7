#include "link_dialogs.h"

#include "link_document.h"
#include "link_list.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/document.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/list_box.h"

namespace {
unsigned g_listBoxId = 0;
unsigned g_deleteButtonId = 0;
// The OK and Cancel buttons every dialog of the pair has.
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
}  // namespace

CLinkDocument* ActiveLinkDocument() {
    CFrameWnd* frame = AfxGetMainFrame();
    return frame ? dynamic_cast<CLinkDocument*>(frame->GetActiveDocument()) : nullptr;
}

void RegisterLinkDialogs(const LinkDialogLayout& layout) {
    DialogTemplate text = layout.text;
    // The field first: it takes the focus, so what is typed at once lands in it.
    text.controls = {
        layout.textLabel,
        layout.textEdit,
        {ControlKind::DefPushButton, IDOK, "OK", 133, 6, kButtonWidth, kButtonHeight,
         BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlKind::PushButton, IDCANCEL, "Cancel", 133, 23, kButtonWidth, kButtonHeight, WS_TABSTOP},
    };
    RegisterDialogTemplate(std::move(text));
    DialogTemplate list = layout.list;
    list.controls = {layout.listLabel, layout.listBox, layout.editButton, layout.deleteButton,
                     layout.cancelButton};
    RegisterDialogTemplate(std::move(list));
    g_listBoxId = layout.listBox.id;
    g_deleteButtonId = layout.deleteButton.id;
}

unsigned LinkListBoxId() { return g_listBoxId; }
unsigned LinkDeleteButtonId() { return g_deleteButtonId; }

void CLinkTextDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, kLinkTextEdit, m_strLinkText);
    DDV_MaxBytes(dx, m_strLinkText, kLinkTextMaxBytes);
}

bool CLinkListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CLinkDocument* doc = ActiveLinkDocument();
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(LinkListBoxId()));
    if (!doc || !list) return true;
    doc->m_listRecords.clear();
    HotspotRecordFile* file = doc->GetLinkFile();
    if (!file) return true;
    std::vector<LinkListLine> lines;
    try {
        ReadLinkList(*file, doc->GetLinkTitle(), lines);
    } catch (const CFileException& e) {
        MessageBox(e.GetErrorMessage(), nullptr, MB_OK | MB_ICONEXCLAMATION);
    }
    for (const auto& line : lines) {
        list->AddString(line.text);
        doc->m_listRecords.push_back(line.record);
    }
    return true;
}

void CLinkListDlg::OnOK() {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(LinkListBoxId()));
    m_nSelection = list ? list->GetCurSel() : -1;
    CDialog::OnOK();
}

bool CLinkListDlg::OnCommand(unsigned id) {
    if (id == LinkDeleteButtonId() && id != IDOK && id != IDCANCEL) {
        OnDelete();
        return true;
    }
    return CDialog::OnCommand(id);
}

void CLinkListDlg::OnDelete() {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(LinkListBoxId()));
    int selection = list ? list->GetCurSel() : LB_ERR;
    CLinkDocument* doc = ActiveLinkDocument();
    if (selection < 0 || !doc || static_cast<std::size_t>(selection) >= doc->m_listRecords.size()) {
        MessageBox("No link selected");
        return;
    }
    HotspotRecordFile* file = doc->GetLinkFile();
    if (!file) return;
    try {
        DeleteLinkRecord(*file, doc->m_listRecords[selection]);
    } catch (const CFileException& e) {
        MessageBox("The hotspot could not be deleted.\n" + e.GetErrorMessage(), nullptr,
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    EndDialog(IDCANCEL);
}
