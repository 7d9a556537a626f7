// A web page's map in the window, as a user opens, edits and saves it: the
// map chosen, the picture the page names (or a blank canvas where it may
// not be read), script links marked, pages that cannot be opened told.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <fstream>
#include <sstream>

#include "editor_docs.h"
#include "hotspot-studio/area_shapes.h"
#include "hotspot-studio/page_maps.h"
#include "hotspot-studio/page_picture.h"
#include "hotspot-studio/studio_edits.h"
#include "hotspot-studio/studio_window.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/hostile_files.h"
#include "tests/support/temp_folder.h"

namespace {

// Opaque light grey, compared as a whole ARGB value with one canvas pixel, so the alpha byte must
// be FF as well.
constexpr QRgb kBlank = 0xFFE8E8E8;

// Colours a pixel by its place, so a shifted or flipped picture fails the pixel checks. Nothing is
// masked: from y = 52 on, green runs into the red bits by OR, and what x carries into the top byte
// is hidden by the 0xFF000000 that the checks OR in. Rgb(37, 61) is 0x6F3120: 37 * 3 = 0x6F, and
// 61 * 5 = 0x131, whose extra bit is already set in the red.
std::uint32_t Rgb(int x, int y) { return std::uint32_t((x * 3) << 16 | (y * 5) << 8 | 0x20); }

// Binary mode, since the tests compare saved pages byte for byte, line ends included. A file that
// cannot be opened reads as an empty string, just like an empty file.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Every file of a folder and its bytes.
std::map<std::string, std::string> FolderBytes(const std::filesystem::path& folder) {
    // Sorted by path, so two snapshots compare equal whatever order the folder was walked in. An
    // added or removed entry shows as a changed key.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // The overload with an error code keeps an entry that cannot be examined from throwing; it
        // then counts as not a regular file.
        std::error_code error;
        // Opening a FIFO to read waits for a writer, and a device such as /dev/zero has no end, so
        // only regular files are read. Folders, too, are kept by name alone.
        if (entry.is_regular_file(error))
            files[entry.path().string()] = Read(entry.path());
        else
            files[entry.path().string()] = "(not a file)";
    }
    return files;
}

const std::string kTwoMaps =
    "<!DOCTYPE html>\n<html><body>\n<img src=\"pic.bmp\" usemap=\"#first\">\n"
    "<map name=\"first\"><area shape=\"rect\" coords=\"0,0,5,5\" href=\"a.html\"></map>\n"
    "<p>Between</p>\n<img src=\"pic.bmp\" usemap=\"#second\" alt=\"Second\">\n<map name=\"second\">\n"
    "  <area shape=\"rect\" coords=\"10,10,50,40\" href=\"one.html\" alt=\"One\">\n"
    "  <area shape=\"circle\" coords=\"120,60,15\" href=\"&#106;avascript:go(1)\" alt=\"Script\">\n"
    "  <area shape=\"poly\" coords=\"150,10,190,10,170,40\" href=\"three.html\">\n"
    "</map>\n<p>After</p>\n</body></html>\n";
// Where the second map begins in the page; the bytes before it, the whole first map among them,
// must survive a save.
const std::string kSecondStart = "<map name=\"second\">";

// Runs a real, visible window whose dialogs are replaced by callbacks: each records what the
// window asked or said and answers from a field the test can change before the next step, so no
// dialog waits for a user. The folder is declared before the window and so outlives it when the
// fixture is torn down.
struct PageWindowTest : testing::Test {
    TempFolder folder;
    std::unique_ptr<StudioWindow> window;
    // Messages in the order they came. Nothing empties this between two openings in one test, so
    // the tests that open pages in a loop clear it themselves before each.
    std::vector<QString> told;
    std::vector<QString> questions;
    std::vector<QStringList> choices;
    // The index answered when the window offers a list, so 1 takes the second entry; no value
    // stands for a cancelled choice.
    std::optional<int> choice = 1;
    bool yes = true;

