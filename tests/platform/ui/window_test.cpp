#include <gtest/gtest.h>

#include "platform/gdi/dc.h"
#include "platform/ui/app.h"
#include "platform/ui/metrics.h"
#include "platform/ui/test_seams.h"
#include "platform/ui/window_dc.h"
#include "platform/ui/wnd.h"

namespace {

constexpr COLORREF kInk = RGB(10, 20, 30);

// Paints one ink pixel at (0, 0) each time, so tests see paints happen.
class InkWindow : public CWnd {
   public:
    void OnPaint() override {
        CPaintDC dc(this);
        ++paints;
        lastPaint = dc.PaintRect();
        dc.SetPixel(0, 0, kInk);
    }
    void OnTimer(unsigned id) override { ticks.push_back(id); }
    int paints = 0;
    CRect lastPaint;
    std::vector<unsigned> ticks;
};

struct WindowTest : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(wnd.CreateTopLevel("test", {140, 30}, false));
        wnd.ShowWindow(SW_SHOW);
    }
    InkWindow wnd;
};

TEST_F(WindowTest, PaintComesFromTheQueueAndClipsToTheInvalidRect) {
    PumpEvents();
    ASSERT_EQ(wnd.paints, 1);
    CRect r{5, 6, 9, 8};
    wnd.InvalidateRect(&r, false);
    wnd.InvalidateRect(&r, false);
    EXPECT_EQ(wnd.paints, 1);
    PumpEvents();
    EXPECT_EQ(wnd.paints, 2);
    EXPECT_EQ(wnd.lastPaint, r);
}

TEST_F(WindowTest, EraseFillsTheBackgroundOnlyWhenAsked) {
    PumpEvents();
    Surface& s = wnd.ClientSurface();
    s.Set(3, 3, PixelFromColorRef(kInk));
    wnd.Invalidate(false);
    wnd.UpdateWindow();
    EXPECT_EQ(s.At(3, 3), PixelFromColorRef(kInk)) << "a paint without erase keeps the screen";
    wnd.Invalidate(true);
    wnd.UpdateWindow();
    EXPECT_EQ(s.At(3, 3), PixelFromColorRef(wnd.GetBackgroundColor()));
    EXPECT_EQ(s.At(0, 0), PixelFromColorRef(kInk));
}

TEST_F(WindowTest, OuterSizeHasANominalCaptionAndFrame) {
    wnd.SetWindowPos(nullptr, 0, 0, 320, 400, SWP_NOMOVE | SWP_NOZORDER);
    CRect client;
    wnd.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 320 - 2 * kFrameBorder);
    EXPECT_EQ(client.Height(), 400 - kCaptionHeight - 2 * kFrameBorder);
    CRect outer;
    wnd.GetWindowRect(&outer);
    EXPECT_EQ(outer.Width(), 320);
    EXPECT_EQ(outer.Height(), 400);
}

TEST_F(WindowTest, CentringPutsTheOuterRectInTheMiddleOfTheScreen) {
    wnd.SetWindowPos(nullptr, 0, 0, 320, 400, SWP_NOMOVE);
    wnd.CenterWindow();
    CRect outer;
    wnd.GetWindowRect(&outer);
    EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - 320) / 2);
    EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - 400) / 2);
}

TEST_F(WindowTest, TimersRestartStopAndTickOnlyWhileRunning) {
    EXPECT_FALSE(FireTimer(&wnd, 1));
    EXPECT_EQ(wnd.SetTimer(1, 100), 1u);
    EXPECT_EQ(wnd.SetTimer(1, 50), 1u);
    EXPECT_EQ(wnd.TimerPeriod(1), 50u);
    EXPECT_TRUE(FireTimer(&wnd, 1));
    EXPECT_TRUE(wnd.KillTimer(1));
    EXPECT_FALSE(wnd.KillTimer(1));
    EXPECT_FALSE(FireTimer(&wnd, 1));
    EXPECT_EQ(wnd.ticks, std::vector<unsigned>{1});
}

TEST_F(WindowTest, CaptureFollowsSetAndRelease) {
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    wnd.SetCapture();
    EXPECT_EQ(CWnd::GetCapture(), &wnd);
    CWnd::ReleaseCapture();
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(WindowTest, ClientDcDrawsAtOnce) {
    {
        CClientDC dc(&wnd);
        dc.SetPixel(39, 29, kInk);
    }
    EXPECT_EQ(wnd.ClientSurface().At(39, 29), PixelFromColorRef(kInk));
}

TEST(MessageBoxTest, WindowBoxHasTheDefaultCaptionAndAppBoxTheProgramName) {
    CWinApp app("orbeline");
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateTopLevel("w", {10, 10}, false));
    MessageBoxRecorder boxes;
    wnd.MessageBox("Error painting DIB");
    AfxMessageBox("Not enough memory for palette.", MB_OK | MB_ICONINFORMATION);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].owner, &wnd);
    EXPECT_EQ(boxes.Boxes()[0].caption, kDefaultMessageBoxCaption);
    EXPECT_EQ(boxes.Boxes()[1].owner, nullptr);
    EXPECT_EQ(boxes.Boxes()[1].caption, "orbeline");
    EXPECT_EQ(boxes.Boxes()[1].type, MB_OK | MB_ICONINFORMATION);
}

}  // namespace
