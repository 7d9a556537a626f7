// The view as the user drives it: dragging, outlines, modes, hit tests.
#include "quorlin2_fixture.h"

namespace q2test {
namespace {

// Sends mouse messages and menu commands to the view and checks the outcome in the screen's
// pixels, the document's rectangle and mode, and the recorded message boxes. A drag sets the
// document's rectangle and leaves an inverted outline on the picture; Test mode answers a button
// press with a hit or a miss. SetUp opens a picture first, so a test begins in Define mode with no
// hotspot defined. Test mode and saving need a defined rectangle, which is why the tests drag
// before they choose either.
struct ViewTest : Quorlin2Test {
    void SetUp() override {
        Quorlin2Test::SetUp();
        WritePicture("pic.bmp");
        Start();
        ASSERT_TRUE(Open("pic.bmp"));
    }
};

TEST_F(ViewTest, PictureShowsAtTheTopLeftAtItsOwnSizeAndTheRestIsBackground) {
    EXPECT_EQ(Screen().At(0, 0), Shown(0, 0));
    EXPECT_EQ(Screen().At(119, 89), Shown(119, 89));
    // The picture is 120 by 90 pixels, so column 119 and row 89 are its last and column 120 and
    // row 90 are already background.
    EXPECT_EQ(Screen().At(120, 10), PixelFromRgb(255, 255, 255));
    EXPECT_EQ(Screen().At(10, 90), PixelFromRgb(255, 255, 255));
    EXPECT_EQ(frame->GetWindowText(), "pic.bmp - quorlin2");
    EXPECT_EQ(StatusText(), "Defining");
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(ViewTest, DraggedOutlineInvertsThePictureAndFollowsTheMouse) {
    SendLButtonDown(view, {10, 10}, MK_LBUTTON);
    SendMouseMove(view, {60, 50}, MK_LBUTTON);
    // The mouse goes out to {60, 50} and comes back, so the larger outline of the first move has
    // to be taken off again.
    SendMouseMove(view, {40, 30}, MK_LBUTTON);
    SendLButtonUp(view, {40, 30});
    const Surface& s = Screen();
    // For the rectangle 10, 10 to 40, 30 the outline runs in columns 10 and 39 and rows 10 and 29:
    // the right and bottom coordinates lie one past it.
    for (CPoint p : {CPoint{10, 10}, CPoint{39, 10}, CPoint{10, 29}, CPoint{39, 29}, CPoint{25, 10}})
        EXPECT_EQ(s.At(p.x, p.y), Inverted(p.x, p.y)) << p.x << "," << p.y;
    // Inside, outside, and where the larger outline was before the mouse came back.
    for (CPoint p : {CPoint{20, 20}, CPoint{40, 30}, CPoint{59, 49}, CPoint{50, 10}})
        EXPECT_EQ(s.At(p.x, p.y), Shown(p.x, p.y)) << p.x << "," << p.y;
    EXPECT_TRUE(doc->m_hotspotDefined);
    EXPECT_EQ(doc->GetHotspotRect(), (CRect{10, 10, 40, 30}));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(ViewTest, OutlineDrawnTwiceLeavesTheScreenAsItWas) {
    Drag({5, 6}, {70, 60});
    // This has to be a copy, because the two inversions below change the screen itself.
    Surface withOutline = Screen();
    view->InvertHotspotRect();
    EXPECT_EQ(Screen().At(5, 6), Shown(5, 6));
    view->InvertHotspotRect();
    // Every third pixel is enough to meet the outline: its top edge is in row 6 and its right edge
    // in column 69, both multiples of 3.
    for (int y = 0; y < 90; y += 3)
        for (int x = 0; x < 120; x += 3) ASSERT_EQ(Screen().At(x, y), withOutline.At(x, y)) << x << "," << y;
}

TEST_F(ViewTest, HitTestCountsTheLeftAndTopEdgesInAndTheRightAndBottomOut) {
    Drag({10, 10}, {50, 40});
    ASSERT_TRUE(Choose(ID_MODE_TEST));
    EXPECT_EQ(StatusText(), "Testing");
    // The rectangle 10, 10 to 50, 40 holds x from 10 to 49 and y from 10 to 39. So {49, 39} is the
    // last point that hits, while x = 50 and y = 40 already miss.
    const struct {
        CPoint p;
        const char* want;
    } rows[] = {
        {{10, 10}, "A Hit!"},  {{49, 39}, "A Hit!"}, {{10, 39}, "A Hit!"}, {{50, 20}, "A Miss."},
        {{20, 40}, "A Miss."}, {{9, 20}, "A Miss."}, {{20, 9}, "A Miss."},
    };
    for (const auto& row : rows) {
        boxes.Clear();
        SendLButtonDown(view, row.p, MK_LBUTTON);
        SendLButtonUp(view, row.p);
        ASSERT_EQ(boxes.Texts(), std::vector<std::string>{row.want}) << row.p.x << "," << row.p.y;
        EXPECT_EQ(boxes.Boxes()[0].owner, view);
        EXPECT_EQ(boxes.Boxes()[0].caption, kDefaultMessageBoxCaption);
    }
    // Test mode repaints the area without the outline.
    EXPECT_EQ(Screen().At(10, 10), Shown(10, 10));
}

TEST_F(ViewTest, RectangleDraggedUpAndLeftIsStoredAsDraggedAndNeverHits) {
    Drag({50, 40}, {10, 10});
    EXPECT_EQ(doc->GetHotspotRect(), (CRect{50, 40, 10, 10}));
    EXPECT_EQ(Screen().At(10, 10), Inverted(10, 10));
    ASSERT_TRUE(Choose(ID_MODE_TEST));
    EXPECT_EQ(Screen().At(10, 10), Shown(10, 10))
        << "the outline goes in Test mode whichever way it was dragged";
    // The rectangle is kept with left 50 and right 10. No x is both at least 50 and below 10, so
    // even {30, 20}, in the middle of the drawn outline, misses.
    for (CPoint p : {CPoint{10, 10}, CPoint{30, 20}, CPoint{50, 40}}) {
        boxes.Clear();
        SendLButtonDown(view, p, MK_LBUTTON);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"A Miss."});
    }
}

TEST_F(ViewTest, ModeAndDefinedFlagFollowEachCommand) {
    EXPECT_FALSE(Enabled(ID_MODE_TEST));
    EXPECT_FALSE(Enabled(ID_FILE_SAVEHOTSPOT));
    EXPECT_TRUE(Enabled(ID_MODE_DEFINE));
    Drag({20, 20}, {20, 20});
    EXPECT_FALSE(doc->m_hotspotDefined) << "a click is no rectangle";
    Drag({20, 20}, {30, 20});
    EXPECT_FALSE(doc->m_hotspotDefined) << "nor is a line";
    Drag({20, 20}, {30, 30});
    EXPECT_TRUE(doc->m_hotspotDefined);
    EXPECT_TRUE(Enabled(ID_MODE_TEST));
    ASSERT_TRUE(Choose(ID_MODE_TEST));
    EXPECT_EQ(doc->m_mode, HotspotMode::test);
    ASSERT_TRUE(Choose(ID_MODE_DEFINE));
    EXPECT_EQ(doc->m_mode, HotspotMode::define);
    EXPECT_EQ(StatusText(), "Defining");
    // Define zeroes the rectangle but not the flag, so Test can still be chosen although there is
    // nothing to hit.
    EXPECT_EQ(doc->GetHotspotRect(), (CRect{0, 0, 0, 0}));
    EXPECT_TRUE(doc->m_hotspotDefined) << "Define keeps the flag";
    // A click in Define mode now leaves a zero rectangle that every test misses.
    Drag({25, 25}, {25, 25});
    ASSERT_TRUE(Choose(ID_MODE_TEST));
    SendLButtonDown(view, {25, 25}, MK_LBUTTON);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"A Miss."});
}

