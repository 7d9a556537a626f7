// Figures reaching far beyond the surface: they draw exactly what their
// part inside the clip is, and cost no more pixel steps than that part.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/pixel_steps.h"

namespace {

// Draws rectangles, lines and fills on a small surface and checks the pixels left behind, the
// steps taken, or both. Steps wraps a draw and returns how far the running pixel counter moved,
// which the tests hold against an exact number or a bound taken from the clip. The rectangle and
// polygon tests invert a Gradient surface with R2_NOT, so a pixel visited twice turns back and
// shows up as an error. Far coordinates sit near the ends of int, so the rectangle model adds
// origins in long long.
constexpr int kWidth = 64, kHeight = 48;

// The channels reach 252 and 235 at most, so neither overflows a byte, and no two pixels share a
// colour.
Surface Gradient() {
    Surface s(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) s.Set(x, y, PixelFromRgb(x * 4, y * 5, 90));
    return s;
}

// Steps taken by `draw`.
template <typename Draw>
std::uint64_t Steps(Draw draw) {
    // Just the difference counts, so earlier draws don't disturb the figure.
    const std::uint64_t before = gdi::PixelSteps();
    draw();
    return gdi::PixelSteps() - before;
}

// Each corner counts once: a 10 x 8 outline takes 2 * 10 + 2 * 6 = 32 steps, and filling adds the
// 8 x 6 inside for 80. The rows share one dc and run in order, so a brush or pen selected by one
// row stays for those after it.
TEST(PixelSteps, CountThePixelsEachFigureVisits) {
    Surface s(32, 24);
    CDC dc(&s, s.Bounds());
    CBrush blue(RGB(0, 0, 255)), hollow;
    hollow.CreateHollowBrush();
    CPen none(PS_NULL, 1, 0);
    const struct {
        const char* name;
        std::function<void()> draw;
        std::uint64_t steps;
    } rows[] = {
        {"outline 10 x 8",
         [&] {
             dc.SelectObject(&hollow);
             dc.Rectangle(2, 3, 12, 11);
         },
         2 * 10 + 2 * 6},
        {"filled 10 x 8",
         [&] {
             dc.SelectObject(&blue);
             dc.Rectangle(2, 3, 12, 11);
         },
         2 * 10 + 2 * 6 + 8 * 6},
        {"line",
         [&] {
             // A line leaves out its end point, so this one visits columns 0 to 9, one pixel per
             // step along the longer axis.
             dc.MoveTo(0, 0);
             dc.LineTo(10, 4);
         },
         10},
        {"line half off the surface",
         [&] {
             // Columns -20 to -1 fall outside the surface and cost nothing.
             dc.MoveTo(-20, 5);
             dc.LineTo(10, 5);
         },
         10},
        {"solid fill",
         [&] {
             dc.FillSolidRect({5, 5, 10, 10}, 0);
         },
         25},
        {"brush fill, clipped",
         [&] {
             // The 32 x 24 clip leaves columns 28 to 31 and rows 20 to 23.
             dc.FillRect({28, 20, 40, 30}, &blue);
         },
         4 * 4},
        {"no pen",
         [&] {
             // Without a pen the rectangle loses its right column and bottom row, so 5 x 4 becomes
             // 4 x 3. It is filled with the blue brush still selected from an earlier row.
             dc.SelectObject(&none);
             dc.Rectangle(0, 0, 5, 4);
         },
         4 * 3},
    };
    for (const auto& row : rows) EXPECT_EQ(Steps(row.draw), row.steps) << row.name;
}

// A pixel of the box's outline, of its inside, or of neither; the box is
// in device pixels, wider than an int.
struct WideBox {
    // Right and bottom are exclusive. An int wouldn't do: INT_MAX moved by an origin of 6 is
    // already past its range.
    long long left, top, right, bottom;
    bool Holds(int x, int y) const { return left <= x && x < right && top <= y && y < bottom; }
    // Holds is needed because x == left alone is also true above and below the box.
    bool OnEdge(int x, int y) const {
        return Holds(x, y) && (x == left || x == right - 1 || y == top || y == bottom - 1);
    }
};

TEST(FarRectangles, DrawTheirPartInTheClipWithinItsPerimeterOfSteps) {
    const struct {
        CRect rect;  // as stored: it may run up or to the left
        CPoint origin;
        CRect clip;
    } rows[] = {
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0}, {0, 0, kWidth, kHeight}},
        {{-2000000000, 10, 2000000000, 2000000000}, {0, 0}, {0, 0, kWidth, kHeight}},
        {{INT_MAX, 3, INT_MIN, 40}, {0, 0}, {0, 0, kWidth, kHeight}},
        {{5, INT_MIN, 20, INT_MAX}, {0, 0}, {0, 0, kWidth, kHeight}},
        {{-7, -9, 30, 20}, {0, 0}, {0, 0, kWidth, kHeight}},
        {{0, 0, INT_MAX, INT_MAX}, {6, -4}, {0, 0, kWidth, kHeight}},
        {{INT_MIN, INT_MIN, 10, 12}, {-3, 2}, {0, 0, kWidth, kHeight}},
        {{INT_MAX, INT_MAX, -1000000, 25}, {0, 0}, {10, 8, 40, 30}},
    };
    CBrush hollow, blue(RGB(0, 0, 255));
    hollow.CreateHollowBrush();
    CPen black(PS_SOLID, 1, 0), none(PS_NULL, 1, 0);
    enum Kind { outline, filled, fillOnly };
    for (const auto& row : rows)
        for (Kind kind : {outline, filled, fillOnly}) {
            // Each draw gets a new surface, as a second inversion would bring the old pixels back.
            Surface s = Gradient();
            const Surface before = s;
            CDC dc(&s, row.clip);
            dc.SetViewportOrg(row.origin);
            dc.SetROP2(R2_NOT);
            dc.SelectObject(kind == outline ? &hollow : &blue);
            dc.SelectObject(kind == fillOnly ? &none : &black);
            const CRect& r = row.rect;
            const std::uint64_t steps = Steps([&] { dc.Rectangle(r.left, r.top, r.right, r.bottom); });
            // Sorts the corners and widens them before the origin is added: INT_MIN with an origin
            // of -3 becomes -2147483651 instead of overflowing.
            const WideBox box{std::min<long long>(r.left, r.right) + row.origin.x,
                              std::min<long long>(r.top, r.bottom) + row.origin.y,
                              std::max<long long>(r.left, r.right) + row.origin.x,
                              std::max<long long>(r.top, r.bottom) + row.origin.y};
            // With the null pen the last column and row stay untouched, so {-7, -9, 30, 20} fills
            // columns up to 28 and rows up to 18.
            const WideBox fill{box.left, box.top, box.right - 1, box.bottom - 1};
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    const bool drawn = row.clip.PtInRect({x, y}) && (kind == outline  ? box.OnEdge(x, y)
                                                                     : kind == filled ? box.Holds(x, y)
                                                                                      : fill.Holds(x, y));
                    // The mask flips the three colour bytes and leaves the top byte alone.
                    ASSERT_EQ(s.At(x, y), drawn ? before.At(x, y) ^ 0xFFFFFF : before.At(x, y))
                        << "rect " << r.left << "," << r.top << "," << r.right << "," << r.bottom << " kind "
                        << kind << " at " << x << "," << y;
                }
            // For the full 64 x 48 clip the bound is 224 steps for an outline and 3072 + 224 =
            // 3296 for a filled box, however far the corners lie.
            const std::uint64_t perimeter = 2 * (row.clip.Width() + row.clip.Height());
            const std::uint64_t area = static_cast<std::uint64_t>(row.clip.Width()) * row.clip.Height();
            EXPECT_LE(steps, kind == outline ? perimeter : area + perimeter) << r.left << "," << r.top;
        }
}