    // The picture is written first because nearly every page here names it. A fatal failure in
    // here keeps the test body from running.
    void SetUp() override {
        folder.Write("pic.bmp", bmp_test::Picture24(200, 100, Rgb));
        window = std::make_unique<StudioWindow>();
        window->tell = [this](const QString& text) { told.push_back(text); };
        window->confirm = [this](const QString& question) {
            questions.push_back(question);
            return yes;
        };
        window->chooseOne = [this](const QString&, const QStringList& list) {
            choices.push_back(list);
            return choice;
        };
        window->resize(900, 600);
        window->show();
        // The mouse helpers map scene points through the view, which needs a window that is laid
        // out and on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Qt delivers shortcuts to the active window, and the tests save and delete by shortcut.
        window->activateWindow();
    }
    QString PathOf(const std::string& name) {
        return QString::fromStdString((folder.Path() / name).string());
    }
    StudioDocument& Doc() { return window->Document(); }
    // A scroll area takes its mouse events on its viewport, so events sent to the canvas itself
    // would not act like a user's.
    QWidget* Viewport() { return window->Canvas().viewport(); }
    // Maps through the view's present zoom and scroll position, so a point must be worked out
    // after the zoom is set, and again if the view moves.
    QPoint At(double x, double y) { return window->Canvas().mapFromScene(QPointF(x, y)); }
    // Passes through the midpoint, so the canvas sees a move in progress before the final
    // position. What the drag does depends on the tool in use: it moves an area under the select
    // tool and draws one under the rectangle tool.
    void Drag(CPoint from, CPoint to) {
        QTest::mousePress(Viewport(), Qt::LeftButton, {}, At(from.x, from.y));
        QTest::mouseMove(Viewport(), At((from.x + to.x) / 2.0, (from.y + to.y) / 2.0));
        QTest::mouseMove(Viewport(), At(to.x, to.y));
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, At(to.x, to.y));
    }
    void Shortcut(const QKeySequence& keys) { QTest::keySequence(window.get(), keys); }
    // The last message only, or an empty string if there was none; a test that must see no message
    // at all checks the list itself.
    QString Told() { return told.empty() ? QString() : told.back(); }
};

TEST_F(PageWindowTest, TheSecondOfTwoMapsIsChosenEditedWithTheMouseAndSavedIntoThePage) {
    folder.WriteText("two.html", kTwoMaps);
    ASSERT_TRUE(window->OpenPicture(PathOf("two.html")));
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0], (QStringList{"#first: 1 area, over pic.bmp", "#second: 3 areas, over pic.bmp"}));
    // The [*] is Qt's placeholder for the modified mark. windowTitle() returns it as it stands, so
    // this text is the same before and after an edit, and IsModified() has to tell the two apart.
    EXPECT_EQ(window->windowTitle(), "two.html #second[*] - hotspot-studio");
    EXPECT_EQ(window->List().HeaderText(3), "Place");
    EXPECT_EQ(window->List().Text(0, 3), "line 8");
    const QImage& shown = window->Canvas().Picture();
    ASSERT_EQ(shown.size(), QSize(200, 100));
    // The pixel is expected to be 0xFF6F3120, which shows that the picture itself was loaded and
    // not a blank canvas of the same size.
    EXPECT_EQ(shown.pixel(37, 61), 0xFF000000u | Rgb(37, 61));
    EXPECT_TRUE(told.empty()) << Told().toStdString();

    // At zoom 1 a picture pixel is a view pixel, so the drags below land on exact coordinates.
    window->Canvas().SetZoom(1);
    window->Canvas().setFocus();
    // Starts inside 10,10,50,40 and moves by 10 and 5, which gives the 20,15,60,45 looked for in
    // the saved page.
    Drag({30, 25}, {40, 30});  // the rectangle, moved
    window->Action("rectangle")->trigger();
    Drag({20, 60}, {60, 90});
    // Back to selecting, or the click on the triangle would go to the rectangle tool.
    window->Action("select")->trigger();
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, At(170, 20));  // the triangle
    // The triangle is still at index 2, as the drawn rectangle comes after it. Checked before the
    // delete, so that a missed click cannot remove another area unnoticed.
    ASSERT_EQ(window->Canvas().Selected(), Doc().IdAt(2));
    Shortcut(QKeySequence::Delete);
    // Three areas from the page, one drawn and one deleted.
    ASSERT_EQ(Doc().Areas().size(), 3u);
    EXPECT_EQ(window->windowTitle(), "two.html #second[*] - hotspot-studio");
    Shortcut(QKeySequence::Save);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_TRUE(told.empty()) << Told().toStdString();

    const std::string saved = Read(folder.Path() / "two.html");
    const std::size_t mapStart = kTwoMaps.find(kSecondStart), mapEnd = kTwoMaps.find("</map>\n<p>After");
    EXPECT_EQ(saved.substr(0, mapStart), kTwoMaps.substr(0, mapStart));
    // The tail is searched for anew in the saved page, since the edited map has another length and
    // its end has moved.
    EXPECT_EQ(saved.substr(saved.find("</map>\n<p>After")), kTwoMaps.substr(mapEnd));
    EXPECT_NE(
        saved.find(
            "  <area shape=\"circle\" coords=\"120,60,15\" href=\"&#106;avascript:go(1)\" alt=\"Script\">\n"),
        std::string::npos)
        << saved;
    EXPECT_NE(saved.find("coords=\"20,15,60,45\" href=\"one.html\" alt=\"One\""), std::string::npos) << saved;
    EXPECT_EQ(saved.find("three.html"), std::string::npos) << saved;

    // A second window reads the file afresh, so the rectangles come from what was saved and not
    // from the first window's memory.
    StudioWindow again;
    again.tell = [](const QString&) {};
    again.chooseOne = [](const QString&, const QStringList&) { return std::optional<int>(1); };
    ASSERT_TRUE(again.OpenPage(PathOf("two.html")));
    std::vector<CRect> rects;
    for (const Area& area : again.Document().Areas())
        if (area.shape == AreaShape::rect) rects.push_back(RectOf(area));
    // In page order: the moved rectangle keeps its place at the front and the drawn one follows
    // the circle.
    EXPECT_EQ(rects, (std::vector<CRect>{{20, 15, 60, 45}, {20, 60, 60, 90}}));
}

