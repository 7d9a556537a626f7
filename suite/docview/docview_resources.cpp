/*
 * Registers the resources a document/view program looks up by id: accelerators, prompt and
 * indicator strings, the About dialog and the version block. The program's name is the only input,
 * and it shapes the title, the About text and the version fields. The four steps share nothing
 * else, so their order does not matter, but they have to be done before the program asks for the
 * resources.
 */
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

// Registered under the id that StartDocView gives its document template, so the two must stay the
// same. Undo, cut, copy and paste each have two keys, a Ctrl letter and the older combination with
// Backspace, Delete or Insert. VK_F1 + 5 is F6, as the function keys have consecutive codes; Shift
// turns it from the next pane to the previous one.
void RegisterAccelerators128() {
    RegisterAccelerators(kDocResource, {
                                           {'N', FCONTROL, ID_FILE_NEW},
                                           {'O', FCONTROL, ID_FILE_OPEN},
                                           {'S', FCONTROL, ID_FILE_SAVE},
                                           {'Z', FCONTROL, ID_EDIT_UNDO},
                                           {'X', FCONTROL, ID_EDIT_CUT},
                                           {'C', FCONTROL, ID_EDIT_COPY},
                                           {'V', FCONTROL, ID_EDIT_PASTE},
                                           {VK_BACK, FALT, ID_EDIT_UNDO},
                                           {VK_DELETE, FSHIFT, ID_EDIT_CUT},
                                           {VK_INSERT, FCONTROL, ID_EDIT_COPY},
                                           {VK_INSERT, FSHIFT, ID_EDIT_PASTE},
                                           {VK_F1 + 5, 0, ID_NEXT_PANE},
                                           {VK_F1 + 5, FSHIFT, ID_PREV_PANE},
                                       });
}

// In a command's string the part before the line break is the status bar prompt and the part after
// it the tooltip: ID_FILE_NEW shows "Create a new document" and "New". The recent-file entries
// have no second part, as they stand only in the menu. A new command needs its row here under the
// same id its menu item uses.
void RegisterStandardStrings(const std::string& programName) {
    RegisterString(AFX_IDS_APP_TITLE, programName);
    RegisterString(AFX_IDS_IDLEMESSAGE, "Ready");
    const struct {
        unsigned id;
        const char* text;
    } prompts[] = {
        {ID_FILE_NEW, "Create a new document\nNew"},
        {ID_FILE_CLOSE, "Close the active document\nClose"},
        {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
        {ID_FILE_MRU_FILE1, "Open this document"},
        {ID_FILE_MRU_FILE2, "Open this document"},
        {ID_FILE_MRU_FILE3, "Open this document"},
        {ID_FILE_MRU_FILE4, "Open this document"},
        {ID_EDIT_CLEAR, "Erase the selection\nErase"},
        {ID_EDIT_CLEAR_ALL, "Erase everything\nErase All"},
        {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
        {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
        {ID_EDIT_FIND, "Find the specified text\nFind"},
        {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
        {ID_EDIT_REPEAT, "Repeat the last action\nRepeat"},
        {ID_EDIT_REPLACE, "Replace specific text with different text\nReplace"},
        {ID_EDIT_SELECT_ALL, "Select the entire document\nSelect All"},
        {ID_EDIT_UNDO, "Undo the last action\nUndo"},
        {ID_EDIT_REDO, "Redo the previously undone action\nRedo"},
        {ID_WINDOW_SPLIT, "Split the active window into panes\nSplit"},
        {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
        {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
        {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
        {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},
        {ID_INDICATOR_EXT, "EXT"},
        {ID_INDICATOR_CAPS, "CAP"},
        {ID_INDICATOR_NUM, "NUM"},
        {ID_INDICATOR_SCRL, "SCRL"},
        {ID_INDICATOR_OVR, "OVR"},
        {ID_INDICATOR_REC, "REC"},
    };
    for (const auto& p : prompts) RegisterString(p.id, p.text);
}

// CAboutDlg names this template only by its id, so it must be registered before OnAppAbout opens
// the dialog.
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
        {ControlKind::Icon, IDC_STATIC, "128", 11, 17, 20, 20, 0},
        {ControlKind::Static, IDC_STATIC, programName + " Version 1.0", 40, 10, 119, 8, 0},
        {ControlKind::Static, IDC_STATIC, "Made by the multimedia suite team", 40, 25, 119, 8, 0},
        {ControlKind::DefPushButton, IDOK, "OK", 176, 6, 32, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
    };
    // The template is moved from here, so nothing may read it afterwards.
    RegisterDialogTemplate(std::move(t));
}

// Derives the version fields from the name in capitals: "Viewer" gives the internal name "VIEWER",
// the file name "VIEWER.EXE" and the description "VIEWER Application".
void RegisterVersion(const std::string& programName) {
    std::string upper;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char above 127 can have.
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
