// The view as the user drives it: entering a polygon point by point, the
// inverted lines, closing, the modes, hit tests.
#include "quorlin4_fixture.h"

namespace q4test {
namespace {

// Starts each test with the picture already open, as entering points needs one. The base set-up
// has to run first, since StartWithPicture builds on it.
struct ViewTest : Quorlin4Test {
    void SetUp() override {
        Quorlin4Test::SetUp();
        StartWithPicture();
    }
    // Clears the recorded boxes before the click, so the returned texts belong to this click alone
    // and box 0 is the one it raised.
    std::vector<std::string> TestClick(CPoint p) {
        boxes.Clear();
        Click(p);
        return boxes.Texts();
    }
};

using Texts = std::vector<std::string>;
const char* const kThreePoints = "You must define at least 3 points before completing the polygon.";

TEST_F(ViewTest, EdgesStayAndTheRubberLineFollowsTheMouse) {
    ASSERT_TRUE(Choose(ID_MODE_DEFINE));
    Click({10, 10});
    SendMouseMove(view, {60, 10});
    // Lines are drawn by inverting the picture's pixels. (35, 10) lies halfway along the rubber
    // line from (10, 10) to (60, 10).
    EXPECT_EQ(Screen().At(35, 10), Inverted(35, 10));
    SendMouseMove(view, {10, 40});
    EXPECT_EQ(Screen().At(35, 10), Shown(35, 10)) << "the old rubber line is gone";
    EXPECT_EQ(Screen().At(10, 25), Inverted(10, 25));
    EXPECT_EQ(Screen().At(10, 40), Shown(10, 40)) << "the end point is not drawn";
    // This click fixes the edge from (10, 10) to (10, 40). The next rubber line starts at its end,
    // so (30, 40) is the middle of the line to (50, 40).
    Click({10, 40});
    SendMouseMove(view, {50, 40});
    EXPECT_EQ(Screen().At(10, 25), Inverted(10, 25)) << "the edge to the second point stays";
    EXPECT_EQ(Screen().At(30, 40), Inverted(30, 40));
    EXPECT_EQ(view->m_lastMouse, (CPoint{50, 40}));
    EXPECT_EQ(CurrentPoints(), (Points{{10, 10}, {10, 40}}));
    EXPECT_TRUE(doc->m_defining);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(ViewTest, TwoPointsAndARightReleaseSayThreeThenAThirdPointCloses) {
    ASSERT_TRUE(Choose(ID_MODE_DEFINE));
    Click({10, 10});
    Click({60, 10});
    // Two points are too few: the release raises the message and the polygon stays open with both
    // points kept.
    RightClick({60, 10});
    EXPECT_EQ(boxes.Texts(), Texts{kThreePoints});
    EXPECT_EQ(boxes.Boxes()[0].owner, view);
    EXPECT_EQ(boxes.Boxes()[0].caption, kDefaultMessageBoxCaption);
    EXPECT_EQ(boxes.Boxes()[0].type, static_cast<unsigned>(MB_OK));
    EXPECT_EQ(CWnd::GetCapture(), view) << "captured again until the next release";
    EXPECT_TRUE(doc->m_defining);
    EXPECT_FALSE(Enabled(ID_MODE_TEST));
    // One click does two things here: it adds the third point, and its button release gives the
    // capture back.
    Click({60, 50});
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(doc->m_current.pointCount, 3);
    SendMouseMove(view, {20, 45});
    RightClick({20, 45});
    // The boxes were not cleared, so a count still at one means that closing the polygon said
    // nothing.
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_FALSE(doc->m_defining);
    EXPECT_TRUE(doc->m_regionValid);
    EXPECT_TRUE(Enabled(ID_MODE_TEST));
    EXPECT_TRUE(Enabled(ID_FILE_SAVEHOTSPOT));
    // The closing edge runs from the first point to the last; the rubber
    // line is gone.
    EXPECT_EQ(Screen().At(35, 30), Inverted(35, 30));
    // The rubber line ran from (60, 50) to (20, 45) and passed x = 40 at y = 47.5, so a leftover
    // of it would show at this pixel.
    EXPECT_EQ(Screen().At(40, 47), Shown(40, 47));
    EXPECT_EQ(Screen().At(35, 10), Inverted(35, 10));
    EXPECT_EQ(Screen().At(60, 30), Inverted(60, 30));
}

TEST_F(ViewTest, RightReleaseWithoutAPolygonBeingEnteredSaysThreeAndChangesNothing) {
    RightClick({30, 30});  // mode none
    ASSERT_TRUE(Choose(ID_MODE_DEFINE));
    RightClick({30, 30});  // no points
    EnterPolygon(kSquare);
    ASSERT_TRUE(Choose(ID_MODE_TEST));
    // Drops what the earlier releases said, so that only the one in Test mode is judged below.
    boxes.Clear();
    Surface before = Screen();
    RightClick({30, 30});  // Test mode, polygon closed
    EXPECT_EQ(boxes.Texts(), Texts{kThreePoints});
    EXPECT_EQ(CurrentPoints(), kSquare);
    EXPECT_TRUE(doc->m_regionValid);
    EXPECT_EQ(doc->m_mode, HotspotMode::test);
    EXPECT_TRUE(SameSurface(Screen(), before));
    EXPECT_EQ(CWnd::GetCapture(), view);
    // The refused right release left the capture with the view; a plain left release ends it.
    SendLButtonUp(view, {30, 30});
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(ViewTest, TheHundredthPointClosesThePolygonByItself) {
    ASSERT_TRUE(Choose(ID_MODE_DEFINE));
    Points points;
    // 99 points in a row from (10, 10) to (108, 10), then (10, 60) as the hundredth. The closing
    // edge back to the first point is thus the vertical x = 10, checked at its middle, y = 35.
    for (int i = 0; i < 99; ++i) points.push_back({10 + i, 10});
    points.push_back({10, 60});
    for (CPoint p : points) Click(p);
    EXPECT_EQ(boxes.Texts(), Texts{"Maximum number of points reached - polygon has been completed."});
    EXPECT_EQ(doc->m_current.pointCount, kMaxPoints);
    EXPECT_EQ(CurrentPoints(), points);
    EXPECT_FALSE(doc->m_defining);
    EXPECT_TRUE(doc->m_regionValid);
    EXPECT_EQ(Screen().At(10, 35), Inverted(10, 35)) << "the closing edge";
    // The edges along y = 10 are one pixel long. As an end point is not drawn, each pixel is
    // inverted once; drawing both ends would invert it twice and make it look untouched.
    EXPECT_EQ(Screen().At(50, 10), Inverted(50, 10));
    boxes.Clear();
    Click({30, 30});
    EXPECT_EQ(boxes.Texts(), Texts{"Polygon closed - use Test mode to try it out."});
    EXPECT_EQ(doc->m_current.pointCount, kMaxPoints);
}

TEST_F(ViewTest, AClickOnAClosedPolygonAddsNoPoint) {
    EnterPolygon(kSquare);
    Surface before = Screen();
    Click({30, 30});
    EXPECT_EQ(boxes.Texts(), Texts{"Polygon closed - use Test mode to try it out."});
    EXPECT_EQ(CurrentPoints(), kSquare);
    EXPECT_TRUE(SameSurface(Screen(), before));
}

TEST_F(ViewTest, HitTestFollowsTheEvenOddRule) {
    // A five-pointed star drawn in one line: its middle is enclosed twice.
    EnterPolygon({{60, 5}, {84, 77}, {22, 33}, {98, 33}, {36, 77}});
    // Example at (60, 45): a ray to the right crosses the star's lines at about x = 73 and x = 81,
    // an even count, so it is a miss. At (60, 15) it crosses one line, near x = 63, so it is a
    // hit.
    ASSERT_TRUE(Choose(ID_MODE_TEST));
    const struct {
        CPoint p;
        const char* want;
    } rows[] = {
        {{60, 15}, "A hit!"},  {{90, 35}, "A hit!"}, {{40, 70}, "A hit!"},
        {{60, 45}, "A miss!"}, {{5, 5}, "A miss!"},  {{60, 80}, "A miss!"},
    };
    for (const auto& row : rows) EXPECT_EQ(TestClick(row.p), Texts{row.want}) << row.p.x << "," << row.p.y;
    // TestClick cleared the boxes each time, so this is the box of the last row.
    EXPECT_EQ(boxes.Boxes()[0].owner, view);
}

TEST_F(ViewTest, ConcavePolygonMissesInItsNotch) {
    // The notch opens downward from its tip at (45, 30). (45, 50) lies below the tip and misses,
    // while (45, 20) lies above it. At y = 60 the left leg reaches from x = 10 to about 18, so
    // (15, 60) is inside it.
    EnterPolygon({{10, 10}, {80, 10}, {80, 70}, {45, 30}, {10, 70}});
    ASSERT_TRUE(Choose(ID_MODE_TEST));
    EXPECT_EQ(TestClick({45, 50}), Texts{"A miss!"});
    EXPECT_EQ(TestClick({45, 20}), Texts{"A hit!"});
    EXPECT_EQ(TestClick({15, 60}), Texts{"A hit!"});
}

TEST_F(ViewTest, DefineTestDefineShowsTheOutlineAgainAndARepaintInTestModeShowsIt) {
    EnterPolygon(kSquare);
    const Surface closed = Screen();
    ASSERT_TRUE(Choose(ID_MODE_TEST));
    // Every pixel is compared, since a single line left over would be missed by samples. ASSERT
    // ends the test at the first difference instead of reporting up to 10800 of them.
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x)
            ASSERT_EQ(Screen().At(x, y), Shown(x, y)) << "Test hides all of it " << x << "," << y;
    ASSERT_TRUE(Choose(ID_MODE_DEFINE));
    EXPECT_TRUE(SameSurface(Screen(), closed));
    ASSERT_TRUE(Choose(ID_MODE_TEST));
    view->Invalidate(true);
    PumpEvents();
    // Two pixels on the outline, then two off it: the repaint inverts the lines only, not the
    // area.
    EXPECT_EQ(Screen().At(35, 10), Inverted(35, 10));
    EXPECT_EQ(Screen().At(10, 30), Inverted(10, 30));
    EXPECT_EQ(Screen().At(35, 30), Shown(35, 30));
    EXPECT_EQ(Screen().At(100, 80), Shown(100, 80)) << "the picture under it";
}

// What a window closed over part of the view leaves: the lines as they were
// before, whole; a hidden outline comes back only with a repaint of all of it.
TEST_F(ViewTest, AnUncoverLeavesTheLinesWholeOrHiddenAsTheyWere) {
    // In the main window's coordinates: the view lies below the menu bar,
    // so this part holds a piece of the top edge and nothing below y = 40.
    auto uncover = [&](const CRect& r) {
        // Exposing only marks the part for repainting; the events have to be pumped before the
        // screen can be compared.
        ExposeWindow(frame, r);
        PumpEvents();
    };
    // True when the picture shows with no inverted pixel anywhere.
    auto plain = [&] {
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 120; ++x)
                if (Screen().At(x, y) != Shown(x, y)) return false;
        return true;
    };
    // Spans x from 20 to 40 of an edge that runs from 10 to 60. Inverting the whole line after
    // such a partial repaint would restore the covered piece but wipe out the rest, as those
    // pixels were still inverted.
    const CRect overTopEdge{20, 0, 40, 40};

    ASSERT_TRUE(Choose(ID_MODE_DEFINE));
    Click({10, 10});
    Click({60, 10});
    SendMouseMove(view, {60, 50});
    const Surface entering = Screen();
    uncover(overTopEdge);
    EXPECT_TRUE(SameSurface(Screen(), entering)) << "edges and rubber line while entering";

    Click({60, 50});
    RightClick({60, 50});
    const Surface closed = Screen();
    uncover(overTopEdge);
    EXPECT_TRUE(SameSurface(Screen(), closed)) << "the shown outline stays whole";

    ASSERT_TRUE(Choose(ID_MODE_TEST));
    // The outline is hidden here, so drawing even the uncovered piece would leave a fragment that
    // the next switch to Define would invert away.
    uncover(overTopEdge);
    EXPECT_TRUE(plain()) << "no pieces of the hidden outline";
    ASSERT_TRUE(Choose(ID_MODE_DEFINE));
    EXPECT_TRUE(SameSurface(Screen(), closed)) << "Define shows it whole";

    ASSERT_TRUE(Choose(ID_MODE_TEST));
    // Larger than the view in both directions, so this counts as a repaint of all of it.
    uncover({0, 0, 200, 200});
    EXPECT_TRUE(SameSurface(Screen(), closed)) << "a repaint of all of it shows it in Test mode";
    // The outline is on the screen already, so Define must not draw it again: a second inversion
    // would take it off.
    ASSERT_TRUE(Choose(ID_MODE_DEFINE));
    EXPECT_TRUE(SameSurface(Screen(), closed)) << "Define keeps it shown";
}

TEST_F(ViewTest, AnOutlineDrawnTwiceLeavesThePictureAsItWas) {
    EnterPolygon({{5, 7}, {90, 20}, {70, 80}, {12, 60}, {40, 40}});
    ASSERT_TRUE(Choose(ID_MODE_TEST));
    // Test mode hid the outline; the full repaint puts it back over a fresh picture, which gives a
    // known state to start from.
    view->Invalidate(true);
    PumpEvents();
    const Surface withOutline = Screen();
    // Inverting undoes itself: the first call takes the outline off, the second puts it back, and
    // the third, below, leaves the bare picture. Code that calls DrawOutline must therefore know
    // whether the outline is showing.
    view->DrawOutline();
    EXPECT_NE(Screen().At(5, 7), withOutline.At(5, 7));
    view->DrawOutline();
    EXPECT_TRUE(SameSurface(Screen(), withOutline));
    // A repaint draws the outline once over the fresh picture.
    view->DrawOutline();
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x) ASSERT_EQ(Screen().At(x, y), Shown(x, y)) << x << "," << y;
}

TEST_F(ViewTest, NewHotspotStartsAgainOnThePictureWithoutTheOutline) {
    ASSERT_TRUE(Choose(ID_MODE_DEFINE));
    Click({10, 10});
    EXPECT_FALSE(Enabled(ID_FILE_NEWHOTSPOT)) << "not while points are entered";
    Click({60, 10});
    Click({60, 50});
    RightClick({60, 50});
    ASSERT_TRUE(Enabled(ID_FILE_NEWHOTSPOT));
    ASSERT_TRUE(Choose(ID_MODE_TEST));
    // Chosen while Test mode hides the outline. Taking it off once more would draw it, which the
    // pixel loop below would catch.
    ASSERT_TRUE(Choose(ID_FILE_NEWHOTSPOT));
    EXPECT_EQ(doc->m_mode, HotspotMode::define);
    EXPECT_EQ(doc->m_current.pointCount, 0);
    EXPECT_FALSE(doc->m_regionValid);
    EXPECT_FALSE(Enabled(ID_MODE_TEST));
    EXPECT_FALSE(Enabled(ID_FILE_SAVEHOTSPOT));
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x) ASSERT_EQ(Screen().At(x, y), Shown(x, y)) << x << "," << y;
    Click({20, 20});
    EXPECT_EQ(CurrentPoints(), (Points{{20, 20}})) << "a click starts the next polygon at once";
}

