// The studio's document against files the editors' own documents write
// and read: what a save writes, byte for byte, what undo takes back, and the
// hold on the files.
#include "hotspot-studio/studio_document.h"
#include "hotspot-studio/studio_edits.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "editor_docs.h"
#include "hotspot-studio/area_shapes.h"
#include "hotspot-studio/record_store.h"
#include "suite/hotspots/record_file.h"
#include "suite/hotspots/record_text.h"
#include "tests/support/hotspot_hit_table.h"
#include "tests/support/temp_folder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Points = std::vector<CPoint>;
// Bytes in one IMAGLINK.DAT record. The last 16, from byte 256 on, are the rectangle's left, top,
// right and bottom as 32-bit integers.
constexpr unsigned kRect = 272;
// Bytes in one POLYHOTS.DAT record. Both sizes also serve to turn a record number into a byte
// offset, so they must match what the editors write.
constexpr unsigned kPoly = 1060;

// A studio document beside files written by the editors' own code. The editors open their files by
// bare name while FileBytes reads them from the folder, so the tests need the temp folder to be
// the current one. The document is declared after the folder and is therefore destroyed first.
struct StudioDocumentTest : testing::Test {
    TempFolder folder;
    StudioDocument doc;
    // What the saves asked before losing what a record cannot hold; yes to each.
    std::vector<std::string> asked;
    // Answers yes by default, so a test that never looks at the questions still gets its save; a
    // test that wants a refusal puts its own askToLose in place.
    StudioDocumentTest() {
        doc.askToLose = [this](const std::string& question) {
            asked.push_back(question);
            return true;
        };
    }