// A line through the surface's middle with ends a billion pixels away
// draws there what the same line, ends pulled in along it, draws.
TEST(FarLines, DrawWhatTheirNearPartDrawsInAtMostTheClipsExtentOfSteps) {
    const CPoint middle{kWidth / 2, kHeight / 2};
    const struct {
        CPoint direction;
        // Must keep the ends within int: 32 + 300 * 7000000 is 2100000032, which fits, while the
        // whole line spans 4200000000, which doesn't.
        int scale;
    } rows[] = {
        {{300, 113}, 7000000}, {{-300, 113}, 7000000},   {{97, 250}, 8000000},
        {{97, -250}, 8000000}, {{-211, -211}, 10000000},
    };
    for (const auto& row : rows)
        for (bool backwards : {false, true}) {
            auto draw = [&](Surface& s, int scale) {
                CDC dc(&s, s.Bounds());
                CPoint a{middle.x - scale * row.direction.x, middle.y - scale * row.direction.y};
                CPoint b{middle.x + scale * row.direction.x, middle.y + scale * row.direction.y};
                if (backwards) std::swap(a, b);
                dc.MoveTo(a.x, a.y);
                return Steps([&] { dc.LineTo(b.x, b.y); });
            };
            Surface far(kWidth, kHeight), near(kWidth, kHeight);
            const std::uint64_t steps = draw(far, row.scale);
            // At scale 1 the ends, such as (332, 137) and (-268, -89), are still off the surface,
            // so this line crosses it completely too.
            draw(near, 1);
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                    ASSERT_EQ(far.At(x, y), near.At(x, y))
                        << row.direction.x << "," << row.direction.y << (backwards ? " backwards" : "")
                        << " at " << x << "," << y;
            EXPECT_LE(steps, static_cast<std::uint64_t>(std::max(kWidth, kHeight)));
        }
}

