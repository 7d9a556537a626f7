// Whatever the user does, the screen shows the picture with the outline of
// the current rectangle, whole, or with none: never a piece of an outline,
// nor one of a rectangle that is gone.
#include "programs/quorlin2/rect_outline.h"
#include "quorlin2_fixture.h"

namespace q2test {
namespace {

struct OutlineTest : Quorlin2Test {
    void SetUp() override {
        Quorlin2Test::SetUp();
        WritePicture("pic.bmp");
        // A hotspot saved before, to be loaded before any is dragged.
        WriteDataFile(Record("pic.bmp", "saved", {50, 20, 100, 60}));
        Start();
        ASSERT_TRUE(Open("pic.bmp"));
        clean = Screen();
        ASSERT_GT(clean.Width(), 160);
        ASSERT_GT(clean.Height(), 120);
    }

    // The first pixel that differs from the picture with (or without) the
    // outline of the current rectangle, or "" when there is none.
    std::string Difference(bool outline) const {
        Surface want = clean;
        if (outline) {
            CDC dc(&want, want.Bounds());
            InvertRectOutline(&dc, doc->GetHotspotRect());
        }
        const Surface& s = Screen();
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x)
                if (s.At(x, y) != want.At(x, y))
                    return "pixel " + std::to_string(x) + "," + std::to_string(y) +
                           (outline ? " is not the outline's" : " is not the picture's");
        return "";
    }

    void Expose(const CRect& part) {
        view->Exposed(part);
        PumpEvents();
    }

    Surface clean;
};

TEST_F(OutlineTest, DraggedPastTheWindowsEdgeThenTestThenDefineLeavesThePictureClean) {
    Drag({10, 10}, {-20, clean.Height() + 100});
    EXPECT_EQ(Difference(true), "");
    ASSERT_TRUE(Choose(ID_MODE_TEST));
    EXPECT_EQ(Difference(false), "") << "Test takes the outline off";
    ASSERT_TRUE(Choose(ID_MODE_DEFINE));
    EXPECT_EQ(Difference(false), "") << "Define must not draw back an outline that is gone";
    Drag({30, 30}, {60, 50});
    EXPECT_EQ(Difference(true), "");
}

// Each sequence ends with the outline shown whole, or with none.
TEST_F(OutlineTest, OtherSequencesLeaveTheWholeOutlineOrNone) {
    const struct {
        const char* name;
        std::function<void(OutlineTest&)> act;
        bool outline;
    } rows[] = {
        {"past the picture's edge inside the window, then Test",
         [](OutlineTest& t) {
             t.Drag({100, 70}, {150, 110});
             ASSERT_TRUE(t.Choose(ID_MODE_TEST));
         },
         false},
        {"past the picture's edge inside the window, Test, Define",
         [](OutlineTest& t) {
             t.Drag({100, 70}, {150, 110});
             ASSERT_TRUE(t.Choose(ID_MODE_TEST));
             ASSERT_TRUE(t.Choose(ID_MODE_DEFINE));
         },
         false},
        {"a part of the window uncovered while the outline shows in Define mode",
         [](OutlineTest& t) {
             t.Drag({10, 10}, {80, 60});
             t.Expose({0, 0, 40, 30});
         },
         true},
        {"a loaded outline shown in Test mode, a part uncovered, then Define",
         [](OutlineTest& t) {
             t.Drag({10, 10}, {50, 40});
             t.SaveHotspot("a");
             t.Drag({60, 50}, {70, 60});
             ASSERT_TRUE(t.Choose(ID_MODE_TEST));
             t.ThenPickLine(0);
             ASSERT_TRUE(t.Choose(ID_EDIT_HOTSPOTS));
             t.Expose({0, 0, 70, 30});
             ASSERT_TRUE(t.Choose(ID_MODE_DEFINE));
         },
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(Open("pic.bmp"));
        ASSERT_EQ(Difference(false), "");
        row.act(*this);
        EXPECT_EQ(Difference(row.outline), "");
    }
}

// Until a rectangle has been dragged, a repaint leaves the outline out.
TEST_F(OutlineTest, UncoveredInTheMiddleOfTheFirstDragTheOutlineFollowsTheMouseAlone) {
    SendLButtonDown(view, {10, 10}, MK_LBUTTON);
    SendMouseMove(view, {50, 40}, MK_LBUTTON);
    Expose(clean.Bounds());
    EXPECT_EQ(Difference(false), "");
    SendMouseMove(view, {70, 30}, MK_LBUTTON);
    SendLButtonUp(view, {70, 30});
    EXPECT_EQ(Difference(true), "");
}

TEST_F(OutlineTest, LoadedBeforeAnyDragThenPartlyUncoveredThenReplacedByADrag) {
    ThenPickLine(0);
    ASSERT_TRUE(Choose(ID_EDIT_HOTSPOTS));
    EXPECT_EQ(doc->GetHotspotRect(), (CRect{50, 20, 100, 60}));
    EXPECT_EQ(Difference(true), "");
    Expose({0, 0, 70, 30});
    const std::string afterExposure = Difference(false).empty() ? "" : Difference(true);
    EXPECT_EQ(afterExposure, "") << "neither the whole outline nor none";
    Drag({30, 30}, {90, 80});
    EXPECT_EQ(Difference(true), "");
}

}  // namespace
}  // namespace q2test
