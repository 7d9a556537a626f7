/*
 * Registers the art, the shared document-view resources, the menu and the strings of the viewer.
 * RegisterPavek2Resources is the one entry point, and main calls it before PlatformMain.
 */
#include "platform/core/resources.h"

#include "pavek2_app.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/menu_resource.h"
#include "suite/docview/docview_resources.h"

void RegisterArt_pavek2();

namespace {
void RegisterMenu128() {
    using M = MenuItem;
    // The item is built apart from the menu because its grayed flag is set after Item returns; the
    // File menu below then takes the finished item.
    M recent = M::Item(ID_FILE_MRU_FILE1, "Recent File");
    recent.grayed = true;
    RegisterMenu(
        {kDocResource,
         {
             M::Sub("&File", {M::Item(ID_FILE_NEW, "&New\tCtrl+N"), M::Item(ID_FILE_OPEN, "&Open...\tCtrl+O"),
                              M::Item(ID_FILE_SAVE, "&Save\tCtrl+S"), M::Item(ID_FILE_SAVE_AS, "Save &As..."),
                              M::Line(), recent, M::Line(), M::Item(ID_APP_EXIT, "E&xit")}),
             M::Sub("&Edit",
                    {M::Item(ID_EDIT_UNDO, "&Undo\tCtrl+Z"), M::Line(), M::Item(ID_EDIT_CUT, "Cu&t\tCtrl+X"),
                     M::Item(ID_EDIT_COPY, "&Copy\tCtrl+C"), M::Item(ID_EDIT_PASTE, "&Paste\tCtrl+V")}),
             M::Sub("&Help", {M::Item(ID_APP_ABOUT, "&About pavek2...")}),
         }});
}

void RegisterStrings() {
    // Newlines separate seven fields, and an empty field still holds its place: here the default
    // document name, the filter name and the filter extension are empty. Dropping a newline would
    // shift the fields behind it.
    RegisterString(kDocResource, "pavek2\n\nPavek2\n\n\nPavek2.Document\nPavek2 Document");
    // The text before the newline is the status bar prompt, the text after it the tooltip.
    RegisterString(ID_FILE_OPEN, "Open an existing document\nOpen");
    RegisterString(ID_FILE_SAVE, "Save the active document\nSave");
}
}  // namespace

void RegisterPavek2Resources() {
    RegisterArt_pavek2();
    RegisterDocViewResources("pavek2");
    RegisterMenu128();
    RegisterStrings();
}
