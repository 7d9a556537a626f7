// The obvious Qt program beside hotspot-studio opening a picture: a
// QGraphicsView of the studio's window size showing the picture named on
// the command line, read by QImage, shown first and filled after as the
// studio does.
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPixmap>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) return 2;
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    view.resize(1100, 750);
    view.show();
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) return 1;
    scene.addPixmap(QPixmap::fromImage(picture));
    return app.exec();
}
