/*
 * Runs the program's life around one QApplication: PlatformMain starts Qt, lets the app object
 * initialise, runs the message loop and ends Qt after ExitInstance. The test functions start and
 * end the same Qt, but replace message boxes, modal dialogs, file dialogs and help pages with
 * handlers that print to stderr and answer at once.
 */
#include "platform_app.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>

#include "app.h"
#include "app_style.h"
#include "dialog.h"
#include "file_dialog.h"
#include "first_paint_signal.h"
#include "help_page.h"
#include "message_box.h"
#include "platform/core/startup_heap.h"

namespace {
// Made once per process and torn down before main returns: Qt must not be
// destroyed among the exit handlers, after the objects it relies on.
QApplication* g_qt = nullptr;
// QApplication keeps referring to argc and argv for as long as it lives, so they cannot be locals
// of StartQt.
int g_argc = 1;
char* g_argv[2] = {nullptr, nullptr};

void StartQt(int argc, char** argv) {
    if (g_qt) return;
    // Qt sees the program name alone and does not act on the user's other arguments.
    g_argc = argc > 0 ? 1 : 0;
    g_argv[0] = argc > 0 ? argv[0] : nullptr;
    g_qt = new QApplication(g_argc, g_argv);
    QApplication::setStyle(NewAppStyle());
    QApplication::setOrganizationName("multimedia-suite");
    QApplication::setApplicationName(QFileInfo(QApplication::applicationFilePath()).completeBaseName());
    // Closing the last window does not end exec; something has to quit the loop.
    QApplication::setQuitOnLastWindowClosed(false);
}
}  // namespace

int PlatformMain(int argc, char** argv) {
    GrowHeapOntoHugePages();
    StartQt(argc, argv);
    InstallFirstPaintSignal();
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    if (app->AppName().empty()) app->SetAppName(AfxGetAppName());
    int code = 0;
    if (app->InitInstance()) code = QApplication::exec();
    int exitCode = app->ExitInstance();
    // After ExitInstance, which may still use Qt objects.
    delete g_qt;
    g_qt = nullptr;
    // A non-zero loop code wins: 3 and 5 give 3, 0 and 5 give 5.
    return code ? code : exitCode;
}

void PlatformStartForTests(int argc, char** argv) {
    // Tests never need a display, even when they are only listed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    StartQt(argc, argv);
    SetMessageBoxPresenter([](const MessageBoxRequest& r) {
        std::fprintf(stderr, "[message box not expected by the test] %s: %s\n", r.caption.c_str(),
                     r.text.c_str());
        return IDOK;
    });
    SetModalDialogRunner([](CDialog& dialog) {
        std::fprintf(stderr, "[modal dialog not expected by the test] %s\n", dialog.GetWindowText().c_str());
        return IDCANCEL;
    });
    SetFileDialogPresenter([](const FileDialogRequest& r) -> std::optional<std::string> {
        std::fprintf(stderr, "[file dialog not expected by the test] %s\n", r.filterName.c_str());
        return std::nullopt;
    });
    SetHelpOpener([](const std::string& path) {
        std::fprintf(stderr, "[help page not expected by the test] %s\n", path.c_str());
        return false;
    });
}

void PlatformStopForTests() {
    delete g_qt;
    g_qt = nullptr;
}