    // Gives no bytes at all when the file cannot be opened. It is also called while the document
    // has the file open, so the document's hold has to let readers in.
    Bytes FileBytes(const std::string& name) const {
        std::ifstream in(folder.Path() / name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // A copy of record n, counted from 0: with size 272, record 2 is bytes 544 to 815. There is no
    // range check, so the file must hold at least n + 1 records.
    static Bytes Record(const Bytes& file, unsigned size, unsigned n) {
        return Bytes(file.begin() + n * size, file.begin() + (n + 1) * size);
    }
    void OpenPicture() { doc.Open(folder.Path() / "pic.bmp"); }
    // Finds an area by the record it was read from. A place in the list will not do, since records
    // of other pictures and free ones are skipped: with records 0 and 2 on this picture, the list
    // has just two areas. Areas that did not come from a record have another origin and are passed
    // over.
    int IdOfRecord(HotspotKind kind, std::uint32_t n) const {
        for (std::size_t i = 0; i < doc.Areas().size(); ++i) {
            const auto* from = std::get_if<RecordOrigin>(&doc.Areas()[i].origin);
            if (from && from->kind == kind && from->record == n) return doc.IdAt(i);
        }
        // No such area. The Add calls and HitTest use 0 in the same way, for a refusal and for a
        // miss.
        return 0;
    }
    // A removed area gives a text that fails the comparison instead of a null pointer being
    // followed.
    std::string LinkOfId(int id) const { return doc.Find(id) ? LinkOf(*doc.Find(id)) : "(gone)"; }
    // A failed ASSERT leaves only this helper, not the test that called it: the test runs on and
    // its next checks see files that were not saved.
    void Save() {
        std::string error;
        ASSERT_TRUE(doc.Save(&error)) << error;
    }
    // Low byte first, as the records store integers. The value is made unsigned before the shift,
    // so a negative one gives its two's complement bytes: -3 becomes FD FF FF FF.
    static void PutInt32(Bytes& b, std::size_t at, std::int32_t v) {
        for (int k = 0; k < 4; ++k)
            b[at + k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * k));
    }
};

// Records of the picture, of another one, and a free one, as quorlin2 leaves them.
void WriteRectFile(TempFolder& folder) {
    // Each save appends, so these become records 0 to 3 in this order, and the tests refer to them
    // by those numbers.
    editors::Quorlin2Save("pic.bmp", {10, 10, 50, 40}, "one.html");
    editors::Quorlin2Save("other.bmp", {1, 2, 3, 4}, "other.html");
    editors::Quorlin2Save("pic.bmp", {60, 5, 80, 30}, "two.html");
    editors::Quorlin2Save("pic.bmp", {0, 0, 5, 5}, "three.html");
    // Record 3 made free, as an external tool may leave it.
    std::fstream f(folder.Path() / "IMAGLINK.DAT", std::ios::in | std::ios::out | std::ios::binary);
    // Byte 816, the first of record 3. A zero there is enough to make the record free: it is not
    // listed, and a later save may fill it.
    f.seekp(3 * kRect);
    f.put('\0');
}

// One save carries a move, a deletion and two additions. The result is checked twice: byte for
// byte, to show that nothing else in the file was touched, and through quorlin2's own loading, to
// show that the editor understands it.
TEST_F(StudioDocumentTest, RectanglesMovedDeletedAndNewAreWhatQuorlin2ReadsBack) {
    WriteRectFile(folder);
    const Bytes before = FileBytes("IMAGLINK.DAT");
    OpenPicture();
    ASSERT_EQ(doc.Areas().size(), 2u) << "the other picture's and the free record are not this picture's";
    ASSERT_TRUE(StudioEdits(doc).Move(IdOfRecord(HotspotKind::rect, 0), 5, -3));
    ASSERT_TRUE(StudioEdits(doc).Delete(IdOfRecord(HotspotKind::rect, 2)));
    // The corners are given the wrong way round on purpose: {70, 60, 20, 50} has to come back as
    // {20, 50, 70, 60}.
    ASSERT_NE(StudioEdits(doc).AddRectangle({70, 60, 20, 50}, "new.html"), 0);
    ASSERT_NE(StudioEdits(doc).AddRectangle({1, 1, 9, 9}, "newer.html"), 0);
    Save();
    doc.Close();

    const Bytes after = FileBytes("IMAGLINK.DAT");
    // There were four records. The record deleted in this same save is not filled again: new.html
    // takes the free record 3 and newer.html becomes record 4.
    ASSERT_EQ(after.size(), 5 * kRect) << "one into the free record, one appended";
    Bytes moved = Record(before, kRect, 0);
    // {10, 10, 50, 40} moved by (5, -3) is {15, 7, 55, 37}; the four sides lie 4 bytes apart from
    // 256.
    PutInt32(moved, 256, 15);
    PutInt32(moved, 260, 7);
    PutInt32(moved, 264, 55);
    PutInt32(moved, 268, 37);
    EXPECT_EQ(Record(after, kRect, 0), moved) << "only the rectangle's bytes change";
    EXPECT_EQ(Record(after, kRect, 1), Record(before, kRect, 1));
    Bytes deleted = Record(before, kRect, 2);
    // A deletion overwrites only the start of the record with the mark. The rest keeps its old
    // bytes, and the record keeps its place, so the numbers of those after it do not shift.
    std::copy(kDeletionMark, kDeletionMark + kDeletionMarkSize, deleted.begin());
    EXPECT_EQ(Record(after, kRect, 2), deleted);

    // Record 2 is left out because it now carries the deletion mark.
    const struct {
        std::uint32_t n;
        std::string picture, link;
        CRect rect;
    } rows[] = {
        {0, "pic.bmp", "one.html", {15, 7, 55, 37}},
        {1, "other.bmp", "other.html", {1, 2, 3, 4}},
        {3, "pic.bmp", "new.html", {20, 50, 70, 60}},
        {4, "pic.bmp", "newer.html", {1, 1, 9, 9}},
    };
    for (const auto& row : rows) {
        const editors::Saved s = editors::Quorlin2Load(row.n);
        EXPECT_EQ(s.picture, row.picture) << row.n;
        EXPECT_EQ(s.link, row.link) << row.n;
        EXPECT_EQ(s.rect, row.rect) << row.n;
    }
}

TEST_F(StudioDocumentTest, PolygonVertexEditsAndNewOnesAreWhatQuorlin4ReadsBack) {
    const Points square = {{10, 10}, {60, 10}, {60, 50}, {10, 50}};
    editors::Quorlin4Save("pic.bmp", square, "square.html");
    editors::Quorlin4Save("other.bmp", square, "other.html");
    editors::Quorlin4Save("pic.bmp", hit_table::kStar, "star.html");
    const Bytes before = FileBytes("POLYHOTS.DAT");
    OpenPicture();
    ASSERT_EQ(doc.Areas().size(), 2u);
    const int squareId = IdOfRecord(HotspotKind::poly, 0);
    // The indices depend on the steps before. Vertex 2 goes from (60, 50) to (70, 55); the
    // insertion at 1 puts (35, 0) between (10, 10) and (60, 10) and shifts the rest up by one;
    // index 4 is then the old vertex 3, (10, 50), which is deleted. Four points remain, the kite
    // checked below.
    ASSERT_TRUE(StudioEdits(doc).MoveVertex(squareId, 2, {70, 55}));
    ASSERT_TRUE(StudioEdits(doc).InsertVertex(squareId, 1, {35, 0}));
    ASSERT_TRUE(StudioEdits(doc).DeleteVertex(squareId, 4));
    ASSERT_TRUE(StudioEdits(doc).SetHref(squareId, "kite.html"));
    ASSERT_TRUE(StudioEdits(doc).Delete(IdOfRecord(HotspotKind::poly, 2)));
    const Points triangle = {{0, 0}, {9, 0}, {0, 9}};
    ASSERT_NE(StudioEdits(doc).AddPolygon(triangle, "tri.html"), 0);
    Save();
    doc.Close();

    const Bytes after = FileBytes("POLYHOTS.DAT");
    // Three records were there and the triangle is appended as record 3; record 2, deleted in the
    // same save, is not reused for it.
    ASSERT_EQ(after.size(), 4 * kPoly);
    EXPECT_EQ(Record(after, kPoly, 1), Record(before, kPoly, 1));
    Bytes deleted = Record(before, kPoly, 2);
    std::copy(kDeletionMark, kDeletionMark + kDeletionMarkSize, deleted.begin());
    EXPECT_EQ(Record(after, kPoly, 2), deleted);

    const editors::Saved kite = editors::Quorlin4Load(0);
    EXPECT_EQ(kite.picture, "pic.bmp");
    EXPECT_EQ(kite.link, "kite.html");
    EXPECT_EQ(kite.points, (Points{{10, 10}, {35, 0}, {60, 10}, {70, 55}}));
    const editors::Saved tri = editors::Quorlin4Load(3);
    EXPECT_EQ(tri.picture, "pic.bmp");
    EXPECT_EQ(tri.link, "tri.html");
    EXPECT_EQ(tri.points, triangle);
}

// Each kind of change, on a picture whose files the editors wrote.
struct Edit {
    const char* name;
    // True when the edit changes the bytes of a record already in the file, so that undoing it
    // after a save must restore the file exactly. Additions are false, because undoing a saved one
    // leaves a deleted record behind; so are the texts that no record holds, because saving them
    // changes no bytes.
    bool inPlace;
    // Gets the ids of the opened rectangle and polygon and returns whether the edit was accepted.
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    bool (*apply)(StudioDocument&, int rectId, int polyId);
};
// The rows are written for a rectangle {10, 10, 50, 40} and a four-point polygon. A new row must
// really change these, or the test stops at its first check.
const Edit kEdits[] = {
    {"add rectangle", false,
     [](StudioDocument& d, int, int) {
         return StudioEdits(d).AddRectangle({1, 2, 30, 40}) != 0;
     }},
    {"add polygon", false,
     [](StudioDocument& d, int, int) {
         return StudioEdits(d).AddPolygon({{0, 0}, {5, 0}, {0, 5}}) != 0;
     }},
    {"move rectangle", true, [](StudioDocument& d, int r, int) { return StudioEdits(d).Move(r, -4, 9); }},
    {"move polygon", true, [](StudioDocument& d, int, int p) { return StudioEdits(d).Move(p, 3, 3); }},
    {"resize", true,
     [](StudioDocument& d, int r, int) {
         return StudioEdits(d).SetRect(r, {10, 10, 90, 45});
     }},
    {"move vertex", true,
     [](StudioDocument& d, int, int p) {
         return StudioEdits(d).MoveVertex(p, 0, {1, 1});
     }},
    {"insert vertex", true,
     [](StudioDocument& d, int, int p) {
         // The square has vertices 0 to 3, so index 4 puts the new point after the last one.
         return StudioEdits(d).InsertVertex(p, 4, {5, 30});
     }},
    {"delete vertex", true, [](StudioDocument& d, int, int p) { return StudioEdits(d).DeleteVertex(p, 3); }},
    {"delete rectangle", true, [](StudioDocument& d, int r, int) { return StudioEdits(d).Delete(r); }},
    {"delete polygon", true, [](StudioDocument& d, int, int p) { return StudioEdits(d).Delete(p); }},
    {"link text", true, [](StudioDocument& d, int r, int) { return StudioEdits(d).SetHref(r, "changed.html"); }},
    {"no link", true, [](StudioDocument& d, int r, int) { return StudioEdits(d).SetNoHref(r, true); }},
    {"add circle", false,
     [](StudioDocument& d, int, int) {
         return StudioEdits(d).AddCircle({30, 30}, 12) != 0;
     }},
    {"add default", false, [](StudioDocument& d, int, int) { return StudioEdits(d).AddDefault() != 0; }},
    // What no record holds: saved, the record stays as it was.
    {"alt text", false, [](StudioDocument& d, int r, int) { return StudioEdits(d).SetText(r, "alt", "Island"); }},
    {"title", false, [](StudioDocument& d, int r, int) { return StudioEdits(d).SetText(r, "title", "Island"); }},
    {"target", false, [](StudioDocument& d, int, int p) { return StudioEdits(d).SetText(p, "target", "_blank"); }},
};

// Every row starts from the same files and has to leave them so, since the next row opens what
// this one left.
TEST_F(StudioDocumentTest, UndoOfEveryEditKindGivesBackTheOpenedFilesBytes) {
    editors::Quorlin2Save("pic.bmp", {10, 10, 50, 40}, "r.html");
    editors::Quorlin2Save("other.bmp", {1, 2, 3, 4}, "o.html");
    editors::Quorlin4Save("pic.bmp", {{10, 10}, {60, 10}, {60, 50}, {10, 50}}, "p.html");
    const Bytes rects = FileBytes("IMAGLINK.DAT"), polys = FileBytes("POLYHOTS.DAT");
    for (const Edit& edit : kEdits) {
        SCOPED_TRACE(edit.name);
        OpenPicture();
        const int r = IdOfRecord(HotspotKind::rect, 0), p = IdOfRecord(HotspotKind::poly, 0);
        ASSERT_TRUE(edit.apply(doc, r, p));
        EXPECT_TRUE(doc.IsModified());
        doc.UndoStack().undo();
        // Undoing back to the opened state counts as unmodified, and the save that follows must
        // leave both files as they were.
        EXPECT_FALSE(doc.IsModified());
        Save();
        EXPECT_EQ(FileBytes("IMAGLINK.DAT"), rects);
        EXPECT_EQ(FileBytes("POLYHOTS.DAT"), polys);
        if (edit.inPlace) {
            // Saved, then taken back and saved again: the record is as it was.
            doc.UndoStack().redo();
            Save();
            // Shows that the edit did reach a file; without this, an edit that writes nothing
            // would pass the comparisons after it.
            EXPECT_TRUE(FileBytes("IMAGLINK.DAT") != rects || FileBytes("POLYHOTS.DAT") != polys);
            // This undo goes back behind the last save. The files now hold the edited record, so
            // the save has to write the earlier bytes again, including those a deletion mark
            // covered.
            doc.UndoStack().undo();
            Save();
            EXPECT_EQ(FileBytes("IMAGLINK.DAT"), rects);
            EXPECT_EQ(FileBytes("POLYHOTS.DAT"), polys);
        }
        doc.Close();
    }
}

TEST_F(StudioDocumentTest, ANewHotspotSavedThenUndoneLeavesADeletedRecordAndRedoBringsItBack) {
    editors::Quorlin2Save("pic.bmp", {10, 10, 50, 40}, "r.html");
    OpenPicture();
    ASSERT_NE(StudioEdits(doc).AddRectangle({1, 2, 30, 40}, "n.html"), 0);
    Save();
    const Bytes saved = FileBytes("IMAGLINK.DAT");
    // The record is already in the file, and taking the addition back does not shorten the file:
    // it stays two records long, the second one marked deleted.
    doc.UndoStack().undo();
    Save();
    Bytes file = FileBytes("IMAGLINK.DAT");
    ASSERT_EQ(file.size(), 2 * kRect);
    EXPECT_TRUE(std::equal(kDeletionMark, kDeletionMark + kDeletionMarkSize, file.begin() + kRect));
    doc.UndoStack().redo();
    Save();
    EXPECT_EQ(FileBytes("IMAGLINK.DAT"), saved) << "its own record again, not a new one";
}

TEST_F(StudioDocumentTest, AFileAnEditorHoldsIsShownReadOnlyAndNeverWritten) {
    editors::Quorlin2Save("pic.bmp", {10, 10, 50, 40}, "r.html");
    editors::Quorlin4Save("pic.bmp", {{10, 10}, {60, 10}, {60, 50}}, "p.html");
    const Bytes rects = FileBytes("IMAGLINK.DAT");
    // The hold quorlin2's document takes.
    HotspotRecordFile editor(kRect);
    // Taken before the picture is opened and kept until the end of the test, when the local object
    // goes, so the studio meets the hold at opening and at saving.
    ASSERT_TRUE(editor.Open("IMAGLINK.DAT", nullptr));
    OpenPicture();
    // The hold counts for each file by itself: rectangles are read-only while polygons can still
    // be edited.
    EXPECT_TRUE(doc.Records()->IsReadOnly(HotspotKind::rect));
    EXPECT_FALSE(doc.Records()->IsReadOnly(HotspotKind::poly));
    ASSERT_EQ(doc.Notes().size(), 1u);
    EXPECT_NE(doc.Notes()[0].find("IMAGLINK.DAT is in use"), std::string::npos) << doc.Notes()[0];
    ASSERT_EQ(doc.Areas().size(), 2u) << "read all the same";
    const int r = IdOfRecord(HotspotKind::rect, 0);
    EXPECT_EQ(LinkOfId(r), "r.html");
    // Edits to the held kind are refused at once, not at the save: false from a change, 0 from an
    // addition.
    EXPECT_FALSE(StudioEdits(doc).Move(r, 1, 1));
    EXPECT_FALSE(StudioEdits(doc).Delete(r));
    EXPECT_EQ(StudioEdits(doc).AddRectangle({0, 0, 9, 9}), 0);
    EXPECT_TRUE(StudioEdits(doc).Move(IdOfRecord(HotspotKind::poly, 0), 1, 1));
    // The save still succeeds, since its one pending change is the polygon's, and it leaves the
    // held file alone.
    Save();
    EXPECT_EQ(FileBytes("IMAGLINK.DAT"), rects);
}

TEST_F(StudioDocumentTest, WhileTheStudioHoldsTheFilesTheEditorsFindThemInUse) {
    editors::Quorlin2Save("pic.bmp", {10, 10, 50, 40}, "r.html");
    editors::Quorlin4Save("pic.bmp", {{10, 10}, {60, 10}, {60, 50}}, "p.html");
    OpenPicture();
    // The hold starts with the opening, before any edit or save, and covers both files.
    for (auto [name, size] : {std::pair{"IMAGLINK.DAT", kRect}, std::pair{"POLYHOTS.DAT", kPoly}}) {
        HotspotRecordFile editor(size);
        CFileException error;
        EXPECT_FALSE(editor.Open(name, &error)) << name;
        EXPECT_EQ(error.m_cause, CFileException::sharingViolation) << name;
    }
    doc.Close();
    HotspotRecordFile editor(kRect);
    EXPECT_TRUE(editor.Open("IMAGLINK.DAT", nullptr)) << "closing lets go";
}

TEST_F(StudioDocumentTest, MissingFilesAreCreatedOnlyByASaveThatNeedsThem) {
    // No record file exists yet: opening gives an empty list and creates nothing.
    OpenPicture();
    EXPECT_TRUE(doc.Areas().empty());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "IMAGLINK.DAT"));
    ASSERT_NE(StudioEdits(doc).AddPolygon({{0, 0}, {5, 0}, {0, 5}}, "p.html"), 0);
    Save();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "IMAGLINK.DAT"));
    // A new file is its records and nothing else, with no header before the first.
    EXPECT_EQ(FileBytes("POLYHOTS.DAT").size(), kPoly);
}

