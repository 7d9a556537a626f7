#include "platform/core/resources.h"

#include "platform/ui/constants.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_box.h"
#include "platform/ui/menu_resource.h"
#include "quorlin2_app.h"
#include "suite/docview/docview_resources.h"
#include "suite/linkdialogs/link_dialogs.h"

void RegisterArt_quorlin2();

namespace {
constexpr unsigned long kLinkDialogStyle =
    0x90C800C0;  // visible popup, modal frame, caption, system menu, font
constexpr unsigned kListDeleteButton = 1002;
constexpr unsigned kListBox = 1003;

void RegisterMenu128() {
    using M = MenuItem;
    RegisterMenu({kDocResource,
                  {
                      M::Sub("&File", {M::Item(ID_FILE_OPEN, "&Open Picture...\tCtrl+O"),
                                       M::Item(ID_FILE_SAVEHOTSPOT, "&Save Hotspot\tCtrl+S"), M::Line(),
                                       M::Item(ID_APP_EXIT, "E&xit")}),
                      M::Sub("&Edit", {M::Item(ID_EDIT_HOTSPOTS, "Edit &Hotspots")}),
                      M::Sub("&Mode", {M::Item(ID_MODE_DEFINE, "&Define"), M::Item(ID_MODE_TEST, "&Test")}),
                      M::Sub("&Help", {M::Item(ID_APP_ABOUT, "&About quorlin2...")}),
                  }});
}

void RegisterStrings() {
    RegisterString(kDocResource,
                   "quorlin2\n\nBrasko\nBitmap files (*.bmp)\n.BMP\nBrasko.Document\nBrasko Document");
    RegisterString(ID_FILE_OPEN, "Open a bitmap");
    RegisterString(ID_FILE_SAVE, "Save the active document\nSave");
    RegisterString(ID_MODE_DEFINE, "Switch to \"define hotspot\" mode");
    RegisterString(ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar");
}

void RegisterDialogs() {
    LinkDialogLayout layout;
    layout.text = {kLinkTextDialog, 0, 0, 189, 79, kLinkDialogStyle, "Enter Link Text", 8,
                   "MS Sans Serif", {}};
    layout.textLabel = {ControlKind::Static, 0xFFFF, "Enter hotspot link text:", 7, 33, 88, 10, 0};
    layout.textEdit = {
        ControlKind::Edit, kLinkTextEdit, "", 7, 50, 171, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP};
    layout.list = {kLinkListDialog, 0, 0, 290, 151, kLinkDialogStyle, "Select Link to Edit", 8,
                   "MS Sans Serif", {}};
    layout.listLabel = {ControlKind::Static, 0xFFFF, "Select a link to edit or delete:", 28, 14, 98, 8, 0};
    layout.listBox = {ControlKind::ListBox,
                      kListBox,
                      "",
                      27,
                      26,
                      232,
                      88,
                      LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP};
    layout.editButton = {ControlKind::DefPushButton,   IDOK, "Edit", 27, 130, 50, 14,
                         BS_DEFPUSHBUTTON | WS_TABSTOP};
    layout.deleteButton = {
        ControlKind::PushButton, kListDeleteButton, "&Delete", 117, 130, 50, 14, WS_TABSTOP};
    layout.cancelButton = {ControlKind::PushButton, IDCANCEL, "Cancel", 207, 130, 50, 14, WS_TABSTOP};
    RegisterLinkDialogs(layout);
}
}  // namespace

void RegisterQuorlin2Resources() {
    RegisterArt_quorlin2();
    RegisterDocViewResources("quorlin2");
    RegisterMenu128();
    RegisterStrings();
    RegisterDialogs();
}
