// Editing in the studio as a new user meets it: zoom that keeps the pixel
// under the pointer, the link field that hands the keys back, the list that
// brings its hotspot into sight, and the commands that are there only when
// they have something to act on.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "editor_docs.h"
#include "hotspot-studio/area_shapes.h"
#include "hotspot-studio/studio_window.h"
#include "suite/hotspots/record_file.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/temp_folder.h"
#include "tools/art/icons.h"

namespace {

constexpr int kWidth = 400, kHeight = 300;

// The colour names the place: red and green the low bits of x and y, blue
// the high bits of both.
std::uint32_t Place(int x, int y) {
    return static_cast<std::uint32_t>((x & 0xFF) << 16 | (y & 0xFF) << 8 | (x >> 8) | (y >> 8) << 4);
}
std::string PlaceOf(QRgb c) {
    return std::to_string(qRed(c) | (qBlue(c) & 0xF) << 8) + "," +
           std::to_string(qGreen(c) | (qBlue(c) >> 4) << 8);
}
std::string Text(CPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

struct StudioEditingTest : testing::Test {
    TempFolder folder;
    std::unique_ptr<StudioWindow> window;
    std::vector<QString> told;

    void SetUp() override {
        folder.Write("pic.bmp", bmp_test::Picture24(kWidth, kHeight, Place));
        editors::Quorlin2Save("pic.bmp", {10, 10, 50, 40}, "rect.html");
        editors::Quorlin4Save("pic.bmp", {{100, 20}, {150, 20}, {150, 80}, {100, 80}}, "square.html");
        editors::Quorlin2Save("pic.bmp", {300, 200, 306, 204}, "small.html");
        window = std::make_unique<StudioWindow>();
        window->tell = [this](const QString& text) { told.push_back(text); };
        // Each row of a table opens the picture again, whatever it changed.
        window->askToSave = [] { return StudioWindow::Answer::discard; };
        window->resize(900, 600);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(Open());
        Canvas().setFocus();
    }
    bool Open() { return window->OpenPicture(QString::fromStdString((folder.Path() / "pic.bmp").string())); }
    CanvasView& Canvas() { return window->Canvas(); }
    QWidget* Viewport() { return Canvas().viewport(); }
    StudioDocument& Doc() { return window->Document(); }
    // The scroll bars come and go on the next turn of the event loop.
    void Settle() { QApplication::processEvents(); }
    // The picture pixel that a viewport pixel shows, by Qt's own mapping and
    // by the colour painted there.
    std::string MappedAt(QPoint p) {
        const QPointF scene = Canvas().viewportTransform().inverted().map(QPointF(p) + QPointF(0.5, 0.5));
        return Text({int(std::floor(scene.x())), int(std::floor(scene.y()))});
    }
    std::string PaintedAt(QPoint p) { return PlaceOf(Viewport()->grab().toImage().pixel(p)); }
    void Key(Qt::Key key, Qt::KeyboardModifiers m = {}) {
        // Where the user's typing goes: the widget that has the focus.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, m);
    }
    void ClickOn(QWidget* w, QPoint at) { QTest::mouseClick(w, Qt::LeftButton, {}, at); }
    void ClickOnCanvas(double x, double y) { ClickOn(Viewport(), Canvas().mapFromScene(QPointF(x, y))); }
    QWidget* ToolButton(const char* action) {
        for (QToolBar* bar : window->findChildren<QToolBar*>())
            if (QWidget* w = bar->widgetForAction(window->Action(action))) return w;
        ADD_FAILURE() << "no toolbar button for " << action;
        return window.get();
    }
    int IdOfLink(const std::string& link) {
        for (std::size_t i = 0; i < Doc().Areas().size(); ++i)
            if (LinkOf(Doc().Areas()[i]) == link) return Doc().IdAt(i);
        return 0;
    }
};

// Runs `answer` on the modal window as soon as one is up, as a user would
// wait for it.
void WhenModalIsUp(std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        timer->deleteLater();
        timer->stop();
        answer(modal);
    });
    timer->start(10);
}