// The document keeps a link whole (a page holds any); the save asks, then
// the record holds what fits.
TEST_F(StudioDocumentTest, ALinkLongerThanARecordHoldsIsKeptWholeUntilASaveCutsIt) {
    OpenPicture();
    const struct {
        std::string link;
        std::string saved;
    } rows[] = {
        {std::string(200, 'a'), std::string(127, 'a')},
        // A two-byte character that would end at byte 128 is left out whole.
        {std::string(126, 'b') + "\xC3\xA9", std::string(126, 'b')},
    };
    // The rows share one document, so pass n writes record n and its area is number n + 1 in the
    // question.
    for (std::uint32_t n = 0; n < std::size(rows); ++n) {
        SCOPED_TRACE(n);
        const int id = StudioEdits(doc).AddRectangle({0, 0, 9, 9});
        ASSERT_TRUE(StudioEdits(doc).SetHref(id, rows[n].link));
        EXPECT_EQ(LinkOfId(id), rows[n].link) << "kept whole";
        asked.clear();
        Save();
        // In the second pass this also shows that the first link, already cut by its save, is not
        // asked about again.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_NE(asked[0].find("area " + std::to_string(n + 1) + ": a link over 127 bytes"),
                  std::string::npos)
            << asked[0];
        const Bytes record = Record(FileBytes("IMAGLINK.DAT"), kRect, n);
        // The second link is 126 + 2 = 128 bytes. Cutting at 127 would leave half a character, so
        // 126 bytes are written.
        EXPECT_EQ(ReadRecordText(record.data() + kLinkTextOffset), rows[n].saved);
        // The save cut only the record's copy. The document still has the whole link, so setting
        // the same one again changes nothing.
        EXPECT_FALSE(StudioEdits(doc).SetHref(id, rows[n].link)) << "no change, no command";
    }
}