TEST_F(PageWindowTest, ChoosingNoMapOrKeepingTheChangesOpensNothing) {
    folder.WriteText("two.html", kTwoMaps);
    // With the choice cancelled, the window must keep the bare title it has when nothing is open.
    choice = std::nullopt;
    EXPECT_FALSE(window->OpenPicture(PathOf("two.html")));
    EXPECT_EQ(window->windowTitle(), "hotspot-studio");
    ASSERT_TRUE(window->OpenPicture(PathOf("pic.bmp")));
    // Adding an area returns its id, and 0 means refused. The change is left unsaved, so the next
    // opening has to ask first.
    ASSERT_NE(StudioEdits(Doc()).AddRectangle({1, 1, 9, 9}, "x.html"), 0);
    int asked = 0;
    // Answering cancel must stop the opening, leaving the picture and its change in the window.
    window->askToSave = [&] {
        ++asked;
        return StudioWindow::Answer::cancel;
    };
    choice = 1;
    EXPECT_FALSE(window->OpenPicture(PathOf("two.html")));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(window->windowTitle(), "pic.bmp[*] - hotspot-studio");
}

// A page's picture: `base` a <base> tag or none, ABS in `src` the absolute
// path of a picture that exists and would show were it read, `size` the
// <img>'s width and height; the canvas, and whether it shows the picture.
struct PictureRow {
    const char* name;
    const char* base;
    const char* src;
    const char* size;
    // A blank canvas without a size from the page reaches one pixel past the areas: the circle at
    // 80,60 with radius 20 extends to 100,80, hence 101 x 81.
    QSize canvas;
    bool shown;
    const char* note;
};
// Differs from the picture's 64 x 48 and from the 101 x 81 the areas reach, so the canvas size
// tells which source was used.
const char kSmall[] = " width=40 height=30";
const PictureRow kPictureRows[] = {
    {"a folder up", "", "../images/up.bmp", "", {64, 48}, true, ""},
    {"through a relative base", "<base href=pics/>", "p.bmp", "", {64, 48}, true, ""},
    {"at the page's size",
     "",
     "pics/p.bmp",
     " width=32 height=24",
     {32, 24},
     true,
     "(64 x 48 pixels) at 32 x 24"},
    {"an absolute path", "", "ABS", kSmall, {40, 30}, false, "is an absolute path"},
    {"a file: URL", "", "file://ABS", kSmall, {40, 30}, false, "file: URL"},
    {"a web address", "", "http://127.0.0.1:9/up.bmp", kSmall, {40, 30}, false, "on another computer"},
    {"another host", "", "//localhostABS", "", {101, 81}, false, "on another computer"},
    {"a remote base", "<base href=https://example.com/>", "pics/p.bmp", "", {101, 81}, false, "<base href>"},
    {"missing, with a size", "", "gone.bmp", kSmall, {40, 30}, false, "cannot be shown"},
    {"missing, no size", "", "gone.bmp", "", {101, 81}, false, "cannot be shown"},
    {"a FIFO", "", "fifo.bmp", "", {101, 81}, false, "is not a regular file"},
    {"a folder", "", "dir.bmp", "", {101, 81}, false, "is a folder"},
    {"not a picture", "", "text.bmp", "", {101, 81}, false, "cannot be shown"},
};

