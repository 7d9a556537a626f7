// The window as a user drives it, through real mouse and key events on the
// real widgets.
#include "hotspot-studio/studio_edits.h"
#include "hotspot-studio/studio_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <QUndoView>
#include <filesystem>
#include <fstream>
#include <optional>

#include "editor_docs.h"
#include "hotspot-studio/area_shapes.h"
#include "hotspot-studio/picture_loader.h"
#include "platform/core/file.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/hostile_files.h"
#include "tests/support/output_states.h"
#include "tests/support/temp_folder.h"

namespace {

using Points = std::vector<CPoint>;

// Red carries x * 7 and green y * 5, each cut to a byte. Both factors are odd, so no two columns
// and no two rows of a picture under 256 pixels a side share a value, and a colour read back tells
// which pixel it came from. (37, 101) gives 259 and 505, cut to 3 and 249. The top byte stays 0,
// so comparisons with a QImage pixel have to add the opaque alpha.
std::uint32_t Rgb(int x, int y) {
    return static_cast<std::uint32_t>(((x * 7) & 0xFF) << 16 | ((y * 5) & 0xFF) << 8 | 0x40);
}

// Each test gets its own folder with one rectangle and one polygon over the same picture, already
// open in a shown window. Members are destroyed in reverse order, so the window goes before the
// folder whose files it works on. Tests that read a record back from the disk reset the window
// themselves first.
struct StudioWindowTest : testing::Test {
    TempFolder folder;
    std::unique_ptr<StudioWindow> window;
    // What the window would have told the user, in order. Tests clear it just before the step
    // whose messages they count.
    std::vector<QString> told;

    // The order matters: the picture and both records have to be on the disk before OpenPicture
    // lists them, and `tell` is replaced before that call so that a message lands in `told` and
    // does not open a modal box that would block the test. The wait for exposure comes before any
    // mouse event or grab of the viewport.
    void SetUp() override {
        folder.Write("pic.bmp", bmp_test::Picture24(200, 150, Rgb));
        editors::Quorlin2Save("pic.bmp", {10, 10, 50, 40}, "rect.html");
        editors::Quorlin4Save("pic.bmp", {{100, 20}, {150, 20}, {150, 80}, {100, 80}}, "square.html");
        window = std::make_unique<StudioWindow>();
        window->tell = [this](const QString& text) { told.push_back(text); };
        window->resize(900, 600);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(window->OpenPicture(QString::fromStdString((folder.Path() / "pic.bmp").string())));
        // At 1:1 a picture pixel is a viewport pixel, so the distances in the drags below are the
        // same in both.
        window->Canvas().SetZoom(1);
        window->Canvas().setFocus();
    }
    QWidget* Viewport() { return window->Canvas().viewport(); }
    // Goes through the zoom and scroll position of the moment, so a point taken before either
    // changes no longer names the same picture pixel afterwards.
    QPoint At(double x, double y) { return window->Canvas().mapFromScene(QPointF(x, y)); }
    void Press(double x, double y, Qt::KeyboardModifiers m = {}) {
        QTest::mousePress(Viewport(), Qt::LeftButton, m, At(x, y));
    }
    void MoveTo(double x, double y) { QTest::mouseMove(Viewport(), At(x, y)); }
    void Release(double x, double y) { QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, At(x, y)); }
    // The stop halfway makes it a drag in two moves, with the button down at a place that is
    // neither start nor end. From (60, 90) to (20, 120) it passes (40, 105). Coordinates are
    // picture pixels, and no modifier is held.
    void Drag(CPoint from, CPoint to) {
        Press(from.x, from.y);
        MoveTo((from.x + to.x) / 2.0, (from.y + to.y) / 2.0);
        MoveTo(to.x, to.y);
        Release(to.x, to.y);
    }
    // Sent straight to the canvas, whichever widget has the focus; Shortcut below sends to the
    // window, where the actions' key sequences are matched.
    void Key(int key, Qt::KeyboardModifiers m = {}) { QTest::keyClick(&window->Canvas(), Qt::Key(key), m); }
    void Shortcut(const QKeySequence& keys) { QTest::keySequence(window.get(), keys); }
    // Needs at least one area, and holds only until the next edit or undo, so the tests call it
    // anew after each step. A newly drawn area is found here because it is added at the end.
    const Area& Last() { return window->Document().Areas().back(); }
    int LastId() { return Doc().IdAt(Doc().Areas().size() - 1); }
    StudioDocument& Doc() { return window->Document(); }
};

// The offscreen screen is 800 x 600, smaller than the studio's own size.
TEST(StudioWindowSizeTest, ANewWindowFitsTheScreenItOpensOn) {
    StudioWindow fresh;
    const QRect room = fresh.screen()->availableGeometry();
    // Guards the test itself: on a screen wide enough for the studio's own size the checks below
    // would hold without any fitting.
    ASSERT_LT(room.width(), 1100);
    EXPECT_LE(fresh.width(), room.width());
    EXPECT_LE(fresh.height(), room.height());
    // Fitting must not shrink the window more than needed: on a screen with 800 pixels of room it
    // has to stay at least 640 wide.
    EXPECT_GE(fresh.width(), room.width() * 8 / 10);
}