TEST_F(ViewTest, DefineTakesAStaleOutlineOffTheScreen) {
    Drag({10, 10}, {50, 40});
    ASSERT_TRUE(Choose(ID_MODE_DEFINE));
    EXPECT_EQ(Screen().At(10, 10), Shown(10, 10));
    EXPECT_EQ(Screen().At(49, 39), Shown(49, 39));
}

TEST_F(ViewTest, CancellingTheLinkTextLeavesEverythingAndTheOutline) {
    Drag({10, 10}, {50, 40});
    // The answer to a dialog is set up before the command that opens it, because the dialog has
    // already closed when Choose returns.
    Then([](CDialog& d) { ClickControl(&d, IDCANCEL); });
    ASSERT_TRUE(Choose(ID_FILE_SAVEHOTSPOT));
    EXPECT_EQ(dialogCaptions, std::vector<std::string>{"Enter Link Text"});
    EXPECT_EQ(Screen().At(10, 10), Inverted(10, 10));
    EXPECT_EQ(doc->GetHotspotRect(), (CRect{10, 10, 50, 40}));
    EXPECT_TRUE(DataFile().empty());
}

TEST_F(ViewTest, SavingTakesTheOutlineOffEvenInTestMode) {
    Drag({10, 10}, {50, 40});
    ASSERT_TRUE(Choose(ID_MODE_TEST));
    // Test mode has already taken the outline off. A save that simply inverted it once more would
    // draw it back, which the two pixels below would show.
    SaveHotspot("a");
    EXPECT_EQ(Screen().At(10, 10), Shown(10, 10));
    EXPECT_EQ(Screen().At(49, 39), Shown(49, 39));
}

