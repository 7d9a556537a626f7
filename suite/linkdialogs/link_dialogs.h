#pragma once
// The two link dialogs of the hotspot editors: the link text of the hotspot
// about to be saved, and the list of the saved hotspots of the current
// picture, to choose one for editing or delete one. Each editor lays them
// out in its own resources and makes them with the ids it gave them.
#include <cstdint>
#include <string>

#include "platform/ui/dialog.h"
#include "platform/ui/dialog_template.h"
#include "suite/hotspots/record_text.h"

// What the record's link text field holds, in UTF-8 bytes.
constexpr int kLinkTextMaxBytes = static_cast<int>(kRecordTextMax);

struct LinkTextDialogIds {
    unsigned dialog = 0;  // the template
    unsigned edit = 0;
};

struct LinkListDialogIds {
    unsigned dialog = 0;  // the template
    unsigned listBox = 0;
    unsigned deleteButton = 0;
};

struct LinkDialogIds {
    LinkTextDialogIds text;
    LinkListDialogIds list;
};

// Where an editor puts a control, in dialog units.
struct LinkControlBox {
    int x = 0, y = 0, cx = 0, cy = 0;
};

// What differs between the editors' link dialogs: sizes, places and texts.
// Style, font, the kinds of control and the OK, Cancel and Edit buttons are
// the same in both.
struct LinkTextDialogLayout {
    int cx = 0, cy = 0;
    std::string label;
    LinkControlBox labelBox;
    LinkControlBox editBox;
};

struct LinkListDialogLayout {
    int cx = 0, cy = 0;
    std::string caption;
    std::string label;
    LinkControlBox labelBox;
    LinkControlBox listBox;
    std::string deleteText;
    // Edit, Delete and Cancel stand in a row.
    struct {
        int top = 0, editLeft = 0, deleteLeft = 0, cancelLeft = 0;
    } buttons;
};

struct LinkDialogLayout {
    LinkTextDialogLayout text;
    LinkListDialogLayout list;
};

// Registers the two templates under the editor's ids.
void RegisterLinkDialogs(const LinkDialogIds& ids, const LinkDialogLayout& layout);

class CLinkTextDlg : public CDialog {
   public:
    explicit CLinkTextDlg(const LinkTextDialogIds& ids, CWnd* parent = nullptr)
        : CDialog(ids.dialog, parent), m_ids(ids) {}
    void DoDataExchange(CDataExchange* dx) override;

    std::string m_linkText;

   private:
    LinkTextDialogIds m_ids;
};

class CLinkListDlg : public CDialog {
   public:
    explicit CLinkListDlg(const LinkListDialogIds& ids, CWnd* parent = nullptr)
        : CDialog(ids.dialog, parent), m_ids(ids) {}
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(unsigned id) override;
    void OnDelete();

    // The line chosen with Edit; -1 when none was.
    std::int32_t m_selection = -1;

   private:
    LinkListDialogIds m_ids;
};
