// A save after one edit among many areas rewrites that area's record
// alone: every other byte of both files stays as the last save left it.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "hotspot-studio/record_store.h"
#include "hotspot-studio/studio_document.h"
#include "hotspot-studio/studio_edits.h"
#include "tests/support/temp_folder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Where two files of one length differ: the first and last byte.
std::pair<std::size_t, std::size_t> Differing(const Bytes& a, const Bytes& b) {
    // The start values are crossed, so two equal, non-empty files return first greater than last,
    // which both tests read as no difference. A single differing byte at 5 returns {5, 5}. The
    // loop runs to a's length and indexes b with it, so callers compare the sizes first.
    std::size_t first = a.size(), last = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) first = std::min(first, i), last = i;
    return {first, last};
}

// One row of the first test: apply makes the edit and returns whether it was taken, file names the
// only file that may change, and polygon picks an area whose record is in that file.
struct Edit {
    const char* what;
    const char* file;
    unsigned recordSize;
    bool (*apply)(StudioDocument& doc, int id);
    bool polygon;
};

const Edit kEdits[] = {
    {"a rectangle moved", "IMAGLINK.DAT", 272, [](StudioDocument& d, int id) { return StudioEdits(d).Move(id, 1, 0); }, false},
    {"a rectangle's link", "IMAGLINK.DAT", 272, [](StudioDocument& d, int id) { return StudioEdits(d).SetHref(id, "new.html"); },
     false},
    {"a polygon moved", "POLYHOTS.DAT", 1060, [](StudioDocument& d, int id) { return StudioEdits(d).Move(id, 0, 1); }, true},
};

TEST(RecordSaveScaleTest, OneEditRewritesOneRecord) {
    for (const Edit& edit : kEdits) {
        SCOPED_TRACE(edit.what);
        TempFolder folder;
        StudioDocument doc;
        doc.Open(folder.Path() / "pic.bmp");
        // A grid of 20 by 20 shapes, 8 pixels wide at a pitch of 10, so none overlap. Even indexes
        // are rectangles and odd ones polygons, which puts 200 areas of each kind in the document;
        // i = 201 is a polygon at x = 10, y = 100.
        for (int i = 0; i < 400; ++i) {
            const int x = (i % 20) * 10, y = (i / 20) * 10;
            if (i % 2)
                StudioEdits(doc).AddPolygon({{x, y}, {x + 8, y}, {x, y + 8}}, "p.html");
            else
                StudioEdits(doc).AddRectangle(CRect{x, y, x + 8, y + 8}, "r.html");
        }
        std::string error;
        ASSERT_TRUE(doc.Save(&error)) << error;
        // Both files are read after the first save and before the edit, as the state the second
        // save is measured against.
        const Bytes rects = FileBytes(folder.Path() / "IMAGLINK.DAT"), polys = FileBytes(folder.Path() / "POLYHOTS.DAT");
        // The parity must match the edit's file: 200 is a rectangle and 201 a polygon, each with a
        // hundred of its own kind before it, so a save that rewrites neighbours would show on
        // either side.
        const std::size_t middle = edit.polygon ? 201 : 200;
        ASSERT_TRUE(edit.apply(doc, doc.IdAt(middle)));
        ASSERT_TRUE(doc.Save(&error)) << error;
        const Bytes& before = std::string(edit.file) == "IMAGLINK.DAT" ? rects : polys;
        // The address comparison works because before is a reference bound to rects or polys
        // themselves. Were it a copy, its address would match neither and the wrong file could be
        // taken for the other one.
        const Bytes& other = &before == &rects ? polys : rects;
        const Bytes after = FileBytes(folder.Path() / edit.file);
        const Bytes otherAfter = FileBytes(folder.Path() / (&before == &rects ? "POLYHOTS.DAT" : "IMAGLINK.DAT"));
        EXPECT_EQ(otherAfter, other);
        ASSERT_EQ(after.size(), before.size());
        const auto [first, last] = Differing(before, after);
        ASSERT_LE(first, last) << "nothing was written";
        // Integer division turns a byte offset into a record number. With 272 bytes a record,
        // offsets 27200 and 27471 both give 100, while 27472 gives 101. If the first and last
        // differing bytes share a record, so does every difference between them.
        EXPECT_EQ(first / edit.recordSize, last / edit.recordSize) << "more than one record changed";
    }
}