// Where the page's picture is not a file beside it that can be shown, the
// areas lie on a blank canvas of the page's size, or as far as they reach,
// with a note, and stay editable.
TEST_F(PageWindowTest, APictureThatIsNotBesideThePageOrCannotBeShownGivesABlankCanvas) {
    std::filesystem::create_directories(folder.Path() / "site" / "pics");
    std::filesystem::create_directories(folder.Path() / "images");
    folder.Write("images/up.bmp", bmp_test::Picture24(64, 48, Rgb));
    folder.Write("site/pics/p.bmp", bmp_test::Picture24(64, 48, Rgb));
    folder.WriteText("site/text.bmp", "not a picture");
    std::filesystem::create_directory(folder.Path() / "site" / "dir.bmp");
    MakeHostile(folder.Path() / "site" / "fifo.bmp", Hostile::fifo);
    // Stands guard over the FIFO through all the rows; after the loop the test asserts that it
    // never fired.
    const FifoHangGuard guard(folder.Path() / "site" / "fifo.bmp");
    for (const PictureRow& row : kPictureRows) {
        SCOPED_TRACE(row.name);
        std::string src = row.src;
        // The temporary folder's path is known only at run time. It begins with a slash, so the
        // row for another host becomes a host name followed by the full path of a picture that
        // does exist.
        if (const std::size_t at = src.find("ABS"); at != std::string::npos)
            src.replace(at, 3, (folder.Path() / "images" / "up.bmp").string());
        folder.WriteText("site/page.html", std::string("<html><head>") + row.base +
                                               "</head><body><img src=\"" + src + "\"" + row.size +
                                               " usemap=\"#m\">\n<map name=\"m\">" +
                                               "<area shape=circle coords=\"80,60,20\" href=c.html></map>\n");
        // Each row rewrites the same page and opens it in the same window, so the previous row's
        // note must not pass for this one's.
        told.clear();
        ASSERT_TRUE(window->OpenPicture(PathOf("site/page.html")));
        const QImage& canvas = window->Canvas().Picture();
        EXPECT_EQ(canvas.size(), row.canvas);
        // A picture at its own size has a known pixel, Rgb(10, 20) = 0x1E6420. A scaled one
        // depends on how it was scaled, so there the pixel is compared with itself and the row
        // rests on its size and note.
        const QRgb expected = !row.shown                       ? kBlank
                              : canvas.size() == QSize(64, 48) ? 0xFF000000u | Rgb(10, 20)
                                                               : canvas.pixel(10, 20);
        EXPECT_EQ(canvas.pixel(10, 20), expected);
        const std::string note = Told().toStdString();
        EXPECT_NE(note.find(row.note), std::string::npos) << note;
        // Checked both ways: the note speaks of a blank canvas exactly when the picture is not
        // shown.
        EXPECT_EQ(note.find("blank canvas") != std::string::npos, !row.shown) << note;
        EXPECT_TRUE(Doc().CanChange(Doc().IdAt(0)));
    }
    EXPECT_FALSE(guard.Fired());
}