// A data file that cannot be used (here a folder under its name) leaves its
// kind of hotspot read-only, and the title says which.
TEST(StudioWindowTitleTest, TheTitleSaysWhichHotspotsAreReadOnly) {
    TempFolder folder;
    folder.Write("pic.bmp", bmp_test::Picture24(8, 8, Rgb));
    const std::string picture = (folder.Path() / "pic.bmp").string();
    const struct {
        std::vector<const char*> folders;
        const char* title;
    } rows[] = {
        {{}, "pic.bmp[*] - hotspot-studio"},
        {{"IMAGLINK.DAT"}, "pic.bmp[*] - hotspot-studio (rectangles read-only)"},
        {{"POLYHOTS.DAT"}, "pic.bmp[*] - hotspot-studio (polygons read-only)"},
        {{"IMAGLINK.DAT", "POLYHOTS.DAT"}, "pic.bmp[*] - hotspot-studio (read-only)"},
    };
    for (const auto& row : rows) {
        // The rows share one folder, so what the row before left under either name has to go
        // first. Otherwise the POLYHOTS.DAT row would still find IMAGLINK.DAT as a folder and the
        // title would call both kinds read-only. A name that does not exist is no error for
        // remove_all.
        for (const char* name : {"IMAGLINK.DAT", "POLYHOTS.DAT"}) std::filesystem::remove_all(folder.Path() / name);
        for (const char* name : row.folders) std::filesystem::create_directory(folder.Path() / name);
        StudioWindow window;
        window.tell = [](const QString&) {};
        ASSERT_TRUE(window.OpenPicture(QString::fromStdString(picture)));
        // windowTitle() gives the text as it was set, with Qt's [*] placeholder for the modified
        // mark still in it.
        EXPECT_EQ(window.windowTitle(), row.title);
    }
}

TEST_F(StudioWindowTest, EveryHotspotIsListedWithTitleLinkShapeAndRecord) {
    AreaList& list = window->List();
    ASSERT_EQ(list.RowCount(), 2);
    const QStringList first = {list.Text(0, 0), list.Text(0, 1),
                               list.Text(0, 2), list.Text(0, 3)};
    EXPECT_EQ(first, (QStringList{"pic.bmp", "rect.html", "rectangle", "0"}));
    EXPECT_EQ(list.Text(1, 2), "polygon, 4 points");
    // A choice in the list has to reach the canvas and the link field too. List rows and the
    // document's areas run in the same order, so row 1 is the area at place 1.
    list.SetCurrentRow(1);
    EXPECT_EQ(window->Canvas().Selected(), Doc().IdAt(1));
    EXPECT_EQ(window->LinkEdit().text(), "square.html");
}

TEST_F(StudioWindowTest, TheBmpIsShownWithTheDibLibrarysPixels) {
    CFile file((folder.Path() / "pic.bmp").string(), CFile::modeRead);
    std::string error;
    const QImage image = LoadPicture((folder.Path() / "pic.bmp").string(), &error);
    ASSERT_EQ(image.size(), QSize(200, 150)) << error;
    // Three corners and a point inside tell a flipped or shifted picture from a right one: the top
    // left is 0, 0 in red and green, while the bottom row has green 149 * 5 = 745, cut to 233.
    for (CPoint p : {CPoint{0, 0}, CPoint{199, 0}, CPoint{37, 101}, CPoint{199, 149}})
        EXPECT_EQ(image.pixel(p.x, p.y), 0xFF000000u | Rgb(p.x, p.y)) << p.x << "," << p.y;
}

TEST_F(StudioWindowTest, ARectangleIsDrawnMovedNudgedDeletedAndAllOfItUndone) {
    window->Action("rectangle")->trigger();
    // Dragged leftwards and down, so the start is the top right corner. The rectangle must still
    // come out with left below right: 20 and 60 across, 90 and 120 down.
    Drag({60, 90}, {20, 120});
    ASSERT_EQ(Doc().Areas().size(), 3u);
    EXPECT_EQ(RectOf(Last()), (CRect{20, 90, 60, 120}));
    EXPECT_EQ(window->Canvas().Selected(), LastId());
    window->Action("select")->trigger();
    // Pressed inside the new rectangle, so the whole of it moves by the drag's (5, 4): left 20 to
    // 25, top 90 to 94, and the far edges alike.
    Drag({30, 100}, {35, 104});
    EXPECT_EQ(RectOf(Last()), (CRect{25, 94, 65, 124}));
    Key(Qt::Key_Right);
    // An arrow moves by one pixel and with Shift by ten, so after the Right before it the top goes
    // from 94 to 84 and the left from 25 to 26.
    Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(RectOf(Last()), (CRect{26, 84, 66, 114}));
    // The bottom-right handle.
    Drag({66, 114}, {80, 130});
    // The handle takes the right and bottom edges to the pointer and leaves left and top where
    // they were.
    EXPECT_EQ(RectOf(Last()), (CRect{26, 84, 80, 130}));
    Shortcut(QKeySequence::Delete);
    EXPECT_EQ(Doc().Areas().size(), 2u);
    // The two nudges of one selection in a row are one step.
    EXPECT_EQ(Doc().UndoStack().count(), 5);
    for (int i = 0; i < 5; ++i) Shortcut(QKeySequence("Ctrl+Z"));
    EXPECT_EQ(Doc().Areas().size(), 2u);
    EXPECT_FALSE(Doc().IsModified());
    // Ctrl+Y and Ctrl+Shift+Z both redo. Two redos from the start bring back the drawing and the
    // move but not the nudges, hence (25, 94), the place after the move.
    Shortcut(QKeySequence("Ctrl+Y"));
    Shortcut(QKeySequence("Ctrl+Shift+Z"));
    EXPECT_EQ(RectOf(Last()), (CRect{25, 94, 65, 124}));
    EXPECT_EQ(window->List().RowCount(), 3);
    // The record column has no number to show yet, as the rectangle has not been saved.
    EXPECT_EQ(window->List().Text(2, 3), "new");
}

