// Lines, rectangles and pixels on a small white surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/gdi/dc.h"

namespace {

constexpr Pixel kWhite = PixelFromRgb(255, 255, 255);
constexpr Pixel kBlack = PixelFromRgb(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Lists pixels that differ from the background, row by row. Something drawn in the background
// colour itself goes unnoticed, so the tests draw in other colours.
std::vector<CPoint> Changed(const Surface& s, Pixel background = kWhite) {
    std::vector<CPoint> out;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.At(x, y) != background) out.push_back({x, y});
    return out;
}

// Takes its bounds from the first surface, so both must be the same size; callers pass a surface
// and its earlier copy.
bool SameSurface(const Surface& a, const Surface& b) {
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.At(x, y) != b.At(x, y)) return false;
    return true;
}

// The end point stays white while the current position moves there, so a following line can begin
// on it. From (1, 5) to (10, 5) this draws the 9 pixels x = 1 to 9.
TEST(LineTo, DrawsFromTheStartUpToButNotTheEndPoint) {
    struct Line {
        const char* name;
        CPoint from, to;
    } lines[] = {
        {"horizontal", {1, 5}, {10, 5}}, {"leftward", {10, 5}, {1, 5}}, {"vertical", {4, 1}, {4, 12}},
        {"upward", {4, 12}, {4, 1}},     {"diagonal", {1, 1}, {9, 9}},  {"anti-diagonal", {9, 1}, {1, 9}},
        {"shallow", {0, 2}, {13, 6}},    {"steep", {2, 1}, {5, 12}},    {"steep back", {5, 12}, {2, 1}},
    };
    for (const Line& l : lines) {
        Surface s(16, 16);
        CDC dc(&s, s.Bounds());
        dc.MoveTo(l.from.x, l.from.y);
        ASSERT_TRUE(dc.LineTo(l.to.x, l.to.y));
        EXPECT_EQ(dc.GetCurrentPosition(), l.to) << l.name;
        EXPECT_EQ(s.At(l.from.x, l.from.y), kBlack) << l.name;
        EXPECT_EQ(s.At(l.to.x, l.to.y), kWhite) << l.name;
        const int dx = std::abs(l.to.x - l.from.x), dy = std::abs(l.to.y - l.from.y);
        const auto changed = Changed(s);
        // One pixel per step along the major axis, each inside the line's box.
        EXPECT_EQ(static_cast<int>(changed.size()), std::max(dx, dy)) << l.name;
        for (CPoint p : changed) {
            EXPECT_GE(p.x, std::min(l.from.x, l.to.x)) << l.name;
            EXPECT_LE(p.x, std::max(l.from.x, l.to.x)) << l.name;
            EXPECT_GE(p.y, std::min(l.from.y, l.to.y)) << l.name;
            EXPECT_LE(p.y, std::max(l.from.y, l.to.y)) << l.name;
        }
    }
}

// R2_NOT shows any pixel drawn twice, because the second pass undoes the first. Since each segment
// leaves out its end, every corner is inverted once, by the segment that starts there; the closing
// segment stops short of (2, 2), which the first one drew.
TEST(LineTo, InvertedPolylineKeepsItsCornersAndVanishesWhenRedrawn) {
    Surface s(20, 20);
    s.Fill({5, 5, 15, 15}, PixelFromRgb(10, 200, 30));
    const Surface before = s;
    const CPoint corners[] = {{2, 2}, {17, 3}, {16, 17}, {3, 15}, {2, 2}};
    CDC dc(&s, s.Bounds());
    dc.SetROP2(R2_NOT);
    auto draw = [&] {
        dc.MoveTo(corners[0].x, corners[0].y);
        for (int i = 1; i < 5; ++i) dc.LineTo(corners[i].x, corners[i].y);
    };
    draw();
    for (const CPoint& c : corners)
        EXPECT_EQ(s.At(c.x, c.y), before.At(c.x, c.y) ^ 0xFFFFFF) << c.x << "," << c.y;
    // Inverting is its own inverse, so the same path again must bring back every pixel, also where
    // segments cross the filled box.
    draw();
    EXPECT_TRUE(SameSurface(s, before));
}

TEST(LineTo, NullPenMovesWithoutDrawing) {
    Surface s(8, 8);
    CDC dc(&s, s.Bounds());
    CPen pen(PS_NULL, 1, kRed);
    dc.SelectObject(&pen);
    dc.MoveTo(0, 0);
    EXPECT_TRUE(dc.LineTo(7, 7));
    EXPECT_EQ(dc.GetCurrentPosition(), (CPoint{7, 7}));
    EXPECT_TRUE(Changed(s).empty());
}

TEST(LineTo, HonoursViewportOriginAndClip) {
    Surface s(20, 20);
    // The clip is in device coordinates and does not move with the viewport origin. The line
    // covers device x 0 to 19, of which the clip keeps 5 to 11, seven pixels.
    CDC dc(&s, {5, 0, 12, 20});
    dc.SetViewportOrg({3, 4});
    dc.MoveTo(-3, 0);  // device (0, 4)
    dc.LineTo(17, 0);  // device (20, 4)
    const auto changed = Changed(s);
    ASSERT_EQ(changed.size(), 7u);
    for (CPoint p : changed) {
        EXPECT_EQ(p.y, 4);
        EXPECT_GE(p.x, 5);
        EXPECT_LT(p.x, 12);
    }
}