// Mend: a page named relative to the current folder, as on a command
// line, had its picture looked for from the root.
TEST_F(PageWindowTest, APageNamedRelativeToTheCurrentFolderFindsItsPicture) {
    std::filesystem::create_directories(folder.Path() / "site");
    folder.WriteText("site/page.html", "<img src=\"../pic.bmp\" usemap=\"#m\"><map name=\"m\"></map>");
    folder.WriteText("page.html", "<img src=\"pic.bmp\" usemap=\"#m\"><map name=\"m\"></map>");
    // The relative names below mean something only if the current folder is the test's own, so
    // this is settled before any page is opened.
    ASSERT_EQ(std::filesystem::current_path(), folder.Path());
    // A bare name with no folder part, one in a subfolder whose picture lies a level up, and one
    // that goes down into a folder and back out.
    for (const char* page : {"page.html", "site/page.html", "./site/../page.html"}) {
        SCOPED_TRACE(page);
        told.clear();
        ASSERT_TRUE(window->OpenPicture(page));
        EXPECT_EQ(window->Canvas().Picture().size(), QSize(200, 100));
        EXPECT_TRUE(told.empty()) << Told().toStdString();
    }
}

TEST_F(PageWindowTest, AScriptLinkIsMarkedInTheListAndInTestModeAndKeptAsWritten) {
    folder.WriteText("two.html", kTwoMaps);
    ASSERT_TRUE(window->OpenPicture(PathOf("two.html")));
    AreaList& list = window->List();
    ASSERT_EQ(list.RowCount(), 3);
    EXPECT_EQ(list.Text(0, 1), "one.html");
    // The list shows the link with its character reference resolved and a mark in front, though
    // the page holds it in the other spelling.
    EXPECT_EQ(list.Text(1, 1), "[script] javascript:go(1)");
    EXPECT_EQ(list.Text(2, 1), "three.html");
    window->Canvas().SetZoom(1);
    window->Action("test")->trigger();
    // Hovers over the circle's centre, which test mode answers in the status bar.
    QTest::mouseMove(Viewport(), At(120, 60));
    // The status bar may hold several labels, so the text is looked for in each.
    const QList<QLabel*> labels = window->statusBar()->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) {
        return l->text() == "Link: javascript:go(1) (script, not followed)";
    }));
    // Neither opening the page nor test mode may leave an edit behind.
    EXPECT_EQ(Doc().UndoStack().count(), 0);
}

// What no page can be: each is told, nothing opens, and nothing in the
// folder is written.
TEST_F(PageWindowTest, WhatIsNoPageIsToldAndNothingIsOpenedOrWritten) {
    // A good picture is opened first, so each refused page can be seen to leave it in place.
    ASSERT_TRUE(window->OpenPicture(PathOf("pic.bmp")));
    MakeHostile(folder.Path() / "fifo.html", Hostile::fifo);
    const FifoHangGuard guard(folder.Path() / "fifo.html");
    std::filesystem::create_directory(folder.Path() / "folder.html");
    MakeHostile(folder.Path() / "zero.html", Hostile::devZero);
    // The length is given because the text holds a NUL, at which a plain C string would end: 6
    // characters of tag and 3 bytes make 9.
    folder.WriteText("binary.html", std::string("<html>\0\x01\x02", 9) + "</html>");
    {
        // The inner scope closes the stream, so its bytes are written before the file is resized.
        std::ofstream huge(folder.Path() / "huge.html", std::ios::binary);
        huge << "<html>";
    }
    // One byte over the limit: 64 << 20 is 67108864. The added bytes read as zeros, yet the size
    // is what must be told, not the NUL bytes.
    std::filesystem::resize_file(folder.Path() / "huge.html", (std::uintmax_t{64} << 20) + 1);
    const struct {
        const char* file;
        const char* says;
    } rows[] = {
        {"fifo.html", "is not a regular file"},
        {"folder.html", "is a folder"},
        {"zero.html", "is not a regular file"},
        {"binary.html", "not a web page: it holds NUL bytes"},
        {"huge.html", "larger than 64 MB"},
        {"missing.html", "missing.html"},
    };
    // Taken once all the odd files exist, so any difference afterwards comes from the openings.
    const auto before = FolderBytes(folder.Path());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        told.clear();
        EXPECT_FALSE(window->OpenPicture(PathOf(row.file)));
        EXPECT_NE(Told().toStdString().find(row.says), std::string::npos) << Told().toStdString();
        EXPECT_EQ(window->windowTitle(), "pic.bmp[*] - hotspot-studio");
    }
    EXPECT_EQ(FolderBytes(folder.Path()), before);
    EXPECT_FALSE(guard.Fired());
}

