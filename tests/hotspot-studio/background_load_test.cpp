// Hotspot files of a hundred megabytes or so, nearly all free records, read
// on the loader's thread: what comes in is exactly what a record at a time
// gives, a kind being read cannot change, a cancelled reading leaves its
// kind read-only and its file unwritten, and the window lives on while a
// reading is held.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

#include "hotspot-studio/area_shapes.h"
#include "hotspot-studio/hotspot_records.h"
#include "hotspot-studio/record_store.h"
#include "hotspot-studio/studio_edits.h"
#include "hotspot-studio/studio_window.h"
#include "suite/hotspots/record_blocks.h"
#include "suite/hotspots/record_file.h"
#include "suite/hotspots/record_text.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/paint_watch.h"
#include "tests/support/sparse_records.h"
#include "tests/support/temp_folder.h"

namespace {

using sparse_records::Bytes;
constexpr const char* kPicture = "pic.bmp";

// Neighbouring columns differ by 7 in red and neighbouring rows by 5 in green, each wrapped to
// eight bits, so a picture drawn one pixel off gives another colour. At (37, 101), 259 wraps to 3
// and 505 to 249, which makes 0x03F940.
std::uint32_t Rgb(int x, int y) {
    return static_cast<std::uint32_t>((x * 7 & 0xFF) << 16 | (y * 5 & 0xFF) << 8 | 0x40);
}

struct Kind {
    const char* name;
    HotspotKind kind;
    std::uint64_t records;
};
const Kind kKinds[] = {
    {"rectangles", HotspotKind::rect, 400'000},
    {"polygons", HotspotKind::poly, 100'000},
};

// Whole records in one block, the remainder dropped. WriteFile places records by this number, and
// the tests work out from it where a held reading stops.
std::uint64_t PerBlock(HotspotKind kind) { return kRecordBlockBytes / RecordSizeOf(kind); }

enum class What { mine, other, deleted, damaged, freeWithBytes, farOut };

// The link and the corners come from n, so that two records taken for each other compare unequal.
// Corners repeat after 100 records, links do not.
StoredRecord MakeRecord(HotspotKind kind, What what, std::uint64_t n) {
    StoredRecord r = NewRecord(kind, what == What::other ? "other.bmp" : kPicture);
    SetRecordLink(r, "link-" + std::to_string(n));
    // Record 399,998 placed far out starts at 98 + 5000 = 5098, well outside a picture of 200 by
    // 150.
    const auto at = static_cast<int>(n % 100) + (what == What::farOut ? 5000 : 0);
    if (kind == HotspotKind::rect)
        SetRecordRect(r, {at, at, at + 20, at + 10});
    else
        SetRecordPoints(r, {{at, at}, {at + 20, at}, {at, at + 10}});
    // 101 corners are one more than a polygon record holds. A rectangle asked for as damaged is
    // left whole and so counts among the picture's.
    if (what == What::damaged && kind == HotspotKind::poly) r[256] = 101;
    // The mark goes over the start of the record, where the picture's name stands, so it has to
    // come after NewRecord has filled that in.
    if (what == What::deleted) std::copy(kDeletionMark, kDeletionMark + kDeletionMarkSize, r.begin());
    // Only the first byte is cleared. The rest of the name, the link and the corners stay, and the
    // record must still be passed over.
    if (what == What::freeWithBytes) r[0] = 0;
    return r;
}

// The picture's records at the start, on both sides of a block's edge, in
// the middle and at the end, among others'.
void WriteFile(const std::filesystem::path& folder, HotspotKind kind, std::uint64_t count) {
    const std::uint64_t block = PerBlock(kind);
    // The numbers rise without a clash as long as a block holds more than four records and half
    // the file lies more than two records past the first block.
    const std::pair<std::uint64_t, What> places[] = {
        {0, What::mine},
        {1, What::other},
        {2, What::mine},
        {3, What::deleted},
        {block - 1, What::mine},
        {block, What::damaged},
        {block + 1, What::mine},
        {count / 2 - 1, What::other},
        {count / 2, What::mine},
        {count / 2 + 1, What::freeWithBytes},
        {count - 3, What::deleted},
        {count - 2, What::farOut},
        {count - 1, What::mine},
    };
    sparse_records::Placed placed;
    for (const auto& [n, what] : places) placed.emplace_back(n, MakeRecord(kind, what, n));
    sparse_records::Write(folder / RecordFileName(kind), RecordSizeOf(kind), count, placed);
}

// The picture's records as the studio read them a record at a time.
using Found = std::vector<std::pair<std::uint32_t, StoredRecord>>;
// The yardstick for the loader: a walk through the whole file that keeps, in file order, live
// records naming the picture, and polygons only if they have corners. Records from number below on
// are left out, to match a reading held there. Of the thirteen rectangles WriteFile places, eight
// pass: the six marked mine, the one far out and the one marked damaged.
Found ReadOneByOne(const std::filesystem::path& folder, HotspotKind kind, std::uint64_t below = UINT64_MAX) {
    Found found;
    sparse_records::EachRecord(
        folder / RecordFileName(kind), RecordSizeOf(kind), [&](std::uint64_t n, const Bytes& r) {
            if (n >= below || !IsLiveRecord(r.data()) || ReadRecordText(r.data()) != kPicture) return;
            if (kind == HotspotKind::poly && RecordPoints(r).empty()) return;
            found.emplace_back(static_cast<std::uint32_t>(n), r);
        });
    return found;
}

// The record an area was read from: its kind, number and bytes.
const RecordOrigin* ReadFrom(const Area& area) {
    // Null when the origin is of another sort or has no record number. The pointer reaches into
    // the area itself, so it is good only while that area stays in place.
    const auto* from = std::get_if<RecordOrigin>(&area.origin);
    return from && from->record ? from : nullptr;
}

// Keeps the document's order, so that comparing with ReadOneByOne checks the order within the kind
// as well as the numbers and bytes.
Found Shown(const StudioDocument& doc, HotspotKind kind) {
    Found shown;
    for (const Area& area : doc.Areas())
        if (const RecordOrigin* from = ReadFrom(area); from && from->kind == kind)
            shown.emplace_back(*from->record, from->bytes);
    return shown;
}

bool IsLoading(const StudioDocument& doc, HotspotKind kind) { return doc.Records()->IsLoading(kind); }
bool IsReadOnly(const StudioDocument& doc, HotspotKind kind) { return doc.Records()->IsReadOnly(kind); }

// Runs the event loop while it waits, which the loading depends on: what is read reaches the
// document only through that loop. Gives false after 60 seconds.
bool WaitUntil(const std::function<bool()>& done) { return QTest::qWaitFor(done, 60000); }

// A single note must hold all the words, in whatever order; words spread over several notes do not
// count.
bool AnyNoteHas(const StudioDocument& doc, const std::vector<std::string>& words) {
    return std::any_of(doc.Notes().begin(), doc.Notes().end(), [&](const std::string& note) {
        return std::all_of(words.begin(), words.end(),
                           [&](const std::string& w) { return note.find(w) != std::string::npos; });
    });
}

// The folder is declared first, so the document is destroyed before it and has let go of its files
// by then. The picture itself is not written here: tests of the document alone use just its path.
struct BackgroundLoadTest : testing::Test {
    TempFolder folder;
    StudioDocument doc;
    std::filesystem::path Picture() const { return folder.Path() / kPicture; }
};

TEST_F(BackgroundLoadTest, WhatComesInIsWhatARecordAtATimeGivesInTheOrderOfAReadingInTheOpen) {
    const struct {
        const char* name;
        std::vector<Kind> large;
    } rows[] = {{"rectangles", {kKinds[0]}}, {"polygons", {kKinds[1]}}, {"both", {kKinds[0], kKinds[1]}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const Kind& k : row.large) WriteFile(folder.Path(), k.kind, k.records);
        doc.OpenInBackground(Picture());
        for (const Kind& k : row.large) {
            EXPECT_TRUE(IsLoading(doc, k.kind)) << "larger than is read in the open";
            EXPECT_TRUE(Shown(doc, k.kind).empty()) << "nothing comes in outside the event loop";
        }
        ASSERT_TRUE(WaitUntil([&] { return !doc.IsLoading(); }));
        for (const Kind& k : row.large) {
            EXPECT_EQ(Shown(doc, k.kind), ReadOneByOne(folder.Path(), k.kind)) << k.name;
            EXPECT_FALSE(IsReadOnly(doc, k.kind));
        }
        // Shown looks at one kind at a time. These lists take the order across both kinds, which
        // matters in the row that has both files.
        std::vector<std::pair<HotspotKind, std::uint32_t>> order, openOrder;
        for (const Area& area : doc.Areas())
            order.emplace_back(ReadFrom(area)->kind, *ReadFrom(area)->record);
        const std::vector<std::string> notes = doc.Notes();
        // Closed before the second document opens: a file still held would be noted as in use, and
        // the notes would differ. That is why they were copied first.
        doc.Close();
        StudioDocument inTheOpen;
        inTheOpen.Open(Picture());
        for (const Area& area : inTheOpen.Areas())
            openOrder.emplace_back(ReadFrom(area)->kind, *ReadFrom(area)->record);
        EXPECT_EQ(order, openOrder);
        EXPECT_EQ(notes, inTheOpen.Notes()) << "the damaged polygon said alike";
        inTheOpen.Close();
        // Both files go, whichever of them this row wrote, so that the next row finds only its
        // own.
        for (const Kind& k : kKinds) folder.Remove(RecordFileName(k.kind));
    }
}

TEST_F(BackgroundLoadTest, AKindBeingReadCannotChangeAndASaveLeavesItsFileAloneWhileTheOtherSaves) {
    sparse_records::Write(folder.Path() / "IMAGLINK.DAT", RecordSizeOf(HotspotKind::rect), 1,
                          {{0, MakeRecord(HotspotKind::rect, What::mine, 7)}});
    WriteFile(folder.Path(), HotspotKind::poly, kKinds[1].records);
    const std::uint64_t polysBefore = sparse_records::Hash(folder.Path() / "POLYHOTS.DAT");
    // Set before opening, so the reading stops ahead of its first block and the polygons stay in
    // the loading state as long as the test needs them there.
    doc.HoldLoadingAt(0);
    doc.OpenInBackground(Picture());
    EXPECT_FALSE(IsLoading(doc, HotspotKind::rect)) << "one record is read in the open";
    ASSERT_TRUE(IsLoading(doc, HotspotKind::poly));
    // Zero is the refusal; an area that is accepted gives its id, which is not zero.
    EXPECT_EQ(StudioEdits(doc).AddPolygon({{0, 0}, {9, 0}, {0, 9}}), 0);
    EXPECT_NE(StudioEdits(doc).AddRectangle({1, 1, 30, 30}, "new.html"), 0);
    std::vector<std::string> notes;
    Area rect = NewArea(AreaShape::rect, "r.html");
    SetRectOf(rect, {2, 2, 8, 8});
    Area poly = NewArea(AreaShape::poly, "p.html");
    SetPointsOf(poly, {{0, 0}, {5, 0}, {0, 5}});
    // The import is taken in part: the rectangle comes in, the polygon is left out with a note,
    // and the result counts only what came in.
    EXPECT_EQ(StudioEdits(doc).ImportAreas({rect, poly}, &notes), 1);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("still being read"), std::string::npos) << notes[0];
    std::string error;
    ASSERT_TRUE(doc.Save(&error)) << error;
    EXPECT_EQ(sparse_records::Hash(folder.Path() / "POLYHOTS.DAT"), polysBefore);
    // One record from the start, one from AddRectangle and one from the import: 3 times 272 is 816
    // bytes.
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / "IMAGLINK.DAT"), 3u * 272) << "both new rectangles";

