// The Outline and Freehand tools in the window: chosen by their letters,
// shown while the button is held, one step of the history on release,
// then hotspots like any other; the toolbar's colour tolerance; the status
// bar's word on a cap that forced a coarser outline.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <cmath>
#include <memory>

#include "hotspot-studio/area_shapes.h"
#include "hotspot-studio/studio_window.h"
#include "outline_checks.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/temp_folder.h"

using namespace outline_checks;

namespace {

// The three shapes stand apart on the background: the disc spans x from 25 to 115, the cog 142 to
// 298 and the square 330 to 370. The coordinates in the tests below depend on this layout.
constexpr int kWidth = 400, kHeight = 200;
constexpr std::uint32_t kBackground = 0x145AA0, kDisc = 0xC82828, kCog = 0x28B428, kSquare = 0xE6D21E;

// Half a pixel is added so that a pixel is judged by its centre, the disc's own centre being the
// pixel corner (70, 100).
bool InDisc(int x, int y) { return std::hypot(x + 0.5 - 70, y + 0.5 - 100) <= 45; }
// Sixty teeth: no polygon of a hundred points follows them within a pixel.
bool InCog(int x, int y) {
    // The sine is positive over half of each sixtieth of a turn, so the radius switches between 78
    // at the teeth and 62 in the gaps.
    const double dx = x + 0.5 - 220, dy = y + 0.5 - 100;
    return std::hypot(dx, dy) <= 70 + 8 * (std::sin(60 * std::atan2(dy, dx)) > 0 ? 1 : -1);
}
bool InSquare(int x, int y) { return x >= 330 && x < 370 && y >= 80 && y < 120; }

// No two shapes overlap, so the order of these checks does not affect the picture.
std::uint32_t Drawing(int x, int y) {
    return InDisc(x, y) ? kDisc : InCog(x, y) ? kCog : InSquare(x, y) ? kSquare : kBackground;
}

// The window is declared after the folder, so it is destroyed first, while the folder holding its
// picture still exists.
struct OutlineToolTest : testing::Test {
    TempFolder folder;
    std::unique_ptr<StudioWindow> window;

    // A failed ASSERT in here also keeps the test body from running, so no test goes on without a
    // visible window and an open picture.
    void SetUp() override {
        folder.Write("pic.bmp", bmp_test::Picture24(kWidth, kHeight, Drawing));
        window = std::make_unique<StudioWindow>();
        // Both callbacks are replaced so that a run never waits for somebody to answer.
        window->tell = [](const QString&) {};
        window->askToSave = [] { return StudioWindow::Answer::discard; };
        window->resize(900, 600);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(window->OpenPicture(QString::fromStdString((folder.Path() / "pic.bmp").string())));
        // At zoom 1 a step of one picture pixel is one viewport pixel, which the pixel by pixel
        // paths below count on.
        Canvas().SetZoom(1);
        Canvas().setFocus();
    }
    CanvasView& Canvas() { return window->Canvas(); }
    StudioDocument& Doc() { return window->Document(); }
    QWidget* Viewport() { return Canvas().viewport(); }
    // The result is in whole viewport pixels, so fractions of a scene position are rounded off
    // here before any mouse event is sent.
    QPoint At(double x, double y) { return Canvas().mapFromScene(QPointF(x, y)); }
    void Press(double x, double y) { QTest::mousePress(Viewport(), Qt::LeftButton, {}, At(x, y)); }
    void MoveTo(double x, double y) { QTest::mouseMove(Viewport(), At(x, y)); }
    void Release(double x, double y) { QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, At(x, y)); }
    void Key(Qt::Key key, Qt::KeyboardModifiers m = {}) { QTest::keyClick(&Canvas(), key, m); }
    // Reads the newest area, so there must be at least one; tests that add several see only the
    // last.
    std::vector<CPoint> LastPoints() { return PointsOf(Doc().Areas().back()); }
    QString Said() { return window->statusBar()->currentMessage(); }
    // Finds the slider through the named box that holds it, in whichever toolbar that is. The
    // result can be null, so callers must check it before use.
    QSlider* ToleranceSlider() {
        for (QToolBar* bar : window->findChildren<QToolBar*>())
            if (auto* box = bar->findChild<QWidget*>("outlinetolerance")) return box->findChild<QSlider*>();
        ADD_FAILURE() << "no colour tolerance in the toolbar";
        return nullptr;
    }
};

