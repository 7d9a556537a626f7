// Text drawn through a context: extents, metrics and the pixels TextOut
// changes must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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

// A cell height gives the largest pixel size whose cell fits: one pixel
// larger, as a character height, no longer fits.
TEST(Text, ACellHeightGivesTheLargestSizeThatFits) {
    auto metricsOf = [](int height, int family) {
        CFont font;
        font.CreateFont(height, 0, 0, 0, FW_NORMAL, false, false, false, 0, 0, 0, 0, family, "");
        Surface s(1, 1);
        CDC dc(&s, s.Bounds());
        dc.SelectObject(&font);
        TEXTMETRIC tm;
        dc.GetTextMetrics(&tm);
        return tm;
    };
    for (int family : {FF_SWISS, FF_ROMAN, FF_MODERN})
        for (int cell = 4; cell <= 96; cell += cell < 30 ? 1 : 7) {
            const TEXTMETRIC tm = metricsOf(cell, family);
            const int size = tm.tmHeight - tm.tmInternalLeading;
            EXPECT_LE(tm.tmHeight, cell) << "family " << family << " cell " << cell;
            EXPECT_GT(metricsOf(-(size + 1), family).tmHeight, cell)
                << "family " << family << " cell " << cell;
        }
}

// The face a program asks for may not be installed: its letters are then
// those of its family's kind, as if no face had been named.
TEST(Text, AMissingFaceDrawsTheLettersOfItsFamilysKind) {
    const auto draw = [](int family, const char* face) {
        CFont font;
        font.CreateFont(24, 0, 0, 0, FW_NORMAL, false, false, false, 0, 0, 0, 0, family, face);
        Surface s(320, 30);
        s.Fill(s.Bounds(), kWhite);
        CDC dc(&s, s.Bounds());
        dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(2, 2, "Wide mill, iii WWW \xc3\x84 \xd0\x96 \xce\xa9");
        return s;
    };
    for (int family : {FF_SWISS, FF_ROMAN, FF_MODERN, FF_DONTCARE}) {
        const Surface missing = draw(family, "No Such Face Installed");
        const Surface generic = draw(family, "");
        EXPECT_GT(InkOf(missing, kWhite).count, 0) << family;
        EXPECT_TRUE(std::equal(missing.Data(), missing.Data() + 320 * 30, generic.Data())) << family;
    }
    // The kinds differ, so the comparison above can tell them apart.
    const Surface swiss = draw(FF_SWISS, ""), modern = draw(FF_MODERN, "");
    EXPECT_FALSE(std::equal(swiss.Data(), swiss.Data() + 320 * 30, modern.Data()));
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

// The font a selection hands back is the system font itself, whenever its
// face gets loaded: selected back, it draws what a context of its own draws.
TEST(Text, TheFontASelectionReplacedDrawsAsTheSystemFont) {
    Surface plain(120, 30);
    plain.Fill(plain.Bounds(), kWhite);
    CDC fresh(&plain, plain.Bounds());
    fresh.TextOut(2, 2, "Ready");

    Surface again(120, 30);
    again.Fill(again.Bounds(), kWhite);
    CDC dc(&again, again.Bounds());
    CFont large;
    large.CreateFont(-25, 0, 0, 0, FW_BOLD, false, false, false, 0, 0, 0, 0, FF_ROMAN, "");
    CFont* replaced = dc.SelectObject(&large);
    ASSERT_EQ(replaced, &CFont::SystemFont());
    EXPECT_TRUE(replaced->IsCreated());
    dc.SelectObject(replaced);
    dc.TextOut(2, 2, "Ready");
    EXPECT_EQ(dc.GetTextExtent("Ready").cx, fresh.GetTextExtent("Ready").cx);
    int differ = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 120; ++x)
            if (again.At(x, y) != plain.At(x, y)) ++differ;
    EXPECT_EQ(differ, 0);
    EXPECT_GT(InkOf(again, kWhite).count, 0);
}