TEST_F(StudioWindowTest, AClickInTheHistoryJumpsToThatStepAndAtTheStartNothingIsModified) {
    window->Canvas().Select(Doc().IdAt(0));
    Key(Qt::Key_Right);
    // A drag between the nudges: nudges in a row would be one step.
    Drag({30, 25}, {30, 26});
    Key(Qt::Key_Down, Qt::ShiftModifier);
    // Right gives left 11, the drag adds one to the top and Shift+Down ten more: 10 + 1 + 10 = 21.
    ASSERT_EQ(RectOf(Doc().Areas()[0]), (CRect{11, 21, 51, 51}));
    QUndoView& history = window->History();
    ASSERT_EQ(history.model()->rowCount(), 4);  // "Opened", the nudge, the drag and the nudge
    // Mouse events of an item view go to its viewport, and the row's rectangle is in viewport
    // coordinates. An empty rectangle would mean there is no such row to click, so it stops the
    // click.
    const auto clickRow = [&](int row) {
        const QRect cell = history.visualRect(history.model()->index(row, 0));
        ASSERT_FALSE(cell.isEmpty());
        QTest::mouseClick(history.viewport(), Qt::LeftButton, {}, cell.center());
    };
    // Row n of the history is the state after n steps, row 0 being the picture as opened. Row 1
    // therefore leaves the first nudge in place and takes back the drag and the second nudge.
    clickRow(1);
    EXPECT_EQ(Doc().UndoStack().index(), 1);
    EXPECT_EQ(RectOf(Doc().Areas()[0]), (CRect{11, 10, 51, 40}));
    clickRow(0);
    EXPECT_EQ(RectOf(Doc().Areas()[0]), (CRect{10, 10, 50, 40}));
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(history.model()->rowCount(), 4);  // jumping back drops nothing
    // A jump forward redoes all the steps between, here from 0 straight to 3, and the document
    // counts as modified again.
    clickRow(3);
    EXPECT_EQ(RectOf(Doc().Areas()[0]), (CRect{11, 21, 51, 51}));
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(StudioWindowTest, APolygonByClicksWithBackspaceAndEnterAndOneClosedOnItsFirstPoint) {
    window->Action("polygon")->trigger();
    for (CPoint p : Points{{10, 60}, {60, 60}, {90, 90}, {40, 100}}) {
        Press(p.x, p.y);
        Release(p.x, p.y);
    }
    // Takes back the last point, (40, 100), so Return closes the polygon with the three before it.
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Return);
    ASSERT_EQ(Doc().Areas().size(), 3u);
    EXPECT_EQ(PointsOf(Last()), (Points{{10, 60}, {60, 60}, {90, 90}}));
    // The polygon tool is still chosen after Return, so these clicks start a new draft at once.
    // Escape then drops the draft and adds no area.
    for (CPoint p : Points{{5, 5}, {8, 5}, {8, 8}}) {
        Press(p.x, p.y);
        Release(p.x, p.y);
    }
    Key(Qt::Key_Escape);
    EXPECT_TRUE(window->Canvas().Draft().empty());
    // The fourth click falls on the first point: it closes the polygon and is not stored as a
    // point, so three remain.
    for (CPoint p : Points{{160, 100}, {190, 100}, {190, 140}, {160, 100}}) {
        Press(p.x, p.y);
        Release(p.x, p.y);
    }
    ASSERT_EQ(Doc().Areas().size(), 4u);
    EXPECT_EQ(PointsOf(Last()), (Points{{160, 100}, {190, 100}, {190, 140}}));
}

TEST_F(StudioWindowTest, PolygonVerticesAreDraggedInsertedOnAnEdgeAndDeleted) {
    window->List().SetCurrentRow(1);
    // The id stays with the area through the edits, so each check looks the area up again by id
    // and keeps no reference across them.
    const int id = Doc().IdAt(1);
    Drag({150, 80}, {160, 90});
    EXPECT_EQ(PointsOf(*Doc().Find(id)), (Points{{100, 20}, {150, 20}, {160, 90}, {100, 80}}));
    // (125, 20) is on the edge from (100, 20) to (150, 20) and on neither end, so the drag puts a
    // new point between those two and carries it to (125, 10). The order of the other points is
    // kept.
    Drag({125, 20}, {125, 10});
    EXPECT_EQ(PointsOf(*Doc().Find(id)), (Points{{100, 20}, {125, 10}, {150, 20}, {160, 90}, {100, 80}}));
    // Ctrl with a press on a point deletes it. The point is the one dragged to (160, 90) above,
    // and four of the five are left.
    Press(160, 90, Qt::ControlModifier);
    Release(160, 90);
    EXPECT_EQ(PointsOf(*Doc().Find(id)), (Points{{100, 20}, {125, 10}, {150, 20}, {100, 80}}));
}

