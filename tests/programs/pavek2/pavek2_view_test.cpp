// The view as a user sees and clicks it: the wrapped text, red links, the
// scroll bar, and the message a link gives.
#include "pavek2_fixture.h"

namespace p2test {
namespace {

// Starts the program in SetUp, so a test body finds the view already laid out and painted.
struct ViewTest : Pavek2Test {
    void SetUp() override {
        Pavek2Test::SetUp();
        Start();
    }
    // Counts the pixels of one exact colour in a rectangle given in page coordinates. The scroll
    // position is subtracted to reach the screen: scrolled by 300, page row 350 is read from row
    // 50. Right and bottom are excluded, and the caller should pass a part of the page that is in
    // view.
    int Count(const CRect& page, Pixel p) const {
        const CPoint scroll = view->GetScrollPosition();
        int n = 0;
        for (int y = page.top; y < page.bottom; ++y)
            for (int x = page.left; x < page.right; ++x) n += Screen().At(x - scroll.x, y - scroll.y) == p;
        return n;
    }
    std::string Message(const std::string& word) { return "You clicked on the hyperlink '" + word + "'."; }
};

TEST_F(ViewTest, PageIsFourFirstWindowsHighWithAVerticalScrollBar) {
    CRect client;
    view->GetClientRect(&client);
    // Measured against the client area of the first window; the resize below must leave this size
    // as it is.
    EXPECT_EQ(view->GetTotalSize(), (CSize{client.Width() - 20, 4 * client.Height()}));
    EXPECT_TRUE(view->HasScrollBar(true));
    EXPECT_FALSE(view->HasScrollBar(false)) << "the page is 20 pixels narrower than the window";
    EXPECT_EQ(frame->GetMessageBar(), nullptr) << "no status bar";

    // Neither a resize nor a new document changes the page.
    const CSize total = view->GetTotalSize();
    frame->SetWindowPos(nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
    PumpEvents();
    ASSERT_TRUE(Choose(ID_FILE_NEW));
    EXPECT_EQ(view->GetTotalSize(), total);
}

TEST_F(ViewTest, LinksAreRedAndPlainWordsBlack) {
    const std::vector<PlacedWord> page = Page();
    // The test reads up to index 13, so a shorter page must stop it here.
    ASSERT_GT(page.size(), 13u);
    const Pixel red = PixelFromColorRef(kLinkColor);
    const Pixel black = PixelFromRgb(0, 0, 0);
    const Pixel white = PixelFromRgb(255, 255, 255);
    // The lone space behind "data." counts as word 6, which puts "links." at index 13.
    for (std::size_t i : {std::size_t(4), std::size_t(13)}) {  // "hypertext ", "links."
        SCOPED_TRACE(page[i].text);
        ASSERT_TRUE(page[i].isLink);
        // The number of pixels depends on the font, so a low bound shows that letters were drawn,
        // while the other colour must be absent altogether.
        EXPECT_GT(Count(page[i].rect, red), 20);
        EXPECT_EQ(Count(page[i].rect, black), 0);
    }
    for (std::size_t i : {std::size_t(0), std::size_t(5)}) {  // "This ", "data."
        SCOPED_TRACE(page[i].text);
        EXPECT_GT(Count(page[i].rect, black), 20);
        EXPECT_EQ(Count(page[i].rect, red), 0);
    }
    EXPECT_EQ(Screen().At(5, 5), white) << "the margin";
    EXPECT_EQ(doc->GetLinkCount(), 48);
}

TEST_F(ViewTest, ClickOnALinkNamesItsWordAsShown) {
    const std::vector<PlacedWord> links = Links();
    ASSERT_GE(links.size(), 2u);
    ASSERT_EQ(links[0].text, "hypertext ");
    ASSERT_EQ(links[1].text, "links.");
    // One link ends with a space and the other with a period, which shows that the delimiter stays
    // in the message.
    for (const PlacedWord* link : {&links[0], &links[1]}) {
        // Cleared at the start of each round, so one text is expected every time and the last one
        // is still there after the loop.
        boxes.Clear();
        Click(Centre(link->rect));
        ASSERT_EQ(boxes.Texts(), std::vector<std::string>{Message(link->text)});
        EXPECT_EQ(boxes.Boxes()[0].owner, view);
        EXPECT_EQ(boxes.Boxes()[0].caption, kDefaultMessageBoxCaption);
        EXPECT_EQ(boxes.Boxes()[0].type, unsigned(MB_OK)) << "one OK button, no icon";
    }
    EXPECT_EQ(boxes.Texts()[0], "You clicked on the hyperlink 'links.'.");
}

TEST_F(ViewTest, ClickOnPlainTextOrEmptySpaceShowsNothing) {
    const std::vector<PlacedWord> page = Page();
    const CRect link = page[4].rect;
    // The right and bottom edges do not belong to a link, so {link.right, link.top} is the first
    // point beside it and {link.left, link.bottom} the first one below.
    for (CPoint p : {Centre(page[0].rect), Centre(page[5].rect), CPoint{3, 3}, CPoint{link.right, link.top},
                     CPoint{link.left, link.bottom}, CPoint{300, 5}, CPoint{5, 300}})
        Click(p);
    EXPECT_TRUE(boxes.Texts().empty());
    Click({link.left, link.top});
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{Message("hypertext ")})
        << "the corner belongs to the link";
}

TEST_F(ViewTest, ClickAfterScrollingTestsThePagePoint) {
    const std::vector<PlacedWord> links = Links();
    constexpr int kScroll = 300;
    view->ScrollToPosition({0, kScroll});
    PumpEvents();
    ASSERT_EQ(view->GetScrollPosition(), (CPoint{0, kScroll}));
    // A link now on the screen, and the first link's place on the screen.
    const PlacedWord* below = nullptr;
    // Takes the first link at least 50 pixels below the top of the scrolled window, so that it is
    // wholly clear of the upper edge.
    for (const PlacedWord& l : links)
        if (l.rect.top >= kScroll + 50) {
            below = &l;
            break;
        }
    ASSERT_NE(below, nullptr);
    const CPoint page = Centre(below->rect);
    // A click is given in client coordinates, so the scroll offset comes off: a page point at y =
    // 400 is clicked at 100.
    Click({page.x, page.y - kScroll});
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{Message(below->text)});
    EXPECT_GT(Count(below->rect, PixelFromColorRef(kLinkColor)), 20) << "drawn where it is tested";

