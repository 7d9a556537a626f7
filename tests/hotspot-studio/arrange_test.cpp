// The Arrange menu's work on a document: restacking by the one rule (first
// in the list wins a hit and is drawn on top; a default area stays last),
// saved so that the record files follow the list; align and distribute on
// the outlines as drawn. Each is one step, undone whole.
#include "hotspot-studio/arrange.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "editor_docs.h"
#include "hotspot-studio/area_shapes.h"
#include "hotspot-studio/hotspot_records.h"
#include "hotspot-studio/studio_document.h"
#include "hotspot-studio/studio_edits.h"
#include "tests/support/temp_folder.h"

namespace {

struct ArrangeTest : testing::Test {
    TempFolder folder;
    StudioDocument doc;
    ArrangeTest() {
        doc.askToLose = [](const std::string&) { return true; };
    }
    void Open() { doc.Open(folder.Path() / "pic.bmp"); }
    // The list by each area's link, `*` for the default area.
    std::string Order() const {
        std::string order;
        for (const Area& a : doc.Areas()) order += a.shape == AreaShape::defaultArea ? "*" : LinkOf(a);
        return order;
    }
    std::vector<int> Ids(const std::string& links) const {
        std::vector<int> ids;
        for (char c : links)
            for (std::size_t i = 0; i < doc.Areas().size(); ++i)
                if (LinkOf(doc.Areas()[i]) == std::string(1, c)) ids.push_back(doc.IdAt(i));
        return ids;
    }
    std::string FileBytes(const char* name) const {
        std::ifstream in(folder.Path() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Read from the bytes: the studio holds the file, as the editors find it.
    StoredRecord RectRecord(std::size_t n) const {
        const std::string file = FileBytes("IMAGLINK.DAT");
        return StoredRecord(file.begin() + std::ptrdiff_t(n * 272),
                            file.begin() + std::ptrdiff_t((n + 1) * 272));
    }
    void Save() {
        std::string error;
        ASSERT_TRUE(doc.Save(&error)) << error;
    }
};

TEST_F(ArrangeTest, RestackingMovesTheSelectedByTheOneRuleAndIsOneStepUndoneWhole) {
    for (const char* link : {"a", "b", "c", "d"}) editors::Quorlin2Save("pic.bmp", {0, 0, 9, 9}, link);
    const struct {
        const char* selected;
        Restack how;
        const char* order;  // after; the same as before when nothing moves
    } rows[] = {
        {"c", Restack::toFront, "cabd*"},   {"bd", Restack::toFront, "bdac*"},
        {"a", Restack::toFront, "abcd*"},   {"a", Restack::toBack, "bcda*"},
        {"ac", Restack::toBack, "bdac*"},   {"d", Restack::toBack, "abcd*"},
        {"c", Restack::forward, "acbd*"},   {"bc", Restack::forward, "bcad*"},
        {"ac", Restack::forward, "acbd*"},  {"a", Restack::forward, "abcd*"},
        {"b", Restack::backward, "acbd*"},  {"ab", Restack::backward, "cabd*"},
        {"bd", Restack::backward, "acbd*"}, {"d", Restack::backward, "abcd*"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.selected) + " " + std::to_string(int(row.how)));
        Open();
        ASSERT_NE(StudioEdits(doc).AddDefault(), 0);
        const int steps = doc.UndoStack().count();
        std::vector<int> selected = Ids(row.selected);
        // The default area among them changes nothing: it stays last.
        selected.push_back(doc.IdAt(doc.Areas().size() - 1));
        const bool moves = StudioEdits(doc).Reorder(Restacked(doc, selected, row.how), "Restack");
        EXPECT_EQ(Order(), row.order);
        EXPECT_EQ(moves, std::string(row.order) != "abcd*");
        EXPECT_EQ(doc.UndoStack().count(), steps + (moves ? 1 : 0));
        if (moves) doc.UndoStack().undo();
        EXPECT_EQ(Order(), "abcd*");
        doc.Close();
    }
}

// The files hold a picture's records in their order: a save after a
// restack moves the records' contents between the picture's record slots
// (another picture's record between them stays), and reopened, the list
// is in the order it was saved in. Undone and saved, the files are as
// they were.
// The menu's check, from the chosen areas' places alone, against the
// restack itself: on random orders, a default area anywhere or none.
TEST_F(ArrangeTest, WhetherARestackMovesAnythingIsWhatTheRestackDoes) {
    Open();
    for (int i = 0; i < 6; ++i) StudioEdits(doc).AddRectangle(CRect{i * 10, 0, i * 10 + 8, 8});
    std::mt19937 random(3);
    const Restack hows[] = {Restack::toFront, Restack::toBack, Restack::forward, Restack::backward};
    for (int round = 0; round < 300; ++round) {
        if (round == 100) StudioEdits(doc).AddDefault();
        std::vector<int> order = doc.Ids();
        if (round % 3) std::shuffle(order.begin(), order.end(), random);
        StudioEdits(doc).Reorder(order, "Restack");
        std::vector<int> chosen;
        for (int id : doc.Ids())
            if (random() % 3 == 0) chosen.push_back(id);
        for (const Restack how : hows)
            ASSERT_EQ(RestackChanges(doc, chosen, how), Restacked(doc, chosen, how) != doc.Ids())
                << "round " << round << ", how " << int(how);
    }
}

TEST_F(ArrangeTest, ASaveAfterARestackPutsTheRecordsInTheListsOrder) {
    editors::Quorlin2Save("pic.bmp", {0, 0, 9, 9}, "a");
    editors::Quorlin2Save("other.bmp", {1, 1, 5, 5}, "o");
    editors::Quorlin2Save("pic.bmp", {10, 0, 19, 9}, "b");
    editors::Quorlin2Save("pic.bmp", {20, 0, 29, 9}, "c");
    const std::string opened = FileBytes("IMAGLINK.DAT");
    Open();
    ASSERT_TRUE(StudioEdits(doc).Reorder(Restacked(doc, Ids("c"), Restack::toFront), "Bring to front"));
    ASSERT_TRUE(StudioEdits(doc).AddRectangle({30, 0, 39, 9}, "n"));
    Save();
    EXPECT_EQ(doc.PlaceOf(Ids("c")[0]), "0");
    EXPECT_EQ(doc.PlaceOf(Ids("a")[0]), "2");
    EXPECT_EQ(RecordLink(RectRecord(0)), "c");
    EXPECT_EQ(RecordRect(RectRecord(0)), (CRect{20, 0, 29, 9}));
    EXPECT_EQ(RecordLink(RectRecord(1)), "o");
    EXPECT_EQ(RecordPicture(RectRecord(1)), "other.bmp");
    EXPECT_EQ(RecordLink(RectRecord(2)), "a");
    EXPECT_EQ(RecordRect(RectRecord(2)), (CRect{0, 0, 9, 9}));
    {
        StudioDocument again;
        again.Open(folder.Path() / "pic.bmp");
        std::string order;
        for (const Area& a : again.Areas()) order += LinkOf(a);
        EXPECT_EQ(order, "cabn");
    }
    // Saved unchanged again, nothing moves.
    const std::string saved = FileBytes("IMAGLINK.DAT");
    ASSERT_TRUE(StudioEdits(doc).Move(Ids("n")[0], 1, 0));
    doc.UndoStack().undo();
    Save();
    EXPECT_EQ(FileBytes("IMAGLINK.DAT"), saved);
    doc.UndoStack().undo();
    doc.UndoStack().undo();
    Save();
    const std::string now = FileBytes("IMAGLINK.DAT");
    EXPECT_EQ(now.substr(0, opened.size()), opened);
    EXPECT_EQ(now.size(), opened.size() + 272) << "the new one's record, marked deleted";
}

// Every box is the outline as drawn: a rectangle corner to corner, a
// circle's box, a polygon's extreme points.
TEST_F(ArrangeTest, AlignAndDistributeLineUpTheOutlinesInOneStep) {
    using Boxes = std::vector<OutlineBox>;
    const struct {
        const char* name;
        std::function<AreaChanges(const StudioDocument&, const std::vector<int>&)> arrange;
        const char* selected;
        Boxes after;  // of r, c, p, s; empty: nothing to do
    } rows[] = {
        {"left",
         [](auto& d, auto& ids) { return Aligned(d, ids, Alignment::left); },
         "rcp",
         {{10, 10, 50, 40}, {10, 70, 30, 90}, {10, 5, 40, 25}, {200, 0, 205, 5}}},
        {"right",
         [](auto& d, auto& ids) { return Aligned(d, ids, Alignment::right); },
         "rcp",
         {{100, 10, 140, 40}, {120, 70, 140, 90}, {110, 5, 140, 25}, {200, 0, 205, 5}}},
        {"top",
         [](auto& d, auto& ids) { return Aligned(d, ids, Alignment::top); },
         "rc",
         {{10, 10, 50, 40}, {50, 10, 70, 30}, {110, 5, 140, 25}, {200, 0, 205, 5}}},
        {"bottom",
         [](auto& d, auto& ids) { return Aligned(d, ids, Alignment::bottom); },
         "rcp",
         {{10, 60, 50, 90}, {50, 70, 70, 90}, {110, 70, 140, 90}, {200, 0, 205, 5}}},
        {"horizontal centres",
         [](auto& d, auto& ids) { return Aligned(d, ids, Alignment::centresAcross); },
         "rp",
         {{55, 10, 95, 40}, {50, 70, 70, 90}, {60, 5, 90, 25}, {200, 0, 205, 5}}},
        {"vertical centres, an odd middle rounded down",
         [](auto& d, auto& ids) { return Aligned(d, ids, Alignment::centresDown); },
         "rp",
         {{10, 7, 50, 37}, {50, 70, 70, 90}, {110, 12, 140, 32}, {200, 0, 205, 5}}},
        {"one alone is not aligned",
         [](auto& d, auto& ids) { return Aligned(d, ids, Alignment::left); },
         "r",
         {}},
        {"distributed across: equal gaps, the outer two stay",
         [](auto& d, auto& ids) { return Distributed(d, ids, Spread::across); },
         "rcps",
         {{10, 10, 50, 40}, {83, 70, 103, 90}, {136, 5, 166, 25}, {200, 0, 205, 5}}},
        {"distributed down",
         [](auto& d, auto& ids) { return Distributed(d, ids, Spread::down); },
         "rcp",
         {{10, 32, 50, 62}, {50, 70, 70, 90}, {110, 5, 140, 25}, {200, 0, 205, 5}}},
        {"two are not distributed",
         [](auto& d, auto& ids) { return Distributed(d, ids, Spread::across); },
         "rp",
         {}},
    };
    Open();
    ASSERT_NE(StudioEdits(doc).AddRectangle({50, 40, 10, 10}, "r"), 0);
    ASSERT_NE(StudioEdits(doc).AddCircle({60, 80}, 10, "c"), 0);
    ASSERT_NE(StudioEdits(doc).AddPolygon({{110, 5}, {140, 15}, {120, 25}}, "p"), 0);
    ASSERT_NE(StudioEdits(doc).AddRectangle({200, 0, 205, 5}, "s"), 0);
    const Boxes opened = {{10, 10, 50, 40}, {50, 70, 70, 90}, {110, 5, 140, 25}, {200, 0, 205, 5}};
    const auto boxes = [&] {
        Boxes all;
        for (const Area& a : doc.Areas()) all.push_back(*OutlineOf(a));
        return all;
    };
    ASSERT_EQ(boxes(), opened);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const int steps = doc.UndoStack().index();
        const AreaChanges changes = row.arrange(doc, Ids(row.selected));
        EXPECT_EQ(changes.empty(), row.after.empty());
        if (changes.empty()) continue;
        ASSERT_TRUE(StudioEdits(doc).ChangeAreas(changes, row.name));
        EXPECT_EQ(boxes(), row.after);
        EXPECT_EQ(doc.UndoStack().index(), steps + 1);
        doc.UndoStack().undo();
        EXPECT_EQ(boxes(), opened);
    }
}

}  // namespace
