/*
 * Holds the registrations that small dialog programs share: the main dialog template, the version
 * details and the status indicator texts. Callers supply only names, sizes and controls.
 */
#include "dialog_resources.h"

#include "platform/core/resources.h"
#include "platform/ui/constants.h"
#include "shell_dialog.h"

void RegisterMainDialogTemplate(const std::string& caption, int cx, int cy,
                                std::vector<ControlTemplate> controls) {
    DialogTemplate t;
    // The id is fixed, so a program has one main template.
    t.id = kMainDialogTemplate;
    t.x = 0;
    t.y = 0;
    t.cx = cx;
    t.cy = cy;
    t.style = kMainDialogStyle;
    t.caption = caption;
    t.fontPoints = 8;
    t.fontFace = "MS Sans Serif";
    // The list was taken by value and is moved on; it must not be read after this.
    t.controls = std::move(controls);
    RegisterDialogTemplate(std::move(t));
}

void RegisterProgramVersion(const std::string& name) {
    VersionInfo v;
    v.fileDescription = name + " MFC Application";
    v.internalName = name;
    // TRESSALD becomes TRESSALD.EXE; the name is used in the case it is given.
    v.originalFilename = name + ".EXE";
    v.productName = name + " Application";
    RegisterVersionInfo(std::move(v));
}

void RegisterIndicatorStrings() {
    RegisterString(ID_INDICATOR_EXT, "EXT");
    RegisterString(ID_INDICATOR_CAPS, "CAP");
    RegisterString(ID_INDICATOR_NUM, "NUM");
    RegisterString(ID_INDICATOR_SCRL, "SCRL");
    RegisterString(ID_INDICATOR_OVR, "OVR");
    RegisterString(ID_INDICATOR_REC, "REC");
}
