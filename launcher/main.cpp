// suite-launcher: a window from which the suite's programs are started.
#include <QApplication>
#include <QDir>

#include "launcher/launcher_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("suite-launcher");
    QApplication::setApplicationDisplayName("Multimedia suite");
    QApplication::setDesktopFileName("suite-launcher");
    DetachedProcessStarter starter;
    LauncherWindow window(
        SuiteLocations(QCoreApplication::applicationDirPath().toStdString(), QDir::homePath().toStdString()),
        starter);
    window.show();
    return app.exec();
}