// The list must hold every map, and one area whose right edge does not fit 32 bits must still
// load, clamped and with a note.
TEST_F(PageWindowTest, ManyMapsAreAllChoicesAndADamagedCoordinateIsANote) {
    std::string page = "<html><body>\n";
    for (int i = 0; i < 10'000; ++i)
        page += "<map name=\"m" + std::to_string(i) + "\"><area coords=\"1,1,2,2\" href=\"x\"></map>\n";
    page +=
        "<map name=\"last\"><area coords=\"1,1,99999999999,40\" href=\"far.html\"></map>\n</body></html>\n";
    folder.WriteText("many.html", page);
    // Indexes count from 0, so after maps 0 to 9999 this is the one named last, the 10001st entry.
    choice = 10'000;
    ASSERT_TRUE(window->OpenPicture(PathOf("many.html")));
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].size(), 10'001);
    EXPECT_EQ(choices[0].back(), "#last: 1 area, no picture uses it");
    EXPECT_EQ(window->windowTitle(), "many.html #last[*] - hotspot-studio");
    ASSERT_EQ(Doc().Areas().size(), 1u);
    // 99999999999 is brought down to the largest 32-bit value instead of wrapping round.
    EXPECT_EQ(RectOf(Doc().Areas()[0]).right, INT32_MAX);
    EXPECT_NE(Told().toStdString().find("beyond what 32 bits hold"), std::string::npos)
        << Told().toStdString();
    // Both notes are looked for in the last message, so they must be told together.
    EXPECT_NE(Told().toStdString().find("No picture of the page uses the map"), std::string::npos);
    // The area's bottom edge at 40 gives a height of 41. Its width would follow the clamped right
    // edge, so the limit on a blank side takes over.
    EXPECT_EQ(window->Canvas().Picture().size(), QSize(kMostBlankSide, 41));
}

// A million areas would take the window minutes and gigabytes: past the
// studio's limit the map is listed as far as it goes, read-only.
TEST_F(PageWindowTest, AMapOfMoreAreasThanTheStudioListsIsShownReadOnlyWithANote) {
    std::string page = "<img src=\"pic.bmp\" usemap=\"#m\"><map name=\"m\">\n";
    // Counting up to and including the limit writes one area too many, the smallest map that goes
    // past it.
    for (std::size_t i = 0; i <= kMostPageAreas; ++i) page += "<area coords=\"1,1,9,9\" href=\"x\">\n";
    folder.WriteText("big.html", page + "</map>\n");
    ASSERT_TRUE(window->OpenPicture(PathOf("big.html")));
    EXPECT_EQ(Doc().Areas().size(), kMostPageAreas);
    EXPECT_EQ(window->windowTitle(), "big.html #m[*] - hotspot-studio (read-only)");
    EXPECT_NE(Told().toStdString().find("more than 100000 areas"), std::string::npos) << Told().toStdString();
    EXPECT_FALSE(Doc().CanChange(Doc().IdAt(0)));
    // Read-only holds for new areas as well as old ones: the edit returns 0.
    EXPECT_EQ(StudioEdits(Doc()).AddRectangle({1, 1, 5, 5}, "y"), 0);
    EXPECT_EQ(Read(folder.Path() / "big.html"), page + "</map>\n");
}

TEST_F(PageWindowTest, APageWithoutAMapOffersItsPictureANewOneWrittenByTheFirstSave) {
    const std::string lone = "<html><body>\n<img src=\"pic.bmp\" alt=\"P\">\n</body></html>\n";
    folder.WriteText("lone.html", lone);
    folder.WriteText("bare.html", "<html><body><p>Nothing</p></body></html>");
    EXPECT_FALSE(window->OpenPicture(PathOf("bare.html")));
    EXPECT_EQ(Told(), "bare.html has no image map, and no picture to give one.");
    yes = false;
    EXPECT_FALSE(window->OpenPicture(PathOf("lone.html")));
    // Exactly one question so far, so the page with no picture was refused without asking.
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "lone.html has no image map. Give its picture \"pic.bmp\" a new one?");
    yes = true;
    ASSERT_TRUE(window->OpenPicture(PathOf("lone.html")));
    // The new map takes its name from the picture's file name without the extension.
    EXPECT_EQ(window->windowTitle(), "lone.html #pic[*] - hotspot-studio");
    EXPECT_EQ(window->Canvas().Picture().size(), QSize(200, 100));
    ASSERT_NE(StudioEdits(Doc()).AddCircle({50, 50}, 10, "c.html"), 0);
    // Accepting the new map and adding to it changes only the document; the file stays as it was
    // until the save.
    EXPECT_EQ(Read(folder.Path() / "lone.html"), lone);
    Shortcut(QKeySequence::Save);
    EXPECT_EQ(Read(folder.Path() / "lone.html"),
              "<html><body>\n<img src=\"pic.bmp\" alt=\"P\" usemap=\"#pic\">\n<map name=\"pic\">\n"
              "  <area shape=\"circle\" coords=\"50,50,10\" href=\"c.html\" alt=\"c.html\">\n</map>\n"
              "</body></html>\n");
}