// One context drawing many texts, with its own fills, clips, fonts and
// colours changing between them, gives the pixels of a fresh context per text.
TEST(Text, ManyTextsInOneContextDrawAsEachInAContextOfItsOwn) {
    CFont large;
    large.CreateFont(22, 0, 0, 0, FW_BOLD, false, false, false, 0, 0, 0, 0, FF_ROMAN, "");
    struct Step {
        CRect clip;
        CFont* font;
        COLORREF ink;
        int bkMode;
        CPoint at;
        std::string text;
        CRect fillAfter;  // our own drawing over part of what was just drawn
    };
    const std::vector<Step> steps = {
        {{0, 0, 200, 80}, nullptr, RGB(0, 0, 0), TRANSPARENT, {2, 2}, "first words", {}},
        {{0, 0, 200, 80}, nullptr, RGB(200, 0, 0), OPAQUE, {60, 2}, "red link", {64, 4, 80, 10}},
        {{0, 0, 200, 80}, nullptr, RGB(0, 0, 0), TRANSPARENT, {66, 2}, "over the fill", {}},
        {{10, 20, 90, 40}, &large, RGB(0, 0, 200), TRANSPARENT, {4, 18}, "clipped", {}},
        {{0, 0, 200, 80}, &large, RGB(0, 120, 0), OPAQUE, {100, 40}, "after", {}},
        {{0, 0, 200, 80}, nullptr, RGB(0, 0, 0), TRANSPARENT, {4, 60}, "system again", {}},
    };
    auto apply = [](CDC& dc, const Step& step, Surface& surface) {
        dc.SetDeviceClip(step.clip);
        dc.SelectObject(step.font);
        dc.SetTextColor(step.ink);
        dc.SetBkMode(step.bkMode);
        dc.SetBkColor(RGB(255, 255, 0));
        dc.TextOut(step.at.x, step.at.y, step.text);
        if (!step.fillAfter.IsRectEmpty()) surface.Fill(step.fillAfter, PixelFromRgb(0, 200, 200));
    };
    Surface shared(200, 80);
    Surface single(200, 80);
    CDC dc(&shared, shared.Bounds());
    for (const Step& step : steps) {
        apply(dc, step, shared);
        CDC fresh(&single, single.Bounds());
        apply(fresh, step, single);
    }
    ASSERT_GT(InkOf(shared, kWhite).count, 0);
    for (int y = 0; y < shared.Height(); ++y)
        for (int x = 0; x < shared.Width(); ++x) ASSERT_EQ(shared.At(x, y), single.At(x, y)) << x << "," << y;
}

// A memory context's text follows the bitmap selected now, and a font made
// again in the same place draws as the new font.
TEST(Text, TextFollowsTheSelectedBitmapAndTheFontMadeLast) {
    CBitmap first, second;
    ASSERT_TRUE(first.CreateBitmap(120, 30, 1, 32, nullptr));
    ASSERT_TRUE(second.CreateBitmap(120, 30, 1, 32, nullptr));
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
    mem.SetBkMode(TRANSPARENT);
    mem.SetTextColor(RGB(255, 255, 255));
    mem.SelectObject(&first);
    mem.TextOut(2, 2, "one");
    mem.SelectObject(&second);
    mem.TextOut(2, 2, "two");
    mem.SelectObject(&first);
    mem.TextOut(60, 2, "three");

    auto alone = [](const char* text, int x, CFont* font) {
        Surface s(120, 30, PixelFromRgb(0, 0, 0));
        CDC dc(&s, s.Bounds());
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(255, 255, 255));
        dc.SelectObject(font);
        dc.TextOut(x, 2, text);
        return s;
    };
    Surface expectedFirst = alone("one", 2, nullptr);
    {
        CDC dc(&expectedFirst, expectedFirst.Bounds());
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(255, 255, 255));
        dc.TextOut(60, 2, "three");
    }
    const Surface expectedSecond = alone("two", 2, nullptr);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 120; ++x) {
            ASSERT_EQ(first.GetSurface().At(x, y), expectedFirst.At(x, y)) << x << "," << y;
            ASSERT_EQ(second.GetSurface().At(x, y), expectedSecond.At(x, y)) << x << "," << y;
        }

    Surface s(120, 30);
    CDC dc(&s, s.Bounds());
    std::optional<CFont> font;
    font.emplace();
    font->CreateFont(-10, 0, 0, 0, FW_NORMAL, false, false, false, 0, 0, 0, 0, FF_SWISS, "");
    dc.SelectObject(&*font);
    dc.TextOut(2, 2, "Grow");
    font.emplace();
    font->CreateFont(-20, 0, 0, 0, FW_NORMAL, false, false, false, 0, 0, 0, 0, FF_SWISS, "");
    dc.SelectObject(&*font);
    dc.TextOut(60, 2, "Grow");
    CFont reference;
    reference.CreateFont(-20, 0, 0, 0, FW_NORMAL, false, false, false, 0, 0, 0, 0, FF_SWISS, "");
    Surface alone20(120, 30);
    {
        CDC ref(&alone20, alone20.Bounds());
        ref.SelectObject(&reference);
        ref.TextOut(60, 2, "Grow");
    }
    for (int y = 0; y < 30; ++y)
        for (int x = 60; x < 120; ++x) ASSERT_EQ(s.At(x, y), alone20.At(x, y)) << x << "," << y;
}

}  // namespace