TEST(LineTo, FarEndPointsDrawOnlyWhatIsOnTheSurface) {
    Surface s(10, 10);
    CDC dc(&s, s.Bounds());
    // Both ends lie far left of the surface, so nothing may appear. The second line enters and
    // leaves it, covering x 0 to 9.
    dc.MoveTo(-2000000000, 3);
    dc.LineTo(-1000000000, 3);
    EXPECT_TRUE(Changed(s).empty());
    dc.MoveTo(-5, 5);
    dc.LineTo(50, 5);
    EXPECT_EQ(Changed(s).size(), 10u);
}

// Lines through a small clip draw there exactly what the whole line draws,
// and one running billions of pixels across the surface ends at once.
TEST(LineTo, ClippedLinesMatchTheWholeLineAndHugeOnesFinish) {
    // Shallow, steep, nearly diagonal and level lines, several of them in both directions.
    // Clipping must not restart the rounding at the clip's edge: a line computed anew from there
    // could step to the next row or column at another place than the whole line does.
    const struct {
        CPoint from, to;
    } lines[] = {
        {{-150, 7}, {390, 201}},  {{390, 201}, {-150, 7}}, {{33, -300}, {61, 350}}, {{61, 350}, {33, -300}},
        {{-90, 240}, {230, -75}}, {{5, 5}, {300, 299}},    {{299, 5}, {5, 298}},    {{-40, 100}, {360, 100}},
    };
    const CRect clip{100, 90, 131, 113};
    for (const auto& l : lines) {
        Surface whole(320, 240), clipped(320, 240);
        CDC all(&whole, whole.Bounds());
        CDC part(&clipped, clip);
        for (CDC* dc : {&all, &part}) {
            dc->MoveTo(l.from.x, l.from.y);
            dc->LineTo(l.to.x, l.to.y);
        }
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                ASSERT_EQ(clipped.At(x, y), clip.PtInRect({x, y}) ? whole.At(x, y) : kWhite)
                    << l.from.x << "," << l.from.y << " to " << l.to.x << "," << l.to.y << " at " << x << ","
                    << y;
    }
    Surface s(64, 48);
    CDC dc(&s, s.Bounds());
    // The ends are 4294967294 apart, more than a 32-bit int holds, so the distance needs wider
    // arithmetic. Walking there pixel by pixel would also take billions of steps for 64 visible
    // ones.
    dc.MoveTo(-2147483647, 20);
    dc.LineTo(2147483647, 20);
    dc.MoveTo(30, 2147483647);
    dc.LineTo(30, -2147483647);
    std::vector<CPoint> changed = Changed(s);
    // 64 pixels across and 48 down share (30, 20), which is counted once.
    EXPECT_EQ(changed.size(), 64u + 47u);
    for (CPoint p : changed) EXPECT_TRUE(p.y == 20 || p.x == 30) << p.x << "," << p.y;
}

TEST(Rectangle, OutlineCoversLeftToRightMinusOneAndBrushFillsTheInside) {
    Surface s(12, 12);
    CDC dc(&s, s.Bounds());
    CPen pen(PS_SOLID, 1, kRed);
    CBrush brush(kBlue);
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    ASSERT_TRUE(dc.Rectangle(2, 3, 7, 9));
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            // Right and bottom are exclusive: the box 2, 3, 7, 9 covers x 2 to 6 and y 3 to 8, so
            // the outline's far edges lie at 6 and 8.
            const bool inBox = x >= 2 && x < 7 && y >= 3 && y < 9;
            const bool edge = x == 2 || x == 6 || y == 3 || y == 8;
            const Pixel want = !inBox ? kWhite : edge ? PixelFromColorRef(kRed) : PixelFromColorRef(kBlue);
            ASSERT_EQ(s.At(x, y), want) << x << "," << y;
        }
}

TEST(Rectangle, HollowBrushAndNullPen) {
    // A grey surface tells an inside left alone by the hollow brush from one filled with white.
    Surface s(12, 12, PixelFromRgb(9, 9, 9));
    CDC dc(&s, s.Bounds());
    CPen pen(PS_SOLID, 1, kRed);
    CBrush hollow;
    hollow.CreateHollowBrush();
    dc.SelectObject(&pen);
    dc.SelectObject(&hollow);
    dc.Rectangle(1, 1, 6, 6);
    EXPECT_EQ(s.At(3, 3), PixelFromRgb(9, 9, 9));
    EXPECT_EQ(s.At(1, 3), PixelFromColorRef(kRed));

    CPen none(PS_NULL, 1, 0);
    CBrush blue(kBlue);
    dc.SelectObject(&none);
    dc.SelectObject(&blue);
    dc.Rectangle(6, 6, 10, 10);  // no outline: fills 6..8 by 6..8
    EXPECT_EQ(s.At(6, 6), PixelFromColorRef(kBlue));
    EXPECT_EQ(s.At(8, 8), PixelFromColorRef(kBlue));
    EXPECT_EQ(s.At(9, 8), PixelFromRgb(9, 9, 9));
    EXPECT_EQ(s.At(8, 9), PixelFromRgb(9, 9, 9));
}