// The field keeps what is typed and counts it against what a record
// holds; the save asks, then cuts the link to fit.
TEST_F(StudioWindowTest, TheLinkIsEditedInPlaceAndASaveCutsItToTheRecordsByteLimit) {
    window->List().SetCurrentRow(0);
    Shortcut(QKeySequence(Qt::Key_F2));
    QLineEdit& edit = window->LinkEdit();
    ASSERT_TRUE(edit.hasFocus());
    // The old link must be gone when the typing starts: had \"rect.html\" stayed in the field, the
    // count would be over 127. Each x is one byte, so characters and bytes agree here.
    QTest::keyClicks(&edit, QString(127, 'x'));
    EXPECT_EQ(window->LinkBytes().text(), "127 of 127 bytes");
    // Going over the limit is allowed while editing; the label warns and neither the field nor the
    // document cuts anything. All 130 have to survive Return, and just the saved record is
    // shortened.
    QTest::keyClicks(&edit, QString(3, 'x'));
    EXPECT_EQ(edit.text(), QString(130, 'x'));
    EXPECT_EQ(window->LinkBytes().text(), "130 of 127 bytes: a save cuts the rest");
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(LinkOf(Doc().Areas()[0]), std::string(130, 'x'));
    EXPECT_EQ(window->List().Text(0, 1), QString(130, 'x'));
    std::vector<QString> asked;
    // Stands in for the modal question and answers yes, so the save goes on to write the cut link.
    window->askToLose = [&](const QString& question) {
        asked.push_back(question);
        return true;
    };
    Shortcut(QKeySequence::Save);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].contains("area 1: a link over 127 bytes")) << asked[0].toStdString();
    EXPECT_TRUE(told.empty());
    // Ends the window's hold on the data files before the record is read back through the editor's
    // own loader.
    window.reset();
    EXPECT_EQ(editors::Quorlin2Load(0).link, std::string(127, 'x'));
}

TEST_F(StudioWindowTest, ZoomGoesByStepsToThirtyTwoAndBackToOneToOne) {
    // A step is a factor of the square root of two, so ten steps reach 32. The other ten have to
    // stay at the limit and not pass it.
    for (int i = 0; i < 20; ++i) Shortcut(QKeySequence::ZoomIn);
    EXPECT_DOUBLE_EQ(window->Canvas().Zoom(), CanvasView::kMaxZoom);
    Shortcut(QKeySequence::ZoomOut);
    EXPECT_LT(window->Canvas().Zoom(), CanvasView::kMaxZoom);
    Shortcut(QKeySequence("Ctrl+0"));
    EXPECT_DOUBLE_EQ(window->Canvas().Zoom(), 1.0);
    // Ctrl+wheel keeps the pixel under the cursor where it was.
    const QPoint cursor = At(100, 75);
    // An angle of 120 is one notch of an ordinary wheel, which makes one zoom step.
    QWheelEvent wheel(cursor, Viewport()->mapToGlobal(cursor), {}, {0, 120}, Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Viewport(), &wheel);
    EXPECT_GT(window->Canvas().Zoom(), 1.0);
    const QPointF under = window->Canvas().mapToScene(cursor);
    // One picture pixel of slack, since the scroll position can be set in whole screen pixels
    // only.
    EXPECT_NEAR(under.x(), 100, 1.0);
    EXPECT_NEAR(under.y(), 75, 1.0);
}

TEST_F(StudioWindowTest, TestModeShowsTheLinkOfTheHotspotUnderThePointerAndCoordinatesArePicturePixels) {
    window->Action("test")->trigger();
    // Half a pixel in is the middle of picture pixel (120, 50), away from the edges where rounding
    // could pick a neighbour.
    MoveTo(120.5, 50.5);
    const auto labels = window->statusBar()->findChildren<QLabel*>();
    auto shows = [&](const QString& text) {
        return std::any_of(labels.begin(), labels.end(), [&](QLabel* l) { return l->text().contains(text); });
    };
    EXPECT_TRUE(shows("Link: square.html"));
    // At 4x a screen pixel is a quarter of a picture pixel: the middle of one is exact enough.
    window->Canvas().SetZoom(4);
    window->Canvas().centerOn(120, 50);
    // The scroll bars come with the zoom, on the next turn of the event loop.
    QApplication::processEvents();
    // Centred a second time because scroll bars that have just come take room from the viewport
    // and shift its middle.
    window->Canvas().centerOn(120, 50);
    MoveTo(120.5, 50.5);
    EXPECT_TRUE(shows("120, 50 px  400%"));
    window->Canvas().SetZoom(1);
    // Picture column 50 where the rectangle's right is 50: columns 10 to 49 belong to it. The left
    // and top edges do belong, as the move to (10, 10) further down shows.
    MoveTo(50.5, 20.5);
    EXPECT_FALSE(shows("Link: rect.html")) << "the right edge is out, as in quorlin2";
    MoveTo(10.5, 10.5);
    EXPECT_TRUE(shows("Link: rect.html"));
}

