/*
 * Drives real windows through showing, painting, resizing, timers, mouse capture and message
 * boxes, and checks the outcome on the client surface or in what the test window recorded. Paints
 * wait in the event queue until PumpEvents or UpdateWindow runs them, so the tests that count
 * paints first let the one from the show go by. InkWindow notes its paints and timer ticks, while
 * MessageBoxRecorder keeps the boxes for checking. Sizes come in two kinds: CreateTopLevel takes
 * the client size, SetWindowPos the outer size with caption and frame.
 */
#include <gtest/gtest.h>

#include <vector>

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
    // The events are not pumped here, so a test begins with the first paint still waiting.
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
    // The same rectangle again must join the paint already waiting: the count stays at 1 until the
    // events run and then rises to 2, not 3.
    wnd.InvalidateRect(&r, false);
    EXPECT_EQ(wnd.paints, 1);
    PumpEvents();
    EXPECT_EQ(wnd.paints, 2);
    EXPECT_EQ(wnd.lastPaint, r);
}

TEST_F(WindowTest, EraseFillsTheBackgroundOnlyWhenAsked) {
    PumpEvents();
    Surface& s = wnd.ClientSurface();
    // Written straight to the surface at a point OnPaint does not draw, so just an erase can
    // remove it.
    s.Set(3, 3, PixelFromColorRef(kInk));
    wnd.Invalidate(false);
    // Paints at once, without the event queue.
    wnd.UpdateWindow();
    EXPECT_EQ(s.At(3, 3), PixelFromColorRef(kInk)) << "a paint without erase keeps the screen";
    wnd.Invalidate(true);
    wnd.UpdateWindow();
    EXPECT_EQ(s.At(3, 3), PixelFromColorRef(wnd.GetBackgroundColor()));
    // The erase comes before OnPaint; in the other order it would wipe out this pixel.
    EXPECT_EQ(s.At(0, 0), PixelFromColorRef(kInk));
}

TEST(WindowPaintTest, NothingIsPaintedBeforeTheShowWhichPaintsTheWholeClientOnce) {
    InkWindow wnd;
    ASSERT_TRUE(wnd.CreateTopLevel("test", {140, 30}, false));
    CRect part{1, 1, 4, 4};
    // This small part must neither cause a paint before the show nor a second one after it; the
    // show's paint of the whole client covers it.
    wnd.InvalidateRect(&part, false);
    PumpEvents();
    EXPECT_EQ(wnd.paints, 0);
    wnd.ShowWindow(SW_SHOW);
    PumpEvents();
    EXPECT_EQ(wnd.paints, 1);
    EXPECT_EQ(wnd.lastPaint, (CRect{0, 0, 140, 30}));
}

TEST_F(WindowTest, ExposureFromTheWindowSystemRepaintsThatPartWithErase) {
    PumpEvents();
    const int before = wnd.paints;
    Surface& s = wnd.ClientSurface();
    // The mark lies inside the rectangle exposed below, so the erase has to reach it.
    s.Set(20, 10, PixelFromColorRef(kInk));
    ExposeWindow(&wnd, {16, 8, 40, 20});
    PumpEvents();
    EXPECT_EQ(wnd.paints, before + 1);
    EXPECT_EQ(wnd.lastPaint, (CRect{16, 8, 40, 20}));
    EXPECT_EQ(s.At(20, 10), PixelFromColorRef(wnd.GetBackgroundColor())) << "the uncovered part is erased";
}

TEST(WindowSizeTest, TopLevelSizeStaysBetweenTheCaptionMinimumAndTheScreen) {
    const CSize screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    struct Row {
        CSize asked;
        CSize client;
    };
    // The smallest client is what an outer size of 112 x 27 leaves once caption and frame are
    // taken off. In the 4 x 4 row the width is raised to that minimum, while the height stays 4 if
    // caption and frame leave less than that. The upper limit applies to the client, not the outer
    // size: 65535 x 4096 comes down to the screen's own size.
    const Row rows[] = {
        {{0, 0}, {112 - 2 * kFrameBorder, 27 - kCaptionHeight - 2 * kFrameBorder}},
        {{4, 4}, {112 - 2 * kFrameBorder, std::max(4, 27 - kCaptionHeight - 2 * kFrameBorder)}},
        {{65535, 4096}, {screen.cx, screen.cy}},
        {{200, 100}, {200, 100}},
    };
    for (const auto& row : rows) {
        CWnd created;
        ASSERT_TRUE(created.CreateTopLevel("w", row.asked, false));
        EXPECT_EQ(created.ClientSurface().Width(), row.client.cx) << row.asked.cx << "x" << row.asked.cy;
        EXPECT_EQ(created.ClientSurface().Height(), row.client.cy) << row.asked.cx << "x" << row.asked.cy;
        CWnd resized;
        ASSERT_TRUE(resized.CreateTopLevel("w", {200, 100}, false));
        // The outer size asked for is the client size plus this, so resizing must meet the same
        // limits as creating.
        CSize nc{2 * kFrameBorder, kCaptionHeight + 2 * kFrameBorder};
        resized.SetWindowPos(nullptr, 0, 0, row.asked.cx + nc.cx, row.asked.cy + nc.cy,
                             SWP_NOMOVE | SWP_NOZORDER);
        CRect client;
        resized.GetClientRect(&client);
        EXPECT_EQ(client.Width(), row.client.cx);
        EXPECT_EQ(client.Height(), row.client.cy);
    }
}