TEST_F(StudioDocumentTest, RefusedChangesPushNothing) {
    OpenPicture();
    const int poly = StudioEdits(doc).AddPolygon({{0, 0}, {5, 0}, {0, 5}});
    // Counted after the one accepted addition; each call below has to leave it unchanged.
    const int count = doc.UndoStack().count();
    EXPECT_FALSE(StudioEdits(doc).DeleteVertex(poly, 0)) << "three points at least";
    EXPECT_EQ(StudioEdits(doc).AddRectangle({5, 5, 5, 20}), 0) << "no width";
    EXPECT_EQ(StudioEdits(doc).AddPolygon({{0, 0}, {5, 0}}), 0);
    EXPECT_EQ(StudioEdits(doc).AddPolygon(Points(101, CPoint{1, 1})), 0);
    // A move by nothing is refused too, so it leaves no empty step on the undo stack.
    EXPECT_FALSE(StudioEdits(doc).Move(poly, 0, 0));
    // A triangle's vertices are 0 to 2, so 3 is just past the end.
    EXPECT_FALSE(StudioEdits(doc).MoveVertex(poly, 3, {1, 1}));
    EXPECT_EQ(doc.UndoStack().count(), count);
}

// The rows lie where the editors' rules and a browser's agree.
TEST_F(StudioDocumentTest, HitTestAgreesWithTheEditorsOnTheSharedRows) {
    OpenPicture();
    const int rect = StudioEdits(doc).AddRectangle(hit_table::kRect);
    for (const auto& row : hit_table::kRectRows)
        EXPECT_EQ(doc.HitTest(row.p) == rect, row.hit) << row.p.x << "," << row.p.y;
    // The first area hit wins, so a rectangle left in the list could answer for points meant to
    // test the star.
    StudioEdits(doc).Delete(rect);
    const int star = StudioEdits(doc).AddPolygon(hit_table::kStar);
    for (const auto& row : hit_table::kStarRows)
        EXPECT_EQ(doc.HitTest(row.p) == star, row.hit) << row.p.x << "," << row.p.y;
}

}  // namespace

