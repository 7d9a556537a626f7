/*
 * Registers the program's art, main dialog template, version and indicator strings in one call.
 */
#include "orbeline_app.h"
#include "suite/dialogapp/dialog_resources.h"

void RegisterArt_orbeline();

void RegisterOrbelineResources() {
    RegisterArt_orbeline();
    RegisterMainDialogTemplate("orbeline", 185, 92);
    RegisterProgramVersion("ORBELINE");
    RegisterIndicatorStrings();
}
