// The area panel as a user types into it: each field committed by Enter or
// by leaving it is one step of the history and taken back by one undo; Esc
// takes the typing back; both hand the keys back to the canvas. The no link
// box is one step each way, and the attributes no field edits are shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "editor_docs.h"
#include "hotspot-studio/area_shapes.h"
#include "hotspot-studio/studio_edits.h"
#include "hotspot-studio/studio_window.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/temp_folder.h"

namespace {

// Works the panel of a real window with simulated keys and clicks, then reads the outcome from the
// document's area, the panel's fields and the undo stack. SetUp writes a picture with one
// rectangle record and brings up the window; each test then calls Open, which selects that area so
// that the panel shows it. Shown() looks the area up afresh in the document, so a test that needs
// the earlier state keeps a copy. Keyboard focus matters throughout, both for where typing goes
// and as a result to check.
struct AreaPanelTest : testing::Test {
    TempFolder folder;
    std::unique_ptr<StudioWindow> window;

    void SetUp() override {
        folder.Write("pic.bmp",
                     bmp_test::Picture24(200, 150, [](int x, int y) { return std::uint32_t(x << 8 | y); }));
        // Saved before the picture is opened, since Open selects the first area and needs one to
        // be there.
        editors::Quorlin2Save("pic.bmp", {10, 10, 50, 40}, "rect.html");
        window = std::make_unique<StudioWindow>();
        window->tell = [](const QString& text) { ADD_FAILURE() << text.toStdString(); };
        window->askToSave = [] { return StudioWindow::Answer::discard; };
        window->resize(900, 600);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // A widget has the keyboard focus only in the active window, and the tests assert focus on
        // fields and canvas.
        window->activateWindow();
    }
    // May be called again within a test: the table of fields does so for each row and counts on an
    // empty history afterwards.
    void Open() {
        ASSERT_TRUE(window->OpenPicture(QString::fromStdString((folder.Path() / "pic.bmp").string())));
        window->Canvas().SetZoom(1);
        window->Canvas().Select(Doc().IdAt(0));
    }
    StudioDocument& Doc() { return window->Document(); }
    AreaPanel& Panel() { return window->Panel(); }
    // An area must be shown, as the result of Find is used at once.
    const Area& Shown() { return *Doc().Find(Panel().Shown()); }
    void ClickOnCanvas(double x, double y) {
        // The position is turned from scene to view coordinates, and the click goes to the
        // viewport, the widget that takes a scroll area's mouse events.
        QTest::mouseClick(window->Canvas().viewport(), Qt::LeftButton, {},
                          window->Canvas().mapFromScene(QPointF(x, y)));
    }
};

using Value = std::optional<std::string>;

QLineEdit& FieldOf(AreaPanel& panel, const std::string& attribute) {
    if (attribute == "href") return panel.Href();
    if (attribute == "alt") return panel.Alt();
    if (attribute == "title") return panel.TitleText();
    // Any other name means the target. Its combo box must be editable, for lineEdit() is null
    // otherwise.
    return *panel.Target().lineEdit();
}

TEST_F(AreaPanelTest, EachCommittedFieldIsOneStepAndEscTakesTheTypingBack) {
    enum class End { enter, esc, leave };
    // Each row starts from a fresh Open, so its expected values do not depend on the rows before.
    // An empty Value means that the attribute is missing, which is not the same as an empty text.
    const struct {
        const char* field;
        End end;
        // The attributes after: href, alt, title, target.
        Value href, alt, title, target;
    } rows[] = {
        // The record showed its link as the alt text: it follows the link.
        {"href", End::enter, "new.html", "new.html", {}, {}},
        {"href", End::leave, "new.html", "new.html", {}, {}},
        {"href", End::esc, "rect.html", "rect.html", {}, {}},
        {"alt", End::enter, "rect.html", "new.html", {}, {}},
        {"alt", End::leave, "rect.html", "new.html", {}, {}},
        {"alt", End::esc, "rect.html", "rect.html", {}, {}},
        {"title", End::enter, "rect.html", "rect.html", "new.html", {}},
        {"title", End::esc, "rect.html", "rect.html", {}, {}},
        {"target", End::enter, "rect.html", "rect.html", {}, "new.html"},
        {"target", End::leave, "rect.html", "rect.html", {}, "new.html"},
        {"target", End::esc, "rect.html", "rect.html", {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.field) + (row.end == End::enter ? ", Enter"
                                               : row.end == End::esc ? ", Esc"
                                                                     : ", leaving"));
        Open();
        const int id = Panel().Shown();
        // A copy, because the edit changes the area in the document and the undo is compared with
        // this state.
        const Area before = Shown();
        QLineEdit& field = FieldOf(Panel(), row.field);
        field.setFocus();
        ASSERT_TRUE(field.hasFocus());
        // Typing then replaces the old text; otherwise "new.html" would be added to "rect.html".
        field.selectAll();
        QTest::keyClicks(&field, "new.html");
        if (row.end == End::enter) QTest::keyClick(&field, Qt::Key_Return);
        if (row.end == End::esc) QTest::keyClick(&field, Qt::Key_Escape);
        // On the area itself, which stays selected.
        if (row.end == End::leave) ClickOnCanvas(30.5, 25.5);
        ASSERT_EQ(Panel().Shown(), id);
        EXPECT_EQ(Shown().Value("href"), row.href);
        EXPECT_EQ(Shown().Value("alt"), row.alt);
        EXPECT_EQ(Shown().Value("title"), row.title);
        EXPECT_EQ(Shown().Value("target"), row.target);
        // A missing attribute has to show as an empty field, as the title does after Esc.
        EXPECT_EQ(field.text().toStdString(), Shown().Value(row.field).value_or(""));
        EXPECT_TRUE(window->Canvas().hasFocus()) << "the keys went back to the canvas";
        // A changed link changes the alt as well, yet both must be one step. Esc must leave no
        // step at all.
        EXPECT_EQ(Doc().UndoStack().count(), row.end == End::esc ? 0 : 1);
        // After Esc there is nothing to undo and the call does nothing, so the checks below hold
        // for all three endings.
        Doc().UndoStack().undo();
        EXPECT_TRUE(SameContent(Shown(), before));
        EXPECT_EQ(field.text().toStdString(), before.Value(row.field).value_or(""))
            << "the panel follows the undo";
    }
}

// A target chosen from the list, the box ticked and cleared: a step each.
TEST_F(AreaPanelTest, TheTargetsListAndTheNoLinkBoxAreAStepEach) {
    Open();
    const Area before = Shown();
    QComboBox& target = Panel().Target();
    target.setFocus();
    const int top = target.findText("_top");
    // findText gives -1 for a text not in the list, and the loop below would then press no key.
    ASSERT_GE(top, 0);
    // Down through the list from the empty entry, as the keys choose.
    for (int i = 0; i < top; ++i) QTest::keyClick(&target, Qt::Key_Down);
    EXPECT_EQ(Shown().Value("target"), Value("_top"));
    const int afterTarget = Doc().UndoStack().count();
    // The empty entry is at index 0, so the index of "_top" is also the number of presses: at
    // index 2, two presses and two steps.
    EXPECT_EQ(afterTarget, top) << "each choice a step";

    QCheckBox& noHref = Panel().NoHref();
    ASSERT_FALSE(noHref.isChecked());
    QTest::mouseClick(&noHref, Qt::LeftButton);
    EXPECT_TRUE(Shown().Find("nohref"));
    EXPECT_FALSE(Shown().Find("href"));
    // The alt must be present and empty, not gone: Value("") differs from a missing value.
    EXPECT_EQ(Shown().Value("alt"), Value("")) << "the alt followed the link";
    EXPECT_EQ(Panel().Href().text(), "");
    EXPECT_EQ(Doc().UndoStack().count(), afterTarget + 1);
    QTest::mouseClick(&noHref, Qt::LeftButton);
    EXPECT_FALSE(Shown().Find("nohref"));
    EXPECT_EQ(Doc().UndoStack().count(), afterTarget + 2);
    Doc().UndoStack().undo();
    // Undoing the clearing must tick the box again, so the panel follows the history as well as
    // the mouse.
    EXPECT_TRUE(Panel().NoHref().isChecked());
    // Undoes in one call all that is left, the ticking and each choice of a target.
    Doc().UndoStack().setIndex(0);
    EXPECT_TRUE(SameContent(Shown(), before));
}

// Each field by its label's letter, from wherever the keys are.
TEST_F(AreaPanelTest, AltAndTheLabelsLetterReachEachField) {
    Open();
    const struct {
        Qt::Key key;
        const char* field;
    } rows[] = {{Qt::Key_L, "href"}, {Qt::Key_A, "alt"}, {Qt::Key_I, "title"}, {Qt::Key_G, "target"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.field);
        // Put back on the canvas each time, so that the letter itself has to move the focus and no
        // field keeps it from the row before.
        window->Canvas().setFocus();
        QTest::keyClick(QApplication::focusWidget(), row.key, Qt::AltModifier);
        EXPECT_TRUE(FieldOf(Panel(), row.field).hasFocus());
    }
}

TEST_F(AreaPanelTest, TheAttributesNoFieldEditsAreShownAsTheyAre) {
    Open();
    // A copy to change freely; Replace then puts it into the document as an edit.
    Area extra = Shown();
    extra.Set("class", "islands");
    // A flag has no value, which the table must show as "(no value)" and not as an empty cell.
    extra.SetFlag("download");
    // The title has a field of its own, so it must appear there and stay out of the table.
    extra.Set("title", "Small");
    ASSERT_TRUE(StudioEdits(Doc()).Replace(Panel().Shown(), extra, "Attributes"));
    QTableWidget& table = Panel().Others();
    std::vector<std::pair<std::string, std::string>> shown;
    for (int row = 0; row < table.rowCount(); ++row)
        shown.emplace_back(table.item(row, 0)->text().toStdString(),
                           table.item(row, 1)->text().toStdString());
    // The whole table is compared, order included, so a row for href or alt would fail it too.
    const std::vector<std::pair<std::string, std::string>> expected = {{"class", "islands"},
                                                                       {"download", "(no value)"}};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(Panel().TitleText().text(), "Small");
}

}  // namespace
