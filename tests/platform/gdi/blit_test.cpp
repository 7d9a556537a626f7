// PatBlt and BitBlt: patterns, conversions between monochrome and colour,
// overlap on one surface, clipping.
#include <gtest/gtest.h>

#include "platform/gdi/dc.h"
#include "platform/gdi/rop.h"
#include "tests/support/scoped_split.h"

namespace {

constexpr Pixel kWhite = PixelFromRgb(255, 255, 255);
constexpr Pixel kBlack = PixelFromRgb(0, 0, 0);

// Red follows x and green follows y, so a pixel tells where it came from. Up to x = 19 and y = 14
// both stay within a byte and no two positions share a colour. Distinct(2, 1) is (27, 19, 17).
Pixel Distinct(int x, int y) { return PixelFromRgb(x * 13 + 1, y * 17 + 2, (x * 7 + y * 3) & 0xFF); }

// A surface whose pixels name their own positions, so a test can work out from the coordinates
// what a copy must have moved.
Surface Numbered(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.Set(x, y, Distinct(x, y));
    return s;
}

// A brush of an 8 x 8 monochrome pattern, its rows two bytes each.
struct MonoPatternBrush {
    // Declared before the brush, so the bitmap is destroyed after the brush made from it.
    CBitmap bits;
    CBrush brush;
    // Only the first byte of each pair holds pixels, the highest bit leftmost. The second fills
    // the row up to two bytes and is 0 in these tests.
    explicit MonoPatternBrush(const std::uint8_t (&rows)[16]) {
        EXPECT_TRUE(bits.CreateBitmap(8, 8, 1, 1, rows));
        EXPECT_TRUE(brush.CreatePatternBrush(&bits));
    }
};

CBitmap NumberedBitmap(int w, int h) {
    CBitmap b;
    b.Attach(Numbered(w, h));
    return b;
}

TEST(PatBlt, PatternRepeatsFromTheSurfaceOriginWhereverTheBlitLands) {
    CBitmap tile = NumberedBitmap(8, 8);
    CBrush brush;
    ASSERT_TRUE(brush.CreatePatternBrush(&tile));
    struct Case {
        // Used as x, y, width and height, not as corners: right and bottom are passed to PatBlt as
        // the extents.
        CRect area;
        CPoint viewport;
    } cases[] = {
        {{0, 0, 8, 8}, {0, 0}},
        {{3, 5, 10, 6}, {0, 0}},
        {{11, 2, 7, 13}, {0, 0}},
        {{1, 1, 9, 9}, {5, 3}},
    };
    for (const Case& c : cases) {
        Surface s(32, 32);
        CDC dc(&s, s.Bounds());
        dc.SelectObject(&brush);
        dc.SetViewportOrg(c.viewport);
        ASSERT_TRUE(dc.PatBlt(c.area.left, c.area.top, c.area.right, c.area.bottom, PATCOPY));
        // Turns the extents into corners and moves them by the viewport. The last case, 9 x 9 at
        // (1, 1) with the origin at (5, 3), covers (6, 4) up to but not including (15, 13).
        const CRect device =
            CRect{c.area.left, c.area.top, c.area.left + c.area.right, c.area.top + c.area.bottom}.Offset(
                c.viewport.x, c.viewport.y);
        // The whole surface is compared, so stray pixels show too. The tile is looked up by
        // surface position: in the last case the first pixel drawn, (6, 4), shows tile pixel (6,
        // 4) and not (0, 0).
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                ASSERT_EQ(s.At(x, y), device.PtInRect({x, y}) ? Distinct(x & 7, y & 7) : kWhite)
                    << "blit at " << c.area.left << "," << c.area.top << " pixel " << x << "," << y;
    }
}

TEST(PatBlt, BrushKindsAndRefusals) {
    Surface s(4, 1, PixelFromRgb(1, 2, 3));
    CDC dc(&s, s.Bounds());
    CBrush hollow;
    hollow.CreateHollowBrush();
    dc.SelectObject(&hollow);
    EXPECT_TRUE(dc.PatBlt(0, 0, 1, 1, PATCOPY));
    // A hollow brush does not leave the pixel alone under PATCOPY; it counts as white.
    EXPECT_EQ(s.At(0, 0), kWhite);
    // From (3, 1) two back and one up covers columns 1 and 2 of row 0. Column 3, where the call
    // starts, stays as it was.
    EXPECT_TRUE(dc.PatBlt(3, 1, -2, -1, DSTINVERT));  // negative extents reach back
    EXPECT_EQ(s.At(1, 0), PixelFromRgb(254, 253, 252));
    EXPECT_EQ(s.At(2, 0), PixelFromRgb(254, 253, 252));
    EXPECT_EQ(s.At(3, 0), PixelFromRgb(1, 2, 3));
    // This operation needs a source, and PatBlt has none to give.
    EXPECT_FALSE(dc.PatBlt(0, 0, 1, 1, SRCCOPY));

    // A context without a surface can neither be drawn on nor serve as a source; both are refused
    // with false.
    CDC empty;
    EXPECT_FALSE(empty.PatBlt(0, 0, 1, 1, PATCOPY));
    EXPECT_FALSE(empty.BitBlt(0, 0, 1, 1, &dc, 0, 0, SRCCOPY));
    EXPECT_FALSE(dc.BitBlt(0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
    EXPECT_FALSE(dc.BitBlt(0, 0, 1, 1, &empty, 0, 0, SRCAND));
    // BLACKNESS reads no source, so a null one is accepted here, unlike for SRCCOPY above.
    EXPECT_TRUE(dc.BitBlt(0, 0, 1, 1, nullptr, 0, 0, BLACKNESS));
    EXPECT_EQ(s.At(0, 0), kBlack);
}

TEST(PatBlt, MonochromePatternTakesTheTargetsTextAndBackground) {
    MonoPatternBrush checker({0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0});
    CBrush& brush = checker.brush;
    Surface s(16, 2);
    CDC dc(&s, s.Bounds());
    dc.SelectObject(&brush);
    dc.SetTextColor(RGB(200, 0, 0));
    dc.SetBkColor(RGB(0, 0, 200));
    dc.PatBlt(0, 0, 16, 2, PATCOPY);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 16; ++x) {
            // The rows alternate 10101010 and 01010101, so a bit is set where x + y is even. Set
            // bits take the background colour and clear bits the text colour.
            const bool oneBit = ((x + y) & 1) == 0;  // 0xAA: bit 7, the leftmost, set
            EXPECT_EQ(s.At(x, y), oneBit ? PixelFromRgb(0, 0, 200) : PixelFromRgb(200, 0, 0))
                << x << "," << y;
        }
}

TEST(BitBlt, MonochromeSourceOntoColourUsesTheTargetsTextAndBackground) {
    const std::uint8_t bits[4] = {0xA0, 0x00, 0x50, 0x00};  // rows 1010.. and 0101..
    CBitmap mono;
    ASSERT_TRUE(mono.CreateBitmap(4, 2, 1, 1, bits));
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    memory.SelectObject(&mono);
    memory.SetTextColor(RGB(1, 1, 1));  // the source's colours play no part
    memory.SetBkColor(RGB(2, 2, 2));
    Surface s(4, 2);
    CDC dc(&s, s.Bounds());
    dc.SetTextColor(RGB(255, 0, 0));
    dc.SetBkColor(RGB(0, 255, 0));
    ASSERT_TRUE(dc.BitBlt(0, 0, 4, 2, &memory, 0, 0, SRCCOPY));
    const Pixel red = PixelFromRgb(255, 0, 0), green = PixelFromRgb(0, 255, 0);
    // The top row, 1010, becomes green, red, green, red: 1 is the target's background and 0 its
    // text.
    const Pixel want[2][4] = {{green, red, green, red}, {red, green, red, green}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(s.At(x, y), want[y][x]) << x << "," << y;
}

TEST(BitBlt, ColourSourceOntoMonochromeIsWhereTheSourceBackgroundIs) {
    Surface colour(4, 1);
    colour.Set(0, 0, PixelFromRgb(10, 20, 30));
    colour.Set(1, 0, PixelFromRgb(255, 255, 255));
    colour.Set(2, 0, PixelFromRgb(10, 20, 30));
    // One step of blue away from the background, so only an exact match may count.
    colour.Set(3, 0, PixelFromRgb(10, 20, 31));
    CDC source(&colour, colour.Bounds());
    source.SetBkColor(RGB(10, 20, 30));
    CBitmap mono;
    // Starts without bits; the copy below covers all four pixels, so nothing depends on what was
    // there.
    ASSERT_TRUE(mono.CreateBitmap(4, 1, 1, 1, nullptr));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&mono);
    dc.SetBkColor(RGB(255, 255, 255));  // the target's background plays no part
    ASSERT_TRUE(dc.BitBlt(0, 0, 4, 1, &source, 0, 0, SRCCOPY));
    // White where the source pixel equals the source's background, black for everything else, pure
    // white included.
    const Pixel want[4] = {kWhite, kBlack, kWhite, kBlack};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(mono.GetSurface().At(x, 0), want[x]) << x;
}

TEST(BitBlt, OverlappingCopyOnOneSurfaceReadsTheOriginal) {
    // Shifts in all four directions and on the slant. A copy that runs in one fixed order would
    // overwrite source pixels before reading them in some of these.
    struct Shift {
        int dx, dy;
    } shifts[] = {{0, 3}, {0, -3}, {4, 0}, {-4, 0}, {2, 2}, {-3, -1}, {3, -2}};
    for (const Shift& sh : shifts) {
        const int w = 12, h = 10;
        Surface s = Numbered(w, h);
        CDC dc(&s, s.Bounds());
        // Copy the block at (3, 3) of 6 x 5 by the shift, within the surface.
        ASSERT_TRUE(dc.BitBlt(3 + sh.dx, 3 + sh.dy, 6, 5, &dc, 3, 3, SRCCOPY));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Goes back from a pixel to the place it would have been copied from. It was drawn
                // only if that place lies in the block, columns 3 to 8 and rows 3 to 7; otherwise
                // it keeps its own colour.
                const int sx = x - sh.dx, sy = y - sh.dy;
                const bool inDest = sx >= 3 && sx < 9 && sy >= 3 && sy < 8;
                ASSERT_EQ(s.At(x, y), inDest ? Distinct(sx, sy) : Distinct(x, y))
                    << "shift " << sh.dx << "," << sh.dy << " pixel " << x << "," << y;
            }
    }
}

TEST(BitBlt, OverlappingCombineOnOneSurfaceUsesTheOriginalSource) {
    // Rows 0..h2-1 onward are combined onto rows h2.. of the same surface,
    // overlapping; likewise sideways within rows.
    struct Case {
        // The last operation also reads the pattern, which is why a brush is selected for all of
        // them.
        std::uint32_t rop;
        int dx, dy;
    } cases[] = {
        {SRCINVERT, 0, 2}, {SRCAND, 0, 3},      {MERGEPAINT, 0, 1}, {SRCINVERT, 3, 0},
        {SRCPAINT, 2, 0},  {NOTSRCERASE, 1, 0}, {SRCAND, 2, 1},     {0x00AC0744, 3, 0},
    };
    CBrush brush(RGB(0x0F, 0xF0, 0x3C));
    for (const Case& c : cases) {
        const int w = 11, h = 9;
        Surface s = Numbered(w, h);
        // An untouched copy, needed because the expected pixel is made from the old source and the
        // old destination, and the blit overwrites both.
        const Surface before = s;
        CDC dc(&s, s.Bounds());
        dc.SelectObject(&brush);
        ASSERT_TRUE(dc.BitBlt(c.dx, c.dy, w - c.dx, h - c.dy, &dc, 0, 0, c.rop));
        const Pixel p = PixelFromRgb(0x0F, 0xF0, 0x3C);
        // Begins at the shift, the corner of the area drawn. For SRCINVERT moved by (0, 2), pixel
        // (4, 5) must be the old (4, 3) combined by exclusive or with the old (4, 5).
        for (int y = c.dy; y < h; ++y)
            for (int x = c.dx; x < w; ++x)
                ASSERT_EQ(s.At(x, y), gdi::EvalRop3(gdi::RopTable(c.rop), p, before.At(x - c.dx, y - c.dy),
                                                    before.At(x, y)))
                    << std::hex << c.rop << std::dec << " shift " << c.dx << "," << c.dy << " pixel " << x
                    << "," << y;
    }
}

TEST(BitBlt, ClippedToBothSurfacesAndTheDestinationClip) {
    Surface src = Numbered(4, 4);
    CDC source(&src, {1, 1, 2, 2});  // a source clip does not cut the read
    struct Case {
        const char* name;
        CRect clip;
        CPoint dst, from;
        // What is left after all the cuts, in destination coordinates. In the first case the
        // source has nothing at columns -2 and -1 or at row -1, so drawing starts two to the right
        // and one below (2, 2), at (4, 3), and still ends at (6, 6).
        CRect drawn;
    } cases[] = {
        {"source off its left and top", {0, 0, 10, 10}, {2, 2}, {-2, -1}, {4, 3, 6, 6}},
        {"source off its right and bottom", {0, 0, 10, 10}, {0, 0}, {2, 3}, {0, 0, 2, 1}},
        {"destination clip", {3, 0, 5, 10}, {2, 2}, {0, 0}, {3, 2, 5, 6}},
        {"destination off the surface", {0, 0, 10, 10}, {-2, 8}, {0, 0}, {0, 8, 2, 10}},
    };
    for (const Case& c : cases) {
        Surface dst(10, 10, PixelFromRgb(1, 1, 1));
        CDC dc(&dst, c.clip);
        // The call succeeds although part of the area is cut away.
        ASSERT_TRUE(dc.BitBlt(c.dst.x, c.dst.y, 4, 4, &source, c.from.x, c.from.y, SRCCOPY)) << c.name;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                // Cutting must not shift the picture: each pixel drawn still comes from the place
                // it would have without the cut.
                const Pixel want = c.drawn.PtInRect({x, y})
                                       ? Distinct(x - c.dst.x + c.from.x, y - c.dst.y + c.from.y)
                                       : PixelFromRgb(1, 1, 1);
                ASSERT_EQ(dst.At(x, y), want) << c.name << " pixel " << x << "," << y;
            }
    }
}