TEST(Rectangle, InvertingTwiceRestoresWhateverTheSize) {
    // Among these are boxes one pixel wide or high, a 2 x 2 box that is all outline, one with its
    // corners swapped and one of zero width that must draw nothing. An outline that meets itself,
    // or a fill that overlaps it, would invert pixels twice.
    const CRect boxes[] = {{2, 2, 9, 7},  {3, 3, 4, 8}, {3, 3, 5, 5},
                           {1, 4, 10, 5}, {8, 8, 2, 1}, {4, 4, 4, 9}};
    const int rops[] = {R2_NOT, R2_XORPEN};
    for (int rop : rops)
        for (const CRect& b : boxes) {
            Surface s(12, 12);
            // Varied colours make sure the result depends on what lies beneath. Pen and brush are
            // both nonzero, so R2_XORPEN changes every pixel it touches.
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 12; ++x) s.Set(x, y, PixelFromRgb(x * 20, y * 20, 77));
            const Surface before = s;
            CDC dc(&s, s.Bounds());
            CPen pen(PS_SOLID, 1, RGB(0x55, 0xAA, 0xF0));
            CBrush brush(RGB(0x0F, 0xF0, 0x33));
            dc.SelectObject(&pen);
            dc.SelectObject(&brush);
            dc.SetROP2(rop);
            dc.Rectangle(b.left, b.top, b.right, b.bottom);
            // Once: every pixel of the box changes exactly once, nothing else.
            const CRect box{std::min(b.left, b.right), std::min(b.top, b.bottom), std::max(b.left, b.right),
                            std::max(b.top, b.bottom)};
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 12; ++x)
                    ASSERT_EQ(s.At(x, y) != before.At(x, y), box.PtInRect({x, y}))
                        << rop << " box " << b.left << "," << b.top << " pixel " << x << "," << y;
            // Both modes undo themselves, so the second draw must restore the copy.
            dc.Rectangle(b.left, b.top, b.right, b.bottom);
            EXPECT_TRUE(SameSurface(s, before)) << rop << " " << b.left << "," << b.top;
        }
}

TEST(Pixels, SetAndGetThroughViewportAndClip) {
    Surface s(10, 10);
    CDC dc(&s, {0, 0, 6, 6});
    dc.SetViewportOrg({2, 3});
    // Viewport origin plus point gives device (3, 4), where the surface is read directly.
    dc.SetPixel(1, 1, kRed);
    EXPECT_EQ(s.At(3, 4), PixelFromColorRef(kRed));
    EXPECT_EQ(dc.GetPixel(1, 1), PixelFromColorRef(kRed));
    dc.SetPixel(5, 5, kRed);  // device (7, 8): outside the clip
    EXPECT_EQ(s.At(7, 8), kWhite);
    // Reading outside the clip gives 0, although the surface is white there. The next point maps
    // to device (-1, 3), off the surface itself, and gives 0 too.
    EXPECT_EQ(dc.GetPixel(5, 5), 0u);
    EXPECT_EQ(dc.GetPixel(-3, 0), 0u);
}

TEST(FillRect, SolidAndBrushFillsAreClipped) {
    Surface s(10, 10);
    CDC dc(&s, {0, 0, 5, 10});
    // The clip ends at x = 5, so only columns 3 and 4 turn red. The brush fill below also
    // overhangs the left side and keeps columns 0 to 4.
    dc.FillSolidRect({3, 1, 8, 2}, kRed);
    CBrush blue(kBlue);
    dc.FillRect({-2, 4, 20, 5}, &blue);
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(s.At(x, 1), x >= 3 && x < 5 ? PixelFromColorRef(kRed) : kWhite) << x;
        EXPECT_EQ(s.At(x, 4), x < 5 ? PixelFromColorRef(kBlue) : kWhite) << x;
    }
}

TEST(Monochrome, ColoursBecomeTheNearestOfBlackAndWhite) {
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(8, 1, 1, 1, nullptr));
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    dc.SelectObject(&bitmap);
    // Brightness decides, not whether a channel is set: the strong blue of the next pixel still
    // becomes black, while the yellow of the fill becomes white.
    dc.SetPixel(0, 0, RGB(250, 240, 230));
    dc.SetPixel(1, 0, RGB(0, 0, 200));
    dc.FillSolidRect({2, 0, 4, 1}, RGB(200, 200, 0));
    // The bitmap's own surface is read, as drawing through the context lands in the selected
    // bitmap.
    const Surface& s = bitmap.GetSurface();
    EXPECT_EQ(s.At(0, 0), kWhite);
    EXPECT_EQ(s.At(1, 0), kBlack);
    EXPECT_EQ(s.At(2, 0), kWhite);
    // Just past the fill's exclusive right edge, so it keeps the black that a bitmap created
    // without bits starts with.
    EXPECT_EQ(s.At(4, 0), kBlack);
}

}  // namespace