TEST_F(OutlineToolTest, OOutlinesTheRegionWhileHeldAndTheReleaseAddsItAsOneStep) {
    Key(Qt::Key_O);
    ASSERT_EQ(Canvas().CurrentTool(), Tool::outline);
    EXPECT_TRUE(window->Action("outline")->isChecked());
    const std::size_t before = Doc().Areas().size();
    const int steps = Doc().UndoStack().count();

    Press(70.5, 100.5);
    const std::vector<CPoint> shown = Canvas().Draft();
    // The draft repeats its first point at the end, so nine points mean at least eight corners.
    ASSERT_GE(shown.size(), 9u) << "no outline shown while the button is held";
    EXPECT_EQ(shown.front(), shown.back()) << "the outline shown is not closed";
    // Outline points are pixel corners, up to about 0.71 from a pixel's centre, so they cannot all
    // lie exactly 45 from the middle; 1.75 leaves room for that.
    for (CPoint p : shown) EXPECT_NEAR(std::hypot(p.x - 70.0, p.y - 100.0), 45, 1.75);
    EXPECT_EQ(Doc().Areas().size(), before);

    Release(70.5, 100.5);
    ASSERT_EQ(Doc().Areas().size(), before + 1);
    EXPECT_EQ(Doc().UndoStack().count(), steps + 1);
    EXPECT_TRUE(Canvas().Draft().empty());
    const Area& added = Doc().Areas().back();
    EXPECT_EQ(added.shape, AreaShape::poly);
    EXPECT_LE(LastPoints().size(), Doc().MostPoints());
    EXPECT_EQ(Canvas().Selected(), Doc().IdAt(Doc().Areas().size() - 1));
    // The disc covers about 6,360 pixels, so 0.02 allows roughly 127 wrong ones, missed and extra
    // together.
    EXPECT_LE(CoverageOf(LastPoints(), kWidth, kHeight, InDisc).Wrong(), 0.02);
    EXPECT_TRUE(Said().startsWith("Outline: ")) << Said().toStdString();
    EXPECT_FALSE(Said().contains("no closer")) << Said().toStdString();

    // Sent to the window rather than the canvas, and only once: a single undo has to take the
    // whole hotspot away.
    QTest::keySequence(window.get(), QKeySequence::Undo);
    EXPECT_EQ(Doc().Areas().size(), before);
}

TEST_F(OutlineToolTest, TheHeldButtonMovedOutlinesTheRegionUnderThePointer) {
    Key(Qt::Key_O);
    Press(70.5, 100.5);
    // This stop is on plain background, about 82 from the cog's centre and so beyond its teeth.
    // The draft compared below must hold the square alone, with nothing left from the disc or from
    // here.
    MoveTo(200.5, 20.5);
    MoveTo(350.5, 100.5);
    EXPECT_EQ(Canvas().Draft(),
              (std::vector<CPoint>{{330, 80}, {370, 80}, {370, 120}, {330, 120}, {330, 80}}));
    Release(350.5, 100.5);
    // The stored polygon has four points where the draft had five, as the closing repeat is
    // dropped.
    EXPECT_EQ(LastPoints(), (std::vector<CPoint>{{330, 80}, {370, 80}, {370, 120}, {330, 120}}));
    // A double click, as the window system gives one, adds it once.
    const std::size_t before = Doc().Areas().size();
    // The first press and release add the hotspot; the double click and its own release must then
    // add nothing.
    Press(350.5, 100.5);
    Release(350.5, 100.5);
    QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, At(350.5, 100.5));
    Release(350.5, 100.5);
    EXPECT_EQ(Doc().Areas().size(), before + 1);
}

TEST_F(OutlineToolTest, OverTheRecordsCapTheStatusBarNamesTheCoarserTolerance) {
    // The limits and the message text below are written for a cap of 100, so a different cap stops
    // the test here.
    ASSERT_EQ(Doc().MostPoints(), 100u);
    Key(Qt::Key_O);
    Press(220.5, 100.5);
    // With the closing repeat counted, more than 101 points means more than 100 corners, so the
    // release really has to coarsen the outline.
    ASSERT_GT(Canvas().Draft().size(), 101u) << "the preview keeps to a pixel";
    Release(220.5, 100.5);
    const std::vector<CPoint> points = LastPoints();
    EXPECT_LE(points.size(), 100u);
    EXPECT_GE(points.size(), 60u);
    EXPECT_TRUE(Said().contains(" pixels, as no closer fits the 100 points")) << Said().toStdString();
    // The teeth blurred, but nothing hit beyond their tips nor missed
    // within their roots by more than the tolerance said (and the half
    // pixel's diagonal between a pixel's edge and its centre).
    const double tolerance = Said().section("within ", 1).section(" pixels", 0, 0).toDouble();
    // Text that does not parse as a number gives 0, so this also stops the test if the message is
    // worded differently.
    ASSERT_GT(tolerance, 1);
    auto within = [](double r) {
        return [r](int x, int y) { return std::hypot(x + 0.5 - 220, y + 0.5 - 100) <= r; };
    };
    // Only one count is checked against each circle. The gaps between teeth would count as missed
    // in the outer one, and the teeth as extra in the inner one. A stated tolerance of 3 would
    // give radii of 81.75 and 58.25.
    EXPECT_EQ(CoverageOf(points, kWidth, kHeight, within(78 + tolerance + 0.75)).extra, 0u);
    EXPECT_EQ(CoverageOf(points, kWidth, kHeight, within(62 - tolerance - 0.75)).missed, 0u);
}

