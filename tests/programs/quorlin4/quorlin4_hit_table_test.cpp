// The hit-test rows the studio runs too, through the view's Test mode.
#include "quorlin4_fixture.h"
#include "tests/support/hotspot_hit_table.h"

namespace q4test {
namespace {

TEST_F(Quorlin4Test, TheSharedStarRows) {
    StartWithPicture();
    EnterPolygon(hit_table::kStar);
    ASSERT_TRUE(Choose(ID_MODE_TEST));
    for (const auto& row : hit_table::kStarRows) {
        boxes.Clear();
        Click(row.p);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{row.hit ? "A hit!" : "A miss!"})
            << row.p.x << "," << row.p.y;
    }
}

}  // namespace
}  // namespace q4test