TEST_F(StudioWindowTest, TheZoomFigureFollowsEveryZoomChangeWithoutThePointerMoving) {
    const auto labels = window->statusBar()->findChildren<QLabel*>();
    auto shows = [&](const QString& text) {
        return std::any_of(labels.begin(), labels.end(), [&](QLabel* l) { return l->text().contains(text); });
    };
    EXPECT_TRUE(shows("100%"));
    const QPoint pointer = At(20.5, 30.5);
    QTest::mouseMove(Viewport(), pointer);
    // The figure is rounded to a whole percent: one step from 100 is 141.4, shown as 141, and the
    // second gives 200.
    Shortcut(QKeySequence::ZoomIn);
    EXPECT_TRUE(shows("141%")) << "after Ctrl++";
    EXPECT_FALSE(shows("100%"));
    Shortcut(QKeySequence::ZoomIn);
    EXPECT_TRUE(shows("200%"));
    Shortcut(QKeySequence("Ctrl+0"));
    EXPECT_TRUE(shows("100%"));
    // The pixel shown is the one under the pointer at the new zoom.
    window->Canvas().SetZoom(4);
    // The pointer's place in the viewport is fixed while the picture under it grows, so the pixel
    // is asked for after the zoom. Its number depends on how the view was scrolled and cannot be
    // written down here.
    const CPoint under = window->Canvas().PixelAt(pointer);
    EXPECT_TRUE(shows(QString("%1, %2 px  400%").arg(under.x).arg(under.y)));
}

TEST_F(StudioWindowTest, TheMiddleButtonAndSpaceWithTheLeftButtonPanAndNothingElseChanges) {
    // At 8 x the picture is 1600 by 1200 screen pixels, larger than the window both ways, so there
    // is room to pan in each direction. The scroll bars need a turn of the event loop before their
    // values mean anything.
    window->Canvas().SetZoom(8);
    QApplication::processEvents();
    window->Canvas().centerOn(100, 75);
    QScrollBar* across = window->Canvas().horizontalScrollBar();
    QScrollBar* down = window->Canvas().verticalScrollBar();
    const int x0 = across->value(), y0 = down->value();
    const QPoint from = At(100, 75);
    QTest::mousePress(Viewport(), Qt::MiddleButton, {}, from);
    QTest::mouseMove(Viewport(), from + QPoint(-20, -12));
    QTest::mouseMove(Viewport(), from + QPoint(-40, -24));
    QTest::mouseRelease(Viewport(), Qt::MiddleButton, {}, from + QPoint(-40, -24));
    // Dragging 40 pixels to the left scrolls 40 to the right: the content goes with the pointer,
    // so the bar's value moves against it.
    EXPECT_EQ(across->value() - x0, 40) << "the picture follows the pointer";
    EXPECT_EQ(down->value() - y0, 24);

    // Space has to stay down through the whole drag, hence separate press and release. The drag is
    // the reverse of the one with the middle button, so both bars must come back to where they
    // began.
    QTest::keyPress(&window->Canvas(), Qt::Key_Space);
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(Viewport(), from + QPoint(40, 24));
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, from + QPoint(40, 24));
    QTest::keyRelease(&window->Canvas(), Qt::Key_Space);
    EXPECT_EQ(across->value(), x0);
    EXPECT_EQ(down->value(), y0);

    // Without Space the left button is the tool's again.
    window->Action("rectangle")->trigger();
    // The drag repeats the one just made with Space. At 8 x its 40 by 24 screen pixels are a
    // rectangle of 5 by 3 picture pixels, and the view must not scroll.
    const std::size_t before = Doc().Areas().size();
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(Viewport(), from + QPoint(40, 24));
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, from + QPoint(40, 24));
    EXPECT_EQ(across->value(), x0);
    EXPECT_EQ(Doc().Areas().size(), before + 1) << "the drag drew a rectangle";
}

// What the canvas shows along one row of screen pixels through the middle
// of picture row y, over picture columns [from, to).
std::vector<QRgb> ShownRow(StudioWindowTest& t, int y, int from, int to) {
    const QImage shown = t.Viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> row;
    const int top = t.At(from + 0.5, y + 0.5).y();
    // Runs from the middle of the first column to the middle of the last, so the outer edges are
    // left out. For columns 60 to 70 it crosses the edges at 61 to 69, which is nine.
    for (int x = t.At(from + 0.5, 0).x(); x < t.At(to - 0.5, 0).x(); ++x) row.push_back(shown.pixel(x, top) | 0xFF000000u);
    return row;
}

TEST_F(StudioWindowTest, TheGridShowsFromEightTimesOverThePictureAndUnderTheOutlines) {
    const QImage picture = LoadPicture((folder.Path() / "pic.bmp").string(), nullptr);
    // Picture row 75, columns 60 to 70: the lines between them, nine, are
    // the only pixels not of the picture.
    const auto foreign = [&](const std::vector<QRgb>& row) {
        // Counts the pixels whose colour is none of the ten picture pixels in that stretch. No
        // screen position is compared, so rounding at fractional zooms does not matter.
        return std::count_if(row.begin(), row.end(), [&](QRgb c) {
            for (int x = 60; x < 70; ++x)
                if (c == (picture.pixel(x, 75) | 0xFF000000u)) return false;
            return true;
        });
    };
    for (const double zoom : {4.0, 5.656854249492381}) {
        window->Canvas().SetZoom(zoom);
        window->Canvas().centerOn(65, 75);
        EXPECT_EQ(foreign(ShownRow(*this, 75, 60, 70)), 0) << "no grid yet at " << zoom;
    }
    // Nine at every zoom also means that a line stays one screen pixel wide and does not grow with
    // the picture.
    for (const double zoom : {8.0, 11.313708498984761, 32.0}) {
        window->Canvas().SetZoom(zoom);
        window->Canvas().centerOn(65, 75);
        EXPECT_EQ(foreign(ShownRow(*this, 75, 60, 70)), 9) << "one grid line per pixel edge at " << zoom;
    }
    // The rectangle's left edge lies on the grid line at x = 10: it keeps its
    // own colour there.
    window->Canvas().SetZoom(8);
    window->Canvas().centerOn(12, 20);
    // Columns 8 to 12 take in the rectangle's left edge at 10, and row 20 lies between its top and
    // bottom. Finding the outline's exact colour shows that no grid line was painted over it.
    const std::vector<QRgb> row = ShownRow(*this, 20, 8, 12);
    EXPECT_NE(std::find(row.begin(), row.end(), qRgb(255, 40, 40)), row.end()) << "the outline shows unblended";
}

