// Records of a picture whose corners lie as far out as 32 bits reach, as a
// damaged or hostile data file may hold them: the studio lists, draws,
// hit-tests and edits them without a sum overflowing, and refuses a move
// that would carry a corner past what a record holds.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <climits>
#include <fstream>

#include "hotspot-studio/area_shapes.h"
#include "hotspot-studio/hotspot_records.h"
#include "hotspot-studio/studio_edits.h"
#include "hotspot-studio/studio_window.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/temp_folder.h"

namespace {

void WriteRecords(const std::filesystem::path& file, const std::vector<StoredRecord>& records) {
    std::ofstream out(file, std::ios::binary);
    for (const StoredRecord& r : records) out.write(reinterpret_cast<const char*>(r.data()), std::streamsize(r.size()));
}

TEST(HostileRecordsTest, CornersAtTheEndsOfThe32BitRangeAreShownAndEditedSafely) {
    TempFolder folder;
    folder.Write("pic.bmp", bmp_test::Picture24(64, 48, [](int x, int y) { return std::uint32_t(x * 3 << 8 | y); }));

    StoredRecord wide = NewRecord(HotspotKind::rect, "pic.bmp");
    SetRecordRect(wide, {INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    SetRecordLink(wide, "wide.html");
    StoredRecord edge = NewRecord(HotspotKind::rect, "pic.bmp");
    SetRecordRect(edge, {INT_MAX - 4, 0, INT_MAX, 10});
    StoredRecord far = NewRecord(HotspotKind::poly, "pic.bmp");
    SetRecordPoints(far, {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}});
    SetRecordLink(far, "far.html");
    WriteRecords(folder.Path() / "IMAGLINK.DAT", {wide, edge});
    WriteRecords(folder.Path() / "POLYHOTS.DAT", {far});

    StudioWindow window;
    window.resize(700, 500);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(window.OpenPicture(QString::fromStdString((folder.Path() / "pic.bmp").string())));
    StudioDocument& doc = window.Document();
    ASSERT_EQ(doc.Areas().size(), 3u);
    QWidget* viewport = window.Canvas().viewport();
    const auto paint = [&] {
        viewport->repaint();
        QApplication::processEvents();
    };
    for (double zoom : {1.0, 8.0, 32.0}) {
        window.Canvas().SetZoom(zoom);
        window.Canvas().centerOn(32, 24);
        paint();
    }
    window.Canvas().SetZoom(1);
    window.Canvas().centerOn(32, 24);
    paint();

    window.Action("test")->trigger();
    const QPoint middle = window.Canvas().mapFromScene(QPointF(32.5, 24.5));
    QTest::mouseMove(viewport, middle);
    const auto labels = window.statusBar()->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text().startsWith("Link: "); }));

    window.Action("select")->trigger();
    const std::vector<CRect> before = {RectOf(doc.Areas()[0]), RectOf(doc.Areas()[1])};
    const std::vector<CPoint> farBefore = PointsOf(doc.Areas()[2]);
    for (int row = 0; row < 3; ++row) {
        window.List().SetCurrentRow(row);
        for (int key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up})
            QTest::keyClick(&window.Canvas(), Qt::Key(key), Qt::ShiftModifier);
        paint();
    }
    // Every nudge would carry some corner past the range: none is taken.
    EXPECT_EQ(RectOf(doc.Areas()[0]), before[0]);
    EXPECT_EQ(PointsOf(doc.Areas()[2]), farBefore);
    // The one at the right end goes down, left and up again, never right.
    EXPECT_EQ(RectOf(doc.Areas()[1]), (CRect{INT_MAX - 14, 0, INT_MAX - 10, 10}));
    // Down, left and up in a row: one step.
    EXPECT_EQ(doc.UndoStack().count(), 1);
    // A drag that would take the wide rectangle farther is refused too.
    window.List().SetCurrentRow(0);
    QTest::mousePress(viewport, Qt::LeftButton, {}, middle);
    QTest::mouseMove(viewport, middle + QPoint(9, 9));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, middle + QPoint(9, 9));
    paint();
    EXPECT_EQ(RectOf(doc.Areas()[0]), before[0]);
    // Sides as far apart as they can be still make a rectangle.
    EXPECT_TRUE(StudioEdits(doc).SetRect(doc.IdAt(0), {INT_MAX, 10, INT_MIN, 0}));
    EXPECT_EQ(RectOf(doc.Areas()[0]), (CRect{INT_MIN, 0, INT_MAX, 10}));
    EXPECT_NE(StudioEdits(doc).AddRectangle({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, "all.html"), 0);
}

}  // namespace
