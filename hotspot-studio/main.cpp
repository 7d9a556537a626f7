// hotspot-studio [PICTURE | PAGE]: the hotspot editors' files with undo,
// zoom and every hotspot of the picture in sight, or a web page's map.
#include <QApplication>
#include <cstring>
#include <iostream>

#include "studio_style.h"
#include "studio_window.h"

namespace {

constexpr int kExitUsage = 2;

const char kHelp[] = R"(Usage: hotspot-studio [PICTURE | PAGE]

Opens PICTURE (BMP, PNG, JPEG, GIF or WebP) and shows every hotspot of it
from both data files in its folder, IMAGLINK.DAT (rectangles, from quorlin2)
and POLYHOTS.DAT (polygons, from quorlin4), to edit with undo and zoom.

Opens PAGE (a web page: .html, .htm, .xhtml) and shows its image map over
the picture that uses it, to edit and save in the page itself, all else in
it kept byte for byte; a page of several maps asks which one. Only a picture
the page names by a relative path is read; over any other the areas show
on a blank canvas.

Without either it opens empty; File, Open chooses one.

--help      prints this text.
--version   prints the version.
--          ends the options, for a file whose name begins with -.

Qt's own options (-platform, -style, ...) are taken as well.
)";

// Answered before Qt starts, so that they need no display.
bool AnswersAtOnce(int argc, char** argv) {
    // The scan stops at --, so "-- --help" leaves --help to be opened as a file. Before that, the
    // first match wins wherever it stands, even after a file name.
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << kHelp;
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "hotspot-studio " SUITE_VERSION "\n";
            return true;
        }
    }
    return false;
}

// What is left once Qt has taken its own options: at most one picture.
bool PictureArgument(const QStringList& args, QString& picture) {
    QStringList pictures;
    bool optionsEnd = false;
    // Entry 0 is the program's own name.
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (!optionsEnd && args[i] == "--") {
            // Only the first -- is dropped; a second one falls through to the last branch and
            // counts as a file name. So does a lone -, which the length test below keeps from
            // being taken for an option.
            optionsEnd = true;
        } else if (!optionsEnd && args[i].size() > 1 && args[i].startsWith('-')) {
            std::cerr << "hotspot-studio: unknown option " << args[i].toStdString() << "\n";
            return false;
        } else {
            pictures.append(args[i]);
        }
    }
    // Counted after the loop, so an unknown option is reported ahead of a surplus file.
    if (pictures.size() > 1) {
        std::cerr << "hotspot-studio: more than one file given\n";
        return false;
    }
    // With no file given the caller's string is left untouched, and main reads an empty one as
    // nothing to open.
    if (!pictures.isEmpty()) picture = pictures.front();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (AnswersAtOnce(argc, argv)) return 0;
    QApplication app(argc, argv);
    QApplication::setApplicationName("hotspot-studio");
    QApplication::setApplicationVersion(SUITE_VERSION);
    QApplication::setStyle(NewStudioStyle());
    QString picture;
    // The arguments must be read after the QApplication is constructed: its constructor removes
    // the options Qt knows, and before that -platform or -style would be refused here as unknown.
    if (!PictureArgument(QApplication::arguments(), picture)) {
        std::cerr << "Try hotspot-studio --help.\n";
        return kExitUsage;
    }
    // Declared after the application object, so it is destroyed first, as widgets must be.
    StudioWindow window;
    window.show();
    // An argument of "" passes as one file above but opens nothing.
    if (!picture.isEmpty()) window.OpenPicture(picture);
    return app.exec();
}
