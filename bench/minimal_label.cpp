// The floor of the start-up benchmark: the smallest Qt window there is, one
// label, with the same first-frame signal the programs have.
#include <QApplication>
#include <QLabel>

#include "platform/ui/first_paint_signal.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallFirstPaintSignal();
    QLabel label("A minimal window");
    label.show();
    return app.exec();
}