    doc.HoldLoadingAt(std::nullopt);
    ASSERT_TRUE(WaitUntil([&] { return !doc.IsLoading(); }));
    EXPECT_EQ(Shown(doc, HotspotKind::poly), ReadOneByOne(folder.Path(), HotspotKind::poly));
    EXPECT_NE(StudioEdits(doc).AddPolygon({{0, 0}, {9, 0}, {0, 9}}), 0) << "once read, it changes";
}

TEST_F(BackgroundLoadTest, ACancelledReadingLeavesWhatWasReadReadOnlyAndASaveWritesNothingIntoItsFile) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        WriteFile(folder.Path(), k.kind, k.records);
        const std::filesystem::path file = folder.Path() / RecordFileName(k.kind);
        const std::uint64_t before = sparse_records::Hash(file);
        // Held before the block of the middle record: the blocks before it are read.
        const std::uint32_t middle = static_cast<std::uint32_t>(k.records / 2);
        // Rounded down to a block's start. If a block held 240 records, a middle of 200,000 would
        // give 833 whole blocks, so 199,920 records read.
        const std::uint64_t readBefore = middle / PerBlock(k.kind) * PerBlock(k.kind);
        doc.HoldLoadingAt(middle);
        doc.OpenInBackground(Picture());
        // Under a hold IsLoading stays true, so the number of records loaded is what tells that
        // the reading has come as far as it may.
        ASSERT_TRUE(WaitUntil([&] { return doc.RecordsLoaded() == readBefore; }));
        const Found early = ReadOneByOne(folder.Path(), k.kind, readBefore);
        // Records 0, 2 and the last of the first block at the least. This keeps the comparison
        // below from matching two empty lists, and gives IdAt(0) an area to name.
        ASSERT_GE(early.size(), 3u);
        EXPECT_EQ(Shown(doc, k.kind), early) << "shown as soon as read";
        EXPECT_TRUE(IsLoading(doc, k.kind));
        const int id = doc.IdAt(0);
        // Run twice, during the reading and after the cancel. The area it tries to add is of the
        // kind being read, as the other kind is not bound by this reading.
        const auto refusesEveryChange = [&](const char* when) {
            EXPECT_FALSE(StudioEdits(doc).Delete(id)) << when;
            EXPECT_FALSE(StudioEdits(doc).Move(id, 1, 1)) << when;
            EXPECT_FALSE(StudioEdits(doc).SetHref(id, "changed.html")) << when;
            EXPECT_EQ(k.kind == HotspotKind::rect ? StudioEdits(doc).AddRectangle({0, 0, 9, 9})
                                                  : StudioEdits(doc).AddPolygon({{0, 0}, {9, 0}, {0, 9}}),
                      0)
                << when;
        };
        refusesEveryChange("while read");

        // Takes effect within the call: the lines after it look at the result without running the
        // event loop.
        doc.CancelLoading();
        EXPECT_FALSE(doc.IsLoading());
        EXPECT_TRUE(IsReadOnly(doc, k.kind));
        EXPECT_EQ(Shown(doc, k.kind), early);
        EXPECT_TRUE(
            AnyNoteHas(doc, {"cancelled", RecordFileName(k.kind), std::to_string(readBefore), "read-only"}));
        refusesEveryChange("cancelled");
        // A refused edit must leave no step behind, or undo would offer to take back a change that
        // never happened.
        EXPECT_EQ(doc.UndoStack().count(), 0);
        std::string error;
        ASSERT_TRUE(doc.Save(&error)) << error;
        doc.Close();
        EXPECT_EQ(sparse_records::Hash(file), before) << "nothing written, nothing marked deleted";
        doc.HoldLoadingAt(std::nullopt);
        folder.Remove(RecordFileName(k.kind));
    }
}

