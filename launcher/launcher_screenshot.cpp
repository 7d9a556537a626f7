/*
 * Shows the launcher's window with one row selected and saves its picture as a PNG, using a
 * starter that refuses every start.
 */
#include "launcher/launcher_screenshot.h"

#include <QCoreApplication>
#include <QImage>
#include <QListWidget>
#include <QPixmap>

#include "launcher/launcher_window.h"

namespace {
// Nothing is started while the picture is taken.
class NoStarter : public ProcessStarter {
   public:
    std::string Start(const StartCommand&, StartFailure) override {
        return "not started while the screenshot is taken";
    }
};
}  // namespace

bool SaveLauncherScreenshot(const std::string& launcherFolder, int selectedRow, const std::string& png) {
    NoStarter starter;
    LauncherWindow window(SuiteLocations(launcherFolder, launcherFolder), starter);
    window.List()->setCurrentRow(selectedRow);
    window.show();
    // Showing the window leaves layout and paint events waiting, and handling them can post more,
    // hence several rounds before the grab.
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
    return window.grab().toImage().save(QString::fromStdString(png), "PNG");
}
