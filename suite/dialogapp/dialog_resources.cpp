#include "dialog_resources.h"

#include "platform/core/resources.h"
#include "shell_dialog.h"

void RegisterMainDialogTemplate(const std::string& caption, int cx, int cy,
                                std::vector<ControlTemplate> controls) {
    DialogTemplate t;
    t.id = kMainDialogTemplate;
    t.x = 0;
    t.y = 0;
    t.cx = cx;
    t.cy = cy;
    t.style = kMainDialogStyle;
    t.caption = caption;
    t.fontPoints = 8;
    t.fontFace = "MS Sans Serif";
    t.controls = std::move(controls);
    RegisterDialogTemplate(std::move(t));
}

void RegisterProgramVersion(const std::string& name) {
    VersionInfo v;
    v.fileDescription = name + " MFC Application";
    v.internalName = name;
    v.originalFilename = name + ".EXE";
    v.productName = name + " Application";
    RegisterVersionInfo(std::move(v));
}

void RegisterIndicatorStrings() {
    RegisterString(59136, "EXT");
    RegisterString(59137, "CAP");
    RegisterString(59138, "NUM");
    RegisterString(59139, "SCRL");
    RegisterString(59140, "OVR");
    RegisterString(59141, "REC");
}