TEST(BitBlt, ViewportOriginsOfBothContexts) {
    Surface src = Numbered(6, 6);
    CDC source(&src, src.Bounds());
    source.SetViewportOrg({2, 1});
    Surface dst(8, 8);
    CDC dc(&dst, dst.Bounds());
    dc.SetViewportOrg({1, 3});
    ASSERT_TRUE(dc.BitBlt(0, 0, 2, 2, &source, 0, 0, SRCCOPY));
    // Each origin moves its own side only: the read starts at (2, 1) of the source and the write
    // at (1, 3) of the target.
    EXPECT_EQ(dst.At(1, 3), Distinct(2, 1));
    EXPECT_EQ(dst.At(2, 4), Distinct(3, 2));
    // Just right of the two columns drawn, so still white.
    EXPECT_EQ(dst.At(3, 3), kWhite);
}

TEST(BitBlt, DissolveKeepsTheDestinationWherePatternBitsAreSet) {
    // The left half is set in the upper four rows and the right half in the lower four.
    MonoPatternBrush mask({0xF0, 0, 0xF0, 0, 0xF0, 0, 0xF0, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0});
    CBrush& brush = mask.brush;
    Surface src = Numbered(16, 16);
    CDC source(&src, src.Bounds());
    Surface dst(16, 16, PixelFromRgb(40, 50, 60));
    CDC dc(&dst, dst.Bounds());
    dc.SelectObject(&brush);  // black text, white background: 1 bits all ones
    // Where the pattern is all ones this operation gives the destination, and where it is all
    // zeros the source.
    ASSERT_TRUE(dc.BitBlt(0, 0, 16, 16, &source, 0, 0, 0x00AC0744));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // True in the upper left and lower right quarters of each 8 x 8 tile, which are the
            // set bits of the mask.
            const bool keep = ((y & 7) < 4) == ((x & 7) < 4);
            ASSERT_EQ(dst.At(x, y), keep ? PixelFromRgb(40, 50, 60) : Distinct(x, y)) << x << "," << y;
        }
}