namespace {

TEST_F(StudioDocumentTest, ACircleIsAddedMovedResizedUndoneAndSavedAsAPolygonOnItsRim) {
    OpenPicture();
    const int id = StudioEdits(doc).AddCircle({40, 30}, 10, "round.html");
    ASSERT_NE(id, 0);
    EXPECT_EQ(CircleOf(*doc.Find(id)), (Circle{{40, 30}, 10}));
    ASSERT_TRUE(StudioEdits(doc).Move(id, 5, -5));
    ASSERT_TRUE(StudioEdits(doc).SetCircle(id, {45, 25}, 20));
    EXPECT_FALSE(StudioEdits(doc).SetCircle(id, {45, 25}, 0)) << "no inside";
    EXPECT_EQ(StudioEdits(doc).AddCircle({1, 1}, 0), 0);
    // The addition, the move and the resize; the two refused calls pushed nothing.
    EXPECT_EQ(doc.UndoStack().count(), 3);
    // The states from newest to oldest. Each pass checks one and then undoes a step, so the third
    // undo takes back the addition itself and the id is no longer found.
    const Circle steps[] = {{{45, 25}, 20}, {{45, 25}, 10}, {{40, 30}, 10}};
    for (const Circle& c : steps) {
        EXPECT_EQ(CircleOf(*doc.Find(id)), c);
        doc.UndoStack().undo();
    }
    EXPECT_EQ(doc.Find(id), nullptr);
    for (int i = 0; i < 3; ++i) doc.UndoStack().redo();
    // The browser's test: a pixel's middle within the radius.
    EXPECT_EQ(doc.HitTest({45 + 19, 25}), id);
    // The middle of pixel 65 is at 65.5, which is 20.5 from the centre and so outside, while pixel
    // 64 is 19.5 away and inside.
    EXPECT_EQ(doc.HitTest({45 + 20, 25}), 0);
    // Upwards the same distance does hit: the middle of pixel row 5 is at 5.5, only 19.5 above the
    // centre.
    EXPECT_EQ(doc.HitTest({45, 25 - 20}), id);

    Save();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("area 1: a circle"), std::string::npos) << asked[0];
    doc.Close();
    const editors::Saved rim = editors::Quorlin4Load(0);
    EXPECT_EQ(rim.link, "round.html");
    ASSERT_GE(rim.points.size(), 8u);
    // The rim's points are whole numbers. Rounding moves a point by at most half a pixel each way,
    // about 0.71 in all, so 0.75 allows for that and little more.
    for (CPoint p : rim.points) EXPECT_NEAR(std::hypot(p.x - 45, p.y - 25), 20.0, 0.75) << p.x << "," << p.y;
}

