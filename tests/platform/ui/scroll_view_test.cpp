// The scroll view from the keyboard and the mouse wheel, through the
// window's own event path: where it scrolls to, and that the page is drawn
// again at the new place.
#include "platform/ui/scroll_view.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStyleHints>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/ui/menu_resource.h"
#include "platform/ui/test_seams.h"
#include "platform/ui/wnd.h"

namespace {

constexpr CSize kClient{300, 200};
constexpr CSize kTotal{600, 2000};  // so a page is 60 x 200 and a line 6 x 20
// Worked out from kTotal: a page is a tenth of the total and a line a tenth of a page, so 2000
// gives 200 and 20, and 600 gives 60 and 6. These must change along with kTotal.
constexpr int kLineX = 6, kLineY = 20, kPageY = 200;

// Every page pixel has a colour of its own.
COLORREF PageColour(int x, int y) { return RGB(x % 256, y % 256, 16 * (x / 256) + y / 256); }

// A view whose program takes F2 for itself and leaves the rest to the scroll view.
class PageView : public CScrollView {
   public:
    // Draws just the clip box, in page coordinates, so the colour of a screen pixel tells which
    // page point it shows. Page point (300, 500), for example, gets RGB(44, 244, 17).
    void OnDraw(CDC* dc) override {
        const CRect clip = dc->GetClipBox();
        for (int y = clip.top; y < clip.bottom; ++y)
            for (int x = clip.left; x < clip.right; ++x) dc->SetPixel(x, y, PageColour(x, y));
    }
    void OnKeyDown(unsigned nChar, unsigned repeatCount, unsigned flags) override {
        // Returning here keeps the key from the base class, so it is noted but cannot scroll.
        if (nChar == VK_F1 + 1) return ownKeys.push_back(nChar);
        CScrollView::OnKeyDown(nChar, repeatCount, flags);
    }
    std::vector<unsigned> ownKeys;
};

struct ScrollViewTest : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(top.CreateTopLevel("scroll", kClient, false));
        ASSERT_TRUE(view.CreateChild(&top, {0, 0, kClient.cx, kClient.cy}, 1, WS_CHILD | WS_VISIBLE));
        view.SetScrollSizes(MM_TEXT, kTotal);
        top.ShowWindow(SW_SHOW);
        PumpEvents();
        // Read after the events have run, when the window is shown and its scroll bars are in
        // place. The bars take room from the client, so the farthest positions, bottom and right,
        // are worked out from this size and not from kClient.
        visible = view.VisibleSize();
        bottom = kTotal.cy - visible.cy;
        right = kTotal.cx - visible.cx;
    }
    // Pumping here finishes the paint of the jump, so that what is checked later comes from the
    // key or wheel. A failed assertion ends this helper alone, and the calling test goes on.
    void StartAt(CPoint p) {
        view.ScrollToPosition(p);
        PumpEvents();
        ASSERT_EQ(view.GetScrollPosition(), p);
    }
    // The screen shows the page from the scroll position on: its corners and middle.
    void ExpectPageShownFrom(CPoint from) {
        // With a paint still waiting, the surface would show the former position and the colours
        // below would mean nothing.
        ASSERT_FALSE(view.HasPendingPaint());
        // Client point c must show page point c + from: after one line down, client (0, 0) has the
        // colour of page point (0, 20).
        for (const CPoint c : {CPoint{0, 0}, CPoint{visible.cx - 1, visible.cy - 1},
                               CPoint{visible.cx / 2, visible.cy / 3}, CPoint{0, visible.cy - 1}})
            EXPECT_EQ(view.ClientSurface().At(c.x, c.y),
                      PixelFromColorRef(PageColour(c.x + from.x, c.y + from.y)))
                << "client point " << c.x << "," << c.y;
    }

    // Declared before view, so the child window is destroyed before its parent.
    CWnd top;
    PageView view;
    CSize visible;
    int bottom = 0, right = 0;
};

