// Polygon entry on a bare window with four point slots: what each program
// sets (its words, the capture after a refused close) and the slots as the
// bound on every point read.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/ui/test_seams.h"
#include "suite/polygonentry/polygon_entry_view.h"

namespace {

using Texts = std::vector<std::string>;
const char* const kFull = "Four points, closed.";
const Pixel kBlack = PixelFromRgb(0, 0, 0);

// The entry state lives in public members that EntryState hands to the base class. Clicks
// therefore show up in `count` and `defining`, and a test can also put values there that no
// clicking would produce.
class EntryWindow : public CPolygonEntryViewOf<CWnd> {
   public:
    explicit EntryWindow(bool recapture)
        : CPolygonEntryViewOf({.texts = {.slotsFull = kFull}, .recaptureAfterRefusal = recapture}) {}

    std::array<CPoint, 4> slots{};
    std::int32_t count = 0;
    bool defining = false;
    bool regionValid = false;
    std::unique_ptr<CRgn> region;
    PolygonEntryMode mode = PolygonEntryMode::define;

   protected:
    // `region` is a unique_ptr and cannot be copied, so the base works on this window's own
    // pointer.
    PolygonEntryState EntryState() override { return {slots, count, defining, regionValid, region}; }
    PolygonEntryMode EntryMode() override { return mode; }
};

struct PolygonEntryTest : testing::Test {
    // A failed ASSERT leaves this helper but not the test that called it.
    void Open(EntryWindow& w) {
        ASSERT_TRUE(w.CreateTopLevel("entry", {100, 80}, false));
        w.ShowWindow(SW_SHOW);
        PumpEvents();
    }
    static void Click(EntryWindow& w, CPoint p) {
        SendMouseMove(&w, p);
        SendLButtonDown(&w, p, MK_LBUTTON);
        SendLButtonUp(&w, p);
    }
    static void RightClick(EntryWindow& w, CPoint p) {
        SendRButtonDown(&w, p, MK_RBUTTON);
        SendRButtonUp(&w, p);
    }
    MessageBoxRecorder boxes;
};

TEST_F(PolygonEntryTest, ARefusedCloseTakesTheMouseAgainOnlyWhenTheProgramAsks) {
    for (bool recapture : {false, true}) {
        SCOPED_TRACE(recapture);
        // The recorder is shared by both passes, so the first pass's message would otherwise be
        // counted again.
        boxes.Clear();
        EntryWindow w(recapture);
        Open(w);
        // One left click gives one point, two short of a polygon, so the right click has to be
        // refused and the definition stays open.
        Click(w, {10, 10});
        RightClick(w, {10, 10});
        EXPECT_EQ(boxes.Texts(), Texts{"You must define at least 3 points before completing the polygon."});
        EXPECT_EQ(CWnd::GetCapture(), recapture ? &w : nullptr);
        EXPECT_TRUE(w.defining);
        // In the second pass the window still has the mouse here and is about to be destroyed.
        CWnd::ReleaseCapture();
    }
}

TEST_F(PolygonEntryTest, TheLastSlotClosesThePolygonInTheProgramsWords) {
    EntryWindow w(false);
    Open(w);
    // The fourth click fills the last of the four slots and closes the polygon without a right
    // click.
    for (CPoint p : {CPoint{10, 10}, CPoint{60, 10}, CPoint{60, 50}, CPoint{10, 50}}) Click(w, p);
    EXPECT_EQ(boxes.Texts(), Texts{kFull});
    EXPECT_EQ(w.count, 4);
    EXPECT_FALSE(w.defining);
    EXPECT_TRUE(w.regionValid);
    // The point lies on the left side, from (10,50) back to (10,10), which joins the last point to
    // the first.
    EXPECT_EQ(w.ClientSurface().At(10, 30), kBlack) << "the closing edge";
    boxes.Clear();
    Click(w, {30, 30});
    EXPECT_EQ(boxes.Texts(), Texts{"Polygon closed - use Test mode to try it out."});
    w.mode = PolygonEntryMode::test;
    boxes.Clear();
    // The corners span 10 to 60 across and 10 to 50 down: (30,30) is inside, (80,70) outside.
    Click(w, {30, 30});
    Click(w, {80, 70});
    EXPECT_EQ(boxes.Texts(), (Texts{"A hit!", "A miss!"}));
}

TEST_F(PolygonEntryTest, OffModeTakesNoPointsAndSaysNothing) {
    EntryWindow w(true);
    Open(w);
    w.mode = PolygonEntryMode::off;
    Click(w, {10, 10});
    EXPECT_EQ(w.count, 0);
    EXPECT_FALSE(w.defining);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

// A damaged record may say more points than there are slots.
TEST_F(PolygonEntryTest, ACountPastTheSlotsDrawsTheSlotsOnly) {
    EntryWindow w(false);
    Open(w);
    w.slots = {CPoint{5, 5}, CPoint{50, 5}, CPoint{50, 40}, CPoint{5, 40}};
    w.count = 4;
    w.DrawOutline();
    const Surface four = w.ClientSurface();
    w.DrawOutline();
    // Reading by this count would run far past the four slots; the drawing has to match the one
    // made with a count of 4.
    w.count = 1'000'000;
    w.DrawOutline();
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(w.ClientSurface().At(x, y), four.At(x, y)) << x << "," << y;
}

}  // namespace
