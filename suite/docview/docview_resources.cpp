#include "docview_resources.h"

#include <cctype>

#include "about_dlg.h"
#include "doc_view_app.h"
#include "platform/core/resources.h"
#include "platform/ui/constants.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/menu_resource.h"

namespace {
constexpr unsigned long kModalDialogStyle =
    0x90C800C0;  // visible popup, modal frame, caption, system menu, font

void RegisterAccelerators128() {
    RegisterAccelerators(kDocResource, {
                                           {'N', FCONTROL, 57600},
                                           {'O', FCONTROL, 57601},
                                           {'S', FCONTROL, 57603},
                                           {'Z', FCONTROL, 57643},
                                           {'X', FCONTROL, 57635},
                                           {'C', FCONTROL, 57634},
                                           {'V', FCONTROL, 57637},
                                           {VK_BACK, FALT, 57643},
                                           {VK_DELETE, FSHIFT, 57635},
                                           {VK_INSERT, FCONTROL, 57634},
                                           {VK_INSERT, FSHIFT, 57637},
                                           {VK_F1 + 5, 0, 57680},
                                           {VK_F1 + 5, FSHIFT, 57681},
                                       });
}

void RegisterStandardStrings(const std::string& programName) {
    RegisterString(57344, programName);
    RegisterString(57345, "Ready");
    const struct {
        int id;
        const char* text;
    } prompts[] = {
        {57600, "Create a new document\nNew"},
        {57602, "Close the active document\nClose"},
        {57604, "Save the active document with a new name\nSave As"},
        {57616, "Open this document"},
        {57617, "Open this document"},
        {57618, "Open this document"},
        {57619, "Open this document"},
        {57632, "Erase the selection\nErase"},
        {57633, "Erase everything\nErase All"},
        {57634, "Copy the selection and put it on the Clipboard\nCopy"},
        {57635, "Cut the selection and put it on the Clipboard\nCut"},
        {57636, "Find the specified text\nFind"},
        {57637, "Insert Clipboard contents\nPaste"},
        {57640, "Repeat the last action\nRepeat"},
        {57641, "Replace specific text with different text\nReplace"},
        {57642, "Select the entire document\nSelect All"},
        {57643, "Undo the last action\nUndo"},
        {57644, "Redo the previously undone action\nRedo"},
        {57653, "Split the active window into panes\nSplit"},
        {57664, "Display program information, version number and copyright\nAbout"},
        {57665, "Quit the application; prompts to save documents\nExit"},
        {57680, "Switch to the next window pane\nNext Pane"},
        {57681, "Switch back to the previous window pane\nPrevious Pane"},
        {59136, "EXT"},
        {59137, "CAP"},
        {59138, "NUM"},
        {59139, "SCRL"},
        {59140, "OVR"},
        {59141, "REC"},
    };
    for (const auto& p : prompts) RegisterString(p.id, p.text);
}

void RegisterAboutDialog(const std::string& programName) {
    DialogTemplate t;
    t.id = kAboutDialog;
    t.x = 34;
    t.y = 22;
    t.cx = 217;
    t.cy = 55;
    t.style = kModalDialogStyle;
    t.caption = "About " + programName;
    t.controls = {
        {ControlKind::Icon, 0xFFFF, "128", 11, 17, 20, 20, 0},
        {ControlKind::Static, 0xFFFF, programName + " Version 1.0", 40, 10, 119, 8, 0},
        {ControlKind::Static, 0xFFFF, "Made by the multimedia suite team", 40, 25, 119, 8, 0},
        {ControlKind::DefPushButton, 1, "OK", 176, 6, 32, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
    };
    RegisterDialogTemplate(std::move(t));
}

void RegisterVersion(const std::string& programName) {
    std::string upper;
    for (char c : programName) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    VersionInfo v;
    v.fileDescription = upper + " Application";
    v.internalName = upper;
    v.originalFilename = upper + ".EXE";
    v.productName = upper + " Application";
    RegisterVersionInfo(std::move(v));
}
}  // namespace

void RegisterDocViewResources(const std::string& programName) {
    RegisterAccelerators128();
    RegisterStandardStrings(programName);
    RegisterAboutDialog(programName);
    RegisterVersion(programName);
}
