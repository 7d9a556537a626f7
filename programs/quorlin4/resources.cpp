/*
 * Registers everything quorlin4 looks up by id: art, the shared document-view set, the menu, the
 * prompts and the two link dialogs. Command ids come from the view's header and dialog ids from
 * the application's, so the resources and the code that uses them share one set of constants.
 * RegisterQuorlin4Resources is called by main before the framework starts.
 */
#include "platform/core/resources.h"

#include "platform/ui/constants.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_box.h"
#include "platform/ui/menu_resource.h"
#include "quorlin4_app.h"
#include "suite/docview/docview_resources.h"
#include "suite/linkdialogs/link_dialogs.h"

// No header declares this here, so name and parameters must match the definition or the link
// fails.
void RegisterArt_quorlin4();

namespace {
// The prompt of a command this program's menu does not have.
constexpr unsigned kStartHotspotPrompt = 32775;

void RegisterMenu128() {
    using M = MenuItem;
    // The view's kCommands handles the hotspot and mode ids; a new item of that kind needs an
    // entry there as well.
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
    // Seven fields parted by newlines and known by position; the empty second one holds its place.
    RegisterString(kDocResource,
                   "quorlin4\n\nBrasko\nBitmap files (*.bmp)\n.BMP\nBrasko.Document\nBrasko Document");
    RegisterString(ID_FILE_OPEN, "Open a bitmap");
    // Same words as for Save Hotspot below, though only that one is in the menu.
    RegisterString(ID_FILE_SAVE, "Save the current hotspot");
    RegisterString(ID_FILE_SAVEHOTSPOT, "Save the current hotspot");
    RegisterString(ID_EDIT_HOTSPOTS, "Edit hotspots for the current image");
    RegisterString(ID_MODE_DEFINE, "Switch to Define mode");
    RegisterString(ID_MODE_TEST, "Switch to Test mode");
    RegisterString(kStartHotspotPrompt, "Start a new hotspot");
}

void RegisterDialogs() {
    LinkDialogLayout layout;
    layout.text = {189, 89, "Enter link text for this hotspot:", {4, 53, 103, 10}, {3, 65, 178, 16}};
    layout.list = {336,
                   153,
                   "Edit Hotspot",
                   "Select a hotspot to edit or delete:",
                   {7, 7, 115, 7},
                   {7, 20, 321, 101},
                   "Delete",
                   {134, 159, 220, 282}};
    // The view opens its dialogs with this same constant: 130 for the link text and 131 for the
    // list, so a changed id reaches both sides.
    RegisterLinkDialogs(kQuorlin4LinkDialogs, layout);
}
}  // namespace

void RegisterQuorlin4Resources() {
    RegisterArt_quorlin4();
    RegisterDocViewResources("quorlin4");
    RegisterMenu128();
    RegisterStrings();
    RegisterDialogs();
}
