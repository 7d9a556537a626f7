// Several hotspots selected and edited at once, as a user does it with the
// mouse, the keys and the clipboard: what the document then holds and what
// is selected, each edit one step, and every step taken back giving the
// files as they were opened, even after a save in between.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTreeWidget>
#include <fstream>
#include <functional>
#include <iterator>

#include "editor_docs.h"
#include "hotspot-studio/area_clipboard.h"
#include "hotspot-studio/area_shapes.h"
#include "hotspot-studio/studio_edits.h"
#include "hotspot-studio/studio_window.h"
#include "suite/hotspots/record_file.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/temp_folder.h"

namespace {

using Bytes = std::string;

// Writes an area as one line to compare, such as "rect 10,10,50,40 one.html". An area without a
// link ends in "-", so a lost link cannot pass for an empty one.
std::string Summary(const Area& area) {
    std::string text = ShapeName(area.shape);
    std::string coords;
    for (std::int32_t v : area.coords) coords += (coords.empty() ? " " : ",") + std::to_string(v);
    return text + coords + " " + (LinkOf(area).empty() ? "-" : LinkOf(area));
}

// A picture of 200 by 150 with two rectangles and a polygon saved by the editors, opened in a
// shown window that the helpers drive with real mouse and key events. Points are given in picture
// pixels. A test that goes through several cases makes a new window for each and puts the files
// back after it.
struct SelectionTest : testing::Test {
    // Declared before the window, so it is destroyed after it: the window lets go of the record
    // files before their folder goes.
    TempFolder folder;
    std::unique_ptr<StudioWindow> window;
    Bytes rects, polys;

