#pragma once
// What every scene does: run a dialog program until its dialog is up, or a
// document program until its frame is, and grab what the user sees.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/ui/app.h"
#include "platform/ui/dialog.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/frame_menu.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/test_seams.h"

// Runs the app's InitInstance, whose modal dialog `act` drives; the grab is
// taken before the dialog ends.
template <class App, class Dialog>
Surface ShootDialogProgram(const char* name, const std::function<void(Dialog&)>& act) {
    Surface shot;
    ModalDialogRunner previous = SetModalDialogRunner([&](CDialog& d) {
        PumpEvents();
        act(dynamic_cast<Dialog&>(d));
        PumpEvents();
        shot = GrabWindow(&d);
        d.EndDialog(IDOK);
        return IDOK;
    });
    App app;
    app.SetAppName(name);
    app.InitInstance();
    app.ExitInstance();
    SetModalDialogRunner(std::move(previous));
    if (shot.Width() == 0) throw std::runtime_error("the dialog never showed");
    return shot;
}

// A document program started as its start-up does, with its main frame up.
template <class App>
class DocProgram {
   public:
    explicit DocProgram(const char* name) {
        m_app.SetAppName(name);
        if (!m_app.InitInstance()) throw std::runtime_error("the program did not start");
        m_frame = AfxGetMainFrame();
        if (!m_frame) throw std::runtime_error("the program has no main frame");
        PumpEvents();
    }
    ~DocProgram() { m_app.ExitInstance(); }
    DocProgram(const DocProgram&) = delete;
    DocProgram& operator=(const DocProgram&) = delete;

    CFrameWnd* Frame() const { return m_frame; }
    template <class View>
    View* ActiveView() const {
        auto* view = dynamic_cast<View*>(m_frame->GetActiveView());
        if (!view) throw std::runtime_error("the frame has no view of the program's class");
        return view;
    }

    // The menu item as the user chooses it.
    void Choose(unsigned id) {
        if (!m_frame->MenuBar()->ChooseItem(id))
            throw std::runtime_error("menu item " + std::to_string(id) + " is disabled");
        PumpEvents();
    }
    // File Open, answering the file dialog with `path`.
    void Open(const std::string& path) {
        FileDialogPresenter previous = SetFileDialogPresenter(
            [path](const FileDialogRequest&) -> std::optional<std::string> { return path; });
        Choose(ID_FILE_OPEN);
        SetFileDialogPresenter(std::move(previous));
    }
    Surface Grab() {
        PumpEvents();
        return GrabWindow(m_frame);
    }

   private:
    App m_app;
    CFrameWnd* m_frame = nullptr;
};
