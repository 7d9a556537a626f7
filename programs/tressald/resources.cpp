/*
 * Registers tressald's resources; the template has no controls because the dialog creates its bars
 * itself.
 */
#include "suite/dialogapp/dialog_resources.h"
#include "tressald_app.h"

void RegisterArt_tressald();

void RegisterTressaldResources() {
    RegisterArt_tressald();
    RegisterMainDialogTemplate("tressald", 185, 92);
    RegisterProgramVersion("TRESSALD");
    RegisterIndicatorStrings();
}
