/*
 * Starts a document/view program by registering its one document template and opening an empty
 * document, and answers the About command ahead of the base class's routing.
 */
#include "doc_view_app.h"

#include "about_dlg.h"

bool CDocViewApp::StartDocView(CSingleDocTemplate::DocumentFactory document, bool withStatusBar,
                               CSingleDocTemplate::ViewFactory view) {
    Enable3dControls();
    LoadStdProfileSettings(4);
    // Captures by value, so the factory stays usable after this call has returned.
    auto frame = [withStatusBar]() -> std::unique_ptr<CFrameWnd> {
        return std::make_unique<CMainFrame>(withStatusBar);
    };
    AddDocTemplate(new CSingleDocTemplate(kDocResource, std::move(document), frame, std::move(view)));
    OnFileNew();
    // Without a main window (its creation failed) there is nothing to run.
    return m_pMainWnd != nullptr;
}

bool CDocViewApp::OnCmdMsg(unsigned id, CCmdUI* ui) {
    if (id == ID_APP_ABOUT) {
        // With a CCmdUI the caller only asks for the command's state; without one the command
        // runs.
        if (ui)
            ui->Enable(true);
        else
            OnAppAbout();
        return true;
    }
    return CWinApp::OnCmdMsg(id, ui);
}

void CDocViewApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
