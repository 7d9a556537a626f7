#pragma once
// The start-up of a dialog program: its dialog is the main window, runs
// modally, and the program ends when it does.
#include "platform/ui/app.h"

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
};
