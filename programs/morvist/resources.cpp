/*
 * Registers the program's art, main dialog template, version and indicator strings in one call.
 */
#include "morvist_app.h"
#include "suite/dialogapp/dialog_resources.h"

void RegisterArt_morvist();

void RegisterMorvistResources() {
    RegisterArt_morvist();
    RegisterMainDialogTemplate("morvist", 217, 135);
    RegisterProgramVersion("MORVIST");
    RegisterIndicatorStrings();
}
