// suite-launcher: a window from which the suite's programs are started.
#include <QApplication>
#include <QDir>
#include <cstring>
#include <iostream>

#include "launcher/launcher_window.h"

namespace {

constexpr int kExitUsage = 2;

const char kHelp[] = R"(Usage: suite-launcher

Opens a window listing the programs of the multimedia suite that are there,
each with its icon and a line on what it does. A double click, or Enter on
the selected one, starts it; the window stays open for more. Esc or Ctrl+Q
closes it.

--help      prints this text.
--version   prints the version.

Qt's own options (-platform, -style, ...) are taken as well.
)";

// Answered before Qt starts, so that they need no display.
bool AnswersAtOnce(int argc, char** argv) {
    // The first match wins, and other arguments are passed over here, so --help is answered even
    // after a mistyped option.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << kHelp;
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            // SUITE_VERSION must be a string literal, as it is joined to its neighbours at compile
            // time.
            std::cout << "suite-launcher " SUITE_VERSION "\n";
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (AnswersAtOnce(argc, argv)) return 0;
    QApplication app(argc, argv);
    // Qt has taken its own options; anything left is a mistake.
    if (const QStringList args = QApplication::arguments(); args.size() > 1) {
        // The first element is the program's own name, so the first leftover is at index 1;
        // further ones are not reported.
        std::cerr << "suite-launcher: unknown argument " << args[1].toStdString() << "\n"
                  << "Try suite-launcher --help.\n";
        return kExitUsage;
    }
    QApplication::setApplicationName("suite-launcher");
    QApplication::setApplicationDisplayName("Multimedia suite");
    QApplication::setDesktopFileName("suite-launcher");
    QApplication::setApplicationVersion(SUITE_VERSION);
    // Made after the application, whose event loop drives its timer, and before the window, which
    // keeps a reference to it; destruction runs the other way round.
    DetachedProcessStarter starter;
    LauncherWindow window(
        SuiteLocations(QCoreApplication::applicationDirPath().toStdString(), QDir::homePath().toStdString()),
        starter);
    window.show();
    // Qt leaves the loop when the last window closes; programs already started run on.
    return app.exec();
}