// Resizes before anything is drawn, with the background changed between
// steps: what was client keeps the colour it had, new strips take the
// background of the resize that uncovered them.
TEST(WindowSizeTest, ResizingBeforeTheFirstDrawingKeepsEachStripsBackground) {
    constexpr COLORREF kFirst = RGB(200, 10, 10);
    constexpr COLORREF kLater = RGB(10, 200, 10);
    const CSize nc{2 * kFrameBorder, kCaptionHeight + 2 * kFrameBorder};
    struct Step {
        COLORREF background;
        CSize client;
    };
    struct Row {
        const char* name;
        std::vector<Step> steps;
        CPoint probe;
        COLORREF expected;
    };
    // The window starts at 200 x 100. Point (230, 110) lies in the strip that growing adds, and
    // (10, 10) in the old part. Shrinking to 120 x 40 cuts off (150, 10), so it comes back in the
    // later background, while (100, 10) stays inside throughout and keeps the first.
    const Row rows[] = {
        {"grown, same background", {{kFirst, {240, 120}}}, {230, 110}, kFirst},
        {"grown, new background: old part", {{kLater, {240, 120}}}, {10, 10}, kFirst},
        {"grown, new background: new strip", {{kLater, {240, 120}}}, {230, 110}, kLater},
        {"shrunk, then grown in a new background",
         {{kFirst, {120, 40}}, {kLater, {240, 120}}},
         {150, 10},
         kLater},
        {"shrunk, then grown: the part kept", {{kFirst, {120, 40}}, {kLater, {240, 120}}}, {100, 10}, kFirst},
    };
    for (const Row& row : rows) {
        CWnd wnd;
        wnd.SetBackgroundColor(kFirst);
        ASSERT_TRUE(wnd.CreateTopLevel("w", {200, 100}, false));
        for (const Step& step : row.steps) {
            // Set before the resize, because the resize fills its new strips with the background
            // of that moment.
            wnd.SetBackgroundColor(step.background);
            wnd.SetWindowPos(nullptr, 0, 0, step.client.cx + nc.cx, step.client.cy + nc.cy,
                             SWP_NOMOVE | SWP_NOZORDER);
        }
        // The surface is asked for after the last step, so the resizes run before anything is
        // drawn or read.
        const Surface& s = wnd.ClientSurface();
        // The rows all end at 240 x 120. A wrong size stops the test here, before a probe could
        // fall outside the surface.
        ASSERT_EQ(s.Width(), 240) << row.name;
        ASSERT_EQ(s.Height(), 120) << row.name;
        EXPECT_EQ(s.At(row.probe.x, row.probe.y), PixelFromColorRef(row.expected)) << row.name;
    }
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
    // Half of what the outer width leaves free: a screen 1024 wide gives (1024 - 320) / 2 = 352.
    // Using the client width would put the window too far right.
    EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - 320) / 2);
    EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - 400) / 2);
}

TEST_F(WindowTest, TimersRestartStopAndTickOnlyWhileRunning) {
    EXPECT_FALSE(FireTimer(&wnd, 1));
    EXPECT_EQ(wnd.SetTimer(1, 100), 1u);
    // Setting a running timer again gives it the new period and keeps its id; it does not add a
    // second timer, so the one KillTimer below is enough to stop it.
    EXPECT_EQ(wnd.SetTimer(1, 50), 1u);
    EXPECT_EQ(wnd.TimerPeriod(1), 50u);
    EXPECT_TRUE(FireTimer(&wnd, 1));
    EXPECT_TRUE(wnd.KillTimer(1));
    EXPECT_FALSE(wnd.KillTimer(1));
    EXPECT_FALSE(FireTimer(&wnd, 1));
    // Of the three attempts to fire, just the one made while the timer ran has reached OnTimer.
    EXPECT_EQ(wnd.ticks, std::vector<unsigned>{1});
}

TEST_F(WindowTest, CaptureFollowsSetAndRelease) {
    // The capture belongs to no single window object, so this also shows that no earlier test left
    // it set.
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    wnd.SetCapture();
    EXPECT_EQ(CWnd::GetCapture(), &wnd);
    CWnd::ReleaseCapture();
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(WindowTest, ClientDcDrawsAtOnce) {
    {
        // The inner block ends the DC before the surface is read. No events are pumped, so the
        // pixel cannot have come from OnPaint.
        CClientDC dc(&wnd);
        dc.SetPixel(39, 29, kInk);
    }
    EXPECT_EQ(wnd.ClientSurface().At(39, 29), PixelFromColorRef(kInk));
}

TEST(MessageBoxTest, WindowBoxHasTheDefaultCaptionAndAppBoxTheProgramName) {
    // The app must exist before AfxMessageBox is called, since that box takes its caption from the
    // program's name.
    CWinApp app("orbeline");
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateTopLevel("w", {10, 10}, false));
    MessageBoxRecorder boxes;
    wnd.MessageBox("Error painting DIB");
    AfxMessageBox("Not enough memory for palette.", MB_OK | MB_ICONINFORMATION);
    // A fatal check, because the lines below index both boxes.
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].owner, &wnd);
    EXPECT_EQ(boxes.Boxes()[0].caption, kDefaultMessageBoxCaption);
    EXPECT_EQ(boxes.Boxes()[1].owner, nullptr);
    EXPECT_EQ(boxes.Boxes()[1].caption, "orbeline");
    EXPECT_EQ(boxes.Boxes()[1].type, MB_OK | MB_ICONINFORMATION);
}

}  // namespace
