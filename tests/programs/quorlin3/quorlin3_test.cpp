// The region tester as the user drives it: its window, entering and closing
// a polygon on the white client area, hit tests, New Region.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/frame_menu.h"
#include "platform/ui/recent_file_list.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/test_seams.h"
#include "programs/quorlin3/quorlin3_app.h"
#include "tests/support/docview_harness.h"

namespace {

using Texts = std::vector<std::string>;
using Points = std::vector<CPoint>;
// Acts as the user of the region tester and checks its message boxes, its pixels and the document
// behind them. Left clicks add points to the document, and a right click, or the hundredth point,
// closes the polygon and makes the region valid. Only then are Test mode, where a click is
// answered with a hit or a miss, and New Region enabled. New Region empties the document and
// returns it to Define mode. Since SetUp starts the program for each test, none inherits another's
// points.
const Pixel kWhite = PixelFromRgb(255, 255, 255);
const Pixel kBlack = PixelFromRgb(0, 0, 0);
const char* const kThreePoints = "You must define at least 3 points before completing the polygon.";
// The edges are parallel to the axes, so a pixel on an edge or inside can be named without working
// out a slope.
const Points kSquare = {{10, 10}, {60, 10}, {60, 50}, {10, 50}};

struct Quorlin3Test : DocViewHarness<CQuorlin3App, CQuorlin3View, CQuorlin3Doc> {
    static void SetUpTestSuite() { RegisterQuorlin3Resources(); }
    void SetUp() override {
        DocViewHarness::SetUp();
        Start();
    }
    void Click(CPoint p) {
        SendMouseMove(view, p);
        SendLButtonDown(view, p, MK_LBUTTON);
        SendLButtonUp(view, p);
    }
    void RightClick(CPoint p) {
        SendMouseMove(view, p);
        SendRButtonDown(view, p, MK_RBUTTON);
        SendRButtonUp(view, p);
    }
    // The right click at the last point closes the polygon without adding a point: three points
    // give a pointCount of 3. The list must not be empty, since back() is taken from it.
    void EnterPolygon(const Points& points) {
        for (CPoint p : points) Click(p);
        RightClick(points.back());
    }
    // The recorder is emptied first, so the result holds only what this one click said.
    Texts TestClick(CPoint p) {
        boxes.Clear();
        Click(p);
        return boxes.Texts();
    }
    bool AllWhite(int w, int h) const {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (Screen().At(x, y) != kWhite) return false;
        return true;
    }
};

TEST_F(Quorlin3Test, WindowHasItsMenusStatusBarAndNoWayToTheAboutBox) {
    EXPECT_EQ(frame->GetWindowText(), "Untitled - quorlin3");
    EXPECT_EQ(frame->MenuBar()->PopupTitles(), (Texts{"&File", "&Mode"}));
    std::vector<std::pair<std::string, bool>> items;
    for (int popup : {0, 1})
        for (const auto& s : frame->MenuBar()->OpenPopup(popup)) items.emplace_back(s.text, s.enabled);
    EXPECT_EQ(items, (std::vector<std::pair<std::string, bool>>{
                         {"&New Region", false}, {"E&xit", true}, {"&Define", true}, {"&Test", false}}));
    CStatusBar* bar = frame->GetMessageBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetPaneText(0), "Ready");
    ASSERT_TRUE(frame->MenuBar()->HighlightItem(0, ID_FILE_NEWREGION));
    EXPECT_EQ(bar->GetPaneText(0), "Create a new region");
    ASSERT_TRUE(frame->MenuBar()->HighlightItem(1, ID_MODE_TEST));
    EXPECT_EQ(bar->GetPaneText(0), "Test a region");
    frame->MenuBar()->ClosePopup(1);
    EXPECT_EQ(bar->GetPaneText(0), "Ready");
    // Control+F1, Control+A and plain F1 must neither bring up a box nor leave Define mode.
    for (unsigned key : {unsigned{VK_F1}, unsigned{'A'}}) SendKey(view, key, FCONTROL);
    SendKey(view, VK_F1);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(doc->m_mode, RegionMode::define);
}

TEST_F(Quorlin3Test, ThreeClicksAndARightReleaseCloseATriangleThatTestsHitAndMiss) {
    EnterPolygon({{10, 10}, {90, 10}, {10, 70}});
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(doc->m_regionValid);
    EXPECT_FALSE(doc->m_defining);
    EXPECT_EQ(Screen().At(50, 10), kBlack);
    // This edge was not clicked: closing draws it from the last point {10, 70} back to the first
    // {10, 10}.
    EXPECT_EQ(Screen().At(10, 40), kBlack) << "the closing edge";
    EXPECT_EQ(Screen().At(30, 30), kWhite);
    ASSERT_TRUE(Choose(ID_MODE_TEST));
    EXPECT_EQ(Screen().At(50, 10), kBlack) << "the outline stays in Test mode";
    EXPECT_EQ(TestClick({20, 20}), Texts{"A hit!"});
    // The slanted edge is at x = 76.7 for y = 20 and at x = 23.3 for y = 60. So {20, 20} lies left
    // of it and inside, {80, 60} right of it and outside.
    EXPECT_EQ(TestClick({80, 60}), Texts{"A miss!"});
    EXPECT_EQ(boxes.Boxes()[0].owner, view);
    EXPECT_EQ(boxes.Boxes()[0].caption, kDefaultMessageBoxCaption);
    ASSERT_TRUE(Choose(ID_MODE_DEFINE));
    EXPECT_EQ(TestClick({20, 20}), Texts{"Polygon closed - use Test mode to try it out."});
    EXPECT_EQ(doc->pointCount, 3);
}