// A page to import and a file to export to are what the user names in a
// dialog: only a regular file is read or written, and a page is not read
// without end.
TEST_F(StudioWindowTest, ImportAndExportTakeRegularFilesAlone) {
    const auto path = folder.Path() / "page.html";
    const QString name = QString::fromStdString(path.string());
    const auto toldOf = [&](const std::string& what) {
        return !told.empty() && told.back().toStdString().find(what) != std::string::npos;
    };
    for (Hostile kind : {Hostile::fifo, Hostile::folder, Hostile::devNull, Hostile::devZero, Hostile::socket}) {
        const int socket = MakeHostile(path, kind);
        // Opening a pipe that nobody has at the other end can wait for ever. The guard tells
        // afterwards whether that happened, so a hang shows as a failed check.
        FifoHangGuard guard(path);
        EXPECT_FALSE(window->ImportMapFrom(name)) << HostileName(kind);
        EXPECT_TRUE(toldOf(HostileReason(kind))) << HostileName(kind);
        EXPECT_FALSE(window->ExportTo(name, ExportFormat::html)) << HostileName(kind);
        EXPECT_TRUE(toldOf(HostileReason(kind))) << HostileName(kind);
        EXPECT_FALSE(guard.Fired()) << HostileName(kind);
        // A descriptor below zero means this kind of file needed no socket; otherwise the test
        // owns it and closes it once both calls are done.
        if (socket >= 0) ::close(socket);
    }
    std::filesystem::remove_all(path);
    folder.WriteText("page.html", "<map>");
    // Stretches the five bytes written above to 65 MB, just past the limit of 64, without the test
    // having to write them.
    std::filesystem::resize_file(path, 65u << 20);
    EXPECT_FALSE(window->ImportMapFrom(name));
    EXPECT_TRUE(toldOf("larger than 64 MB"));
    // None of the refused imports may have added an area.
    EXPECT_EQ(Doc().Areas().size(), 2u);

    // The area has no shape attribute, for which HTML's default is a rectangle.
    folder.WriteText("page.html", R"(<map name="pic.bmp"><area coords="1,2,30,40" href="new.html"></map>)");
    EXPECT_TRUE(window->ImportMapFrom(name));
    EXPECT_EQ(Doc().Areas().size(), 3u);
    EXPECT_TRUE(window->ExportTo(name, ExportFormat::json));
    EXPECT_GT(std::filesystem::file_size(path), 0u);
}

// The export replaces a regular file only with a whole export, by the rules
// of hotspot-export's --output: what was there stays, byte for byte, when
// the writing fails.
TEST_F(StudioWindowTest, ExportReplacesARegularFileWholeOrLeavesItAsItWas) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The same document exported into memory gives the bytes that a written file has to match.
    // Nothing edits the document in the loop, so one copy serves all the rows.
    ASSERT_TRUE(ExportPictureHotspots(Doc(), ExportFormat::html, buffer));
    const std::string exported = buffer.data().toStdString();
    const struct {
        OutputState state;
        const char* reason;  // nullptr: written
    } rows[] = {
        {OutputState::fifo, "is not a regular file"}, {OutputState::deviceLink, "is not a regular file"},
        {OutputState::folder, "is a folder"},          {OutputState::fileLink, nullptr},
        {OutputState::mode0640, nullptr},              {OutputState::failingWrite, "File too large"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(OutputStateName(row.state));
        const std::filesystem::path out = MakeOutputState(folder.Path(), row.state);
        const QString name = QString::fromStdString(out.string());
        told.clear();
        bool done = false;
        {
            FifoHangGuard guard(out);
            // Set in the failing row alone, and ended with the block: a limit still in force would
            // hit the checks and the rows that come after.
            std::optional<FileSizeLimit> limit;
            if (row.state == OutputState::failingWrite) limit.emplace(kFailingWriteBytes);
            done = window->ExportTo(name, ExportFormat::html);
            EXPECT_FALSE(guard.Fired()) << "waited on the output";
        }
        EXPECT_EQ(done, row.reason == nullptr);
        if (row.reason) {
            // One message, holding both the reason and the file's name, so the user learns what
            // was refused and why.
            ASSERT_EQ(told.size(), 1u);
            EXPECT_NE(told[0].toStdString().find(row.reason), std::string::npos) << told[0].toStdString();
            EXPECT_NE(told[0].indexOf(name), -1) << told[0].toStdString();
        } else {
            EXPECT_TRUE(told.empty());
        }
        ExpectOutputAfter(out, row.state, exported);
    }
}

