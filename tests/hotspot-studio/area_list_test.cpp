// The window's list of areas against its document through random edits,
// undo and redo: after each step a row per area in the document's order,
// showing that area, the canvas's selection chosen; an edit that neither
// adds nor removes an area moves no row, and the view is told of each row
// that shows other text.
#include <gtest/gtest.h>

#include <QTest>
#include <random>
#include <set>

#include "hotspot-studio/area_shapes.h"
#include "hotspot-studio/studio_edits.h"
#include "hotspot-studio/studio_window.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/temp_folder.h"

namespace {

// Makes random edits to the document of a shown window and checks that the window's list keeps up.
// SetUp opens a picture and then listens to the list's model, counting rows that come and go and
// noting rows reported as changed. Step makes one edit and says whether rows may move. The test
// takes the counts and texts before it, lets pending events run, compares the list with the
// document, and for edits that may not move rows also looks at what the model reported.
struct AreaListTest : testing::TestWithParam<unsigned> {
    TempFolder folder;
    StudioWindow window;
    std::mt19937 random{GetParam()};
    int rowsCame = 0, rowsWent = 0;
    std::set<int> rowsTold;

    void SetUp() override {
        folder.Write("pic.bmp", bmp_test::Picture24(300, 200, [](int x, int y) { return std::uint32_t(x ^ y); }));
        // Any message from the window fails the test.
        window.tell = [](const QString& text) { FAIL() << text.toStdString(); };
        window.askToSave = [] { return StudioWindow::Answer::discard; };
        window.resize(900, 600);
        window.show();
        ASSERT_TRUE(window.OpenPicture(QString::fromStdString((folder.Path() / "pic.bmp").string())));
        // Connected only after the picture is open, so the rows that opening adds are not counted.
        QAbstractItemModel* model = window.List().model();
        // first and last are both included: a single row 3 comes as 3 to 3 and counts 1.
        QObject::connect(model, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int first, int last) { rowsCame += last - first + 1; });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex&, int first, int last) { rowsWent += last - first + 1; });
        QObject::connect(model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& from, const QModelIndex& to) {
                             // A range from 2 to 4 notes 2, 3 and 4; the set keeps a row reported
                             // twice only once.
                             for (int row = from.row(); row <= to.row(); ++row) rowsTold.insert(row);
                         });
    }
    std::vector<QString> Texts() {
        std::vector<QString> texts;
        // Columns 1 and 2 are the ones joined, link and shape, the same two that ExpectTheDocument
        // compares.
        for (int row = 0; row < window.List().RowCount(); ++row)
            texts.push_back(window.List().Text(row, 1) + "|" + window.List().Text(row, 2));
        return texts;
    }
    StudioDocument& Doc() { return window.Document(); }
    int Coord(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
    int AnyId() {
        const std::size_t n = Doc().Areas().size();
        // 0 when there is no area, so the edits are also tried with an id that names none.
        return n ? Doc().IdAt(std::size_t(Coord(0, int(n) - 1))) : 0;
    }

    // Whether the step may add or remove areas.
    bool Step() {
        // The picture is 300 by 200, and new shapes reach at most 280 across and 190 down, so they
        // start inside it.
        const int x = Coord(0, 250), y = Coord(0, 150);
        switch (Coord(0, 7)) {
            case 0:
                StudioEdits(Doc()).AddRectangle(CRect{x, y, x + 20, y + 10}, "r" + std::to_string(x) + ".html");
                return true;
            case 1:
                // The third point is at least 5 lower, so the triangle is never flat. The empty
                // link makes a row that must read "no link".
                StudioEdits(Doc()).AddPolygon({{x, y}, {x + 30, y}, {x, y + Coord(5, 40)}}, "");
                return true;
            case 2:
                StudioEdits(Doc()).Delete(AnyId());
                return true;
            case 3:
                // A move by 0, 0 can be drawn; false still holds, as no row may come or go.
                StudioEdits(Doc()).Move(AnyId(), Coord(-5, 5), Coord(-5, 5));
                return false;
            case 4:
                StudioEdits(Doc()).SetHref(AnyId(), "changed" + std::to_string(x) + ".html");
                return false;
            case 5: {
                std::vector<int> order;
                for (std::size_t i = 0; i < Doc().Areas().size(); ++i) order.push_back(Doc().IdAt(i));
                std::shuffle(order.begin(), order.end(), random);
                StudioEdits(Doc()).Reorder(order, "Restack");
                // A restack keeps the areas but changes their places, so its rows are free to
                // move.
                return true;
            }
            case 6:
                // Two areas, perhaps the same one twice, are selected just before the undo, so
                // that an undo can take away an area that is selected.
                window.Canvas().Selection().Set({AnyId(), AnyId()});
                Doc().UndoStack().undo();
                return true;
            default:
                Doc().UndoStack().redo();
                return true;
        }
    }

    void ExpectTheDocument() {
        AreaList& list = window.List();
        // Asserted first, because the loop uses the list's row numbers as places in Areas().
        ASSERT_EQ(list.RowCount(), int(Doc().Areas().size()));
        for (int row = 0; row < list.RowCount(); ++row) {
            const Area& area = Doc().Areas()[std::size_t(row)];
            ASSERT_EQ(list.IdOfRow(row), Doc().IdAt(std::size_t(row))) << "row " << row;
            const std::string link = LinkOf(area);
            EXPECT_EQ(list.Text(row, 1).toStdString(), link.empty() ? "no link" : link) << "row " << row;
            // Step makes only rectangles and polygons, so what is not a rectangle is a polygon.
            // Each point takes two numbers: 6 coords read "polygon, 3 points".
            const std::string shape = area.shape == AreaShape::rect
                                          ? "rectangle"
                                          : "polygon, " + std::to_string(area.coords.size() / 2) + " points";
            EXPECT_EQ(list.Text(row, 2).toStdString(), shape) << "row " << row;
            // Compared by id, so the choice has to follow an area whose row has moved.
            EXPECT_EQ(list.IsRowSelected(row), window.Canvas().Selection().Contains(list.IdOfRow(row)))
                << "row " << row;
        }
    }
};

TEST_P(AreaListTest, FollowsTheDocumentRowByRow) {
    // The twelve rows start with the same text, and undo can reach back into these edits too.
    for (int i = 0; i < 12; ++i) StudioEdits(Doc()).AddRectangle(CRect{i * 20, i * 10, i * 20 + 15, i * 10 + 8}, "start.html");
    for (int step = 0; step < 120; ++step) {
        const int came = rowsCame, went = rowsWent;
        const std::vector<QString> before = Texts();
        // Cleared before each step, so a report from an earlier edit cannot stand in for a missing
        // one.
        rowsTold.clear();
        const bool mayMoveRows = Step();
        // Lets updates that wait in the event queue reach the list before it is read.
        QCoreApplication::processEvents();
        ASSERT_NO_FATAL_FAILURE(ExpectTheDocument()) << "after step " << step;
        if (!mayMoveRows) {
            // The counts only grow, so a row removed and put back at once shows up as well.
            EXPECT_EQ(std::pair(rowsCame, rowsWent), std::pair(came, went)) << "step " << step;
            const std::vector<QString> after = Texts();
            for (std::size_t row = 0; row < after.size(); ++row) {
                // With no row moved, both lists of texts line up by index. A row reported without
                // a change of text is allowed.
                if (after[row] == before[row]) continue;
                EXPECT_TRUE(rowsTold.count(int(row))) << "row " << row << ", step " << step;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AreaListTest, testing::Values(1u, 2u, 3u));

}  // namespace