// The browser's rule: the first area in the list that a pixel hits wins; a
// default area only where no other is. A record's rectangle dragged up and
// left is ordered, as a browser orders it.
TEST_F(StudioDocumentTest, TheFirstAreaHitWinsAndTheDefaultOnlyWhereNoOtherIs) {
    // Right and bottom are less than left and top, and the record keeps them so; the hits below
    // treat it as {10, 10, 60, 50}.
    editors::Quorlin2Save("pic.bmp", {60, 50, 10, 10}, "dragged-back.html");
    OpenPicture();
    ASSERT_EQ(doc.Areas().size(), 1u);
    const int dragged = doc.IdAt(0);
    const int fallback = StudioEdits(doc).AddDefault();
    const int rect = StudioEdits(doc).AddRectangle({40, 30, 100, 80}, "rect.html");
    const int circle = StudioEdits(doc).AddCircle({120, 60}, 30, "circle.html");
    ASSERT_NE(fallback, 0);
    EXPECT_EQ(StudioEdits(doc).AddDefault(), 0) << "a browser takes the first default alone";
    ASSERT_EQ(doc.Areas().size(), 4u);
    EXPECT_EQ(doc.IdAt(3), fallback) << "listed last, the new areas before it";
    // Most points lie where areas meet. (50, 40) is in both rectangles and goes to the earlier
    // one; (95, 60) is in the second rectangle and the circle and goes to the rectangle. Right
    // edges are outside: (60, 20) misses the first rectangle and falls to the default, and (100,
    // 50) misses the second and goes to the circle.
    const struct {
        CPoint p;
        int hit;
    } rows[] = {
        {{50, 40}, dragged}, {{10, 10}, dragged}, {{80, 60}, rect},     {{95, 60}, rect},
        {{140, 60}, circle}, {{5, 5}, fallback},  {{60, 20}, fallback}, {{100, 50}, circle},
    };
    for (const auto& row : rows) EXPECT_EQ(doc.HitTest(row.p), row.hit) << row.p.x << "," << row.p.y;
    ASSERT_TRUE(StudioEdits(doc).Delete(fallback));
    EXPECT_EQ(doc.HitTest({5, 5}), 0);
}

