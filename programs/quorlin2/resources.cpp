/*
 * Registers what quorlin2 needs by id: its art, the shared document-view set, the menu, the
 * prompts and the layout of the link dialogs. RegisterQuorlin2Resources calls the helpers in turn,
 * and they pass nothing to each other. Menu and document string are filed under the same id,
 * kDocResource.
 */
#include "platform/core/resources.h"

#include "platform/ui/constants.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_box.h"
#include "platform/ui/menu_resource.h"
#include "quorlin2_app.h"
#include "suite/docview/docview_resources.h"
#include "suite/linkdialogs/link_dialogs.h"

// Declared by hand instead of through a header, so name and parameters must match the definition
// or the link fails.
void RegisterArt_quorlin2();

namespace {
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
    // Newlines part seven fields that are told apart by position, so the empty second one must
    // keep its newline.
    RegisterString(kDocResource,
                   "quorlin2\n\nBrasko\nBitmap files (*.bmp)\n.BMP\nBrasko.Document\nBrasko Document");
    RegisterString(ID_FILE_OPEN, "Open a bitmap");
    // The text before the newline is the long prompt, the text after it the short tip.
    RegisterString(ID_FILE_SAVE, "Save the active document\nSave");
    RegisterString(ID_MODE_DEFINE, "Switch to \"define hotspot\" mode");
    RegisterString(ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar");
}

void RegisterDialogs() {
    LinkDialogLayout layout;
    layout.text = {189, 79, "Enter hotspot link text:", {7, 33, 88, 10}, {7, 50, 171, 14}};
    layout.list = {290,
                   151,
                   "Select Link to Edit",
                   "Select a link to edit or delete:",
                   {28, 14, 98, 8},
                   {27, 26, 232, 88},
                   "&Delete",
                   {130, 27, 117, 207}};
    RegisterLinkDialogs(kQuorlin2LinkDialogs, layout);
}
}  // namespace

void RegisterQuorlin2Resources() {
    RegisterArt_quorlin2();
    RegisterDocViewResources("quorlin2");
    RegisterMenu128();
    RegisterStrings();
    RegisterDialogs();
}
