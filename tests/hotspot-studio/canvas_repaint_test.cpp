// The canvas after an edit repaints only what the edit touched: what shows
// on the screen then is what a paint of the whole view draws, through
// moves, link changes, deletions, additions, restacks, undo and redo.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScreen>
#include <random>

#include "hotspot-studio/studio_edits.h"
#include "hotspot-studio/studio_window.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/temp_folder.h"

namespace {

struct CanvasRepaintTest : testing::Test {
    TempFolder folder;
    StudioWindow window;
    // A fixed seed, so that a failing step comes again. That holds for one standard library:
    // distributions and shuffles may draw differently in another.
    std::mt19937 random{5};

    void SetUp() override {
        folder.Write("pic.bmp",
                     bmp_test::Picture24(400, 300, [](int x, int y) { return std::uint32_t(x * 3 ^ y); }));
        window.tell = [](const QString& text) { FAIL() << text.toStdString(); };
        window.askToSave = [] { return StudioWindow::Answer::discard; };
        window.resize(900, 600);
        window.show();
        ASSERT_TRUE(window.OpenPicture(QString::fromStdString((folder.Path() / "pic.bmp").string())));
        window.Canvas().SetZoom(2);
    }
    StudioDocument& Doc() { return window.Document(); }
    int Any(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
    // Zero, which names no area, when there are none: Any(0, -1) would be an invalid range.
    int AnyId() {
        const std::size_t n = Doc().Areas().size();
        return n ? Doc().IdAt(std::size_t(Any(0, int(n) - 1))) : 0;
    }
    // Each edit has one chance in seven. New shapes stay inside the picture of 400 by 300,
    // reaching at most 360 across and 250 down; moves may carry them past its edge.
    void Step() {
        const int x = Any(0, 300), y = Any(0, 200);
        StudioEdits edits(Doc());
        switch (Any(0, 6)) {
            case 0:
                edits.AddRectangle(CRect{x, y, x + Any(4, 60), y + Any(4, 40)});
                break;
            case 1:
                edits.AddPolygon({{x, y}, {x + 40, y + 5}, {x + 10, y + Any(5, 50)}});
                break;
            case 2:
                edits.Delete(AnyId());
                break;
            case 3: {
                std::vector<int> order = Doc().Ids();
                std::shuffle(order.begin(), order.end(), random);
                edits.Reorder(order, "Restack");
                break;
            }
            case 4:
                // With nothing to undo this does nothing, and such a step still compares the two
                // pictures.
                Doc().UndoStack().undo();
                break;
            case 5:
                Doc().UndoStack().redo();
                break;
            default:
                // The selected one too, with its handles.
                window.Canvas().Select(AnyId());
                edits.Move(window.Canvas().Selected(), Any(-30, 30), Any(-30, 30));
        }
    }
    // The viewport as the screen shows it, and as a paint of all of it draws it.
    QImage Shown() {
        QWidget* viewport = window.Canvas().viewport();
        // The screen grab counts from the window's corner, so the viewport's place within the
        // window is needed.
        const QPoint at = viewport->mapTo(&window, QPoint(0, 0));
        return window.screen()
            ->grabWindow(window.winId(), at.x(), at.y(), viewport->width(), viewport->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage Drawn() {
        // The grab paints the whole viewport afresh, whatever the edit marked for repainting. The
        // format is the one Shown uses, so that comparing the images compares pixels alone.
        return window.Canvas().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(CanvasRepaintTest, WhatAnEditLeavesOnScreenIsWhatAWholePaintDraws) {
    for (int i = 0; i < 8; ++i)
        StudioEdits(Doc()).AddRectangle(CRect{i * 40, i * 30, i * 40 + 30, i * 30 + 20});
    QCoreApplication::processEvents();
    for (int step = 0; step < 60; ++step) {
        Step();
        // Lets the edit's own repaint reach the screen before it is read back.
        QCoreApplication::processEvents();
        const QImage shown = Shown(), drawn = Drawn();
        // Two null images compare equal, so without this a screen grab that failed could pass for
        // a match.
        ASSERT_FALSE(shown.isNull());
        ASSERT_EQ(shown.size(), drawn.size());
        ASSERT_TRUE(shown == drawn) << "step " << step;
    }
}

}  // namespace