// The record files as a save of every area writes them: a RecordStore
// told nothing of what changed.
class WholeSaves final : public AreaStore {
   public:
    explicit WholeSaves(const std::filesystem::path& picture)
        : m_store(picture, RecordStore::Reading::inTheOpen) {}
    // The callbacks set on this wrapper are handed to the inner store before it starts, since it
    // is the inner store that does the loading and has to report back.
    void Start() override {
        m_store.onAreas = onAreas;
        m_store.onLoaded = onLoaded;
        m_store.askToRenew = askToRenew;
        m_store.Start();
    }
    // From here on each override passes straight through to m_store. The comparison in the second
    // test rests on nothing here telling m_store which areas changed, so such news must not be
    // forwarded.
    const std::string& Title() const override { return m_store.Title(); }
    const std::vector<std::string>& Notes() const override { return m_store.Notes(); }
    std::vector<std::string> TakeSaveNotes() override { return m_store.TakeSaveNotes(); }
    bool IsLoading() const override { return m_store.IsLoading(); }
    std::uint64_t Loaded() const override { return m_store.Loaded(); }
    std::uint64_t ToLoad() const override { return m_store.ToLoad(); }
    void CancelLoading() override { m_store.CancelLoading(); }
    void HoldLoadingAt(std::optional<std::uint32_t> record) override { m_store.HoldLoadingAt(record); }
    std::string ReadOnlyNote() const override { return m_store.ReadOnlyNote(); }
    bool CanChange(const Area& area, int id) const override { return m_store.CanChange(area, id); }
    std::string WhyNotTaken(const Area& area) const override { return m_store.WhyNotTaken(area); }
    std::size_t MostPoints() const override { return m_store.MostPoints(); }
    std::optional<std::size_t> LinkLimit() const override { return m_store.LinkLimit(); }
    std::string PlaceOf(const Area& area, int id) const override { return m_store.PlaceOf(area, id); }
    std::vector<AreaLoss> WhatASaveLoses(const std::vector<Area>& areas,
                                         const std::vector<int>& ids) const override {
        return m_store.WhatASaveLoses(areas, ids);
    }
    std::string LossQuestion(const std::vector<AreaLoss>& losses) const override {
        return m_store.LossQuestion(losses);
    }
    bool Save(const std::vector<Area>& areas, const std::vector<int>& ids, std::string* error) override {
        return m_store.Save(areas, ids, error);
    }

   private:
    RecordStore m_store;
};

// The scripts below address areas by position up to 2998, so this cannot drop under 2999 without
// changing them.
constexpr int kAreas = 3000;

// Rectangles and polygons taking turns, in one folder's record files.
void WriteAreas(const std::filesystem::path& folder) {
    std::vector<Area> areas;
    for (int i = 0; i < kAreas; ++i) {
        const int x = (i % 60) * 10, y = (i / 60) * 10;
        Area area;
        area.shape = i % 2 ? AreaShape::poly : AreaShape::rect;
        area.coords = i % 2 ? std::vector<std::int32_t>{x, y, x + 8, y, x, y + 8}
                            : std::vector<std::int32_t>{x, y, x + 8, y + 8};
        area.Set("href", (i % 2 ? "p" : "r") + std::to_string(i) + ".html");
        areas.push_back(std::move(area));
    }
    StudioDocument doc;
    doc.Open(folder / "pic.bmp");
    // A failed ASSERT returns from this helper only, not from the test that called it; the test's
    // own check of the area count then catches files left short.
    ASSERT_EQ(StudioEdits(doc).ImportAreas(areas, nullptr), kAreas);
    std::string error;
    ASSERT_TRUE(doc.Save(&error)) << error;
}

// A step of edits on a document; a save follows each.
using Step = std::function<void(StudioDocument&)>;

// The id is looked up from the position at each call, so one step works on both documents.
// Position 1500 is even, hence a rectangle.
void MoveOne(StudioDocument& d) { ASSERT_TRUE(StudioEdits(d).Move(d.IdAt(1500), 2, 1)); }
void Undo(StudioDocument& d) { d.UndoStack().undo(); }
void Redo(StudioDocument& d) { d.UndoStack().redo(); }

// Copies every attribute and replaces only the shape and coordinates, listing the corners
// clockwise from the top left: bounds of 500,0,508,8 become 500,0,508,0,508,8,500,8.
Area AsPolygon(const Area& area) {
    Area poly = area;
    const CRect r = area.Bounds();
    poly.shape = AreaShape::poly;
    poly.coords = {r.left, r.top, r.right, r.top, r.right, r.bottom, r.left, r.bottom};
    return poly;
}

// Each step runs once on the reference and once on the tested document, so it must depend on
// nothing but the document it is given.
struct Script {
    const char* what;
    std::vector<Step> steps;
};

