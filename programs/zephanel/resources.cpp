/*
 * Registers zephanel's art, dialog template, version and indicator strings. The two buttons carry
 * the ids that the dialog's OnCommand and Play use.
 */
#include "suite/dialogapp/dialog_resources.h"
#include "zephanel_app.h"

void RegisterArt_zephanel();

void RegisterZephanelResources() {
    RegisterArt_zephanel();
    constexpr unsigned long kButtonStyle = 0x50010000;
    RegisterMainDialogTemplate(
        "zephanel", 185, 111,
        {{ControlKind::PushButton, kForwardButton, "&Forward", 24, 89, 50, 14, kButtonStyle},
         {ControlKind::PushButton, kReverseButton, "&Reverse", 107, 89, 50, 14, kButtonStyle}});
    RegisterProgramVersion("ZEPHANEL");
    RegisterIndicatorStrings();
}