TEST_F(PageWindowTest, NewMapInPageGivesAPictureWithoutOneAMap) {
    // Three pictures: one with its map, one with no usemap, and one whose usemap names a map the
    // page does not hold. The last two both count as having none.
    folder.WriteText("two.html",
                     "<html><body><img src=\"pic.bmp\" usemap=\"#a\"><map name=\"a\"></map>\n"
                     "<img src=\"other.bmp\"><img src=\"pic.bmp\" usemap=\"#gone\"></body></html>\n");
    ASSERT_TRUE(window->OpenPicture(PathOf("two.html")));
    ASSERT_TRUE(window->Action("newmap")->isEnabled());
    choice = 1;
    window->Action("newmap")->trigger();
    // A single choice in all: a page with just one map opens without asking which, so this list
    // comes from the new map action.
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0], (QStringList{"other.bmp", "pic.bmp"}));
    // The name its usemap gives already.
    EXPECT_EQ(window->windowTitle(), "two.html #gone[*] - hotspot-studio");
    EXPECT_EQ(window->Canvas().Picture().size(), QSize(200, 100));
}

// A picture's areas as a page of its own; the records stay as they were
// and open as before.
TEST_F(PageWindowTest, NewPageFromPictureWritesThePictureAndItsAreasAndOpensIt) {
    // Stores an area for the picture in IMAGLINK.DAT, the records the window reads when a picture
    // is opened directly.
    editors::Quorlin2Save("pic.bmp", {10, 10, 50, 40}, "rect.html");
    const std::string records = Read(folder.Path() / "IMAGLINK.DAT");
    ASSERT_TRUE(window->OpenPicture(PathOf("pic.bmp")));
    // No page is open, so there is nothing to put a new map into.
    EXPECT_FALSE(window->Action("newmap")->isEnabled());
    std::filesystem::create_directory(folder.Path() / "pages");
    QString suggested;
    window->chooseNewPage = [&](const QString& name) {
        suggested = name;
        // Saves into another folder than the suggested one, with a space in the name, so the page
        // has to reach its picture by a relative path.
        return PathOf("pages/new page.html");
    };
    window->Action("newpage")->trigger();
    EXPECT_EQ(suggested, PathOf("pic.html"));
    EXPECT_EQ(window->windowTitle(), "new page.html #pic[*] - hotspot-studio");
    const std::string page = Read(folder.Path() / "pages" / "new page.html");
    // Written from the page's folder, one level below the picture, and carrying the picture's real
    // size.
    EXPECT_NE(page.find("<img src=\"../pic.bmp\" width=\"200\" height=\"100\" alt=\"pic\" usemap=\"#pic\">"),
              std::string::npos)
        << page;
    ASSERT_EQ(Doc().Areas().size(), 1u);
    EXPECT_EQ(RectOf(Doc().Areas()[0]), (CRect{10, 10, 50, 40}));
    EXPECT_EQ(Doc().Areas()[0].Href(), "rect.html");
    EXPECT_EQ(window->Canvas().Picture().pixel(5, 7), 0xFF000000u | Rgb(5, 7));
    EXPECT_TRUE(told.empty()) << Told().toStdString();

    ASSERT_TRUE(window->OpenPicture(PathOf("pic.bmp")));
    EXPECT_EQ(window->List().RowCount(), 1);
    // This column reads Place for a page, so the heading shows that the area now comes from the
    // records again.
    EXPECT_EQ(window->List().HeaderText(3), "Record");
    EXPECT_EQ(Read(folder.Path() / "IMAGLINK.DAT"), records);
}

}  // namespace