TEST_F(StudioWindowTest, ClosingWithUnsavedChangesAsksFirst) {
    // Changes the document directly, as the question on closing depends on unsaved changes and not
    // on how they were made.
    StudioEdits(Doc()).Move(Doc().IdAt(0), 1, 1);
    int asked = 0;
    window->askToSave = [&] {
        ++asked;
        return StudioWindow::Answer::cancel;
    };
    // Cancel has to stop the closing: close() returns false and the window stays open with its
    // change, which the second close then saves.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(asked, 1);
    window->askToSave = [&] {
        ++asked;
        return StudioWindow::Answer::save;
    };
    EXPECT_TRUE(window->close());
    EXPECT_EQ(asked, 2);
    window.reset();
    // The move by (1, 1) is on the disk, so Save wrote before the window closed.
    EXPECT_EQ(editors::Quorlin2Load(0).rect, (CRect{11, 11, 51, 41}));
}

}  // namespace

namespace {

// A save that writes over the bytes after the last whole record keeps them
// beside the file first, and says so after that save, as the editors do.
TEST_F(StudioWindowTest, ASaveThatKeptATornPieceSaysWhere) {
    const std::filesystem::path data = folder.Path() / "IMAGLINK.DAT";
    {
        // Adds a tail shorter than one record, as a write broken off halfway would leave it.
        std::ofstream out(data, std::ios::binary | std::ios::app);
        out << std::string(100, 'x');
    }
    // Opened once more because the window first read the file before the tail was there.
    ASSERT_TRUE(window->OpenPicture(QString::fromStdString((folder.Path() / "pic.bmp").string())));
    window->Canvas().SetZoom(1);
    Key(Qt::Key_R);
    // A new rectangle needs a new record after the last whole one, which is where the 100 loose
    // bytes lie. A change to an existing record would not write over them.
    Drag({20, 60}, {60, 90});
    told.clear();
    Shortcut(QKeySequence::Save);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].contains("100 bytes")) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QString::fromStdString(data.string() + ".torn"))) << told[0].toStdString();
    EXPECT_EQ(std::filesystem::file_size(data.string() + ".torn"), 100u);
    told.clear();
    // The rectangle tool is still chosen. The loose bytes were dealt with by the first save, so
    // this record has nothing to displace and nothing is told.
    Drag({120, 100}, {160, 130});
    Shortcut(QKeySequence::Save);
    EXPECT_TRUE(told.empty()) << "said once";
}

}  // namespace

namespace {

// A data file renamed away while the studio holds it: the save asks, and
// No writes nothing anywhere and keeps the change unsaved; Yes writes a new
// file under the name with every record the old one held, then the change.
TEST_F(StudioWindowTest, ASaveIntoAFileGoneFromItsNameAsksAndWritesOnlyAFreshOne) {
    const std::filesystem::path data = folder.Path() / "IMAGLINK.DAT";
    const std::filesystem::path renamed = folder.Path() / "OLD.DAT";
    // The window opened the file under its old name and can still hold it, so a save that did not
    // check the name would write into OLD.DAT unnoticed.
    std::filesystem::rename(data, renamed);
    const std::uint64_t before = std::filesystem::file_size(renamed);
    std::vector<QString> asked;
    window->confirm = [&](const QString& question) {
        asked.push_back(question);
        return false;
    };
    ASSERT_TRUE(StudioEdits(Doc()).Move(Doc().IdAt(0), 1, 1));
    Shortcut(QKeySequence::Save);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].contains("\"" + QString::fromStdString(data.string()) + "\" was deleted or replaced"))
        << asked[0].toStdString();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].contains("nothing was written into it")) << told[0].toStdString();
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(window->windowTitle().contains("*"));
    // After No there is neither a new file under the old name nor a longer file under the new one.
    EXPECT_FALSE(std::filesystem::exists(data));
    EXPECT_EQ(std::filesystem::file_size(renamed), before);

    window->confirm = [&](const QString&) { return true; };
    told.clear();
    Shortcut(QKeySequence::Save);
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(Doc().IsModified());
    // Reads the first record's rectangle straight from the bytes, so it works for a file of any
    // name and does not rely on the studio's reader. Four 32-bit numbers start at byte 256: left,
    // top, right, bottom. If the read fails they stay zero and the comparison fails.
    auto rectOfFirst = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::int32_t v[4] = {};
        in.seekg(256);
        in.read(reinterpret_cast<char*>(v), sizeof v);
        return CRect{v[0], v[1], v[2], v[3]};
    };
    // The same size as before: the other records were carried over and the moved rectangle
    // replaced its own record without adding one.
    EXPECT_EQ(std::filesystem::file_size(data), before);
    EXPECT_EQ(rectOfFirst(data), (CRect{11, 11, 51, 41}));
    EXPECT_EQ(rectOfFirst(renamed), (CRect{10, 10, 50, 40})) << "the renamed file is not written on";
}

}  // namespace

