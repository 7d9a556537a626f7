/*
 * Creates bitmaps, brushes, pens and palettes from small literal inputs and reads them back
 * through their accessors, without drawing anything. Bitmap contents are checked on the surface
 * the bitmap holds, and that same kind of object feeds the pattern brush. Refused input is checked
 * as well: a failed creation has to leave a new object uncreated, and a pen that already exists
 * keeps its style.
 */
#include "platform/gdi/gdi_objects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

constexpr Pixel kWhite = PixelFromRgb(255, 255, 255);
constexpr Pixel kBlack = PixelFromRgb(0, 0, 0);

TEST(CBitmap, MonochromeRowsArePaddedToWordsWithBitSevenLeftmost) {
    // 17 pixels need 3 bytes; rows are 4 bytes apart.
    const std::uint8_t bits[8] = {0x80, 0x01, 0x80, 0xEE, 0x7F, 0xFF, 0x00, 0xEE};
    CBitmap b;
    ASSERT_TRUE(b.CreateBitmap(17, 2, 1, 1, bits));
    const Surface& s = b.GetSurface();
    ASSERT_TRUE(s.IsMonochrome());
    ASSERT_EQ(s.Width(), 17);
    for (int x = 0; x < 17; ++x) {
        // 0x80 0x01 0x80 sets bits 0, 15 and 16, and 0x7F 0xFF 0x00 sets 1 to 15. Each row's 0xEE
        // is padding, which would show up as pixels if rows were taken 3 bytes apart.
        const bool row0 = x == 0 || x == 15 || x == 16;
        const bool row1 = x >= 1 && x < 16;
        EXPECT_EQ(s.At(x, 0), row0 ? kWhite : kBlack) << x;
        EXPECT_EQ(s.At(x, 1), row1 ? kWhite : kBlack) << x;
    }
}

TEST(CBitmap, ColourWordsAndDefaults) {
    // Words read as 0x00RRGGBB; the 0xAA on top of the second must not reach the pixel.
    const std::uint32_t words[3] = {0x00123456, 0xAA00FF00, 0x000000FF};
    CBitmap colour;
    ASSERT_TRUE(colour.CreateBitmap(3, 1, 1, 32, words));
    EXPECT_FALSE(colour.GetSurface().IsMonochrome());
    EXPECT_EQ(colour.GetSurface().At(0, 0), PixelFromRgb(0x12, 0x34, 0x56));
    EXPECT_EQ(colour.GetSurface().At(1, 0), PixelFromRgb(0, 0xFF, 0));
    EXPECT_EQ(colour.GetSurface().At(2, 0), PixelFromRgb(0, 0, 0xFF));

    CBitmap blank;
    ASSERT_TRUE(blank.CreateBitmap(2, 2, 1, 1, nullptr));
    EXPECT_EQ(blank.GetSurface().At(1, 1), kBlack);
}

TEST(CBitmap, RefusesEmptyAndAbsurdSizes) {
    struct Size {
        int w, h;
        unsigned planes, bpp;
    } sizes[] = {
        {0, 5, 1, 1}, {5, 0, 1, 32}, {-1, 5, 1, 1}, {40000, 1, 1, 1}, {20000, 20000, 1, 32}, {4, 4, 0, 1},
    };
    for (const Size& s : sizes) {
        CBitmap b;
        EXPECT_FALSE(b.CreateBitmap(s.w, s.h, s.planes, s.bpp, nullptr)) << s.w << "x" << s.h;
        EXPECT_FALSE(b.IsCreated());
    }
}

TEST(CBrush, PatternCopiesTheTopLeftEightByEightAndTilesSmallerBitmaps) {
    const std::pair<int, int> sizes[] = {{3, 2}, {8, 8}, {11, 9}, {1, 1}};
    for (auto [w, h] : sizes) {
        Surface s(w, h);
        // Every pixel carries its own coordinates, so a shifted or swapped tile shows.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) s.Set(x, y, PixelFromRgb(x, y, 7));
        CBitmap b;
        b.Attach(std::move(s));
        CBrush brush;
        ASSERT_TRUE(brush.CreatePatternBrush(&b));
        EXPECT_EQ(brush.GetKind(), CBrush::pattern);
        EXPECT_FALSE(brush.PatternIsMonochrome());
        // A bitmap smaller than 8 repeats: for 3 x 2, (7, 5) shows source pixel (1, 1). For 11 x 9
        // the modulo changes nothing below 8, which leaves the top-left corner.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(brush.PatternAt(x, y), PixelFromRgb(x % w, y % h, 7)) << w << "x" << h;
    }
    CBrush none;
    CBitmap uncreated;
    EXPECT_FALSE(none.CreatePatternBrush(nullptr));
    EXPECT_FALSE(none.CreatePatternBrush(&uncreated));
    EXPECT_FALSE(none.IsCreated());
}

TEST(CPen, StylesAndWidths) {
    CPen pen;
    // A width of 0 is reported as 1.
    EXPECT_TRUE(pen.CreatePen(PS_NULL, 0, RGB(1, 2, 3)));
    EXPECT_EQ(pen.Style(), PS_NULL);
    EXPECT_EQ(pen.Width(), 1);
    // An unknown style is refused and the earlier pen stays as it was.
    EXPECT_FALSE(pen.CreatePen(42, 1, 0));
    EXPECT_EQ(pen.Style(), PS_NULL);
}

TEST(CPalette, ReadsTheRecordsEntries) {
    const int count = 3;
    // LOGPALETTE already contains one entry, so three colours need room for only two more behind
    // it.
    std::vector<std::uint8_t> record(sizeof(LOGPALETTE) + (count - 1) * sizeof(PALETTEENTRY));
    LOGPALETTE header{0x300, count, {{1, 2, 3, 0}}};
    std::memcpy(record.data(), &header, sizeof header);
    const PALETTEENTRY more[2] = {{4, 5, 6, 0}, {7, 8, 9, 0}};
    std::memcpy(record.data() + sizeof(LOGPALETTE), more, sizeof more);
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(reinterpret_cast<const LOGPALETTE*>(record.data())));
    ASSERT_EQ(palette.GetEntryCount(), 3);
    EXPECT_EQ(palette.Entries()[2].peBlue, 9);
    EXPECT_EQ(palette.Entries()[1].peRed, 4);

    CPalette empty;
    LOGPALETTE none{0x300, 0, {{0, 0, 0, 0}}};
    EXPECT_FALSE(empty.CreatePalette(&none));
    EXPECT_FALSE(empty.CreatePalette(nullptr));
    EXPECT_FALSE(empty.IsCreated());
}

}  // namespace
