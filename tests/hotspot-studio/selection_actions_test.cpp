// The commands on the selection are there only with something to act on,
// and the Help menu lists every command with the keys the actions have.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "editor_docs.h"
#include "hotspot-studio/studio_window.h"
#include "suite/hotspots/record_file.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/temp_folder.h"

namespace {

// Runs `answer` on the modal window once it is up, as a user waits for it.
void WhenModalIsUp(std::function<void(QWidget*)> answer) {
    // Must be called before the action that opens the dialog, because that action does not return
    // until the dialog is closed. The timer ticks every 10 ms inside the dialog's own event loop,
    // and a tick that finds no visible modal window just waits for the next.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        // Stopped before the answer runs, so that events handled during the answer cannot run it a
        // second time. The timer is in the middle of emitting its signal here, so it is deleted
        // later and not at once.
        timer->stop();
        timer->deleteLater();
        answer(modal);
    });
    timer->start(10);
}

// Selects every area whose link is among those given. The ids are gathered in document order
// whatever the order of the links, and links that match nothing leave an empty selection.
void SelectLinks(StudioWindow& w, std::vector<std::string> links) {
    std::vector<int> ids;
    for (std::size_t i = 0; i < w.Document().Areas().size(); ++i)
        for (const std::string& link : links)
            if (w.Document().Areas()[i].Href() == link) ids.push_back(w.Document().IdAt(i));
    w.Canvas().Selection().Set(ids);
}