namespace {

// Whether the canvas shows `colour` within a pixel of where the scene
// point x, y is shown.
bool ShowsNear(StudioWindowTest& t, double x, double y, QRgb colour) {
    const QImage shown = t.Viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = t.At(x, y);
    // Looks at nine pixels, which allows for rounding in the mapping and for an outline that
    // passes just beside the point. The point has to be at least a pixel inside the viewport.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if ((shown.pixel(at + QPoint(dx, dy)) | 0xFF000000u) == (colour | 0xFF000000u)) return true;
    return false;
}

TEST_F(StudioWindowTest, ACircleIsDrawnFromItsCentreMovedFromInsideResizedByItsHandleAndUndone) {
    Key(Qt::Key_C);
    ASSERT_EQ(window->Canvas().CurrentTool(), Tool::circle);
    // The press sets the centre and the distance to the release the radius: 80 - 60 = 20.
    Drag({60, 100}, {80, 100});
    ASSERT_EQ(Doc().Areas().size(), 3u);
    ASSERT_EQ(Last().shape, AreaShape::circle);
    EXPECT_EQ(CircleOf(Last()), (Circle{{60, 100}, 20}));
    EXPECT_EQ(window->Canvas().Selected(), LastId());
    EXPECT_EQ(window->List().Text(2, 2), "circle, radius 20");
    Key(Qt::Key_S);
    // (65, 105) is about 7 from the centre, well within the radius of 20 and off the rim, so the
    // drag moves the circle by (10, -10).
    Drag({65, 105}, {75, 95});
    EXPECT_EQ(CircleOf(Last()), (Circle{{70, 90}, 20})) << "dragged from inside";
    // The handle on its right.
    Drag({90, 90}, {100, 90});
    EXPECT_EQ(CircleOf(Last()), (Circle{{70, 90}, 30}));
    // Drawn as a circle: on its rim at 45 degrees, not at its box's corner.
    const QRgb selected = qRgb(40, 120, 255);
    // At 45 degrees the rim is 30 / 1.414, about 21.2, from the centre each way, near (91, 111).
    // The corner of the circle's box is at (100, 120), and the point tested just inside it must
    // not have the outline's colour.
    EXPECT_TRUE(ShowsNear(*this, 70 + 30 / std::sqrt(2.0), 90 + 30 / std::sqrt(2.0), selected));
    EXPECT_FALSE(ShowsNear(*this, 99, 119, selected));
    EXPECT_EQ(Doc().UndoStack().count(), 3);
    Shortcut(QKeySequence("Ctrl+Z"));
    EXPECT_EQ(CircleOf(Last()), (Circle{{70, 90}, 20}));
    Shortcut(QKeySequence("Ctrl+Z"));
    EXPECT_EQ(CircleOf(Last()), (Circle{{60, 100}, 20}));
    Shortcut(QKeySequence("Ctrl+Z"));
    EXPECT_EQ(Doc().Areas().size(), 2u);
    EXPECT_FALSE(Doc().IsModified());
}

// A default area is listed last, chosen where no other area is and from
// the list, and in test mode shows where the pointer is on no other area.
TEST_F(StudioWindowTest, ADefaultAreaIsListedLastAndHitWhereNoOtherIs) {
    window->Action("adddefault")->trigger();
    EXPECT_FALSE(window->Action("adddefault")->isEnabled()) << "one at most";
    ASSERT_EQ(window->List().RowCount(), 3);
    EXPECT_EQ(window->List().Text(2, 2), "default");
    const int fallback = LastId();
    // Nothing is selected before the click, so the selection checked next can come from the click
    // alone.
    window->Canvas().Select(0);
    Press(180, 140);
    Release(180, 140);
    EXPECT_EQ(window->Canvas().Selected(), fallback);
    // The default area covers this place too, but the rectangle is there and has to win.
    Press(30, 25);
    Release(30, 25);
    EXPECT_EQ(window->Canvas().Selected(), Doc().IdAt(0));
    window->List().SetCurrentRow(2);
    EXPECT_EQ(window->Canvas().Selected(), fallback);
    EXPECT_TRUE(window->LinkEdit().isEnabled());
    window->Action("test")->trigger();
    MoveTo(180.5, 140.5);
    const auto labels = window->statusBar()->findChildren<QLabel*>();
    // The new default area has no link yet, and the label says so. Equality is asked for, since
    // the text has to be just this.
    EXPECT_TRUE(
        std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == "Link: none"; }));
    MoveTo(120.5, 50.5);
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](QLabel* l) { return l->text() == "Link: square.html"; }));
}

// Ctrl+S over a circle: the question comes first; Cancel writes nothing
// and tells nothing more, the change stays unsaved.
TEST_F(StudioWindowTest, ASaveThatWouldLoseACircleAsksAndCancelWritesNothing) {
    const std::filesystem::path polys = folder.Path() / "POLYHOTS.DAT";
    // Reads the whole file anew at each call, so the bytes before and after a save can be
    // compared.
    const auto bytes = [&] {
        std::ifstream in(polys, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    // Id 0 stands for no area, as in Select(0), so anything else means that the circle was added.
    ASSERT_NE(StudioEdits(Doc()).AddCircle({60, 100}, 20, "round.html"), 0);
    std::vector<QString> asked;
    window->askToLose = [&](const QString& question) {
        asked.push_back(question);
        return false;
    };
    Shortcut(QKeySequence::Save);
    ASSERT_EQ(asked.size(), 1u);
    // Areas are counted from one in the question, and the circle comes after the two from the
    // disk.
    EXPECT_TRUE(asked[0].contains("area 3: a circle")) << asked[0].toStdString();
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(bytes(), before);
    EXPECT_TRUE(window->windowTitle().contains("*"));
    // With a yes the same save goes through. The polygon file grows by one record, and the
    // document counts as saved although its circle was written as a polygon.
    window->askToLose = [&](const QString&) { return true; };
    Shortcut(QKeySequence::Save);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(bytes().size(), before.size() + 1060) << "the circle's rim in a record of its own";
}

}  // namespace