TEST_F(ScrollViewTest, KeysMoveByTheScrollBarsLineAndPageAndCtrlHomeEndGoToTopAndBottom) {
    ASSERT_TRUE(view.HasScrollBar(true));
    ASSERT_TRUE(view.HasScrollBar(false));
    struct Row {
        const char* what;
        CPoint from;
        unsigned key, modifiers;
        CPoint to;
    };
    // The table is built inside the test because bottom and right are known only after SetUp. Page
    // Down from bottom - 5 would pass the end by 195, so it stops at bottom. Home and End without
    // Ctrl move across and keep the height.
    const Row rows[] = {
        {"Down", {0, 0}, VK_DOWN, 0, {0, kLineY}},
        {"Up", {0, 100}, VK_UP, 0, {0, 100 - kLineY}},
        {"Up at the top", {0, 0}, VK_UP, 0, {0, 0}},
        {"Page Down", {0, 0}, VK_NEXT, 0, {0, kPageY}},
        {"Page Up", {0, 500}, VK_PRIOR, 0, {0, 500 - kPageY}},
        {"Page Down near the bottom", {0, bottom - 5}, VK_NEXT, 0, {0, bottom}},
        {"Right", {0, 0}, VK_RIGHT, 0, {kLineX, 0}},
        {"Left", {100, 7}, VK_LEFT, 0, {100 - kLineX, 7}},
        {"Ctrl+End", {50, 500}, VK_END, FCONTROL, {50, bottom}},
        {"Ctrl+Home", {50, 500}, VK_HOME, FCONTROL, {50, 0}},
        {"End", {50, 500}, VK_END, 0, {right, 500}},
        {"Home", {50, 500}, VK_HOME, 0, {0, 500}},
        {"Shift+Down", {0, 0}, VK_DOWN, FSHIFT, {0, kLineY}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        StartAt(row.from);
        SendKey(&view, row.key, row.modifiers);
        PumpEvents();
        EXPECT_EQ(view.GetScrollPosition(), row.to);
        ExpectPageShownFrom(row.to);
    }
    EXPECT_TRUE(view.ownKeys.empty());
}

TEST_F(ScrollViewTest, AViewsOwnKeysStayItsOwn) {
    StartAt({0, 100});
    SendKey(&view, VK_F1 + 1);
    // Space is neither taken by PageView nor a scrolling key, so it must leave both the list and
    // the position alone.
    SendKey(&view, VK_SPACE);
    PumpEvents();
    EXPECT_EQ(view.ownKeys, std::vector<unsigned>{VK_F1 + 1});
    EXPECT_EQ(view.GetScrollPosition(), (CPoint{0, 100}));
}

TEST_F(ScrollViewTest, TheWheelMovesByTheDesktopsLinesPerNotchAndSmallStepsAddUp) {
    // Asked from the running desktop, so the expected positions hold for whatever number of lines
    // is set there.
    const int lines =
        QGuiApplication::styleHints()->wheelScrollLines();  // the desktop's setting, 3 by default
    ASSERT_GT(lines, 0);
    struct Row {
        const char* what;
        CPoint from;
        std::vector<int> deltas;
        bool horizontal;
        CPoint to;
    };
    // A notch is a delta of 120. With 3 lines a notch, one notch up from 500 ends at 500 - 3 * 20
    // = 440. Eight steps of -15 make one notch, though each is worth just 3/8 of a line, so a view
    // that dropped the fractions would not move at all.
    const Row rows[] = {
        {"a notch away from the user", {0, 500}, {120}, false, {0, 500 - lines * kLineY}},
        {"two notches toward the user", {0, 500}, {-120, -120}, false, {0, 500 + 2 * lines * kLineY}},
        {"at the top", {0, 0}, {120}, false, {0, 0}},
        {"eight small steps of a smooth wheel",
         {0, 500},
         {-15, -15, -15, -15, -15, -15, -15, -15},
         false,
         {0, 500 + lines * kLineY}},
        {"tilted right", {0, 0}, {120}, true, {lines * kLineX, 0}},
        {"tilted left", {100, 0}, {-120}, true, {100 - lines * kLineX, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        StartAt(row.from);
        for (int delta : row.deltas)
            SendWheel(&view, {visible.cx / 2, visible.cy / 2}, delta, row.horizontal);
        PumpEvents();
        EXPECT_EQ(view.GetScrollPosition(), row.to);
        ExpectPageShownFrom(row.to);
    }
}

TEST_F(ScrollViewTest, APageThatFitsDoesNotScroll) {
    view.SetScrollSizes(MM_TEXT, {100, 100});
    PumpEvents();
    SendWheel(&view, {10, 10}, -120);
    SendKey(&view, VK_NEXT);
    SendKey(&view, VK_END, FCONTROL);
    PumpEvents();
    EXPECT_EQ(view.GetScrollPosition(), (CPoint{0, 0}));
    // The points looked at go beyond the 100 x 100 page, since visible still holds the size from
    // SetUp. They match because OnDraw colours the whole clip box, whatever the page size.
    ExpectPageShownFrom({0, 0});
}

}  // namespace