TEST_F(OutlineToolTest, TheToolbarsColourToleranceDecidesTheRegion) {
    QSlider* slider = ToleranceSlider();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value(), 32);
    EXPECT_EQ(slider->maximum(), 255);
    Key(Qt::Key_O);
    // No colour channel can differ by more than 255, so the region grows to the whole picture and
    // its outline is the picture's four corners.
    slider->setValue(255);
    EXPECT_EQ(Canvas().Tracing().colourTolerance, 255);
    Press(70.5, 100.5);
    Release(70.5, 100.5);
    EXPECT_EQ(LastPoints(), (std::vector<CPoint>{{0, 0}, {kWidth, 0}, {kWidth, kHeight}, {0, kHeight}}));
    // At 0 the disc's colour alone.
    slider->setValue(0);
    // The hotspot just made covers this spot already, yet the press must trace a new region, which
    // LastPoints then reads.
    Press(70.5, 100.5);
    Release(70.5, 100.5);
    EXPECT_LE(CoverageOf(LastPoints(), kWidth, kHeight, InDisc).Wrong(), 0.02);
}

TEST_F(OutlineToolTest, FDrawsByHandAndTheReleaseKeepsTheFewPointsThatMatter) {
    Key(Qt::Key_F);
    ASSERT_EQ(Canvas().CurrentTool(), Tool::freehand);
    const std::size_t before = Doc().Areas().size();
    const int steps = Doc().UndoStack().count();
    // Round a rectangle a pixel at a time, with a shake of half a pixel.
    std::vector<QPointF> path;
    // The shake is small enough to round away: 20.3 and 19.8 both become 20, and 90.4 becomes 90.
    // That is why exact corners can be expected after the release.
    for (int x = 20; x < 120; ++x) path.push_back({x + 0.3 * (x % 2), 30.2});
    for (int y = 30; y < 90; ++y) path.push_back({120.2, y + 0.0});
    for (int x = 120; x > 20; --x) path.push_back({x - 0.3 * (x % 2), 90.4});
    for (int y = 90; y > 30; --y) path.push_back({19.8, y + 0.0});
    Press(path[0].x(), path[0].y());
    for (QPointF p : path) MoveTo(p.x(), p.y());
    // The path has 320 positions, and the draft still holds nearly all of them, since thinning
    // waits for the release.
    EXPECT_GT(Canvas().Draft().size(), 300u) << "the path is not shown as it is drawn";
    Release(path.back().x(), path.back().y());
    ASSERT_EQ(Doc().Areas().size(), before + 1);
    EXPECT_EQ(Doc().UndoStack().count(), steps + 1);
    EXPECT_EQ(LastPoints(), (std::vector<CPoint>{{20, 30}, {120, 30}, {120, 90}, {20, 90}}));
    EXPECT_TRUE(Said().startsWith("Freehand polygon: 4 points")) << Said().toStdString();

    // Esc in the middle of a drag leaves nothing.
    Press(200, 20);
    // The two moves make an L that would enclose a triangle, so a release that ignored the Esc
    // would show up as one more area.
    MoveTo(260, 20);
    MoveTo(260, 60);
    Key(Qt::Key_Escape);
    Release(260, 60);
    EXPECT_EQ(Doc().Areas().size(), before + 1);
    EXPECT_TRUE(Canvas().Draft().empty());
}

// A freehand click, or an outline pressed beside the picture, encloses
// nothing: no step of the history, and the status bar says so.
TEST_F(OutlineToolTest, WhatEnclosesNothingAddsNothingAndSaysSo) {
    const struct {
        const char* name;
        Qt::Key tool;
        QPointF at;
    } rows[] = {
        {"a freehand click", Qt::Key_F, {100, 50}},
        {"an outline beside the picture", Qt::Key_O, {-20.5, 50.5}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Key(row.tool);
        // Read afresh for each row, so each tool is held to its own starting count.
        const int steps = Doc().UndoStack().count();
        Press(row.at.x(), row.at.y());
        Release(row.at.x(), row.at.y());
        EXPECT_EQ(Doc().UndoStack().count(), steps);
        EXPECT_EQ(Said(), "Nothing enclosed to make a hotspot of");
    }
}

// What either tool made is a polygon like any other: its corner dragged.
TEST_F(OutlineToolTest, WhatTheToolsMakeIsAnOrdinaryPolygon) {
    Key(Qt::Key_O);
    Press(350.5, 100.5);
    Release(350.5, 100.5);
    // The id is taken before the tool changes, so the same area can be found again after the drag.
    const int id = Doc().IdAt(Doc().Areas().size() - 1);
    Key(Qt::Key_S);
    Canvas().Select(id);
    // The press lands exactly on the square's third corner. The drag shifts it by 10 each way to
    // (380, 130), while the other three corners must stay put.
    Press(370, 120);
    MoveTo(375, 125);
    MoveTo(380, 130);
    Release(380, 130);
    EXPECT_EQ(PointsOf(*Doc().Find(id)), (std::vector<CPoint>{{330, 80}, {370, 80}, {380, 130}, {330, 120}}));
}
}  // namespace
