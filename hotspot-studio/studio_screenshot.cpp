/*
 * Drives a real StudioWindow without a user: opens the picture, draws two hotspots through
 * StudioEdits, selects one and saves what the window shows. The window's questions are replaced
 * before the opening, as a modal box would wait for an answer.
 */
#include "studio_screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <iterator>

#include "studio_edits.h"
#include "studio_window.h"

bool SaveStudioScreenshot(const std::string& folder, const std::string& png) {
    StudioWindow window;
    bool told = false;
    window.tell = [&told](const QString&) { told = true; };
    window.askToSave = [] { return StudioWindow::Answer::discard; };
    window.resize(1000, 620);
    window.show();
    // A message counts as failure even when the picture opened.
    if (!window.OpenPicture(QDir(QString::fromStdString(folder)).filePath("map.bmp")) || told) return false;
    StudioDocument& doc = window.Document();
    StudioEdits(doc).AddRectangle(CRect{66, 206, 152, 268}, "http://example.org/small-island");
    const CPoint outline[] = {{252, 126}, {286, 110}, {330, 122}, {372, 150}, {396, 188},
                              {398, 232}, {372, 272}, {330, 296}, {282, 300}, {240, 284},
                              {210, 240}, {208, 180}, {226, 146}};
    const int island = StudioEdits(doc).AddPolygon({std::begin(outline), std::end(outline)}, "http://example.org/large-island");
    window.Canvas().Select(island);
    // Several rounds, since handling one event can queue another, as the window's first paint does
    // with UpdateActions.
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
    return window.grab().toImage().save(QString::fromStdString(png), "PNG");
}
