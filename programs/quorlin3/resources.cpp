/*
 * Registers the art, shared document-view set, menu and prompts of quorlin3. The menu's ids come
 * from the view's header, where the command table uses the same constants.
 */
#include "platform/core/resources.h"

#include "platform/ui/menu_resource.h"
#include "platform/ui/status_bar.h"
#include "quorlin3_app.h"
#include "suite/docview/docview_resources.h"

void RegisterArt_quorlin3();

namespace {
// No Help menu: the About box is there but out of reach.
void RegisterMenu128() {
    using M = MenuItem;
    RegisterMenu(
        {kDocResource,
         {
             M::Sub("&File", {M::Item(ID_FILE_NEWREGION, "&New Region"), M::Item(ID_APP_EXIT, "E&xit")}),
             M::Sub("&Mode", {M::Item(ID_MODE_DEFINE, "&Define"), M::Item(ID_MODE_TEST, "&Test")}),
         }});
}

void RegisterStrings() {
    // Fields two, four and five are empty, the last two because the program has no file type to
    // filter; their newlines keep the later fields in place.
    RegisterString(kDocResource, "quorlin3\n\nBrasko\n\n\nQuorlin3.Document\nBrasko Document");
    // Open and Save have prompts here but no item in the menu above.
    RegisterString(ID_FILE_OPEN, "Open an existing document\nOpen");
    RegisterString(ID_FILE_SAVE, "Save the active document\nSave");
    RegisterString(ID_MODE_TEST, "Test a region");
    RegisterString(ID_FILE_NEWREGION, "Create a new region");
    RegisterString(ID_MODE_DEFINE, "Switch to Define mode");
    RegisterString(AFX_IDW_STATUS_BAR, "Define a region");
}
}  // namespace

void RegisterQuorlin3Resources() {
    RegisterArt_quorlin3();
    RegisterDocViewResources("quorlin3");
    RegisterMenu128();
    RegisterStrings();
}
