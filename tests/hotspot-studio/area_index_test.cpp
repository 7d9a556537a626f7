// The document's lookups by id and by place against plain scans of its
// areas, through random edits, undo and redo: the hit test must answer as
// AreaAt does, a paint's query must hold every area that may show, and an
// id's index must be its place in the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "hotspot-studio/area_shapes.h"
#include "hotspot-studio/studio_document.h"
#include "hotspot-studio/studio_edits.h"
#include "tests/support/temp_folder.h"

namespace {

// Drives a document with edits drawn at random from a seeded generator and compares its lookups
// with answers worked out by walking Areas() in order. Edit makes one change through StudioEdits
// or the undo stack, and ExpectAsScanned then only reads. The first test checks after each edit;
// the second keeps copies of ids and areas around an undo and a redo. Both draw all their choices
// from the one generator, so a draw added or dropped anywhere changes what a seed does from there
// on. Ids that a delete took are kept, so that later checks can ask for them again.
struct AreaIndexTest : testing::TestWithParam<unsigned> {
    TempFolder folder;
    StudioDocument doc;
    std::mt19937 random{GetParam()};
    // Ids that were in the document once and are gone.
    std::vector<int> gone;

    AreaIndexTest() {
        doc.askToLose = [](const std::string&) { return true; };
        doc.Open(folder.Path() / "pic.bmp");
    }
    // Both ends are included, and lo must not be above hi; callers that pick from a list have to
    // rule out an empty one first.
    int Coord(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
    // The braces make x drawn before y. The range goes past -60 to 600, where areas start, so that
    // some points lie outside on each side.
    CPoint Point() { return {Coord(-80, 700), Coord(-80, 700)}; }

    // Small and large, some across many cells, some with no inside at all.
    void AddOne() {
        const int x = Coord(-60, 600), y = Coord(-60, 600);
        // One area in ten may be up to 3000 wide, the others up to 90. Size 0 gives a rectangle
        // with left equal to right, or a polygon with all its points in one spot.
        const int size = Coord(0, 9) == 0 ? Coord(0, 3000) : Coord(0, 90);
        switch (Coord(0, 3)) {
            case 0:
                StudioEdits(doc).AddRectangle(CRect{x, y, x + size, y + Coord(0, 90)}, "r.html");
                break;
            case 1:
                // Sizes 0 and 1 both halve to 0, so the radius is raised to 1.
                StudioEdits(doc).AddCircle({x, y}, std::max(1, size / 2), "c.html");
                break;
            default: {
                std::vector<CPoint> points;
                // The count is drawn once, before the loop. The points come in no order, so a
                // polygon's edges may cross.
                for (int k = Coord(3, 9); k > 0; --k) points.push_back({x + Coord(0, size), y + Coord(0, size)});
                StudioEdits(doc).AddPolygon(points, "p.html");
            }
        }
    }

    void Edit() {
        const std::size_t count = doc.Areas().size();
        // An empty document gives 0, the value HitTest is expected to return for no area. Without
        // this test the draw would be from 0 to -1.
        const int id = count ? doc.IdAt(std::size_t(Coord(0, int(count) - 1))) : 0;
        switch (Coord(0, 8)) {
            case 0:
            case 1:
                AddOne();
                break;
            case 2:
                StudioEdits(doc).Move(id, Coord(-40, 40), Coord(-40, 40));
                break;
            case 3:
                // Noted only when the delete reports success, so the 0 of an empty document stays
                // out. An id undone and deleted again is noted twice, which only repeats its
                // check.
                if (StudioEdits(doc).Delete(id)) gone.push_back(id);
                break;
            case 4:
                doc.UndoStack().undo();
                break;
            case 5:
                doc.UndoStack().redo();
                break;
            case 6: {
                std::vector<int> order;
                for (std::size_t i = 0; i < count; ++i) order.push_back(doc.IdAt(i));
                // The order holds each id once, so a restack neither adds nor drops an area.
                std::shuffle(order.begin(), order.end(), random);
                StudioEdits(doc).Reorder(order, "Restack");
                break;
            }
            case 7: {
                std::vector<int> some;
                for (std::size_t i = 0; i < count; ++i)
                    if (Coord(0, 3) == 0) some.push_back(doc.IdAt(i));
                if (StudioEdits(doc).DeleteAreas(some, "Delete")) gone.insert(gone.end(), some.begin(), some.end());
                break;
            }
            default:
                // The id is tested first because Find's result is used at once. For other shapes
                // the step does nothing; for a polygon, one far vertex can change its bounds
                // greatly.
                if (id && doc.Find(id)->shape == AreaShape::poly) StudioEdits(doc).MoveVertex(id, 0, Point());
        }
    }

    // An ASSERT leaves only this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the
    // test as well.
    void ExpectAsScanned() {
        for (std::size_t i = 0; i < doc.Areas().size(); ++i) ASSERT_EQ(doc.IndexOf(doc.IdAt(i)), i);
        // Undo may bring one back; else it is found nowhere.
        for (int id : gone)
            if (const std::optional<std::size_t> at = doc.IndexOf(id)) {
                ASSERT_EQ(doc.IdAt(*at), id);
            }
        for (int k = 0; k < 200; ++k) {
            const CPoint p = Point();
            // AreaAt gives a place in the list and HitTest an id, so the place is turned into its
            // id, and no place into 0.
            const std::optional<std::size_t> scanned = AreaAt(doc.Areas(), p);
            ASSERT_EQ(doc.HitTest(p), scanned ? doc.IdAt(*scanned) : 0) << "at " << p.x << "," << p.y;
        }
        for (int k = 0; k < 20; ++k) {
            const CPoint a = Point();
            const CRect r{a.x, a.y, a.x + Coord(0, 200), a.y + Coord(0, 200)};
            const std::vector<int> found = doc.AreasMeeting(r);
            for (std::size_t i = 0; i < doc.Areas().size(); ++i) {
                const Area& area = doc.Areas()[i];
                const CRect b = area.Bounds();
                // Touching counts as meeting: an area whose right is 100 meets a query whose left
                // is 100. The default area meets each query, whatever its bounds.
                const bool meets = area.shape == AreaShape::defaultArea ||
                                   (b.left <= r.right && r.left <= b.right && b.top <= r.bottom && r.top <= b.bottom);
                if (meets) {
                    // The check goes one way: the query may return more areas than meet it, but
                    // may not miss one. The binary search also needs the ids in ascending order,
                    // not in the list's order.
                    ASSERT_TRUE(std::binary_search(found.begin(), found.end(), doc.IdAt(i))) << "area " << i;
                }
            }
        }
    }
};

TEST_P(AreaIndexTest, AnswersAsAScanThroughRandomEdits) {
    for (int i = 0; i < 60; ++i) AddOne();
    ASSERT_NE(StudioEdits(doc).AddDefault(), 0);
    for (int step = 0; step < 150; ++step) {
        Edit();
        ASSERT_NO_FATAL_FAILURE(ExpectAsScanned()) << "after step " << step;
    }
}

// Several areas deleted or restacked in one step come back by undo in their
// places, each whole, and go again by redo.
TEST_P(AreaIndexTest, SeveralDeletedOrRestackedAreUndoneAndRedoneExactly) {
    for (int i = 0; i < 80; ++i) AddOne();
    for (int round = 0; round < 6; ++round) {
        const std::vector<Area> areas = doc.Areas();
        const std::vector<int> ids = doc.Ids();
        // About a third of the ids. Rounds end with a redo, so what an even round deletes stays
        // deleted and the next round starts with fewer areas.
        std::vector<int> change;
        for (int id : ids)
            if (Coord(0, 2) == 0) change.push_back(id);
        if (round % 2 == 0) {
            ASSERT_TRUE(StudioEdits(doc).DeleteAreas(change, "Delete"));
        } else {
            std::vector<int> order = ids;
            std::shuffle(order.begin(), order.end(), random);
            ASSERT_TRUE(StudioEdits(doc).Reorder(order, "Restack"));
        }
        // Ids and areas are compared separately, since two equal areas with their ids swapped
        // would pass a comparison of areas alone.
        const std::vector<Area> afterAreas = doc.Areas();
        const std::vector<int> afterIds = doc.Ids();
        doc.UndoStack().undo();
        ASSERT_EQ(doc.Ids(), ids) << "round " << round;
        ASSERT_EQ(doc.Areas(), areas) << "round " << round;
        ASSERT_NO_FATAL_FAILURE(ExpectAsScanned());
        doc.UndoStack().redo();
        ASSERT_EQ(doc.Ids(), afterIds);
        ASSERT_EQ(doc.Areas(), afterAreas);
        ASSERT_NO_FATAL_FAILURE(ExpectAsScanned());
        // Only deleting rounds leave ids that must be found nowhere; after a restack all of them
        // are still there.
        if (round % 2 == 0) {
            for (int id : change) ASSERT_FALSE(doc.IndexOf(id).has_value());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AreaIndexTest, testing::Values(1u, 2u, 3u, 4u));

}  // namespace
