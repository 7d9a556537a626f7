/*
 * Checks the link table of CHypertext and its default text. Rectangles go in through AddLink and
 * are read back by point through FindLink, which gives an empty string where no link lies.
 * ClearLinks starts a new table, and GetLinkCount tells how many entries are live. No window or
 * font is needed here.
 */
#include <gtest/gtest.h>

#include <string>

#include "programs/pavek2/hypertext.h"

namespace {

// Two rectangles that overlap in (20..29, 20..29).
CHypertext TwoOverlappingLinks() {
    CHypertext h("");
    h.AddLink("first", {10, 10, 30, 30});
    h.AddLink("second", {20, 20, 40, 40});
    return h;
}

TEST(LinkTableTest, FindLinkMatchesLeftAndTopEdgesButNotRightAndBottom) {
    const CHypertext h = TwoOverlappingLinks();
    struct Row {
        CPoint p;
        const char* word;
    };
    // The point (25,25) lies in both rectangles and the link added first wins. At (30,25) the
    // right edge of "first" is already outside, so "second" answers; (39,39) is its last point and
    // (40,39) is past it.
    const Row rows[] = {
        {{10, 10}, "first"},  {{29, 15}, "first"},  {{15, 29}, "first"}, {{9, 15}, ""},
        {{15, 9}, ""},        {{25, 25}, "first"},  {{29, 29}, "first"}, {{30, 25}, "second"},
        {{25, 30}, "second"}, {{39, 39}, "second"}, {{40, 39}, ""},      {{39, 40}, ""},
        {{30, 15}, ""},       {{15, 30}, ""},
    };
    for (const Row& row : rows) EXPECT_EQ(h.FindLink(row.p), row.word) << row.p.x << "," << row.p.y;
}

TEST(LinkTableTest, ClearLinksForgetsEveryEntry) {
    CHypertext h = TwoOverlappingLinks();
    h.ClearLinks();
    EXPECT_EQ(h.GetLinkCount(), 0);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) ASSERT_EQ(h.FindLink({x, y}), "") << x << "," << y;

    // A new layout reuses the entries; the old second one must stay dead.
    h.AddLink("again", {0, 0, 5, 5});
    EXPECT_EQ(h.GetLinkCount(), 1);
    EXPECT_EQ(h.FindLink({2, 2}), "again");
    // (35,35) lay in the old "second" alone, so a lookup running past the one live entry would
    // find it here.
    EXPECT_EQ(h.FindLink({35, 35}), "");
    EXPECT_EQ(h.FindLink({15, 15}), "");
}

TEST(LinkTableTest, KeepsMoreThanAHundredLinks) {
    CHypertext h("");
    constexpr int kLinks = 250;
    // Not "w" + std::to_string(i): g++ 12 at -O3 warns falsely (-Wrestrict) on it.
    const auto word = [](int i) { return std::string("w").append(std::to_string(i)); };
    // Link i covers x from 10i to 10i+9, so link 100 holds 1000..1009 and the probe at 1005 can
    // match no neighbour.
    for (int i = 0; i < kLinks; ++i) h.AddLink(word(i), {i * 10, 0, i * 10 + 10, 10});
    EXPECT_EQ(h.GetLinkCount(), kLinks);
    for (int i : {0, 99, 100, 101, kLinks - 1}) EXPECT_EQ(h.FindLink({i * 10 + 5, 5}), word(i));
}

TEST(LinkTableTest, SampleTextIsBuiltInAndStartsWithNoLinks) {
    const CHypertext h;
    EXPECT_EQ(h.GetLinkCount(), 0);
    const std::string text = h.GetText();
    const std::string first =
        "This is the sample ##hypertext data. It is used to test the ##links. "
        "Click on a ##topic that is displayed in red. You'll see a message box pop up "
        "with the name of the ##topic displayed.\n\n";
    // The exact size rules out text behind the twelfth copy and keeps substr below from throwing
    // on a start past the end.
    ASSERT_EQ(text.size(), 12 * first.size());
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(text.substr(i * first.size(), first.size()), first) << i;
}

}  // namespace
