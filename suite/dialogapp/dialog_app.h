#pragma once
// The start-up of a dialog program: its dialog is the main window, runs
// modally, and the program ends when it does. Help is the framework's.
#include "platform/ui/app.h"
#include "platform/ui/cmd_target.h"

template <class Dialog>
class CDialogApp : public CWinApp {
   public:
    bool InitInstance() override {
        Enable3dControls();
        LoadStdProfileSettings(4);
        Dialog dlg;
        m_pMainWnd = &dlg;
        dlg.DoModal();
        m_pMainWnd = nullptr;
        // False: the dialog was the whole program.
        return false;
    }

    bool OnCmdMsg(unsigned id, CCmdUI* ui) override {
        static constexpr CommandEntry<CDialogApp> kCommands[] = {{ID_HELP, &CWinApp::OnHelp, nullptr}};
        return DispatchCommand(this, kCommands, id, ui) || CWinApp::OnCmdMsg(id, ui);
    }
};
