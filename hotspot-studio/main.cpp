// hotspot-studio [PICTURE]: the hotspot editors' files with undo, zoom and
// every hotspot of the picture in sight.
#include <QApplication>

#include "studio_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("hotspot-studio");
    StudioWindow window;
    window.show();
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) window.OpenPicture(args[1]);
    return app.exec();
}
