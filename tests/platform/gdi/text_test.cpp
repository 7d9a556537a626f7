// Text drawn through a context: extents, metrics and the pixels TextOut
// changes must agree.
#include <gtest/gtest.h>

#include "platform/gdi/dc.h"
#include "platform/gdi/font.h"

namespace {

constexpr Pixel kWhite = PixelFromRgb(255, 255, 255);

struct Ink {
    int count = 0;
    CRect bounds{};
};

Ink InkOf(const Surface& s, Pixel background) {
    Ink ink;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.At(x, y) != background) {
                ++ink.count;
                ink.bounds = ink.bounds.Union({x, y, x + 1, y + 1});
            }
    return ink;
}

CRect Contains(const CRect& outer, const CRect& inner) { return outer.Union(inner); }

TEST(Text, DrawnPixelsLieWithinTheExtentBoxInTheTextColour) {
    const char* strings[] = {"Hello", "WAVE", "quirky", "0123456789"};
    CFont fonts[3];
    ASSERT_TRUE(fonts[0].CreateFont(-16, 0, 0, 0, FW_NORMAL, false, false, false, 0, 0, 0, 0, FF_SWISS, ""));
    ASSERT_TRUE(
        fonts[1].CreateFont(24, 0, 0, 0, FW_BOLD, false, false, false, 0, 0, 0, 0, FF_ROMAN, "Times"));
    ASSERT_TRUE(fonts[2].CreateFont(-12, 0, 0, 0, FW_NORMAL, false, true, false, 0, 0, 0, 0, FF_MODERN, ""));
    for (CFont* font : {&fonts[0], &fonts[1], &fonts[2], static_cast<CFont*>(nullptr)})
        for (const char* text : strings) {
            Surface s(220, 60);
            CDC dc(&s, s.Bounds());
            if (font) dc.SelectObject(font);
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextColor(RGB(200, 0, 0));
            const CSize extent = dc.GetTextExtent(text);
            TEXTMETRIC tm;
            ASSERT_TRUE(dc.GetTextMetrics(&tm));
            EXPECT_EQ(extent.cy, tm.tmHeight) << text;
            ASSERT_TRUE(dc.TextOut(7, 9, text));
            const Ink ink = InkOf(s, kWhite);
            const CRect box{7, 9, 7 + extent.cx, 9 + extent.cy};
            ASSERT_GT(ink.count, 10) << text;
            EXPECT_EQ(Contains(box, ink.bounds), box) << text;
            // Most of the box's width is used: the extent is not far too wide.
            EXPECT_GT(ink.bounds.Width() * 10, extent.cx * 7) << text;
            for (int y = 0; y < s.Height(); ++y)
                for (int x = 0; x < s.Width(); ++x)
                    if (s.At(x, y) != kWhite) {
                        ASSERT_EQ(s.At(x, y), PixelFromRgb(200, 0, 0)) << text;
                    }
        }
}

TEST(Text, OpaqueModeFillsExactlyTheExtentBox) {
    Surface s(120, 40, PixelFromRgb(9, 9, 9));
    CDC dc(&s, s.Bounds());
    dc.SetViewportOrg({4, 2});
    dc.SetBkColor(RGB(0, 0, 250));
    const CSize extent = dc.GetTextExtent("Opaque");
    ASSERT_TRUE(dc.TextOut(3, 5, "Opaque"));
    const CRect box{7, 7, 7 + extent.cx, 7 + extent.cy};
    int ink = 0;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) {
            const Pixel p = s.At(x, y);
            if (!box.PtInRect({x, y})) {
                ASSERT_EQ(p, PixelFromRgb(9, 9, 9)) << x << "," << y;
            } else {
                ASSERT_TRUE(p == PixelFromRgb(0, 0, 250) || p == PixelFromRgb(0, 0, 0)) << x << "," << y;
                ink += p == PixelFromRgb(0, 0, 0);
            }
        }
    EXPECT_GT(ink, 10);
}

TEST(Text, ClippedToTheDeviceClip) {
    Surface s(100, 30);
    CDC dc(&s, {0, 0, 100, 12});
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(RGB(0, 255, 0));
    dc.TextOut(2, 4, "Clipped");
    for (int y = 12; y < 30; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(s.At(x, y), kWhite) << x << "," << y;
    EXPECT_EQ(s.At(2, 4), PixelFromRgb(0, 255, 0));
}

TEST(Text, HeightsFollowTheCellAndCharacterRules) {
    for (int height : {10, 13, 16, 24, 40}) {
        CFont cell, character;
        ASSERT_TRUE(
            cell.CreateFont(height, 0, 0, 0, FW_NORMAL, false, false, false, 0, 0, 0, 0, FF_SWISS, "Arial"));
        ASSERT_TRUE(character.CreateFont(-height, 0, 0, 0, FW_NORMAL, false, false, false, 0, 0, 0, 0,
                                         FF_SWISS, "Arial"));
        Surface s(1, 1);
        CDC dc(&s, s.Bounds());
        TEXTMETRIC tm;
        dc.SelectObject(&cell);
        dc.GetTextMetrics(&tm);
        EXPECT_LE(tm.tmHeight, height) << height;
        EXPECT_GE(tm.tmHeight, height - 2) << height;
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
        dc.SelectObject(&character);
        dc.GetTextMetrics(&tm);
        EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, height) << height;
        EXPECT_GT(tm.tmHeight, height) << height;
        EXPECT_GE(tm.tmExternalLeading, 0);
    }
}

TEST(Text, SystemFontAndWeight) {
    Surface s(200, 30);
    CDC dc(&s, s.Bounds());
    TEXTMETRIC tm;
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 13);
    EXPECT_EQ(dc.GetTextExtent("").cx, 0);
    EXPECT_EQ(dc.SelectObject(static_cast<CFont*>(nullptr)), &CFont::SystemFont());

    CFont bold;
    bold.CreateFont(-13, 0, 0, 0, FW_BOLD, false, false, false, 0, 0, 0, 0, FF_SWISS, "");
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(0, 0, "Heavy");
    const int normalInk = InkOf(s, kWhite).count;
    s.Fill(s.Bounds(), kWhite);
    dc.SelectObject(&bold);
    dc.TextOut(0, 0, "Heavy");
    EXPECT_GT(InkOf(s, kWhite).count, normalInk);
}

}  // namespace