TEST_F(BackgroundLoadTest, ClosingOrEndingTheDocumentStopsAHeldReadingAndLetsTheFileGo) {
    WriteFile(folder.Path(), HotspotKind::rect, kKinds[0].records);
    // Close and the destructor are two ways out of a reading whose hold is never lifted, so
    // neither may wait for it to finish.
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "closed");
        {
            StudioDocument held;
            held.HoldLoadingAt(0);
            held.OpenInBackground(Picture());
            ASSERT_TRUE(held.IsLoading());
            if (!destroy) {
                held.Close();
                EXPECT_FALSE(held.IsLoading());
                EXPECT_TRUE(held.Areas().empty());
            }
        }
        // Whatever the reading had posted comes to nothing now.
        QApplication::processEvents();
        // Opening the file as an editor does succeeds only once the reading has let it go. The
        // editor ends with the round, which frees the file for the next one.
        HotspotRecordFile editor(RecordSizeOf(HotspotKind::rect));
        EXPECT_TRUE(editor.Open("IMAGLINK.DAT", nullptr));
    }
}

TEST_F(BackgroundLoadTest, AFileAnEditorHoldsIsReadInTheBackgroundWithoutAHoldAndStaysReadOnly) {
    WriteFile(folder.Path(), HotspotKind::rect, kKinds[0].records);
    HotspotRecordFile editor(RecordSizeOf(HotspotKind::rect));
    // Opened ahead of the document, which then finds the file taken. As after a cancel the kind
    // ends read-only, but here every record of the picture comes in.
    ASSERT_TRUE(editor.Open("IMAGLINK.DAT", nullptr));
    doc.OpenInBackground(Picture());
    EXPECT_TRUE(IsLoading(doc, HotspotKind::rect));
    ASSERT_TRUE(WaitUntil([&] { return !doc.IsLoading(); }));
    EXPECT_TRUE(IsReadOnly(doc, HotspotKind::rect));
    EXPECT_EQ(Shown(doc, HotspotKind::rect), ReadOneByOne(folder.Path(), HotspotKind::rect));
    EXPECT_TRUE(AnyNoteHas(doc, {"IMAGLINK.DAT is in use"}));
}