    boxes.Clear();
    // The page point is used unscrolled here and so means a place 300 pixels further down. Another
    // link may lie there, so a box is allowed, but not one with the first link's word.
    Click(Centre(links[0].rect));
    for (const std::string& text : boxes.Texts()) EXPECT_NE(text, Message("hypertext ")) << "scrolled away";
}

TEST_F(ViewTest, PageKeysArrowsAndTheWheelScrollAndTheLinksAreDrawnWhereTheyAreFound) {
    const CSize total = view->GetTotalSize();
    const int line = total.cy / 100, page = total.cy / 10;  // the framework's own steps
    // The furthest scroll position, where the last row of the page meets the bottom of the window.
    const int bottom = total.cy - view->VisibleSize().cy;
    const std::vector<PlacedWord> links = Links();
    struct Step {
        const char* what;
        std::function<void()> act;
        int y;
    };
    const Step steps[] = {
        {"Page Down", [&] { Key(VK_NEXT, 0); }, page},
        {"Page Down again", [&] { Key(VK_NEXT, 0); }, 2 * page},
        {"Up", [&] { Key(VK_UP, 0); }, 2 * page - line},
        {"a wheel notch toward the user",
         [&] {
             SendWheel(view, {100, 100}, -120);
             PumpEvents();
         },
         2 * page + 2 * line},
        {"Ctrl+End", [&] { Key(VK_END, FCONTROL); }, bottom},
        {"Page Up", [&] { Key(VK_PRIOR, 0); }, bottom - page},
        {"Ctrl+Home", [&] { Key(VK_HOME, FCONTROL); }, 0},
    };
    int redSeen = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        ASSERT_EQ(view->GetScrollPosition(), (CPoint{0, step.y}));
        // Red stands where the links are now, and nowhere else: nothing of
        // the page is left where it was before.
        const Pixel red = PixelFromColorRef(kLinkColor);
        const CSize visible = view->VisibleSize();
        // The visible part of the page, in page coordinates like the link rectangles, so the two
        // can be intersected.
        const CRect window{0, step.y, visible.cx, step.y + visible.cy};
        int redInLinks = 0;
        for (const PlacedWord& link : links) {
            const CRect shown = link.rect.Intersect(window);
            if (shown.IsRectEmpty()) continue;
            redInLinks += Count(shown, red);
            // A link cut by the window's edge may show few red pixels or none, so the lower bound
            // holds just for those wholly in view.
            if (shown == link.rect) {
                EXPECT_GT(Count(link.rect, red), 20) << link.text;
            }
        }
        // Red left over from an earlier position would lie outside the link rectangles and make
        // the window's count larger than their sum.
        EXPECT_EQ(Count(window, red), redInLinks);
        redSeen += redInLinks;
    }
    // Without this, a view that draws no red at all could pass the comparison of sums whenever no
    // whole link was in view.
    EXPECT_GT(redSeen, 0);
    EXPECT_TRUE(boxes.Texts().empty()) << "no key was taken for anything else";
}

TEST_F(ViewTest, ResizeRewrapsTheTextAndItsLinks) {
    const std::vector<PlacedWord> wide = Page();
    frame->SetWindowPos(nullptr, 0, 0, 300, 400, SWP_NOMOVE | SWP_NOZORDER);
    PumpEvents();
    const std::vector<PlacedWord> narrow = Page();
    ASSERT_LT(view->VisibleSize().cx, 300);
    // Wrapping moves words but neither splits nor joins them, so index 13 is "links." in both
    // layouts.
    ASSERT_EQ(narrow.size(), wide.size());
    // Had the word not moved, the click below could not tell the new link table from the old one.
    ASSERT_NE(narrow[13].rect, wide[13].rect);
    for (const PlacedWord& w : narrow) ASSERT_LE(w.rect.right, view->VisibleSize().cx) << w.text;
    EXPECT_EQ(doc->GetLinkCount(), 48);
    Click(Centre(narrow[13].rect));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{Message("links.")});
    EXPECT_GT(Count(narrow[13].rect, PixelFromColorRef(kLinkColor)), 20);
}

}  // namespace
}  // namespace p2test
