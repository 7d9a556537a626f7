// Where a drawn or dragged point lands: always on the nearest corner
// between picture pixels; with snapping on, on another hotspot's vertex or
// edge within a few screen pixels, else on the grid, a marker showing it.
#include "hotspot-studio/snapping.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>

#include "editor_docs.h"
#include "hotspot-studio/area_shapes.h"
#include "hotspot-studio/studio_window.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/temp_folder.h"

namespace {

SnapTargets Targets() {
    SnapTargets t;
    t.vertices = {{30, 30}, {60, 50}};
    t.edges = {{{0, 50}, {100, 50}}};
    t.rims = {{{100, 100}, 20}};
    return t;
}

TEST(SnapPointTest, OffTheNearestCornerOnAVertexAnEdgeARimOrTheGrid) {
    const SnapSettings off{false, 10}, on{true, 10}, wide{true, 25};
    const struct {
        const char* name;
        SnapSettings settings;
        QPointF p;
        CPoint at;
        bool snapped;
    } rows[] = {
        {"off: the nearest corner", off, {10.4, 20.6}, {10, 21}, false},
        {"off, beside a vertex: still the nearest corner", off, {30.9, 29.4}, {31, 29}, false},
        {"a vertex within reach", on, {30.9, 29.4}, {30, 30}, true},
        {"an edge within reach, where the foot is", on, {40.3, 51.2}, {40, 50}, true},
        {"a vertex before a nearer edge", on, {61.1, 50.2}, {60, 50}, true},
        {"a circle's rim", on, {121, 100.5}, {120, 100}, true},
        {"nothing near: the grid", on, {44, 57}, {40, 60}, true},
        {"a grid of another size", wide, {37.4, 13}, {25, 25}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Snapped s = SnapPoint(row.p, row.settings, Targets(), 1.5);
        EXPECT_EQ(s.at, row.at);
        EXPECT_EQ(s.snapped, row.snapped);
    }
}

TEST(SnapMoveTest, TheMovingVertexNearestATargetLandsOnItElseTheFirstOnTheGrid) {
    const SnapSettings on{true, 10};
    const struct {
        const char* name;
        std::vector<CPoint> moving;
        CPoint by;
        SnapSettings settings;
        CPoint snappedBy;
        std::optional<CPoint> mark;
    } rows[] = {
        {"off", {{10, 10}}, {19, 21}, {false, 10}, {19, 21}, std::nullopt},
        {"onto a vertex", {{10, 10}}, {19, 21}, on, {20, 20}, CPoint{30, 30}},
        {"the nearer of two", {{0, 0}, {41, 29}}, {19, 20}, on, {19, 21}, CPoint{60, 50}},
        {"onto an edge", {{5, 5}}, {50, 44}, on, {50, 45}, CPoint{55, 50}},
        {"nothing near: the first on the grid", {{13, 7}, {0, 0}}, {5, 5}, on, {7, 3}, CPoint{20, 10}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const SnappedMove m = SnapMove(row.moving, row.by, row.settings, Targets(), 1.5);
        EXPECT_EQ(m.by, row.snappedBy);
        EXPECT_EQ(m.mark, row.mark);
    }
}

struct CanvasSnapTest : testing::Test {
    TempFolder folder;
    std::unique_ptr<StudioWindow> window;
    void SetUp() override {
        folder.Write("pic.bmp", bmp_test::Picture24(200, 150, [](int, int) { return 0x404040u; }));
        editors::Quorlin2Save("pic.bmp", {10, 10, 50, 40}, "one.html");
        editors::Quorlin2Save("pic.bmp", {60, 10, 90, 40}, "two.html");
        window = std::make_unique<StudioWindow>();
        window->tell = [](const QString&) {};
        window->resize(900, 600);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(window->OpenPicture(QString::fromStdString((folder.Path() / "pic.bmp").string())));
    }
    CanvasView& Canvas() { return window->Canvas(); }
    QWidget* Viewport() { return Canvas().viewport(); }
    // At 4 x, a view pixel is a quarter of a picture pixel: a point between
    // corners can be aimed at.
    void ZoomTo(double zoom, QPointF centre) {
        Canvas().SetZoom(zoom);
        QApplication::processEvents();
        Canvas().centerOn(centre);
    }
    QPoint At(QPointF p) { return Canvas().mapFromScene(p); }
    // Pressed, moved and, before the release, the viewport as then shown.
    QImage Drag(QPointF from, QPointF to) {
        QTest::mousePress(Viewport(), Qt::LeftButton, {}, At(from));
        QTest::mouseMove(Viewport(), At((from + to) / 2));
        QTest::mouseMove(Viewport(), At(to));
        const QImage during = Viewport()->grab().toImage();
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, At(to));
        return during;
    }
    bool MarkNear(const QImage& shown, QPointF p) {
        const QPoint at = At(p);
        for (int dy = -7; dy <= 7; ++dy)
            for (int dx = -7; dx <= 7; ++dx)
                if (shown.valid(at + QPoint(dx, dy)) &&
                    (shown.pixel(at + QPoint(dx, dy)) & 0xFFFFFF) == 0xFF00FF)
                    return true;
        return false;
    }
    const Area& Last() { return window->Document().Areas().back(); }
};

// Off, as the studio starts: corners go to the nearest corner between
// pixels, never to a fraction, and no marker shows.
TEST_F(CanvasSnapTest, OffEveryCornerDrawnOrMovedIsTheNearestWholePixelCorner) {
    ASSERT_TRUE(window->Action("snap")->isCheckable());
    EXPECT_FALSE(window->Action("snap")->isChecked());
    ZoomTo(8, {125, 70});
    window->Action("rectangle")->trigger();
    const QImage during = Drag({120.3, 65.2}, {130.7, 76.6});
    EXPECT_EQ(RectOf(Last()), (CRect{120, 65, 131, 77}));
    EXPECT_FALSE(MarkNear(during, {131, 77}));
    window->Action("select")->trigger();
    Drag({125.2, 70.3}, {127.9, 69.6});
    EXPECT_EQ(RectOf(Last()), (CRect{123, 65, 134, 77}));
}

TEST_F(CanvasSnapTest, OnACornerNearAHotspotsVertexLandsOnItAndTheMarkerShowsWhere) {
    window->Action("snap")->trigger();
    ASSERT_TRUE(window->Action("snap")->isChecked());
    ZoomTo(4, {60, 55});
    window->Action("rectangle")->trigger();
    // Within 6 screen pixels (1.5 picture pixels) of rectangle one's corner
    // (50, 40); the end far from all, on the grid.
    const QImage drawing = Drag({50.9, 40.8}, {73.2, 68.9});
    EXPECT_EQ(RectOf(Last()), (CRect{50, 40, 70, 70}));
    EXPECT_TRUE(MarkNear(drawing, {70, 70}));
    // Rectangle one moved so that its top left corner comes near two's.
    window->Action("select")->trigger();
    const QImage moving = Drag({30, 25}, {79.3, 26.2});
    EXPECT_EQ(RectOf(window->Document().Areas()[0]), (CRect{60, 10, 100, 40}));
    EXPECT_TRUE(MarkNear(moving, {60, 10}));
}

}  // namespace