TEST(SelectionActionsTest, EachIsEnabledOnlyWithSomethingToActOn) {
    TempFolder folder;
    folder.Write("pic.bmp", bmp_test::Picture24(200, 150, [](int, int) { return 0u; }));
    editors::Quorlin2Save("pic.bmp", {10, 10, 50, 40}, "a");
    editors::Quorlin2Save("pic.bmp", {60, 10, 90, 40}, "b");
    editors::Quorlin4Save("pic.bmp", {{100, 20}, {150, 20}, {150, 80}}, "c");
    const QString picture = QString::fromStdString((folder.Path() / "pic.bmp").string());
    // The order here fixes the meaning of the letters in each row below: the sixth letter is
    // paste, the eighth front, the ninth backward and the last distributeacross.
    const char* const names[] = {"selectall",       "selectnone", "next",  "cut",      "copy",
                                 "paste",           "duplicate",  "front", "backward", "alignleft",
                                 "distributeacross"};
    using Reach = std::function<void(StudioWindow&)>;
    const auto open = [&](StudioWindow& w) { w.OpenPicture(picture); };
    const struct {
        const char* state;
        Reach reach;
        std::string enabled;  // one letter a name: y or n
    } rows[] = {
        {"no picture", [](StudioWindow&) {}, "nnnnnnnnnnn"},
        {"nothing selected", open, "ynynnnnnnnn"},
        {"the first selected",
         [&](StudioWindow& w) {
             // The first area in the document is the frontmost, so front is off and backward on;
             // for the last area, in the next row, it is the other way round.
             open(w);
             SelectLinks(w, {"a"});
         },
         "yyyyynynynn"},
        {"the last selected",
         [&](StudioWindow& w) {
             open(w);
             SelectLinks(w, {"c"});
         },
         "yyyyynyynnn"},
        {"two, apart",
         [&](StudioWindow& w) {
             open(w);
             SelectLinks(w, {"a", "c"});
         },
         "yyyyynyyyyn"},
        {"all, already evenly spread",
         [&](StudioWindow& w) {
             open(w);
             // The three span 10 to 50, 60 to 90 and 100 to 150 across, so both gaps are 10 and
             // distributing would change nothing.
             SelectLinks(w, {"a", "b", "c"});
         },
         "nyyyynynnyn"},
        {"all, unevenly spread",
         [&](StudioWindow& w) {
             open(w);
             SelectLinks(w, {"b"});
             // Moves the middle one to 61 to 91, making the gaps 11 and 9, so distributing has
             // something to do.
             QTest::keyClick(&w.Canvas(), Qt::Key_Right);
             w.Canvas().Selection().SelectAll();
         },
         "nyyyynynnyy"},
        {"copied",
         [&](StudioWindow& w) {
             open(w);
             SelectLinks(w, {"b"});
             w.Action("copy")->trigger();
         },
         "yyyyyyyyynn"},
        {"a hotspot of a file an editor holds",
         [&](StudioWindow& w) {
             HotspotRecordFile editor(272);
             // The file is opened here before the window opens the picture, so the window finds it
             // held. Cut, front and backward are then off, while copy and duplicate stay on.
             ASSERT_TRUE(editor.Open("IMAGLINK.DAT", nullptr));
             open(w);
             SelectLinks(w, {"b"});
         },
         "yyynynynnnn"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        // The clipboard belongs to the whole application, so without this the row that copies
        // would leave paste enabled in the row after it.
        QApplication::clipboard()->clear();
        StudioWindow window;
        window.tell = [](const QString&) {};
        row.reach(window);
        std::string enabled;
        for (const char* name : names) enabled += window.Action(name)->isEnabled() ? 'y' : 'n';
        EXPECT_EQ(enabled, row.enabled);
    }
}

// Read from the actions as they are when the dialog opens: a key changed
// is a key shown.
TEST(HelpMenuTest, KeyboardShortcutsListsEveryCommandWithTheKeysItHasNow) {
    StudioWindow window;
    window.show();
    // Changed after the window is built and before the dialog opens, so a list of keys fixed at
    // start-up would still show the old one and fail.
    window.Action("duplicate")->setShortcut(QKeySequence("Ctrl+J"));
    std::vector<QStringList> rows;
    // The rows are copied out as text while the dialog exists, as its table may be gone once it
    // closes. A dialog without a table leaves rows empty, and closing it in either case lets the
    // trigger below return.
    WhenModalIsUp([&](QWidget* modal) {
        if (auto* table = modal->findChild<QTableWidget*>())
            for (int r = 0; r < table->rowCount(); ++r)
                rows.push_back(
                    {table->item(r, 0)->text(), table->item(r, 1)->text(), table->item(r, 2)->text()});
        modal->close();
    });
    window.Action("shortcuts")->trigger();
    // Matches whole rows: menu, command and keys must all be equal.
    const auto has = [&](const QStringList& row) {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    };
    EXPECT_TRUE(has({"Edit", "Duplicate", "Ctrl+J"}));
    EXPECT_TRUE(has({"Edit", "Copy", "Ctrl+C"}));
    EXPECT_TRUE(has({"Edit", "Next Hotspot", "]"}));
    EXPECT_TRUE(has({"Arrange", "Bring to Front", "Ctrl+Shift+Up"}));
    EXPECT_TRUE(has({"Tools", "Rectangle", "R"}));
    EXPECT_TRUE(has({"Canvas", "Move the selected hotspots by a picture pixel", "Arrow keys"}));
    // Every command of every menu, separators aside.
    std::size_t commands = 0;
    for (QAction* top : window.menuBar()->actions())
        for (QAction* a : top->menu()->actions()) commands += a->isSeparator() ? 0 : 1;
    // The canvas keys have rows of their own beside the menu commands. Comparing the total catches
    // a command left out or listed twice that the rows picked above would miss.
    EXPECT_EQ(rows.size(), commands + CanvasView::KeyHelp().size());
}

TEST(HelpMenuTest, AboutNamesTheStudioItsVersionAndShowsItsIcon) {
    StudioWindow window;
    window.show();
    QString caption, text;
    bool icon = false;
    WhenModalIsUp([&](QWidget* modal) {
        // A modal window of another kind leaves the texts empty and icon false, so the checks
        // below fail, but it is still closed so that the trigger returns.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            caption = box->windowTitle();
            text = box->text();
            icon = !box->iconPixmap().isNull();
        }
        modal->close();
    });
    window.Action("about")->trigger();
    EXPECT_EQ(caption, "About hotspot-studio");
    // The closing bold tag is part of the match, which ties the version to the place right after
    // the name.
    EXPECT_TRUE(text.contains(QString("hotspot-studio</b> ") + SUITE_VERSION)) << text.toStdString();
    EXPECT_TRUE(text.contains("hotspots")) << text.toStdString();
    EXPECT_TRUE(icon);
}

}  // namespace