TEST_F(ViewTest, CancelledSaveLeavesPolygonRegionOutlineAndMode) {
    EnterPolygon(kSquare);
    const Surface closed = Screen();
    // The answer is queued before the command, because the dialog runs inside Choose and needs it
    // by then.
    Then([](CDialog& d) { ClickControl(&d, IDCANCEL); });
    ASSERT_TRUE(Choose(ID_FILE_SAVEHOTSPOT));
    EXPECT_EQ(dialogCaptions, Texts{"Enter Link Text"});
    EXPECT_EQ(CurrentPoints(), kSquare);
    EXPECT_TRUE(doc->m_regionValid);
    EXPECT_EQ(doc->m_mode, HotspotMode::define);
    EXPECT_TRUE(SameSurface(Screen(), closed));
    // Cancelling must leave no record behind, not even a partial one.
    EXPECT_TRUE(DataFile().empty());
}

TEST_F(ViewTest, SavingTakesTheOutlineOffInEitherMode) {
    // The first pass saves in Define mode with the outline showing. The second saves in Test mode,
    // where the outline shows only after a full repaint, so saving has to go by what is on the
    // screen and not by the mode.
    for (bool testMode : {false, true}) {
        ASSERT_TRUE(Choose(ID_FILE_NEWHOTSPOT));
        EnterPolygon(kSquare);
        if (testMode) {
            ASSERT_TRUE(Choose(ID_MODE_TEST));
            view->Invalidate(true);  // a repaint shows the outline in Test mode too
            PumpEvents();
        }
        SaveHotspot("saved");
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 120; ++x)
                ASSERT_EQ(Screen().At(x, y), Shown(x, y)) << x << "," << y << " " << testMode;
        // A saved polygon is no longer the current one, so there is nothing to test or to save
        // again.
        EXPECT_FALSE(Enabled(ID_MODE_TEST));
        EXPECT_FALSE(Enabled(ID_FILE_SAVEHOTSPOT));
    }
}

}  // namespace
}  // namespace q4test
