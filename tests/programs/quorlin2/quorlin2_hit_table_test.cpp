// The hit-test rows the studio runs too, through the view's Test mode.
#include "quorlin2_fixture.h"
#include "tests/support/hotspot_hit_table.h"

namespace q2test {
namespace {

struct HitTableTest : Quorlin2Test {
    void SetUp() override {
        Quorlin2Test::SetUp();
        WritePicture("pic.bmp");
        Start();
        ASSERT_TRUE(Open("pic.bmp"));
    }
};

TEST_F(HitTableTest, TheSharedRectangleRows) {
    const CRect& r = hit_table::kRect;
    // Marked before Test is chosen, because Test stays disabled while a picture is open without a
    // hotspot.
    Drag({r.left, r.top}, {r.right, r.bottom});
    ASSERT_TRUE(Choose(ID_MODE_TEST));
    for (const auto& row : hit_table::kRectRows) {
        // A box left from the row before would stay in the list, which is compared with exactly
        // one text.
        boxes.Clear();
        SendLButtonDown(view, row.p, MK_LBUTTON);
        SendLButtonUp(view, row.p);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{row.hit ? "A Hit!" : "A Miss."})
            << row.p.x << "," << row.p.y;
    }
}

}  // namespace
}  // namespace q2test
