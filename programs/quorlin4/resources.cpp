#include "platform/core/resources.h"

#include "platform/ui/constants.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_box.h"
#include "platform/ui/menu_resource.h"
#include "quorlin4_app.h"
#include "suite/docview/docview_resources.h"
#include "suite/linkdialogs/link_dialogs.h"

void RegisterArt_quorlin4();

namespace {
constexpr unsigned long kLinkDialogStyle =
    0x90C800C0;  // visible popup, modal frame, caption, system menu, font
constexpr unsigned kListDeleteButton = 1001;
constexpr unsigned kListBox = 1002;
// The prompt of a command this program's menu does not have.
constexpr unsigned kStartHotspotPrompt = 32775;

void RegisterMenu128() {
    using M = MenuItem;
    RegisterMenu({kDocResource,
                  {
                      M::Sub("&File", {M::Item(ID_FILE_OPEN, "&Open Picture"),
                                       M::Item(ID_FILE_NEWHOTSPOT, "&New Hotspot"),
                                       M::Item(ID_FILE_SAVEHOTSPOT, "&Save Hotspot"), M::Line(),
                                       M::Item(ID_APP_EXIT, "E&xit")}),
                      M::Sub("&Edit", {M::Item(ID_EDIT_HOTSPOTS, "Edit Hotspots")}),
                      M::Sub("&Mode", {M::Item(ID_MODE_DEFINE, "&Define"), M::Item(ID_MODE_TEST, "&Test")}),
                      M::Sub("&Help", {M::Item(ID_APP_ABOUT, "&About quorlin4...")}),
                  }});
}

void RegisterStrings() {
    RegisterString(kDocResource,
                   "quorlin4\n\nBrasko\nBitmap files (*.bmp)\n.BMP\nBrasko.Document\nBrasko Document");
    RegisterString(ID_FILE_OPEN, "Open a bitmap");
    RegisterString(ID_FILE_SAVE, "Save the current hotspot");
    RegisterString(ID_FILE_SAVEHOTSPOT, "Save the current hotspot");
    RegisterString(ID_EDIT_HOTSPOTS, "Edit hotspots for the current image");
    RegisterString(ID_MODE_DEFINE, "Switch to Define mode");
    RegisterString(ID_MODE_TEST, "Switch to Test mode");
    RegisterString(kStartHotspotPrompt, "Start a new hotspot");
}

void RegisterDialogs() {
    LinkDialogLayout layout;
    layout.text = {kLinkTextDialog, 0, 0, 189, 89, kLinkDialogStyle, "Enter Link Text", 8,
                   "MS Sans Serif", {}};
    layout.textLabel = {ControlKind::Static, 0xFFFF, "Enter link text for this hotspot:", 4, 53, 103, 10, 0};
    layout.textEdit = {
        ControlKind::Edit, kLinkTextEdit, "", 3, 65, 178, 16, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP};
    layout.list = {kLinkListDialog, 0, 0, 336, 153, kLinkDialogStyle, "Edit Hotspot", 8, "MS Sans Serif", {}};
    layout.listLabel = {ControlKind::Static, 0xFFFF, "Select a hotspot to edit or delete:", 7, 7, 115, 7, 0};
    layout.listBox = {ControlKind::ListBox,
                      kListBox,
                      "",
                      7,
                      20,
                      321,
                      101,
                      LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP};
    layout.editButton = {ControlKind::DefPushButton,   IDOK, "Edit", 159, 134, 50, 14,
                         BS_DEFPUSHBUTTON | WS_TABSTOP};
    layout.deleteButton = {
        ControlKind::PushButton, kListDeleteButton, "Delete", 220, 134, 50, 14, WS_TABSTOP};
    layout.cancelButton = {ControlKind::PushButton, IDCANCEL, "Cancel", 282, 134, 50, 14, WS_TABSTOP};
    RegisterLinkDialogs(layout);
}
}  // namespace

void RegisterQuorlin4Resources() {
    RegisterArt_quorlin4();
    RegisterDocViewResources("quorlin4");
    RegisterMenu128();
    RegisterStrings();
    RegisterDialogs();
}
