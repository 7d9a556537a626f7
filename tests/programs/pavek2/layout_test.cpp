/*
 * Checks how hypertext is split into words with a rectangle each, and how drawing those words
 * fills the table that finds a link under a point. LayOutHypertext only measures, so tests call it
 * with the width given to DrawHypertext to learn where the drawn words are. All of them measure
 * with the font selected by the fixture, and expected positions come from the same device context,
 * not from fixed pixel numbers. Words keep their trailing blank, and its width counts in placing
 * the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs/pavek2/hypertext.h"
#include "programs/pavek2/hypertext_font.h"
#include "programs/pavek2/hypertext_layout.h"
#include "programs/pavek2/markup.h"

namespace {

constexpr Pixel kWhite = PixelFromRgb(255, 255, 255);
constexpr Pixel kBlack = PixelFromRgb(0, 0, 0);

// A page with the hypertext font selected, as the view paints it.
class LayoutTest : public testing::Test {
   protected:
    // The line height is read after the font is selected, as the metrics belong to the selected
    // font. Leading is included, so line n starts at kTopMargin + n * m_lineHeight.
    LayoutTest() : m_surface(800, 600), m_dc(&m_surface, m_surface.Bounds()) {
        EXPECT_TRUE(CreateHypertextFont(m_font));
        m_dc.SelectObject(&m_font);
        TEXTMETRIC tm;
        m_dc.GetTextMetrics(&tm);
        m_lineHeight = tm.tmHeight + tm.tmExternalLeading;
    }
    int Cx(const std::string& s) const { return m_dc.GetTextExtent(s).cx; }
    int Line(int n) const { return kTopMargin + n * m_lineHeight; }
    // Right and bottom edges are not part of the rectangle. Only exact colour matches count.
    int Count(const CRect& r, Pixel p) const {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += m_surface.At(x, y) == p;
        return n;
    }

    // Must stay before m_dc, which is constructed with a pointer to it.
    Surface m_surface;
    CDC m_dc;
    CFont m_font;
    int m_lineHeight = 0;
};

TEST_F(LayoutTest, FontIsTheRequestedSwissFaceOfCellHeight24) {
    EXPECT_EQ(m_font.Request().face, "Ariel");
    EXPECT_EQ(m_font.Request().height, 24);
    EXPECT_EQ(m_font.Request().weight, 400);
    EXPECT_EQ(m_font.Request().pitchAndFamily, 0x20);
    TEXTMETRIC tm;
    m_dc.GetTextMetrics(&tm);
    // A range, because the height depends on the face the system finds for the request. A positive
    // request asks for the cell height, so 24 is the upper limit.
    EXPECT_GT(tm.tmHeight, 18);
    EXPECT_LE(tm.tmHeight, 24);
    EXPECT_GT(Cx("hypertext "), Cx("hypertext")) << "a trailing space has a width";
}

TEST_F(LayoutTest, WordsFollowEachOtherAndWrapWhenTheyPassTheWidth) {
    const std::string text = "one two three ";
    // The right edge of "two " when both words stand on the first line.
    const int fits = kLeftMargin + Cx("one ") + Cx("two ");
    struct Row {
        int width;
        std::vector<CPoint> at;  // of one, two, three
    };
    // A word may end exactly at the width, but not one pixel beyond. If "three " ended at 150, it
    // would stay on the line at width 150 and wrap at 149.
    const Row rows[] = {
        {fits + Cx("three "), {{10, Line(0)}, {10 + Cx("one "), Line(0)}, {fits, Line(0)}}},
        {fits + Cx("three ") - 1, {{10, Line(0)}, {10 + Cx("one "), Line(0)}, {10, Line(1)}}},
        {fits, {{10, Line(0)}, {10 + Cx("one "), Line(0)}, {10, Line(1)}}},
        // "three " is wider than "one ", so it cannot follow "two " either.
        {fits - 1, {{10, Line(0)}, {10, Line(1)}, {10, Line(2)}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.width);
        const std::vector<PlacedWord> words = LayOutHypertext(m_dc, text, row.width);
        ASSERT_EQ(words.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            // The rectangle is as large as the word's own text extent, trailing blank included.
            const CSize extent = m_dc.GetTextExtent(words[i].text);
            EXPECT_EQ(words[i].rect,
                      (CRect{row.at[i].x, row.at[i].y, row.at[i].x + extent.cx, row.at[i].y + extent.cy}))
                << words[i].text;
        }
    }
}

TEST_F(LayoutTest, NewlineBreaksBeforeItsWordAndTwoMakeABlankLine) {
    const std::vector<PlacedWord> words = LayOutHypertext(m_dc, "one two\nthree \n\nfour ", 800);
    ASSERT_EQ(words.size(), 6u);
    EXPECT_EQ(words[1].text, "two");
    EXPECT_EQ((CPoint{words[1].rect.left, words[1].rect.top}), (CPoint{10, Line(1)}));
    EXPECT_EQ((CPoint{words[2].rect.left, words[2].rect.top}), (CPoint{10 + Cx("two"), Line(1)}));
    EXPECT_EQ(words[5].text, "four ");
    EXPECT_EQ((CPoint{words[5].rect.left, words[5].rect.top}), (CPoint{10, Line(3)}));
}

TEST_F(LayoutTest, EachParagraphOfTheSampleIsFollowedByABlankLine) {
    const CHypertext h;
    for (int width : {800, 400}) {
        SCOPED_TRACE(width);
        const std::vector<PlacedWord> words = LayOutHypertext(m_dc, h.GetText(), width);
        int paragraphs = 0;
        // Written as i + 3 because size() - 3 would wrap round for a short list. It also
        // guarantees that words[i + 3] exists.
        for (std::size_t i = 0; i + 3 < words.size(); ++i) {
            if (words[i].text != "displayed.") continue;
            ++paragraphs;
            // The two words in between take one line each, which gives the distance of two lines
            // checked below.
            EXPECT_EQ(words[i + 3].text, "This ");
            EXPECT_EQ(words[i + 3].rect.left, 10);
            EXPECT_EQ(words[i + 3].rect.top, words[i].rect.top + 2 * m_lineHeight);
        }
        EXPECT_EQ(paragraphs, 11) << "twelve paragraphs, the last has no successor";
    }
}

TEST_F(LayoutTest, SampleLinesNeverPassTheWidthAndEveryWrapWasNeeded) {
    const CHypertext h;
    for (int width : {800, 500, 230}) {
        SCOPED_TRACE(width);
        const std::vector<PlacedWord> words = LayOutHypertext(m_dc, h.GetText(), width);
        for (std::size_t i = 1; i < words.size(); ++i) {
            const CRect& prev = words[i - 1].rect;
            const CRect& r = words[i].rect;
            ASSERT_LE(r.right, width) << words[i].text;
            if (r.top == prev.top) {
                // On one line each word begins where the one before it ends, with no extra gap.
                ASSERT_EQ(r.left, prev.right) << words[i].text;
            } else {
                ASSERT_EQ(r.left, 10) << words[i].text;
                // A wrap without a newline: the word would not have fitted.
                if (r.top == prev.top + m_lineHeight && !words[i].text.empty() &&
                    !words[i - 1].text.empty()) {
                    // The sum is the right edge the word would have had without the wrap. At width
                    // 230, a word of 30 after an edge at 200 would still have fitted, so wrapping
                    // it would fail here. Empty words are left out because they come from
                    // newlines.
                    ASSERT_GT(prev.right + r.Width(), width) << words[i].text;
                }
            }
        }
    }
}

TEST_F(LayoutTest, WindowNarrowerThanAWordShowsOneWordPerLine) {
    // Width 12 leaves two pixels beside the margin of 10, so each word after the first wraps. The
    // ## mark adds no word of its own.
    const std::vector<PlacedWord> words = LayOutHypertext(m_dc, "Click on a ##topic that is ", 12);
    ASSERT_EQ(words.size(), 6u);
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(words[i].rect.left, 10) << words[i].text;
        if (i > 0) {
            EXPECT_EQ(words[i].rect.top, words[i - 1].rect.top + m_lineHeight) << words[i].text;
        }
    }
    EXPECT_GT(words[3].rect.right, 12) << "a word never splits: it runs past the edge";
}

TEST_F(LayoutTest, DrawingPutsLinksInRedAndFillsTheLinkTable) {
    CHypertext h;
    // This old link covers the whole page; if drawing did not empty the table first, any point
    // would still find it.
    h.AddLink("stale", {0, 0, 800, 600});
    // Blue is neither the default black nor the link colour, so a wrong restore after a link shows
    // up.
    const COLORREF blue = RGB(0, 0, 255);
    m_dc.SetTextColor(blue);
    DrawHypertext(m_dc, h, 800);
    EXPECT_EQ(m_dc.GetTextColor(), blue) << "the text colour is restored after a link";

    const std::vector<PlacedWord> words = LayOutHypertext(m_dc, h.GetText(), 800);
    std::vector<const PlacedWord*> links;
    for (const PlacedWord& w : words)
        if (w.isLink) links.push_back(&w);
    ASSERT_EQ(h.GetLinkCount(), 48);
    ASSERT_EQ(links.size(), 48u);
    for (const PlacedWord* link : links) {
        // The middle of each link must lead back to its own text, which ties the table to the
        // layout.
        const CPoint centre{(link->rect.left + link->rect.right) / 2,
                            (link->rect.top + link->rect.bottom) / 2};
        EXPECT_EQ(h.FindLink(centre), link->text);
    }
    // (5, 5) lies left of the margin at 10, where no word can stand.
    EXPECT_EQ(h.FindLink({5, 5}), "") << "the layout cleared the old table";

    const CRect link = links[0]->rect;  // "hypertext "
    EXPECT_GT(Count(link, PixelFromColorRef(kLinkColor)), 20);
    // The two counts add up to the whole area, so no pixel of a link has the text colour or a
    // mixed shade.
    EXPECT_EQ(Count(link, PixelFromColorRef(kLinkColor)) + Count(link, kWhite), link.Width() * link.Height())
        << "a link is red on the default white";
    const CRect plain = words[0].rect;  // "This "
    EXPECT_GT(Count(plain, PixelFromColorRef(blue)), 20);
    // Black here would mean that the colour set by the caller was ignored, and the link colour
    // that it leaked into plain text.
    EXPECT_EQ(Count(plain, PixelFromColorRef(kLinkColor)) + Count(plain, kBlack), 0);
}

TEST_F(LayoutTest, LinkTableFollowsTheLastLayout) {
    CHypertext h;
    DrawHypertext(m_dc, h, 800);
    const CRect wide = LayOutHypertext(m_dc, h.GetText(), 800)[13].rect;  // "links."
    DrawHypertext(m_dc, h, 200);
    const CRect narrow = LayOutHypertext(m_dc, h.GetText(), 200)[13].rect;
    // If the word stood in the same place at both widths, the last check could not tell the new
    // table from the old one.
    ASSERT_NE(wide, narrow);
    // Still 48 after two drawings: the second replaces the entries instead of adding to them.
    EXPECT_EQ(h.GetLinkCount(), 48);
    EXPECT_EQ(h.FindLink({narrow.left, narrow.top}), "links.");
    EXPECT_NE(h.FindLink({wide.left, wide.top}), "links.");
}

}  // namespace