QWheelEvent CtrlWheel(QWidget* viewport, QPoint at, int angle) {
    return QWheelEvent(at, viewport->mapToGlobal(at), {}, {0, angle}, Qt::NoButton, Qt::ControlModifier,
                       Qt::NoScrollPhase, false);
}

// A zoom step, in or out, as a user gives it with the pointer at `at`.
using ZoomStep = std::function<void(StudioEditingTest&, QPoint at, bool in)>;

void NotchedWheel(StudioEditingTest& t, QPoint at, bool in) {
    QWheelEvent wheel = CtrlWheel(t.Viewport(), at, in ? 120 : -120);
    QApplication::sendEvent(t.Viewport(), &wheel);
}

// A fine wheel or a touchpad: an eighth of a notch at a time.
void FineWheel(StudioEditingTest& t, QPoint at, bool in) {
    const double before = t.Canvas().Zoom();
    for (int i = 0; i < 8; ++i) {
        EXPECT_DOUBLE_EQ(t.Canvas().Zoom(), before) << "zoomed after " << i << " eighths";
        QWheelEvent wheel = CtrlWheel(t.Viewport(), at, in ? 15 : -15);
        QApplication::sendEvent(t.Viewport(), &wheel);
    }
}

void Pinch(StudioEditingTest& t, QPoint at, bool in) {
    // Two events of one gesture, each half the step.
    const double half = std::sqrt(std::sqrt(2.0));
    for (int i = 0; i < 2; ++i) {
        QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, at, at,
                                  t.Viewport()->mapToGlobal(QPointF(at)), in ? half - 1 : 1 / half - 1, {});
        QApplication::sendEvent(t.Viewport(), &pinch);
    }
}

void Keys(StudioEditingTest& t, QPoint, bool in) {
    QTest::keySequence(t.window.get(), in ? QKeySequence::ZoomIn : QKeySequence::ZoomOut);
}

