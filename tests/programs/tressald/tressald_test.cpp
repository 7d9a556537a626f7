/*
 * Checks a dialog with a row of bars that grow when clicked. Open builds the dialog at an exact
 * client size and runs its set-up, which derives bar rectangles, maximum height and step from that
 * size; the tests then click bars and read those fields. The last two tests run the whole program
 * through shared checks instead.
 */
#include <gtest/gtest.h>

#include "platform/ui/metrics.h"
#include "platform/ui/test_seams.h"
#include "programs/tressald/tressald_app.h"
#include "tests/support/dialog_program_checks.h"

namespace {

struct TressaldTest : testing::Test {
    static void SetUpTestSuite() { RegisterTressaldResources(); }

    // The dialog's window with a client area of w x h, then its own set-up.
    void Open(int w, int h) {
        ASSERT_TRUE(dlg.CreateFromTemplate());
        // SetWindowPos takes the outer size, so borders and caption are added. The size must be
        // set before OnInitDialog, which lays out the bars from the client area.
        dlg.SetWindowPos(nullptr, 0, 0, w + 2 * kFrameBorder, h + kCaptionHeight + 2 * kFrameBorder,
                         SWP_NOMOVE);
        CRect client;
        dlg.GetClientRect(&client);
        ASSERT_EQ(client.Width(), w);
        ASSERT_EQ(client.Height(), h);
        ASSERT_TRUE(dlg.OnInitDialog());
        dlg.ShowWindow(SW_SHOW);
    }
    int Height(int i) const { return dlg.m_barRect[i].bottom - dlg.m_barRect[i].top; }

    CTressaldDlg dlg;
};

TEST_F(TressaldTest, LayoutOf260By200) {
    Open(260, 200);
    // 260 / 13 = 20 is the width of each bar and gap: six bars and seven gaps.
    const int lefts[] = {20, 60, 100, 140, 180, 220};
    for (int i = 0; i < kBarCount; ++i) {
        EXPECT_EQ(dlg.m_barRect[i], (CRect{lefts[i], 100, lefts[i] + 20, 180})) << i;
        ASSERT_NE(dlg.GetDlgItem(kFirstBarId + i), nullptr);
        CRect window;
        dlg.GetDlgItem(kFirstBarId + i)->GetClientRect(&window);
        EXPECT_EQ(window.Width(), 20);
        EXPECT_EQ(window.Height(), 80);
    }
    // A tenth of the height, 20, is both step and margin: 200 - 2 * 20 = 160. Bars start at half
    // of that, 80.
    EXPECT_EQ(dlg.m_maxHeight, 160);
    EXPECT_EQ(dlg.m_step, 20);
}

TEST_F(TressaldTest, WidthNotAMultipleOf13WidensTheRightMargin) {
    Open(270, 200);
    EXPECT_EQ(dlg.m_barRect[0].left, 20);
    // 270 / 13 is still 20, so the 10 pixels left over join the right margin.
    EXPECT_EQ(270 - dlg.m_barRect[5].right, 30);
}

TEST_F(TressaldTest, ClicksGrowABarUpwardAndStartOverAtTheLimit) {
    Open(260, 200);
    std::vector<int> heights;
    for (int click = 0; click < 12; ++click) {
        heights.push_back(Height(2));
        ASSERT_TRUE(ClickControl(&dlg, kFirstBarId + 2));
        EXPECT_EQ(dlg.m_barRect[2].bottom, 180) << "the base line never moves";
    }
    // Heights are noted before each click. After 160 a bar restarts at one step, 20, not at zero.
    EXPECT_EQ(heights, (std::vector<int>{80, 100, 120, 140, 160, 20, 40, 60, 80, 100, 120, 140}));
    EXPECT_EQ(Height(1), 80) << "bars grow independently";
    CRect window;
    dlg.GetDlgItem(kFirstBarId + 2)->GetClientRect(&window);
    EXPECT_EQ(window.Height(), Height(2));
}

TEST_F(TressaldTest, AClientUnder10PixelsHighMakesClicksChangeNothing) {
    Open(260, 9);
    // 9 / 10 is 0 in whole numbers.
    EXPECT_EQ(dlg.m_step, 0);
    CRect before = dlg.m_barRect[0];
    for (int click = 0; click < 3; ++click) ClickControl(&dlg, kFirstBarId);
    EXPECT_EQ(dlg.m_barRect[0], before);
}

TEST_F(TressaldTest, DestroyDeletesTheBars) {
    Open(260, 200);
    dlg.DestroyWindow();
    for (auto* bar : dlg.m_pBar) EXPECT_EQ(bar, nullptr);
}

TEST(TressaldProgram, EnterAndEscEndIt) {
    // Without the fixture, the test has to register the resources itself.
    RegisterTressaldResources();
    // The focus on a bar takes nothing away.
    ExpectEnterAndEscEndTheProgram<CTressaldApp>([](CDialog& d) { ClickControl(&d, kFirstBarId); });
}

TEST(TressaldProgram, HelpAndF1ShowItsPageAlsoFromAFocusedBar) {
    RegisterTressaldResources();
    ExpectHelpShowsTheProgramsPage<CTressaldApp>("tressald", [](CDialog& d) {
        d.GetDlgItem(kFirstBarId)->SetFocus();
        ASSERT_EQ(FocusedControl(&d), d.GetDlgItem(kFirstBarId));
    });
}

}  // namespace