// The window brings its own document, so the inherited one stays unused. The window is held by
// pointer so that a test can destroy it midway and then look at the file.
struct LoadingWindowTest : BackgroundLoadTest {
    std::unique_ptr<StudioWindow> window;
    std::vector<QString> told;

    void SetUp() override {
        folder.Write(kPicture, bmp_test::Picture24(200, 150, Rgb));
        WriteFile(folder.Path(), HotspotKind::rect, kKinds[0].records);
        window = std::make_unique<StudioWindow>();
        window->tell = [this](const QString& text) { told.push_back(text); };
        // With no delay the progress bar shows as soon as the event loop runs, so a test can wait
        // for it.
        window->progressDelay = std::chrono::milliseconds(0);
        window->resize(900, 600);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    bool Open() { return window->OpenPicture(QString::fromStdString(Picture().string())); }
    std::vector<std::uint32_t> ListedRecords() const {
        std::vector<std::uint32_t> records;
        for (int i = 0; i < window->List().RowCount(); ++i)
            records.push_back(window->List().Text(i, 3).toUInt());
        return records;
    }
    static std::vector<std::uint32_t> Numbers(const Found& found) {
        std::vector<std::uint32_t> numbers;
        for (const auto& f : found) numbers.push_back(f.first);
        return numbers;
    }
};

TEST_F(LoadingWindowTest, WhileTheReadingIsHeldThePictureShowsEventsRunAndCancelLeavesTheRectanglesReadOnly) {
    const std::filesystem::path file = folder.Path() / "IMAGLINK.DAT";
    const std::uint64_t before = sparse_records::Hash(file);
    window->Document().HoldLoadingAt(0);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(window->Document().IsLoading());

    // A timer, a paint and the progress bar together show that the event loop is free while the
    // reading is held. The update call only asks for a paint; it happens inside the wait.
    bool ticked = false;
    QTimer::singleShot(0, window.get(), [&] { ticked = true; });
    PaintWatch watch;
    window->Canvas().viewport()->installEventFilter(&watch);
    window->Canvas().viewport()->update();
    ASSERT_TRUE(WaitUntil([&] { return ticked && watch.painted && window->LoadProgress().isVisible(); }));
    window->Canvas().viewport()->removeEventFilter(&watch);
    EXPECT_TRUE(window->CancelLoad().isVisible());
    window->Canvas().SetZoom(1);
    QApplication::processEvents();
    const QImage shown = window->Canvas().viewport()->grab().toImage();
    // The picture pixel a viewport pixel shows, by Qt's own mapping.
    const QPoint at = window->Canvas().mapFromScene(QPointF(37.5, 101.5));
    // mapFromScene rounds to a whole viewport pixel, so the centre of that pixel is mapped back to
    // learn which picture pixel it covers. Cutting to int picks the right one only for coordinates
    // that are not negative, which the check on the picture's bounds ensures.
    const QPointF scene =
        window->Canvas().viewportTransform().inverted().map(QPointF(at) + QPointF(0.5, 0.5));
    ASSERT_TRUE(QRectF(0, 0, 200, 150).contains(scene));
    EXPECT_EQ(shown.pixel(at) & 0xFFFFFFu, Rgb(int(scene.x()), int(scene.y())))
        << "the picture, before any hotspot";
    EXPECT_EQ(window->List().RowCount(), 0);

    // Export waits for the reading: no file dialog, a word instead. Should a
    // dialog open all the same, it is closed, and the test fails.
    bool dialog = false;
    // Queued before the trigger, because a modal dialog would run its own event loop inside that
    // call and only a timer already waiting could close it. Without a dialog it fires later and
    // finds nothing to close.
    QTimer::singleShot(0, window.get(), [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialog = true;
            modal->close();
        }
    });
    window->Action("export")->trigger();
    EXPECT_FALSE(dialog);
    ASSERT_FALSE(told.empty());
    EXPECT_TRUE(told.back().contains("still being read")) << told.back().toStdString();

