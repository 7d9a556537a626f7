#pragma once
// The two link dialogs of the hotspot editors: the link text of the hotspot
// about to be saved (dialog 130), and the list of the saved hotspots of the
// current picture, to choose one for editing or delete one (dialog 131).
#include <cstdint>
#include <string>

#include "platform/ui/dialog.h"
#include "platform/ui/dialog_template.h"
#include "record_text.h"

constexpr unsigned kLinkTextDialog = 130;
constexpr unsigned kLinkListDialog = 131;
constexpr unsigned kLinkTextEdit = 1000;
// What the record's link text field holds, in UTF-8 bytes.
constexpr int kLinkTextMaxBytes = static_cast<int>(kRecordTextMax);

class CLinkTextDlg : public CDialog {
   public:
    explicit CLinkTextDlg(CWnd* parent = nullptr) : CDialog(kLinkTextDialog, parent) {}
    void DoDataExchange(CDataExchange* dx) override;

    std::string m_strLinkText;
};

class CLinkListDlg : public CDialog {
   public:
    explicit CLinkListDlg(CWnd* parent = nullptr) : CDialog(kLinkListDialog, parent) {}
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(unsigned id) override;
    void OnDelete();

    // The line chosen with Edit; -1 when none was.
    std::int32_t m_nSelection = -1;
};

// Each program's layout of the two dialogs, as its resources give it.
struct LinkDialogLayout {
    DialogTemplate text;  // id, caption, size; the controls are made from the fields below
    ControlTemplate textLabel;
    ControlTemplate textEdit;
    DialogTemplate list;
    ControlTemplate listLabel;
    ControlTemplate listBox;
    ControlTemplate editButton;
    ControlTemplate deleteButton;
    ControlTemplate cancelButton;
};
void RegisterLinkDialogs(const LinkDialogLayout& layout);
unsigned LinkListBoxId();
unsigned LinkDeleteButtonId();
