// The main window as the resources make it: menus, prompts, accelerators,
// status bar, file dialog, recent files, About box, picture failures.
#include "platform/ui/key_lock_state.h"
#include "platform/ui/test_seams.h"
#include "quorlin2_fixture.h"

namespace q2test {
namespace {

using ShellTest = Quorlin2Test;

// Turns menu items into pairs of text and enabled state that can be compared in one go. A
// separator becomes "-", and the tests expect it to be disabled.
std::vector<std::pair<std::string, bool>> Items(const std::vector<MenuItemState>& states) {
    std::vector<std::pair<std::string, bool>> items;
    for (const auto& s : states) items.emplace_back(s.separator ? "-" : s.text, s.enabled);
    return items;
}

TEST_F(ShellTest, StartsWithTheResourcesMenusAndAnEnablingFromTheDocument) {
    Start();
    EXPECT_EQ(frame->GetWindowText(), "Untitled - quorlin2");
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_EQ(frame->MenuBar()->PopupTitles(),
              (std::vector<std::string>{"&File", "&Edit", "&Mode", "&Help"}));
    using Row = std::pair<std::string, bool>;
    // Without a picture there is nothing to save or edit, so only Open and Exit are enabled here,
    // and both modes are off below.
    EXPECT_EQ(Items(frame->MenuBar()->OpenPopup(0)), (std::vector<Row>{{"&Open Picture...\tCtrl+O", true},
                                                                       {"&Save Hotspot\tCtrl+S", false},
                                                                       {"-", false},
                                                                       {"E&xit", true}}));
    EXPECT_EQ(Items(frame->MenuBar()->OpenPopup(1)), (std::vector<Row>{{"Edit &Hotspots", false}}));
    EXPECT_EQ(Items(frame->MenuBar()->OpenPopup(2)),
              (std::vector<Row>{{"&Define", false}, {"&Test", false}}));
    EXPECT_EQ(Items(frame->MenuBar()->OpenPopup(3)), (std::vector<Row>{{"&About quorlin2...", true}}));
    WritePicture("pic.bmp");
    ASSERT_TRUE(Open("pic.bmp"));
    // An open picture enables Define; Test also needs a hotspot and stays off.
    EXPECT_EQ(Items(frame->MenuBar()->OpenPopup(2)), (std::vector<Row>{{"&Define", true}, {"&Test", false}}));
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(ShellTest, StatusBarShowsReadyAndThePromptOfTheHighlightedItem) {
    Start();
    CStatusBar* bar = frame->GetMessageBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetDlgCtrlID(), AFX_IDW_STATUS_BAR);
    // Pane 0 holds the messages and the other three the lock indicators, with Caps Lock in pane 1
    // and Scroll Lock in pane 3.
    ASSERT_EQ(bar->GetCount(), 4);
    EXPECT_EQ(bar->GetItemID(1), ID_INDICATOR_CAPS);
    EXPECT_EQ(bar->GetItemID(3), ID_INDICATOR_SCRL);
    EXPECT_EQ(StatusText(), "Ready");
    const std::pair<unsigned, const char*> prompts[] = {
        {ID_FILE_OPEN, "Open a bitmap"},
        {ID_MODE_DEFINE, "Switch to \"define hotspot\" mode"},
        {ID_APP_EXIT, "Quit the application; prompts to save documents"},
        {ID_FILE_SAVEHOTSPOT, ""},
        {ID_MODE_TEST, ""},
    };
    // The popup that holds each prompt's item, in the order of the rows above: 0 is File and 2 is
    // Mode.
    const int popupOf[] = {0, 2, 0, 0, 2};
    for (int i = 0; i < 5; ++i) {
        frame->MenuBar()->OpenPopup(popupOf[i]);
        ASSERT_TRUE(frame->MenuBar()->HighlightItem(popupOf[i], prompts[i].first));
        // An item without a prompt must empty the pane, not leave "Ready" or the previous prompt
        // there. Save Hotspot and Test are also disabled at this point, and can be highlighted all
        // the same.
        EXPECT_EQ(StatusText(), prompts[i].second);
        frame->MenuBar()->ClosePopup(popupOf[i]);
        EXPECT_EQ(StatusText(), "Ready");
    }
    // The pane shows what it holds: its text is drawn in the bar.
    frame->MenuBar()->HighlightItem(0, ID_FILE_OPEN);
    Surface grab = GrabWindow(bar);
    CRect pane = bar->GetItemRect(0);
    // Counts pixels whose lowest colour byte is below 0x40 in the first 60 columns of the pane.
    // More than 10 of them means that text was drawn, whatever the font.
    int dark = 0;
    for (int y = pane.top; y < pane.bottom; ++y)
        for (int x = pane.left; x < pane.left + 60; ++x) dark += (grab.At(x, y) & 0xFF) < 0x40;
    EXPECT_GT(dark, 10);
}

// The frame lies wholly under its menu bar, view and status bar: it paints
// nothing of its own and never makes its pixels, and what it shows is what
// they show, with the status bar and without.
TEST_F(ShellTest, TheFrameShowsOnlyItsMenuViewAndStatusBar) {
    Start();
    CStatusBar* bar = frame->GetMessageBar();
    // Hiding the bar is not undone, so the round with the bar has to come first.
    for (bool barShown : {true, false}) {
        if (!barShown) {
            bar->ShowWindow(SW_HIDE);
            // Hiding the bar does not by itself give its space to the view; the new layout does,
            // and the height compared at the end of the round depends on it.
            frame->RecalcLayout();
        }
        // Forces a full repaint and lets it finish, so that a frame that painted for itself would
        // have made its surface by the time it is asked.
        frame->Invalidate(true);
        PumpEvents();
        EXPECT_FALSE(frame->HasClientSurface()) << barShown;
        const Surface shown = GrabWindow(frame);
        const Surface viewShown = GrabWindow(view);
        CRect viewRect;
        view->GetClientRect(&viewRect);
        // The view starts right below the menu bar, so its row y is row top + y of the frame.
        const int top = frame->MenuBarHeight();
        // Every seventh pixel each way is compared, which keeps the test quick and still covers
        // the whole view.
        for (int y = 0; y < viewRect.bottom; y += 7)
            for (int x = 0; x < viewRect.right; x += 7)
                ASSERT_EQ(shown.At(x, top + y), viewShown.At(x, y)) << barShown << " " << x << "," << y;
        if (barShown) {
            const Surface barPixels = GrabWindow(bar);
            for (int x = 0; x < barPixels.Width(); x += 5)
                ASSERT_EQ(shown.At(x, top + viewRect.bottom + 1), barPixels.At(x, 1)) << x;
        } else {
            // With the bar hidden, menu bar and view must fill the frame to its last row.
            EXPECT_EQ(top + viewRect.bottom, shown.Height());
        }
    }
}

TEST_F(ShellTest, LockIndicatorsFollowTheKeyboard) {
    // Where the state comes from the real keyboard, the keys sent below would not change it.
    if (KeyLockStateIsAsked()) GTEST_SKIP() << "the keyboard itself is asked here";
    Start();
    CStatusBar* bar = frame->GetMessageBar();
    // The lock may be on or off when the test starts, so the expected texts are worked out from
    // its state and not fixed.
    const bool capsBefore = IsKeyLockOn(VK_CAPITAL);
    EXPECT_EQ(bar->GetShownText(1), capsBefore ? "CAP" : "");
    SendKey(view, VK_CAPITAL);
    EXPECT_EQ(bar->GetShownText(1), capsBefore ? "" : "CAP");
    SendKey(view, VK_NUMLOCK);
    EXPECT_EQ(bar->GetShownText(2), IsKeyLockOn(VK_NUMLOCK) ? "NUM" : "");
    // Each lock key is sent twice in all, which leaves both locks as they were found for the tests
    // that follow.
    SendKey(view, VK_CAPITAL);
    EXPECT_EQ(bar->GetShownText(1), capsBefore ? "CAP" : "");
    SendKey(view, VK_NUMLOCK);
}

TEST_F(ShellTest, OpenAsksWithTheBitmapFilterAndCtrlOIsTheSameCommand) {
    Start();
    // No file was chosen in advance, so the dialog counts as cancelled and only the request it
    // made is examined.
    SendKey(view, 'O', FCONTROL);
    ASSERT_EQ(fileRequests.size(), 1u);
    EXPECT_TRUE(fileRequests[0].open);
    EXPECT_EQ(fileRequests[0].filterName, "Bitmap files (*.bmp)");
    EXPECT_EQ(fileRequests[0].filterExt, ".BMP");
    EXPECT_TRUE(fileRequests[0].initialFolder.empty()) << "starts in the current folder";
    EXPECT_EQ(frame->GetWindowText(), "Untitled - quorlin2") << "cancelled";
}

TEST_F(ShellTest, NotAPictureSaysCannotLoadBitmapAndLeavesTheViewEmpty) {
    WritePicture("pic.bmp");
    folder.WriteText("notes.bmp", "just some text, not a picture");
    Start();
    ASSERT_TRUE(Open("pic.bmp"));
    ASSERT_EQ(Screen().At(3, 3), Shown(3, 3));
    // Open succeeds although the picture cannot be loaded; the failure shows in the message box
    // and in the document.
    ASSERT_TRUE(Open("notes.bmp"));
    ASSERT_EQ(boxes.Texts(), std::vector<std::string>{"Cannot load bitmap"});
    EXPECT_EQ(boxes.Boxes()[0].owner, nullptr);
    EXPECT_EQ(boxes.Boxes()[0].caption, kDefaultMessageBoxCaption);
    EXPECT_EQ(boxes.Boxes()[0].type & MB_ICONMASK, unsigned(MB_ICONINFORMATION));
    // The first picture is given up even though the new one failed, so bitmap and palette are both
    // gone while the title still names "pic.bmp".
    EXPECT_EQ(doc->m_hDib, nullptr);
    EXPECT_EQ(doc->m_pPalette, nullptr);
    EXPECT_EQ(Screen().At(3, 3), PixelFromRgb(255, 255, 255));
    EXPECT_EQ(frame->GetWindowText(), "pic.bmp - quorlin2") << "path and title unchanged";
    EXPECT_FALSE(Enabled(ID_MODE_DEFINE));
}

TEST_F(ShellTest, MissingFileGetsTheStandardMessageNamingItAndChangesNothing) {
    WritePicture("pic.bmp");
    Start();
    ASSERT_TRUE(Open("pic.bmp"));
    // Unlike a file that is no picture, a missing one is noticed before the open picture is
    // dropped, so bitmap and pixels stay.
    ASSERT_TRUE(Open("gone.bmp"));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("gone.bmp"), std::string::npos) << boxes.Texts()[0];
    EXPECT_EQ(boxes.Boxes()[0].caption, "quorlin2") << "the application's box";
    EXPECT_NE(doc->m_hDib, nullptr);
    EXPECT_EQ(Screen().At(3, 3), Shown(3, 3));
}

TEST_F(ShellTest, RecentFilesSurviveARestartFourAtMost) {
    Start();
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp", "d.bmp", "e.bmp"}) {
        WritePicture(name, 8, 8);
        ASSERT_TRUE(Open(name));
    }
    // After five files the list is e, d, c, b, with a pushed out. Opening c again moves it to the
    // front without a second entry: c, e, d, b.
    ASSERT_TRUE(Open("c.bmp"));
    // The list has to be saved by the first run before the second Start reads it back.
    app->ExitInstance();
    app.reset();
    Start();
    std::vector<std::string> want;
    for (const char* name : {"c.bmp", "e.bmp", "d.bmp", "b.bmp"})
        want.push_back((folder.Path() / name).string());
    EXPECT_EQ(app->RecentFiles(), want);
}

TEST_F(ShellTest, HelpAboutShowsTheAboutBox) {
    Start();
    std::vector<std::string> texts;
    Then([&](CDialog& d) {
        EXPECT_EQ(d.TemplateId(), 100u);
        EXPECT_NE(d.GetDlgItem(IDOK), nullptr);
        // The command returns only when the dialog has ended, so the box must be closed from in
        // here.
        ClickControl(&d, IDOK);
    });
    ASSERT_TRUE(Choose(ID_APP_ABOUT));
    EXPECT_EQ(dialogCaptions, std::vector<std::string>{"About quorlin2"});
}

TEST_F(ShellTest, ExitClosesTheMainWindowWithoutAQuestion) {
    Start();
    // X in the open File menu: the frame and the menu go only after the key.
    ASSERT_TRUE(frame->MenuBar()->PressKeyInPopup(0, 'X'));
    // The window closes while events are handled, so the check below has to wait for them.
    PumpEvents();
    EXPECT_EQ(AfxGetApp()->m_pMainWnd, nullptr);
    EXPECT_TRUE(boxes.Texts().empty());
}

}  // namespace
}  // namespace q2test