TEST_F(Quorlin3Test, RightReleaseWithTwoPointsOrInTestModeSaysThreeAndIsNotCapturedAgain) {
    Click({10, 10});
    Click({60, 10});
    RightClick({60, 10});
    EXPECT_EQ(boxes.Texts(), Texts{kThreePoints});
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    // The refusal keeps both points and the program goes on entering, so the next two clicks bring
    // the count to four.
    EXPECT_TRUE(doc->m_defining);
    EXPECT_EQ(doc->pointCount, 2);
    Click({60, 50});
    Click({10, 50});
    RightClick({10, 50});
    ASSERT_TRUE(Choose(ID_MODE_TEST));
    boxes.Clear();
    const Surface before = Screen();
    // The polygon has four points here, yet Test mode gives the same message as for too few.
    // Points, region and screen must stay as they were.
    RightClick({30, 30});
    EXPECT_EQ(boxes.Texts(), Texts{kThreePoints});
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(doc->pointCount, 4);
    EXPECT_TRUE(doc->m_regionValid);
    // The 70 by 60 pixels compared take in the whole square, whose far corner is {60, 50}.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 70; ++x) ASSERT_EQ(Screen().At(x, y), before.At(x, y)) << x << "," << y;
}

TEST_F(Quorlin3Test, TheHundredthPointClosesThePolygon) {
    // These 99 points lie on row 10 from x = 10 to x = 108. The next click is the hundredth and
    // closes the polygon with no right click.
    for (int i = 0; i < 99; ++i) Click({10 + i, 10});
    EXPECT_TRUE(boxes.Texts().empty());
    Click({10, 80});
    EXPECT_EQ(boxes.Texts(), Texts{"Maximum points reached - polygon completed."});
    EXPECT_EQ(doc->pointCount, kMaxPoints);
    EXPECT_TRUE(doc->m_regionValid);
    EXPECT_EQ(Screen().At(10, 45), kBlack) << "the closing edge";
    boxes.Clear();
    Click({50, 50});
    EXPECT_EQ(boxes.Texts(), Texts{"Polygon closed - use Test mode to try it out."});
    EXPECT_EQ(doc->pointCount, kMaxPoints);
}

TEST_F(Quorlin3Test, ThePartOfASelfCrossingPolygonEnclosedTwiceIsAMiss) {
    // A five-pointed star drawn in one stroke. Going right from {60, 45} two edges are crossed, at
    // about x = 73 and x = 81, an even number, so the middle counts as outside. From {60, 15} only
    // one is crossed, at about x = 63, so the tip is inside.
    EnterPolygon({{60, 5}, {84, 77}, {22, 33}, {98, 33}, {36, 77}});
    ASSERT_TRUE(Choose(ID_MODE_TEST));
    EXPECT_EQ(TestClick({60, 45}), Texts{"A miss!"});
    EXPECT_EQ(TestClick({60, 15}), Texts{"A hit!"});
}

TEST_F(Quorlin3Test, NewRegionIsDisabledUntilClosedThenClearsTheOutlineAndTest) {
    EXPECT_FALSE(Enabled(ID_FILE_NEWREGION));
    Click({10, 10});
    Click({60, 10});
    Click({60, 50});
    EXPECT_FALSE(Enabled(ID_FILE_NEWREGION)) << "not while entering";
    EXPECT_FALSE(Enabled(ID_MODE_TEST));
    RightClick({60, 50});
    ASSERT_TRUE(Enabled(ID_FILE_NEWREGION));
    ASSERT_TRUE(Choose(ID_MODE_TEST));
    ASSERT_TRUE(Choose(ID_FILE_NEWREGION));
    EXPECT_EQ(doc->pointCount, 0);
    EXPECT_FALSE(doc->m_regionValid);
    EXPECT_EQ(doc->m_mode, RegionMode::define);
    EXPECT_FALSE(Enabled(ID_MODE_TEST));
    EXPECT_FALSE(Enabled(ID_FILE_NEWREGION));
    EXPECT_TRUE(AllWhite(120, 90));
    // {40, 20} was inside the old triangle, whose slanted edge is at y = 34 for x = 40. The region
    // object can still be asked, but must no longer contain the point.
    EXPECT_FALSE(doc->m_region->PtInRegion(40, 20));
    Click({20, 20});
    EXPECT_EQ(doc->pointCount, 1);
    EXPECT_TRUE(doc->m_defining);
}

TEST_F(Quorlin3Test, ARepaintDrawsTheOutlineOnceOverTheClearedWindow) {
    EnterPolygon(kSquare);
    view->Invalidate(true);
    PumpEvents();
    // Corners are checked as well as edges: the outline is drawn by inverting, so a corner pixel
    // drawn by both of its edges would turn white again.
    for (CPoint p :
         {CPoint{35, 10}, CPoint{60, 30}, CPoint{35, 50}, CPoint{10, 30}, CPoint{10, 10}, CPoint{10, 50}})
        EXPECT_EQ(Screen().At(p.x, p.y), kBlack) << p.x << "," << p.y;
    EXPECT_EQ(Screen().At(35, 30), kWhite);
    view->DrawOutline();
    EXPECT_TRUE(AllWhite(120, 90)) << "drawn twice, the outline is gone";
}

}  // namespace