TEST_F(ViewTest, NothingSelectedAfterCancelAndAfterDelete) {
    Drag({10, 10}, {50, 40});
    SaveHotspot("one");
    ASSERT_TRUE(Enabled(ID_EDIT_HOTSPOTS));
    Then([](CDialog& d) { ClickControl(&d, IDCANCEL); });
    ASSERT_TRUE(Choose(ID_EDIT_HOTSPOTS));
    ThenPickLine(0, kQuorlin2LinkDialogs.list.deleteButton);
    ASSERT_TRUE(Choose(ID_EDIT_HOTSPOTS));
    Then([](CDialog& d) { ClickControl(&d, IDOK); });  // Edit without a line
    ASSERT_TRUE(Choose(ID_EDIT_HOTSPOTS));
    // One box comes from each of the three commands: the cancel, the delete, and Edit with no line
    // chosen. The command could still be chosen after the only record was deleted.
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{"Nothing Selected", "Nothing Selected", "Nothing Selected"}));
    EXPECT_EQ(dialogCaptions.back(), "Select Link to Edit");
}

TEST_F(ViewTest, EditingInTestModeDrawsTheLoadedOutlineAndTestsIt) {
    Drag({10, 10}, {50, 40});
    SaveHotspot("first");
    Drag({60, 50}, {70, 60});
    ASSERT_TRUE(Choose(ID_MODE_TEST));
    ThenPickLine(0);
    ASSERT_TRUE(Choose(ID_EDIT_HOTSPOTS));
    EXPECT_EQ(StatusText(), "Editing");
    EXPECT_EQ(doc->GetHotspotRect(), (CRect{10, 10, 50, 40}));
    EXPECT_EQ(doc->GetLinkText(), "first");
    EXPECT_EQ(Screen().At(10, 10), Inverted(10, 10));
    // {12, 12} lies in the loaded rectangle and outside the one dragged from {60, 50} to {70, 60},
    // so the hit shows which of them is tested.
    SendLButtonDown(view, {12, 12}, MK_LBUTTON);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"A Hit!"});
}

TEST_F(ViewTest, ReleasingOutsideTheWindowEndsTheDrag) {
    SendLButtonDown(view, {10, 10}, MK_LBUTTON);
    EXPECT_EQ(CWnd::GetCapture(), view);
    // The capture taken on the button press brings the view the move and the release outside its
    // window. The coordinates are not clipped: the rectangle keeps -20 and 500.
    SendMouseMove(view, {-20, 500}, MK_LBUTTON);
    SendLButtonUp(view, {-20, 500});
    EXPECT_FALSE(view->m_dragging);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(doc->GetHotspotRect(), (CRect{10, 10, -20, 500}));
}

}  // namespace
}  // namespace q2test
