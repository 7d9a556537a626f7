// The main window as the resources make it: menus, keys, About box, and
// files, which name the document but never change or lose anything.
#include "pavek2_fixture.h"

namespace p2test {
namespace {

using ShellTest = Pavek2Test;
using Row = std::pair<std::string, bool>;

// Reduces the menu states to pairs that compare easily; a separator becomes "-" whatever its text,
// and keeps its enabled flag.
std::vector<Row> Items(const std::vector<MenuItemState>& states) {
    std::vector<Row> items;
    for (const auto& s : states) items.emplace_back(s.separator ? "-" : s.text, s.enabled);
    return items;
}

TEST_F(ShellTest, MenusAreTheResourcesWithTheEditCommandsGrayed) {
    Start();
    EXPECT_EQ(frame->GetWindowText(), "Untitled - pavek2");
    EXPECT_EQ(frame->MenuBar()->PopupTitles(), (std::vector<std::string>{"&File", "&Edit", "&Help"}));
    // No file has been opened yet, so the place of the recent files shows one grayed "Recent File"
    // entry.
    EXPECT_EQ(Items(frame->MenuBar()->OpenPopup(0)), (std::vector<Row>{{"&New\tCtrl+N", true},
                                                                       {"&Open...\tCtrl+O", true},
                                                                       {"&Save\tCtrl+S", true},
                                                                       {"Save &As...", true},
                                                                       {"-", false},
                                                                       {"Recent File", false},
                                                                       {"-", false},
                                                                       {"E&xit", true}}));
    EXPECT_EQ(Items(frame->MenuBar()->OpenPopup(1)), (std::vector<Row>{{"&Undo\tCtrl+Z", false},
                                                                       {"-", false},
                                                                       {"Cu&t\tCtrl+X", false},
                                                                       {"&Copy\tCtrl+C", false},
                                                                       {"&Paste\tCtrl+V", false}}));
    EXPECT_EQ(Items(frame->MenuBar()->OpenPopup(2)), (std::vector<Row>{{"&About pavek2...", true}}));
}

TEST_F(ShellTest, EditKeysDoNothing) {
    Start();
    // Taken before the first key, as the picture that must still be there after the last one.
    const Surface before = Screen();
    const struct {
        unsigned vk, modifiers;
    } keys[] = {{'Z', FCONTROL}, {'X', FCONTROL},     {'C', FCONTROL},       {'V', FCONTROL},
                {VK_BACK, FALT}, {VK_DELETE, FSHIFT}, {VK_INSERT, FCONTROL}, {VK_INSERT, FSHIFT},
                {VK_F1 + 5, 0},  {VK_F1 + 5, FSHIFT}};
    for (const auto& k : keys) Key(k.vk, k.modifiers);
    // A key may do nothing visible and still have opened something, so message boxes, file dialogs
    // and other dialogs are checked as well as the picture.
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(fileRequests.empty());
    EXPECT_TRUE(dialogCaptions.empty());
    // Checked before the loop, which uses the old width for both surfaces. The steps of two
    // compare one pixel in four, which keeps the scan short.
    EXPECT_EQ(Screen().Width(), before.Width());
    for (int y = 0; y < before.Height(); y += 2)
        for (int x = 0; x < before.Width(); x += 2)
            ASSERT_EQ(Screen().At(x, y), before.At(x, y)) << x << "," << y;
}

TEST_F(ShellTest, HelpAboutShowsTheAboutBox) {
    Start();
    ASSERT_TRUE(Choose(ID_APP_ABOUT));
    // The fixture's SetUp has already set IDOK as the answer, so the dialog ends by itself and
    // leaves its caption and template number behind.
    EXPECT_EQ(dialogCaptions, std::vector<std::string>{"About pavek2"});
    EXPECT_EQ(dialogTemplates, std::vector<unsigned>{100});
}

TEST_F(ShellTest, OpeningAFileKeepsTheTextAndNamesTheDocument) {
    folder.WriteText("notes.txt", "not hypertext at all");
    Start();
    ASSERT_TRUE(Open("notes.txt"));
    EXPECT_TRUE(fileRequests.at(0).open);
    EXPECT_EQ(frame->GetWindowText(), "notes.txt - pavek2");
    // The content of the file is not taken over: the document still holds the same text as a
    // default CHypertext.
    EXPECT_EQ(doc->GetText(), CHypertext().GetText());
    // Twelve repetitions with four links give 48. The table starts empty, so the page must have
    // been laid out, and a larger count would mean that old entries were kept.
    EXPECT_EQ(doc->GetLinkCount(), 48) << "repainted with the built-in text";
    EXPECT_EQ(app->RecentFiles(), std::vector<std::string>{(folder.Path() / "notes.txt").string()});
    EXPECT_EQ(FileText("notes.txt"), "not hypertext at all");
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(ShellTest, CtrlSOfAnUnchangedDocumentLeavesTheOpenedFileAlone) {
    folder.WriteText("notes.txt", "precious words");
    Start();
    ASSERT_TRUE(Open("notes.txt"));
    // The key and the menu command are both tried, since each is a way to save. Had either written
    // the document, the file would no longer hold its own words.
    Key('S', FCONTROL);
    ASSERT_TRUE(Choose(ID_FILE_SAVE));
    EXPECT_EQ(FileText("notes.txt"), "precious words");
    EXPECT_EQ(fileRequests.size(), 1u) << "only the Open asked for a file";
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(ShellTest, SaveAsAsksForANameAndCreatesIt) {
    Start();
    // The answer is queued before the command, because the file dialog is asked while Choose runs.
    fileAnswers.push_back((folder.Path() / "copy.txt").string());
    ASSERT_TRUE(Choose(ID_FILE_SAVE_AS));
    ASSERT_EQ(fileRequests.size(), 1u);
    // Tells the Save As request from an Open one, which sets this flag.
    EXPECT_FALSE(fileRequests[0].open);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "copy.txt"));
    EXPECT_EQ(frame->GetWindowText(), "copy.txt - pavek2");
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(ShellTest, RecentFileThatIsGoneIsReportedAndDropped) {
    folder.WriteText("a.txt", "a");
    folder.WriteText("b.txt", "b");
    Start();
    ASSERT_TRUE(Open("a.txt"));
    ASSERT_TRUE(Open("b.txt"));
    // Removed after both files were opened, so the list still names a file that no longer exists.
    folder.Remove("a.txt");
    const std::string gone = (folder.Path() / "a.txt").string();
    // The newest file comes first, so "a.txt" is the second entry and is chosen below as
    // ID_FILE_MRU_FILE1 + 1.
    ASSERT_EQ(app->RecentFiles(), (std::vector<std::string>{(folder.Path() / "b.txt").string(), gone}));
    frame->MenuBar()->OpenPopup(0);  // the recent files are filled in as it opens
    frame->MenuBar()->ClosePopup(0);
    ASSERT_TRUE(Choose(ID_FILE_MRU_FILE1 + 1));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find(gone), std::string::npos) << boxes.Texts()[0];
    EXPECT_EQ(boxes.Boxes()[0].caption, "pavek2");
    EXPECT_EQ(app->RecentFiles(), std::vector<std::string>{(folder.Path() / "b.txt").string()});
    // The failed open leaves the current document in place, with its name and its links.
    EXPECT_EQ(frame->GetWindowText(), "b.txt - pavek2");
    EXPECT_EQ(doc->GetLinkCount(), 48);
}

TEST_F(ShellTest, RecentFilesSurviveARestartFourAtMost) {
    Start();
    // Five files are opened where four are kept, so "a.txt", the oldest, has to drop out.
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}) {
        folder.WriteText(name, name);
        ASSERT_TRUE(Open(name));
    }
    // The application is ended before its object goes, as in a normal exit. The second Start has a
    // new object, so the list it shows can come only from what was stored.
    app->ExitInstance();
    app.reset();
    Start();
    std::vector<std::string> want;
    // Newest first, the reverse of the order in which they were opened.
    for (const char* name : {"e.txt", "d.txt", "c.txt", "b.txt"})
        want.push_back((folder.Path() / name).string());
    EXPECT_EQ(app->RecentFiles(), want);
    EXPECT_EQ(frame->GetWindowText(), "Untitled - pavek2");
}

TEST_F(ShellTest, ExitClosesTheMainWindowWithoutAQuestion) {
    Start();
    // X in the open File menu: the frame and the menu go only after the key.
    ASSERT_TRUE(frame->MenuBar()->PressKeyInPopup(0, 'X'));
    PumpEvents();
    // Asked through the application, because the test's frame pointer must not be used once the
    // window is gone.
    EXPECT_EQ(AfxGetApp()->m_pMainWnd, nullptr);
    EXPECT_TRUE(boxes.Texts().empty());
}

}  // namespace
}  // namespace p2test