// Each change a record cannot hold, beside a move it can: the save asks,
// naming the area by its place in the list and what it loses; no writes
// nothing, yes writes, and what was saved so is not asked about again.
TEST_F(StudioDocumentTest, ASaveAsksBeforeLosingWhatARecordCannotHoldAndNoWritesNothing) {
    editors::Quorlin2Save("pic.bmp", {10, 10, 50, 40}, "r.html");
    editors::Quorlin4Save("pic.bmp", {{10, 10}, {60, 10}, {60, 50}}, "p.html");
    const Bytes rects = FileBytes("IMAGLINK.DAT"), polys = FileBytes("POLYHOTS.DAT");
    // The question counts areas from 1: the rectangle is area 1, the polygon area 2, and whatever
    // a row adds is area 3.
    const struct {
        const char* name;
        std::function<bool(StudioDocument&, int r, int p)> change;
        const char* question;
    } rows[] = {
        {"a circle",
         [](StudioDocument& d, int, int) {
             return StudioEdits(d).AddCircle({30, 30}, 9) != 0;
         },
         "area 3: a circle"},
        {"a default", [](StudioDocument& d, int, int) { return StudioEdits(d).AddDefault() != 0; },
         "area 3: the default area"},
        {"a title", [](StudioDocument& d, int r, int) { return StudioEdits(d).SetText(r, "title", "Island"); },
         "area 1: the title"},
        {"an alt", [](StudioDocument& d, int r, int) { return StudioEdits(d).SetText(r, "alt", "Small"); },
         "area 1: the alt"},
        {"a target", [](StudioDocument& d, int, int p) { return StudioEdits(d).SetText(p, "target", "_top"); },
         "area 2: the target"},
        {"a long link", [](StudioDocument& d, int, int p) { return StudioEdits(d).SetHref(p, std::string(128, 'l')); },
         "area 2: a link over 127 bytes"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        OpenPicture();
        const int r = IdOfRecord(HotspotKind::rect, 0), p = IdOfRecord(HotspotKind::poly, 0);
        // Gives the save something it could write without asking, so that the unchanged files
        // after a no show that the save is all or nothing.
        ASSERT_TRUE(StudioEdits(doc).Move(p, 1, 1)) << "a change a record holds";
        ASSERT_TRUE(row.change(doc, r, p));
        asked.clear();
        doc.askToLose = [this](const std::string& question) {
            asked.push_back(question);
            return false;
        };
        // Set to a text first, so the check below shows that the save itself empties it.
        std::string error = "unset";
        EXPECT_FALSE(doc.Save(&error));
        EXPECT_EQ(error, "") << "the user said no: nothing to tell";
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_NE(asked[0].find(row.question), std::string::npos) << asked[0];
        EXPECT_EQ(FileBytes("IMAGLINK.DAT"), rects);
        EXPECT_EQ(FileBytes("POLYHOTS.DAT"), polys);
        // A refused save keeps the changes pending, which lets the same document be saved again
        // with a yes.
        EXPECT_TRUE(doc.IsModified());

        doc.askToLose = [this](const std::string& question) {
            asked.push_back(question);
            return true;
        };
        Save();
        // One question from the refused save and one from this: a no is not remembered, so the
        // next save asks again.
        EXPECT_EQ(asked.size(), 2u);
        EXPECT_NE(FileBytes("POLYHOTS.DAT"), polys) << "the move is written";
        Save();
        EXPECT_EQ(asked.size(), 2u) << "asked once";
        doc.Close();
        // Put back only after Close has let go of the files, so that the next row opens the same
        // records.
        folder.Write("IMAGLINK.DAT", rects);
        folder.Write("POLYHOTS.DAT", polys);
    }
}

}  // namespace