const Script kScripts[] = {
    {"a move", {MoveOne, MoveOne}},
    {"a link changed", {[](StudioDocument& d) { ASSERT_TRUE(StudioEdits(d).SetHref(d.IdAt(7), "x.html")); }}},
    {"deleted, then new ones into their records",
     {[](StudioDocument& d) {
          // The three ids are looked up before anything is deleted, so the positions all refer to
          // the same list. 10 and 2998 are rectangles and 11 is a polygon, so both files lose
          // records.
          ASSERT_TRUE(StudioEdits(d).DeleteAreas({d.IdAt(10), d.IdAt(11), d.IdAt(2998)}, "Delete"));
      },
      [](StudioDocument& d) {
          // One rectangle and one polygon follow the deletion of two rectangles and one polygon,
          // so fewer rectangles come back than went.
          ASSERT_TRUE(StudioEdits(d).AddRectangle(CRect{1, 1, 5, 5}, "new.html"));
          ASSERT_TRUE(StudioEdits(d).AddPolygon({{1, 1}, {6, 1}, {1, 6}}, "new.html"));
      }}},
    {"added at the end", {[](StudioDocument& d) {
         ASSERT_TRUE(StudioEdits(d).AddRectangle(CRect{2, 2, 9, 9}));
     }}},
    {"restacked", {[](StudioDocument& d) {
         std::vector<int> order = d.Ids();
         // Moves the areas at 100 to 103 to positions 1996 to 1999, and those from 104 to 1999
         // down by four. The shift is even, so every position keeps its kind of shape.
         std::rotate(order.begin() + 100, order.begin() + 104, order.begin() + 2000);
         ASSERT_TRUE(StudioEdits(d).Reorder(order, "Restack"));
     }}},
    {"undone back to the saved state", {[](StudioDocument& d) {
         // Both edits and both undos happen within one step, so the save after it meets a document
         // that was changed and is back where it began.
         MoveOne(d);
         ASSERT_TRUE(StudioEdits(d).Delete(d.IdAt(20)));
         Undo(d);
         Undo(d);
     }}},
    {"a move undone past a save", {MoveOne, Undo}},
    {"a deletion undone past a save",
     {[](StudioDocument& d) { ASSERT_TRUE(StudioEdits(d).Delete(d.IdAt(30))); }, Undo}},
    {"redone after saves",
     {[](StudioDocument& d) { ASSERT_TRUE(StudioEdits(d).Delete(d.IdAt(40))); }, Undo, Redo}},
    {"an added area undone and redone",
     {[](StudioDocument& d) {
          ASSERT_TRUE(StudioEdits(d).AddRectangle(CRect{3, 3, 9, 9}, "a.html"));
      },
      Undo, Redo}},
    {"a rectangle made a polygon and back",
     {[](StudioDocument& d) {
          ASSERT_TRUE(StudioEdits(d).Replace(d.IdAt(50), AsPolygon(d.Areas()[50]), "Poly"));
      },
      Undo}},
};

// Each script on a document saved as it saves, and on one whose store
// saves every area: after each save, both folders hold the same bytes.
TEST(RecordSaveScaleTest, SavesOfTheChangesAloneWriteWhatASaveOfAllWrites) {
    for (const Script& script : kScripts) {
        SCOPED_TRACE(script.what);
        TempFolder whole, changes;
        // Only one folder is written by a save; the other gets byte copies, so both documents
        // start from identical files and any later difference comes from the saves compared.
        WriteAreas(whole.Path());
        for (const char* name : {"IMAGLINK.DAT", "POLYHOTS.DAT"})
            std::filesystem::copy_file(whole.Path() / name, changes.Path() / name);
        StudioDocument reference, doc;
        reference.Open(std::make_unique<WholeSaves>(whole.Path() / "pic.bmp"));
        doc.Open(changes.Path() / "pic.bmp");
        ASSERT_EQ(doc.Areas().size(), std::size_t(kAreas));
        for (std::size_t step = 0; step < script.steps.size(); ++step) {
            SCOPED_TRACE("after step " + std::to_string(step + 1));
            script.steps[step](reference);
            script.steps[step](doc);
            // The steps turn positions into ids, so the documents must agree on ids and their
            // order before their files can be compared.
            ASSERT_EQ(doc.Ids(), reference.Ids());
            std::string error;
            ASSERT_TRUE(reference.Save(&error)) << error;
            ASSERT_TRUE(doc.Save(&error)) << error;
            for (const char* name : {"IMAGLINK.DAT", "POLYHOTS.DAT"}) {
                const Bytes ours = FileBytes(changes.Path() / name), all = FileBytes(whole.Path() / name);
                ASSERT_EQ(ours.size(), all.size()) << name;
                const auto [first, last] = Differing(ours, all);
                // First greater than last is the crossed result Differing gives for equal files.
                EXPECT_GT(first, last) << name << " differs from byte " << first << " to " << last;
            }
        }
    }
}

}  // namespace