    void SetUp() override {
        folder.Write("pic.bmp",
                     bmp_test::Picture24(200, 150, [](int x, int y) { return std::uint32_t(x << 8 | y); }));
        editors::Quorlin2Save("pic.bmp", {10, 10, 50, 40}, "one.html");
        editors::Quorlin2Save("pic.bmp", {60, 10, 90, 40}, "two.html");
        editors::Quorlin4Save("pic.bmp", {{100, 20}, {150, 20}, {150, 80}, {100, 80}}, "square.html");
        // Read after the editors saved and before a window opens the files, as the state that
        // undoing everything has to restore.
        rects = FileBytes("IMAGLINK.DAT");
        polys = FileBytes("POLYHOTS.DAT");
        QApplication::clipboard()->clear();
        NewWindow();
    }
    void NewWindow() {
        // The new window is built first and the old one destroyed by the assignment, so the old
        // one has released its files by the time OpenPicture runs below.
        window = std::make_unique<StudioWindow>();
        window->tell = [](const QString&) {};
        // Questions are answered in code, as a dialog would wait for a user who is not there.
        // Discard lets a window with unsaved edits go without writing them.
        window->askToSave = [] { return StudioWindow::Answer::discard; };
        window->askToLose = [](const QString&) { return true; };
        window->resize(900, 600);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(window->OpenPicture(QString::fromStdString((folder.Path() / "pic.bmp").string())));
        Canvas().SetZoom(1);
        Canvas().centerOn(100, 75);
        QApplication::processEvents();
        // Handling the pending show and resize events can change the viewport, so the view is
        // centred again afterwards; 100, 75 is the middle of the picture.
        Canvas().centerOn(100, 75);
        Canvas().setFocus();
    }
    Bytes FileBytes(const char* name) const {
        std::ifstream in(folder.Path() / name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    CanvasView& Canvas() { return window->Canvas(); }
    StudioDocument& Doc() { return window->Document(); }
    QWidget* Viewport() { return Canvas().viewport(); }
    // Mapped anew at each call, so the same picture point is hit after the zoom or the scroll
    // position has changed.
    QPoint At(double x, double y) { return Canvas().mapFromScene(QPointF(x, y)); }
    void Click(double x, double y, Qt::KeyboardModifiers m = {}) {
        QTest::mouseClick(Viewport(), Qt::LeftButton, m, At(x, y));
    }
    // Goes through the midpoint, so the canvas sees movement on the way as from a real drag. The
    // modifiers are given at the press and the release alone.
    void Drag(CPoint from, CPoint to, Qt::KeyboardModifiers m = {}) {
        QTest::mousePress(Viewport(), Qt::LeftButton, m, At(from.x, from.y));
        QTest::mouseMove(Viewport(), At((from.x + to.x) / 2.0, (from.y + to.y) / 2.0));
        QTest::mouseMove(Viewport(), At(to.x, to.y));
        QTest::mouseRelease(Viewport(), Qt::LeftButton, m, At(to.x, to.y));
    }
    // Goes to the canvas itself, for keys it handles when focused; Shortcut goes to the window,
    // whose actions own the key sequences.
    void Key(Qt::Key key, Qt::KeyboardModifiers m = {}) { QTest::keyClick(&Canvas(), key, m); }
    void Shortcut(const char* keys) { QTest::keySequence(window.get(), QKeySequence(keys)); }
    std::vector<std::string> Areas() {
        std::vector<std::string> all;
        for (const Area& a : Doc().Areas()) all.push_back(Summary(a));
        return all;
    }
    // Each selected id must still be in the document, since the result of Find is used unchecked.
    // The expected lists are in document order, even where a later area was selected first.
    std::vector<std::string> Selected() {
        std::vector<std::string> all;
        for (int id : Canvas().Selection().Ids()) all.push_back(Summary(*Doc().Find(id)));
        return all;
    }
    // The files as opened, but for the records that saved areas since taken
    // back: left with the deletion mark, as the editors leave them.
    void ExpectOpenedFiles() {
        const struct {
            const char* name;
            const Bytes& opened;
            std::size_t size;
        } files[] = {{"IMAGLINK.DAT", rects, 272}, {"POLYHOTS.DAT", polys, 1060}};
        for (const auto& f : files) {
            const Bytes now = FileBytes(f.name);
            // Everything up to the opened length must match byte for byte; a file that became
            // shorter fails here too.
            EXPECT_EQ(now.substr(0, f.opened.size()), f.opened) << f.name;
            // Walks the records added beyond the opened length. If the rectangle file was opened
            // with two records, 544 bytes, a pasted rectangle that was saved and then undone is
            // checked at offset 544, as record 2.
            for (std::size_t at = f.opened.size(); at < now.size(); at += f.size)
                EXPECT_EQ(now.compare(at, kDeletionMarkSize, reinterpret_cast<const char*>(kDeletionMark),
                                      kDeletionMarkSize),
                          0)
                    << f.name << " record " << at / f.size;
        }
    }
    // Opening the streams truncates the files, so records added by a case disappear as well. The
    // window has to be closed first, because it holds these files.
    void PutBackOpenedFiles() {
        std::ofstream(folder.Path() / "IMAGLINK.DAT", std::ios::binary) << rects;
        std::ofstream(folder.Path() / "POLYHOTS.DAT", std::ios::binary) << polys;
    }
    // What the list shows chosen, by the same summaries.
    std::vector<std::string> ListSelected() {
        std::vector<std::string> all;
        AreaList& list = window->List();
        for (int i = 0; i < list.RowCount(); ++i)
            if (list.IsRowSelected(i))
                all.push_back(Summary(*Doc().Find(list.IdOfRow(i))));
        return all;
    }
};

using Steps = std::function<void(SelectionTest&)>;

const char kOne[] = "rect 10,10,50,40 one.html";
const char kTwo[] = "rect 60,10,90,40 two.html";
const char kSquare[] = "poly 100,20,150,20,150,80,100,80 square.html";

// One case: steps drive the window, then the document, the selection and the number of undo steps
// are compared. An empty areas means that the document is not compared, not that it should be
// empty.
struct Sequence {
    const char* name;
    Steps steps;
    std::vector<std::string> areas;
    std::vector<std::string> selected;
    int stepsTaken;  // of the history
};
const Sequence kSequences[] = {
    {"a click selects one", [](SelectionTest& t) { t.Click(70, 20); }, {kOne, kTwo, kSquare}, {kTwo}, 0},
    {"Shift+click and Ctrl+click add and take out",
     [](SelectionTest& t) {
         t.Click(20, 20);
         t.Click(70, 20, Qt::ShiftModifier);
         t.Click(120, 50, Qt::ControlModifier);
         // Ctrl+click toggles: the click before added the square, and this one takes out the first
         // rectangle, which was already selected.
         t.Click(20, 20, Qt::ControlModifier);
     },
     {kOne, kTwo, kSquare},
     {kTwo, kSquare},
     0},
    {"a band selects what it encloses",
     [](SelectionTest& t) {
         // Starts on bare picture, so it draws a band and moves nothing. The band ends at x = 95,
         // short of the square, which begins at 100.
         t.Drag({5, 5}, {95, 60});
     },
     {kOne, kTwo, kSquare},
     {kOne, kTwo},
     0},
    {"a band with Shift adds to the selection",
     [](SelectionTest& t) {
         t.Click(120, 50);
         t.Drag({5, 5}, {55, 45}, Qt::ShiftModifier);
     },
     {kOne, kTwo, kSquare},
     {kOne, kSquare},
     0},
    {"a band touching but not enclosing selects nothing",
     [](SelectionTest& t) {
         t.Click(20, 20);
         // The band ends at x = 40 while the first rectangle reaches 50, so nothing is enclosed.
         // Without Shift the band also drops what the click had selected.
         t.Drag({5, 5}, {40, 60});
     },
     {kOne, kTwo, kSquare},
     {},
     0},
    {"Ctrl+A selects all",
     [](SelectionTest& t) { t.Shortcut("Ctrl+A"); },
     {kOne, kTwo, kSquare},
     {kOne, kTwo, kSquare},
     0},
    {"Ctrl+Shift+A selects none",
     [](SelectionTest& t) {
         t.Shortcut("Ctrl+A");
         t.Shortcut("Ctrl+Shift+A");
     },
     {kOne, kTwo, kSquare},
     {},
     0},
    {"] steps on round the end, [ back",
     [](SelectionTest& t) {
         // From no selection the four steps give one, two, square and, round the end, one again.
         // The two steps back give square and then two.
         for (int i = 0; i < 4; ++i) t.Shortcut("]");
         t.Shortcut("[");
         t.Shortcut("[");
     },
     {kOne, kTwo, kSquare},
     {kTwo},
     0},
    {"a drag moves all selected",
     [](SelectionTest& t) {
         t.Click(20, 20);
         t.Click(120, 50, Qt::ShiftModifier);
         // Pressing on an area that is already selected keeps the whole selection, so both move by
         // 5 across and 7 down: 10,10 becomes 15,17 and 100,20 becomes 105,27.
         t.Drag({30, 25}, {35, 32});
     },
     {"rect 15,17,55,47 one.html", kTwo, "poly 105,27,155,27,155,87,105,87 square.html"},
     {"rect 15,17,55,47 one.html", "poly 105,27,155,27,155,87,105,87 square.html"},
     1},
    {"arrow keys nudge all selected, one step",
     [](SelectionTest& t) {
         t.Shortcut("Ctrl+A");
         t.Key(Qt::Key_Right);
         t.Key(Qt::Key_Right);
         // Shift makes a nudge ten pixels. Two to the right and ten down take 10,10 to 12,20, and
         // the three nudges merge into one step.
         t.Key(Qt::Key_Down, Qt::ShiftModifier);
     },
     {"rect 12,20,52,50 one.html", "rect 62,20,92,50 two.html",
      "poly 102,30,152,30,152,90,102,90 square.html"},
     {"rect 12,20,52,50 one.html", "rect 62,20,92,50 two.html",
      "poly 102,30,152,30,152,90,102,90 square.html"},
     1},
    {"Delete deletes all selected",
     [](SelectionTest& t) {
         t.Click(20, 20);
         t.Click(120, 50, Qt::ControlModifier);
         t.Shortcut("Del");
     },
     {kTwo},
     {},
     1},
    {"copy and paste twice lands a step further each time",
     [](SelectionTest& t) {
         t.Click(70, 20);
         t.Shortcut("Ctrl+C");
         // Each paste lands ten pixels further right and down than the last: 60,10 goes to 70,20
         // and then to 80,30. Only the latest copy stays selected.
         t.Shortcut("Ctrl+V");
         t.Shortcut("Ctrl+V");
     },
     {kOne, kTwo, kSquare, "rect 70,20,100,50 two.html", "rect 80,30,110,60 two.html"},
     {"rect 80,30,110,60 two.html"},
     2},
    {"cut and paste",
     [](SelectionTest& t) {
         t.Click(20, 20);
         // The cut and the paste are a step each. The pasted area is shifted by ten as after a
         // copy, and goes to the end of the document.
         t.Shortcut("Ctrl+X");
         t.Shortcut("Ctrl+V");
     },
     {kTwo, kSquare, "rect 20,20,60,50 one.html"},
     {"rect 20,20,60,50 one.html"},
     2},
    {"duplicate several, the clipboard untouched",
     [](SelectionTest& t) {
         // Foreign text is put on the clipboard first, so that a duplicate made by way of the
         // clipboard would show as a change to it.
         QApplication::clipboard()->setText("plain words");
         t.Click(20, 20);
         t.Click(120, 50, Qt::ShiftModifier);
         t.Shortcut("Ctrl+D");
         EXPECT_EQ(QApplication::clipboard()->text(), "plain words");
     },
     {kOne, kTwo, kSquare, "rect 20,20,60,50 one.html", "poly 110,30,160,30,160,90,110,90 square.html"},
     {"rect 20,20,60,50 one.html", "poly 110,30,160,30,160,90,110,90 square.html"},
     1},
    {"pastes stop at the picture's edge",
     [](SelectionTest& t) {
         t.Click(120, 50);
         t.Shortcut("Ctrl+C");
         // Each direction stops on its own. The square's right side goes from 150 to the edge at
         // 200 in five pastes, while its bottom goes from 80 to 150 in seven, so the last two
         // pastes move it down only.
         for (int i = 0; i < 7; ++i) t.Shortcut("Ctrl+V");
     },
     {},  // checked by the last one alone
     {"poly 150,90,200,90,200,150,150,150 square.html"},
     7},
    {"<area> text from a page pastes through the importer",
     [](SelectionTest& t) {
         // The text mixes upper case, an unquoted value and an escaped ampersand, which the
         // importer has to accept. Both areas arrive in one step, shifted by ten: 1,2 becomes
         // 11,12.
         QApplication::clipboard()->setText(
             "  <AREA shape=rect coords=\"1,2,30,40\" href=\"t.html?a=1&amp;b=2\">\n<area shape=\"poly\" "
             "coords=\"0,0,9,0,9,9\" nohref alt=\"x\">");
         // An area without an href stays without a link, its alt kept.
         t.Shortcut("Ctrl+V");
     },
     {kOne, kTwo, kSquare, "rect 11,12,40,50 t.html?a=1&b=2", "poly 10,10,19,10,19,19 -"},
     {"rect 11,12,40,50 t.html?a=1&b=2", "poly 10,10,19,10,19,19 -"},
     1},
};

TEST_F(SelectionTest, SequencesGiveTheirDocumentAndSelectionAndEveryStepUndoneGivesTheOpenedFiles) {
    for (const Sequence& row : kSequences) {
        SCOPED_TRACE(row.name);
        NewWindow();
        row.steps(*this);
        // The row that pastes seven times leaves its areas empty and is judged by its selection
        // alone.
        if (!row.areas.empty()) {
            EXPECT_EQ(Areas(), row.areas);
        }
        EXPECT_EQ(Selected(), row.selected);
        EXPECT_EQ(ListSelected(), row.selected) << "the list shows the canvas's selection";
        EXPECT_EQ(Doc().UndoStack().count(), row.stepsTaken);
        // Saved, then every step taken back and saved again: the files as opened.
        std::string error;
        // Saving before the undo is what makes this hard: the files then hold the edits, and the
        // second save has to take them out again.
        ASSERT_TRUE(Doc().Save(&error)) << error;
        while (Doc().UndoStack().canUndo()) Doc().UndoStack().undo();
        ASSERT_TRUE(Doc().Save(&error)) << error;
        EXPECT_EQ(Areas(), (std::vector<std::string>{kOne, kTwo, kSquare}));
        ExpectOpenedFiles();
        // The window is closed before the files are put back, since it holds them open. The next
        // row then starts from the same bytes.
        window.reset();
        PutBackOpenedFiles();
    }
}

// Rows chosen in the list are the canvas's selection, and in sight; the
// panel edits one area alone.
TEST_F(SelectionTest, TheListAndTheCanvasShowOneSelectionAndThePanelOneAreaAlone) {
    AreaList& list = window->List();
    const auto rowAt = [&](int i) { return list.RowRect(i).center(); };
    // Zoomed in far from the areas, so the rows chosen below are out of sight and the view has to
    // change to show them.
    Canvas().SetZoom(32);
    QApplication::processEvents();
    Canvas().centerOn(0, 140);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowAt(0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, rowAt(2));
    EXPECT_EQ(Selected(), (std::vector<std::string>{kOne, kSquare}));
    // The part of the picture now visible. The rectangle tested, 10,10 to 150,80, is the smallest
    // that holds both the first rectangle and the square.
    const QRectF seen = Canvas().mapToScene(Viewport()->rect()).boundingRect();
    EXPECT_TRUE(seen.contains(QRectF(10, 10, 140, 70))) << "both in sight, zoomed out to fit";
    EXPECT_LT(Canvas().Zoom(), 32);
    EXPECT_FALSE(window->LinkEdit().isEnabled());
    EXPECT_EQ(window->LinkEdit().placeholderText(), "2 areas selected");
    // Taken out on the canvas, the list follows; one left, the panel shows it.
    Click(20, 20, Qt::ControlModifier);
    // The click above took the first rectangle out on the canvas; the same point was mapped again
    // at the new zoom.
    EXPECT_EQ(ListSelected(), (std::vector<std::string>{kSquare}));
    EXPECT_TRUE(window->LinkEdit().isEnabled());
    EXPECT_EQ(window->LinkEdit().text(), "square.html");
    // Shift+click in the list selects the run.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowAt(0));
    // The plain click before it set row 0 as the start of the run, so all three rows are taken.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier, rowAt(2));
    EXPECT_EQ(Selected(), (std::vector<std::string>{kOne, kTwo, kSquare}));
}

// Consecutive nudges of one selection are one step; anything between them,
// a new selection or a save, starts another, and nudges that come back to
// where they began leave no step.
TEST_F(SelectionTest, NudgesOfOneSelectionInARowMergeIntoOneStep) {
    // Each row starts with the first rectangle selected at 10,10,50,40. The count is that of the
    // undo steps left, and first is where that rectangle ends up.
    const struct {
        const char* name;
        Steps steps;
        int count;
        std::string first;
    } rows[] = {
        {"three in a row",
         [](SelectionTest& t) {
             // One right, ten right with Shift and one up: 10,10 becomes 21,9.
             t.Key(Qt::Key_Right);
             t.Key(Qt::Key_Right, Qt::ShiftModifier);
             t.Key(Qt::Key_Up);
         },
         1, "rect 21,9,61,39 one.html"},
        {"there and back",
         [](SelectionTest& t) {
             t.Key(Qt::Key_Left);
             // Takes the first nudge back, so the merged step would change nothing and is dropped
             // from the history.
             t.Key(Qt::Key_Right);
         },
         0, kOne},
        {"another selection between",
         [](SelectionTest& t) {
             t.Key(Qt::Key_Right);
             t.Click(70, 20);
             // The same area is selected again, yet the nudge after it is a new step: having had
             // another selection in between is enough to end the merging.
             t.Click(20, 20);
             t.Key(Qt::Key_Right);
         },
         2, "rect 12,10,52,40 one.html"},
        {"a save between",
         [](SelectionTest& t) {
             t.Key(Qt::Key_Down);
             // A nudge merged across a save would alter a step the saved files already contain,
             // and undo could no longer return to the saved state.
             t.Shortcut("Ctrl+S");
             t.Key(Qt::Key_Down);
         },
         2, "rect 10,12,50,42 one.html"},
        {"a drag between",
         [](SelectionTest& t) {
             t.Key(Qt::Key_Down);
             // A drag by one pixel is a step of its own and does not join the nudges on either
             // side, so there are three.
             t.Drag({30, 25}, {31, 25});
             t.Key(Qt::Key_Down);
         },
         3, "rect 11,12,51,42 one.html"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        NewWindow();
        Click(20, 20);
        row.steps(*this);
        EXPECT_EQ(Doc().UndoStack().count(), row.count);
        EXPECT_EQ(Areas().front(), row.first);
        // In the row with a save the second nudge comes after it, so the document counts as
        // modified there too. Only the nudges that cancel out leave it unmodified.
        EXPECT_EQ(Doc().IsModified(), row.count > 0);
        window.reset();
        // What a row saved is put back for the next.
        PutBackOpenedFiles();
    }
}

// Copied in one window, pasted in another: every attribute and the shape
// as they were, a circle too, which no record holds.
TEST_F(SelectionTest, AStudioPastesWhatAnotherCopiedWithEveryAttribute) {
    Area round = NewArea(AreaShape::circle, "round.html");
    SetCircleOf(round, {{40, 100}, 15});
    // The quotes, the angle brackets and the ampersand have to survive being written as HTML and
    // read back. The flag set below is an attribute without a value.
    round.Set("title", "A \"round\" <one> & more");
    round.Set("target", "_blank");
    round.SetFlag("data-flag");
    const int id = StudioEdits(Doc()).AddArea(round, "Add circle");
    // Zero stands for an area that was not added.
    ASSERT_NE(id, 0);
    Canvas().Select(id);
    window->Action("copy")->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // The copy is offered in two forms: the studio's own format, and plain text with the <area>
    // tag for other programs, which is compared next.
    ASSERT_TRUE(data->hasFormat(kAreasMimeType));
    EXPECT_EQ(data->text().toStdString(),
              "<area shape=\"circle\" coords=\"40,100,15\" href=\"round.html\" alt=\"round.html\" title=\"A "
              "&quot;round&quot; &lt;one> &amp; more\" target=\"_blank\" data-flag>\n");

    // In a folder of its own: this one's files are held by the first.
    TempFolder elsewhere;
    elsewhere.Write("pic.bmp", bmp_test::Picture24(200, 150, [](int, int) { return 0x808080u; }));
    // This window is never shown, and paste is expected to be enabled straight away, without
    // waiting for events.
    StudioWindow other;
    other.tell = [](const QString&) {};
    ASSERT_TRUE(other.OpenPicture(QString::fromStdString((elsewhere.Path() / "pic.bmp").string())));
    ASSERT_TRUE(other.Action("paste")->isEnabled());
    other.Action("paste")->trigger();
    ASSERT_EQ(other.Document().Areas().size(), 1u);
    const Area& pasted = other.Document().Areas()[0];
    Area expected = round;
    // The paste shifts the centre by ten each way, from 40,100 to 50,110, and must leave the
    // radius and every attribute alone.
    SetCircleOf(expected, {{50, 110}, 15});
    EXPECT_TRUE(SameContent(pasted, expected)) << AreaTag(pasted);
    EXPECT_EQ(other.Canvas().Selection().Ids(), std::vector<int>{other.Document().IdAt(0)});
}

// A studio that is shown looks at the clipboard once its first frame is up,
// not before: what another studio copied before it started pastes then.
TEST_F(SelectionTest, AStudioShownAfterACopyMayPasteOnceItsFirstFrameIsUp) {
    Area round = NewArea(AreaShape::circle, "round.html");
    SetCircleOf(round, {{40, 100}, 15});
    const int id = StudioEdits(Doc()).AddArea(round, "Add circle");
    ASSERT_NE(id, 0);
    Canvas().Select(id);
    window->Action("copy")->trigger();

    TempFolder elsewhere;
    elsewhere.Write("pic.bmp", bmp_test::Picture24(200, 150, [](int, int) { return 0x808080u; }));
    StudioWindow other;
    other.tell = [](const QString&) {};
    other.show();
    ASSERT_TRUE(other.OpenPicture(QString::fromStdString((elsewhere.Path() / "pic.bmp").string())));
    // The clipboard is looked at from the event loop after the first frame, so the test has to
    // keep events running until paste is enabled, for at most five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.Action("paste")->isEnabled(); }, 5000));
    other.Action("paste")->trigger();
    EXPECT_EQ(other.Document().Areas().size(), 1u);
}

}  // namespace