    QTest::mouseClick(&window->CancelLoad(), Qt::LeftButton);
    EXPECT_FALSE(window->Document().IsLoading());
    EXPECT_FALSE(window->LoadProgress().isVisible());
    EXPECT_TRUE(window->windowTitle().endsWith("(rectangles read-only)"))
        << window->windowTitle().toStdString();
    ASSERT_FALSE(told.empty());
    EXPECT_TRUE(told.back().contains("cancelled")) << told.back().toStdString();
    window->Action("save")->trigger();
    // Destroyed before the file is hashed, so that anything written by the save or by the window's
    // end would show.
    window.reset();
    EXPECT_EQ(sparse_records::Hash(file), before);
}

TEST_F(LoadingWindowTest, TheListTakesTheHotspotsAsTheyAreReadAndTheRestWhenTheHoldGoes) {
    const std::uint32_t middle = static_cast<std::uint32_t>(kKinds[0].records / 2);
    const std::uint64_t readBefore = middle / PerBlock(HotspotKind::rect) * PerBlock(HotspotKind::rect);
    // Hides the fixture's document of the same name; this is the window's.
    StudioDocument& doc = window->Document();
    doc.HoldLoadingAt(middle);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitUntil([&] { return doc.RecordsLoaded() == readBefore; }));
    EXPECT_EQ(ListedRecords(), Numbers(ReadOneByOne(folder.Path(), HotspotKind::rect, readBefore)));
    // The bar counts in thousandths, rounded down: 199,920 of 400,000 records would show as 499.
    EXPECT_EQ(window->LoadProgress().value(), static_cast<int>(readBefore * 1000 / kKinds[0].records));
    // A hotspot can be selected during the reading, though not yet changed.
    window->List().SetCurrentRow(0);
    EXPECT_EQ(window->Canvas().Selected(), doc.IdAt(0));
    EXPECT_FALSE(window->LinkEdit().isEnabled()) << "not while its file is being read";

    doc.HoldLoadingAt(std::nullopt);
    ASSERT_TRUE(WaitUntil([&] { return !doc.IsLoading(); }));
    const Found all = ReadOneByOne(folder.Path(), HotspotKind::rect);
    EXPECT_EQ(ListedRecords(), Numbers(all));
    EXPECT_FALSE(window->LoadProgress().isVisible());
    EXPECT_TRUE(window->LinkEdit().isEnabled()) << "the selection can change now";
    // Qt keeps the [*] in the title as the place for its modified mark. No read-only ending
    // follows, since the reading ran to its end.
    EXPECT_EQ(window->windowTitle().toStdString(), "pic.bmp[*] - hotspot-studio");
    // The one far outside the picture is within the scene.
    const auto farOut = std::find_if(doc.Areas().begin(), doc.Areas().end(), [&](const Area& area) {
        // WriteFile puts the far-out record second to last, here number 399,998.
        return ReadFrom(area) && ReadFrom(area)->record == kKinds[0].records - 2;
    });
    ASSERT_NE(farOut, doc.Areas().end());
    const CRect b = farOut->Bounds();
    // MakeRecord gives it 5098 on the left and top, 5118 on the right and 5108 at the bottom, so
    // the scene has to reach far beyond the picture.
    ASSERT_GT(b.left, 5000);
    EXPECT_TRUE(
        window->Canvas().sceneRect().contains(QRectF(b.left, b.top, b.right - b.left, b.bottom - b.top)));
    EXPECT_TRUE(told.empty());
}

TEST_F(LoadingWindowTest, AWindowClosedWhileItsReadingIsHeldEndsAndLetsTheFileGo) {
    window->Document().HoldLoadingAt(0);
    ASSERT_TRUE(Open());
    // The hold is still on, so a window that waited for its reading to finish would hang here.
    window->close();
    window.reset();
    QApplication::processEvents();
    HotspotRecordFile editor(RecordSizeOf(HotspotKind::rect));
    EXPECT_TRUE(editor.Open("IMAGLINK.DAT", nullptr));
}

}  // namespace