// From 1:1 up to 32 x and back, the pointer well away from the middle of
// the view: at every step the same picture pixel is under it, and it is the
// one painted there.
TEST_F(StudioEditingTest, ZoomKeepsThePicturePixelUnderThePointerAtEveryStep) {
    const struct {
        const char* name;
        ZoomStep step;
        bool atCentre;  // keys zoom about the middle of the view
    } rows[] = {
        {"wheel", NotchedWheel, false},
        {"fine wheel", FineWheel, false},
        {"pinch", Pinch, false},
        {"Ctrl++ and Ctrl+-", Keys, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(Open());
        QTest::keySequence(window.get(), QKeySequence("Ctrl+0"));
        Settle();
        // Well off the middle (200, 150), and for the keys the middle itself.
        const QPoint off = Canvas().mapFromScene(QPointF(60.5, 250.5));
        const auto centre = [&] { return Viewport()->rect().center(); };
        QPoint at = row.atCentre ? centre() : off;
        QTest::mouseMove(Viewport(), at);
        const std::string pixel = MappedAt(at);
        ASSERT_EQ(PaintedAt(at), pixel);
        double expected = 1;
        for (const bool in : {true,  true,  true,  true,  true,  true,  true,  true,  true,  true,
                              false, false, false, false, false, false, false, false, false, false}) {
            row.step(*this, at, in);
            Settle();
            expected = std::clamp(in ? expected * std::sqrt(2.0) : expected / std::sqrt(2.0), 1.0, 32.0);
            ASSERT_NEAR(Canvas().Zoom(), expected, 1e-6);
            // The scroll bars that came or went may have moved the middle.
            if (row.atCentre) at = centre();
            EXPECT_EQ(MappedAt(at), pixel) << "mapped at zoom " << Canvas().Zoom();
            EXPECT_EQ(PaintedAt(at), pixel) << "painted at zoom " << Canvas().Zoom();
        }
    }
}

// Enter and Esc end the editing and give the keys back to the canvas: a
// tool letter then chooses the tool, Delete deletes the hotspot and the
// link holds exactly what was typed (or, after Esc, what it held). A click
// on the canvas or on a toolbar button keeps what was typed.
TEST_F(StudioEditingTest, TheLinkFieldCommitsOrRevertsAndHandsTheKeysBack) {
    const struct {
        const char* name;
        std::function<void(StudioEditingTest&)> end;
        bool kept;
    } rows[] = {
        {"Return", [](StudioEditingTest& t) { t.Key(Qt::Key_Return); }, true},
        {"Enter", [](StudioEditingTest& t) { t.Key(Qt::Key_Enter); }, true},
        {"Esc", [](StudioEditingTest& t) { t.Key(Qt::Key_Escape); }, false},
        {"a click on the hotspot", [](StudioEditingTest& t) { t.ClickOnCanvas(30.5, 25.5); }, true},
        {"a click on the test tool's button",
         [](StudioEditingTest& t) { t.ClickOn(t.ToolButton("test"), t.ToolButton("test")->rect().center()); },
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(Open());
        Canvas().SetZoom(1);
        const int id = IdOfLink("rect.html");
        ASSERT_NE(id, 0);
        window->List().SetCurrentRow(window->List().RowWithLink("rect.html"));
        ASSERT_EQ(Canvas().Selected(), id);
        QTest::keySequence(window.get(), QKeySequence(Qt::Key_F2));
        ASSERT_TRUE(window->LinkEdit().hasFocus());
        QTest::keyClicks(&window->LinkEdit(), "one-island.html");
        row.end(*this);
        const std::string link = row.kept ? "one-island.html" : "rect.html";
        ASSERT_NE(Doc().Find(id), nullptr);
        EXPECT_EQ(LinkOf(*Doc().Find(id)), link);
        EXPECT_EQ(window->LinkEdit().text().toStdString(), link);
        EXPECT_FALSE(window->LinkEdit().hasFocus());
        Canvas().Select(id);
        Key(Qt::Key_P);
        EXPECT_EQ(Canvas().CurrentTool(), Tool::polygon) << "the tool letter reached the canvas";
        Key(Qt::Key_Right);
        ASSERT_NE(Doc().Find(id), nullptr);
        EXPECT_EQ(RectOf(*Doc().Find(id)), (CRect{11, 10, 51, 40})) << "the arrow nudged the hotspot";
        Key(Qt::Key_Delete);
        EXPECT_EQ(Doc().Find(id), nullptr) << "Delete deleted the hotspot";
        EXPECT_EQ(window->LinkEdit().text().toStdString(), "");
        EXPECT_EQ(Doc().UndoStack().count(), row.kept ? 3 : 2)
            << "a step for the link, one each for the nudge and Delete";
        window->Action("select")->trigger();
    }
}

// At 32 x the list's hotspot is brought into the view, zoomed out only for
// one that would not fit.
TEST_F(StudioEditingTest, ChoosingAHotspotInTheListBringsItIntoView) {
    const struct {
        const char* link;
        QRectF shape;
        bool fitsAt32;
    } rows[] = {
        {"rect.html", {10, 10, 40, 30}, false},
        {"square.html", {100, 20, 50, 60}, false},
        {"small.html", {300, 200, 6, 4}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.link);
        ASSERT_TRUE(Open());
        Canvas().SetZoom(32);
        Settle();
        Canvas().centerOn(200, 150);
        Settle();
        AreaList& list = window->List();
        const int item = list.RowWithLink(row.link);
        ASSERT_NE(item, -1);
        ClickOn(list.viewport(), list.RowRect(item).center());
        Settle();
        EXPECT_EQ(Canvas().Selected(), IdOfLink(row.link));
        const QRectF seen = Canvas().mapToScene(Viewport()->rect()).boundingRect();
        EXPECT_TRUE(seen.contains(row.shape))
            << "seen " << seen.x() << "," << seen.y() << " " << seen.width() << " x " << seen.height();
        if (row.fitsAt32)
            EXPECT_EQ(Canvas().Zoom(), 32);
        else
            EXPECT_LT(Canvas().Zoom(), 32);
    }
}

TEST(StudioActionsTest, ActionsAreEnabledOnlyWithSomethingToActOn) {
    TempFolder folder;
    folder.Write("pic.bmp", bmp_test::Picture24(40, 30, Place));
    editors::Quorlin2Save("pic.bmp", {1, 1, 9, 9}, "r.html");
    editors::Quorlin4Save("pic.bmp", {{10, 10}, {20, 10}, {20, 20}}, "p.html");
    const QString picture = QString::fromStdString((folder.Path() / "pic.bmp").string());
    const char* const names[] = {"save", "export", "import", "delete", "editlink"};
    const auto select = [](StudioWindow& w, AreaShape shape) {
        for (std::size_t i = 0; i < w.Document().Areas().size(); ++i)
            if (w.Document().Areas()[i].shape == shape) w.Canvas().Select(w.Document().IdAt(i));
    };
    const struct {
        const char* state;
        std::function<void(StudioWindow&)> reach;
        std::vector<bool> enabled;  // in the order of names
    } rows[] = {
        {"no picture", [](StudioWindow&) {}, {false, false, false, false, false}},
        {"a picture, nothing selected",
         [&](StudioWindow& w) { w.OpenPicture(picture); },
         {false, true, true, false, false}},
        {"a hotspot selected",
         [&](StudioWindow& w) {
             w.OpenPicture(picture);
             select(w, AreaShape::rect);
         },
         {false, true, true, true, true}},
        {"a hotspot moved",
         [&](StudioWindow& w) {
             w.OpenPicture(picture);
             select(w, AreaShape::rect);
             QTest::keyClick(&w.Canvas(), Qt::Key_Right);
         },
         {true, true, true, true, true}},
        {"moved and saved",
         [&](StudioWindow& w) {
             w.OpenPicture(picture);
             select(w, AreaShape::rect);
             QTest::keyClick(&w.Canvas(), Qt::Key_Right);
             w.Action("save")->trigger();
         },
         {false, true, true, true, true}},
        {"moved and taken back",
         [&](StudioWindow& w) {
             w.OpenPicture(picture);
             select(w, AreaShape::rect);
             QTest::keyClick(&w.Canvas(), Qt::Key_Right);
             w.Document().UndoStack().undo();
         },
         {false, true, true, true, true}},
        {"selected and then let go",
         [&](StudioWindow& w) {
             w.OpenPicture(picture);
             select(w, AreaShape::rect);
             w.Canvas().Select(0);
         },
         {false, true, true, false, false}},
        {"a hotspot of a file an editor holds",
         [&](StudioWindow& w) {
             HotspotRecordFile editor(272);
             ASSERT_TRUE(editor.Open("IMAGLINK.DAT", nullptr));
             w.OpenPicture(picture);
             select(w, AreaShape::rect);
         },
         {false, true, true, false, false}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        StudioWindow window;
        window.tell = [](const QString&) {};
        row.reach(window);
        for (std::size_t i = 0; i < std::size(names); ++i)
            EXPECT_EQ(window.Action(names[i])->isEnabled(), row.enabled[i]) << names[i];
    }
}

// The export's own file dialog, as the user fills it in: a name without an
// extension takes the chosen filter's.
TEST_F(StudioEditingTest, AnExportNamedWithoutExtensionTakesTheFiltersOne) {
    const struct {
        const char* filter;
        const char* file;
        const char* starts;
    } rows[] = {
        {"HTML (*.html)", "out.html", "<map"},
        {"Responsive HTML (*.html)", "out.html", "<div class=\"hotspot-map\""},
        {"JSON (*.json)", "out.json", "{"},
        {"SVG (*.svg)", "out.svg", "<?xml"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.filter);
        bool filled = false;
        WhenModalIsUp([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
            if (!name) {
                ADD_FAILURE() << "no file dialog with a name field";
                modal->close();
                return;
            }
            // Chosen as from the keyboard: the filter's list, Down until it shows.
            auto* filters = dialog->findChild<QComboBox*>("fileTypeCombo");
            for (int i = 0; filters && i < filters->count() && filters->currentText() != row.filter; ++i)
                QTest::keyClick(filters, Qt::Key_Down);
            name->clear();
            QTest::keyClicks(name, "out");
            QTest::keyClick(name, Qt::Key_Return);
            filled = true;
        });
        window->Action("export")->trigger();
        ASSERT_TRUE(filled);
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out"));
        std::ifstream in(folder.Path() / row.file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text.rfind(row.starts, 0), 0u) << row.file << ": " << text.substr(0, 40);
        std::filesystem::remove(folder.Path() / "out");
        // Two filters share .html: no question of replacing the last.
        std::filesystem::remove(folder.Path() / row.file);
    }
}

// The questions as the user sees them: every button with its letter, the
// box wide enough for a window manager's title bar to show the caption
// whole beside the window's icon and three buttons.
TEST(StudioQuestionsTest, QuestionsHaveMnemonicsAndRoomForTheirCaption) {
    const struct {
        const char* name;
        std::function<void(StudioWindow&)> ask;
        QStringList buttons;
    } rows[] = {
        {"save the changes?", [](StudioWindow& w) { w.askToSave(); }, {"&Save", "&Discard", "&Cancel"}},
        {"yes or no", [](StudioWindow& w) { w.confirm("Write a new file?"); }, {"&Yes", "&No"}},
        {"save and lose",
         [](StudioWindow& w) {
             w.askToLose("The hotspot files cannot hold all of this area:\narea 1: a circle");
         },
         {"&Save Anyway", "&Cancel"}},
        {"a short note", [](StudioWindow& w) { w.tell("1 area(s) added."); }, {"OK"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QStringList buttons;
        int width = 0, room = 0;
        WhenModalIsUp([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) {
                ADD_FAILURE() << "no message box";
                modal->close();
                return;
            }
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            const QFontMetrics fm(box->font());
            width = box->width();
            room = fm.horizontalAdvance(box->windowTitle()) + 4 * (fm.height() + 8);
            box->reject();
        });
        StudioWindow asking;
        asking.show();
        row.ask(asking);
        buttons.sort();
        QStringList expected = row.buttons;
        expected.sort();
        EXPECT_EQ(buttons.join(" ").toStdString(), expected.join(" ").toStdString());
        EXPECT_GE(width, room);
    }
}

// The studio's own drawn icon, every size the suite draws it at.
TEST_F(StudioEditingTest, TheWindowHasTheStudiosDrawnIcon) {
    const QIcon icon = window->windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 32, 48, 256}) {
        SCOPED_TRACE(size);
        const IconArt art = DrawIcon("hotspot-studio", size);
        const QImage drawn(reinterpret_cast<const uchar*>(art.pixels.data()), size, size,
                           QImage::Format_ARGB32);
        const QImage shown = icon.pixmap(size).toImage();
        ASSERT_EQ(shown.size(), QSize(size, size));
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

}  // namespace

// A tool chosen in the middle of a move ends the move: the outline is not
// left drawn where the drag had taken it, nor moved by the release.
TEST_F(StudioEditingTest, AToolChosenInTheMiddleOfAMoveLeavesNothingBehind) {
    const int id = IdOfLink("rect.html");
    const QPoint grab = Canvas().mapFromScene(QPointF(30, 10.5));
    const QPoint dragged = Canvas().mapFromScene(QPointF(30, 130.5));
    const std::string underneath = PaintedAt(dragged);
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, grab);
    QTest::mouseMove(Viewport(), Canvas().mapFromScene(QPointF(30, 70.5)));
    QTest::mouseMove(Viewport(), dragged);
    ASSERT_NE(PaintedAt(dragged), underneath) << "the drag shows no outline where it went";
    window->Action("rectangle")->trigger();
    window->Action("select")->trigger();
    EXPECT_EQ(PaintedAt(dragged), underneath);
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, dragged);
    EXPECT_EQ(PaintedAt(dragged), underneath);
    EXPECT_EQ(RectOf(*Doc().Find(id)), (CRect{10, 10, 50, 40}));
}