// A large transfer between two surfaces shares its rows among threads; the
// pixels are those of one thread doing every row, for any operation, a
// conversion from monochrome, a clip, and on one surface (not shared then:
// its rows must run in order).
TEST(BitBlt, RowsSharedAmongThreadsGiveThePixelsOfOne) {
    MonoPatternBrush mask({0xC3, 0, 0x5A, 0, 0x3C, 0, 0xA5, 0, 0x0F, 0, 0xF0, 0, 0x99, 0, 0x66, 0});
    // A row of 64 one-bit pixels takes 8 bytes, and there are 40 rows.
    std::uint8_t monoBits[40 * 8];
    for (int i = 0; i < 40 * 8; ++i) monoBits[i] = static_cast<std::uint8_t>(i * 37 + 11);
    CBitmap mono;
    ASSERT_TRUE(mono.CreateBitmap(64, 40, 1, 1, monoBits));
    struct Case {
        std::uint32_t rop;
        bool fromMono;
        bool sameSurface;
    } cases[] = {{SRCCOPY, false, false}, {0x00AC0744, false, false}, {SRCINVERT, false, false},
                 {SRCAND, false, false},  {0x00B8074A, false, false}, {SRCCOPY, true, false},
                 {0x00AC0744, true, false}, {SRCCOPY, false, true}, {0x00AC0744, false, true}};
    // Builds both surfaces and contexts afresh for each call, so two results for one case can
    // differ only by how the rows were shared.
    const auto blit = [&](const Case& c) {
        Surface src = Numbered(64, 40);
        Surface dst(61, 43, PixelFromRgb(40, 50, 60));
        // A diagonal that changes from row to row, so a destination row read or written in the
        // wrong place shows in operations that keep the destination.
        for (int y = 0; y < 43; ++y) dst.Set(y, y, PixelFromRgb(y, 255 - y, 7));
        CDC colourSource(&src, src.Bounds());
        CDC monoSource;
        monoSource.CreateCompatibleDC(nullptr);
        monoSource.SelectObject(&mono);
        CDC dc(&dst, {2, 1, 59, 40});
        dc.SetTextColor(RGB(255, 0, 0));
        dc.SetBkColor(RGB(0, 0, 255));
        dc.SelectObject(&mask.brush);
        CDC* source = c.sameSurface ? &dc : c.fromMono ? &monoSource : &colourSource;
        // Reaches past the left edge and the clip, so the rows are shared out after cutting. Of
        // the 41 rows asked for, 38 remain, rows 2 to 39. On one surface the picture moves two
        // rows down over itself.
        EXPECT_TRUE(dc.BitBlt(-3, 2, 60, 41, source, c.sameSurface ? 1 : 4, c.sameSurface ? 0 : 1, c.rop));
        return dst;
    };
    for (const Case& c : cases) {
        // Made before any split is forced, as the reference for all the part counts below.
        const Surface one = blit(c);
        // 41 parts is more than the 38 rows left to draw, so the sharing must also cope with fewer
        // rows than parts.
        for (unsigned parts : {2u, 3u, 7u, 41u}) {
            const split_test::ScopedSplit split(parts);
            const Surface shared = blit(c);
            // Counted and checked once, so a bad split gives one message for the case and not one
            // for every pixel.
            int differ = 0;
            for (int y = 0; y < one.Height(); ++y)
                for (int x = 0; x < one.Width(); ++x)
                    if (shared.At(x, y) != one.At(x, y)) ++differ;
            EXPECT_EQ(differ, 0) << "rop " << std::hex << c.rop << std::dec << (c.fromMono ? " from mono" : "")
                                 << (c.sameSurface ? " on one surface" : "");
        }
    }
}

}  // namespace