// The corners of a polygon hotspot may lie anywhere 32 bits reach. Of these
// edges four cross the surface: one down column 20 from the far top to
// (20, 20), one from there along row 20 to the far right, one back from
// there to the far left end of row 30 (row 25 here), and one between far
// corners that passes row 23 or 24.
TEST(FarLines, PolygonOfFarCornersCostsAtMostTheClipsExtentPerEdgeAndInvertsBack) {
    std::vector<CPoint> corners;
    // Odd corners lie far right and even ones far left, each 1000003 rows below the last. The edge
    // from corner 49 at y -499978 to corner 50 at y 500025 is halfway at x 0, near row 23.5, and
    // is the one edge of this zigzag that meets the surface.
    for (int i = 0; i < 100; ++i)
        corners.push_back({i % 2 ? INT_MAX - i : INT_MIN + i, i * 1000003 - 49500125});
    for (CPoint p : {CPoint{20, INT_MIN}, CPoint{20, 20}, CPoint{INT_MAX, 20}, CPoint{INT_MIN, 30}})
        corners.push_back(p);
    Surface s = Gradient();
    const Surface before = s;
    CDC dc(&s, s.Bounds());
    dc.SetROP2(R2_NOT);
    auto polygon = [&] {
        // Starting at the last corner closes the shape, so the 104 corners give 104 edges.
        dc.MoveTo(corners.back().x, corners.back().y);
        for (CPoint p : corners) dc.LineTo(p.x, p.y);
    };
    const std::uint64_t steps = Steps(polygon);
    EXPECT_LE(steps, corners.size() * std::max(kWidth, kHeight));
    int changed = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) changed += s.At(x, y) != before.At(x, y);
    // Column 20 gives 20 pixels, row 20 gives 44 and the two long edges 64 each, 192 in all.
    // Corner (20, 20) is inverted once, because the line down to it leaves out its end.
    EXPECT_EQ(changed, 20 + (kWidth - 20) + kWidth + kWidth);
    for (int y = 0; y < 20; ++y) EXPECT_EQ(s.At(20, y), before.At(20, y) ^ 0xFFFFFF) << y;
    for (int x = 0; x < kWidth; ++x)
        EXPECT_EQ(s.At(x, 20), x >= 20 ? before.At(x, 20) ^ 0xFFFFFF : before.At(x, 20)) << x;
    for (int x = 0; x < kWidth; ++x) EXPECT_EQ(s.At(x, 25), before.At(x, 25) ^ 0xFFFFFF) << x;
    // A second inversion restores the picture only if it visits the same pixels as the first.
    polygon();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) ASSERT_EQ(s.At(x, y), before.At(x, y)) << x << "," << y;
}

// With the origin at 10 the right ends lie at INT_MAX + 10, beyond int. Were that sum to wrap, the
// brush fill would end left of its start and lose its 54 pixels, columns 10 to 63 of row 10.
TEST(FarFills, SolidAndBrushFillsPastTheViewportCostTheirPartInTheClip) {
    Surface s(kWidth, kHeight);
    CDC dc(&s, s.Bounds());
    dc.SetViewportOrg({10, 10});
    CBrush blue(RGB(0, 0, 255));
    const std::uint64_t steps = Steps([&] {
        dc.FillSolidRect({INT_MAX - 5, 0, INT_MAX, 5}, RGB(255, 0, 0));  // beyond the right end
        dc.FillRect({0, 0, INT_MAX, 1}, &blue);                          // row 10, from x 10 on
    });
    EXPECT_EQ(steps, static_cast<std::uint64_t>(kWidth - 10));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(s.At(x, y), y == 10 && x >= 10 ? PixelFromRgb(0, 0, 255) : PixelFromRgb(255, 255, 255))
                << x << "," << y;
}

}  // namespace
