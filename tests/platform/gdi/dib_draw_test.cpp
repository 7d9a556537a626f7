// Drawing packed DIBs: clipping, the viewport origin, monochrome targets,
// run-length skips, mirroring, and calls that must draw nothing.
#include "platform/gdi/dib_draw.h"

#include <gtest/gtest.h>

#include "platform/gdi/dc.h"
#include "platform/gdi/dib_format.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/row_kernels.h"

namespace {

using bmp_test::Bytes;

// Builds bitmaps in memory, draws them through SetDIBitsToDevice and StretchDIBits onto a surface
// of known colour, and checks which pixels changed and to what. Packed gives pictures whose
// colours encode their own coordinates, so a shifted, mirrored or clipped draw can be checked
// pixel by pixel with Shown. PackedFrom serves the run-length, bit-field and large pictures, and
// Blit passes the whole block of scan lines. The fill colour marks pixels that a draw must leave
// alone.
constexpr Pixel kFill = PixelFromRgb(7, 7, 7);

// Red holds x * 16, green y * 16 and blue 0x55, so (2, 1) gives 0x201055. Coordinates up to 15 fit
// in their byte, and kFill can't turn up, as its blue is 7.
std::uint32_t Coded(int x, int y) {
    return static_cast<std::uint32_t>((x * 16) << 16 | (y * 16) << 8 | 0x55);
}
Pixel Shown(int x, int y) { return kOpaque | Coded(x, y); }

// A packed DIB (no file header) of 24-bit coded pixels.
Bytes Packed(int w, int h, bool topDown) {
    bmp_test::BmpSpec s;
    s.width = w;
    // A negative height is how a DIB says that its top row is stored first.
    s.height = topDown ? -h : h;
    s.bitsPerPixel = 24;
    s.bits = bmp_test::PackRows(w, h, 24, topDown, Coded);
    Bytes file = bmp_test::WriteBmp(s);
    // Dropping the 14-byte file header leaves the info header at the front.
    return Bytes(file.begin() + 14, file.end());
}

Bytes PackedFrom(const bmp_test::BmpSpec& s) {
    Bytes file = bmp_test::WriteBmp(s);
    return Bytes(file.begin() + 14, file.end());
}

// The pointer leads into dib, so dib must outlive it. The block has to parse, since the result is
// used without a check.
const std::uint8_t* BitsOf(const Bytes& dib) {
    return dib.data() + dib::ParseDib(dib.data(), dib.size())->bitsOffset;
}

// Offers the scan lines from 0 up to the full height, so the limits come from the rectangle and
// the clip.
int Blit(CDC* dc, const Bytes& dib, int x, int y, int w, int h, int xs, int ys) {
    return SetDIBitsToDevice(dc, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h), xs, ys, 0,
                             static_cast<unsigned>(dib::ParseDib(dib.data(), dib.size())->height),
                             BitsOf(dib), dib.data(), dib.size(), DIB_RGB_COLORS);
}

TEST(SetDIBitsToDevice, ClipsToTheDeviceClipAfterTheViewportOrigin) {
    const Bytes dib = Packed(8, 6, true);
    Surface target(12, 10, kFill);
    const CRect clip{3, 2, 9, 7};
    CDC dc(&target, clip);
    dc.SetViewportOrg({2, 1});
    // The picture lands on columns 2 to 9 and rows 1 to 6. The result is 6, the scan lines given,
    // though the clip lets just rows 2 to 6 through.
    EXPECT_EQ(Blit(&dc, dib, 0, 0, 8, 6, 0, 0), 6);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool drawn = clip.PtInRect({x, y}) && x - 2 < 8 && y - 1 < 6;
            ASSERT_EQ(target.At(x, y), drawn ? Shown(x - 2, y - 1) : kFill) << x << "," << y;
        }
}

TEST(SetDIBitsToDevice, BottomUpSourceYCountsFromTheBottomRow) {
    const Bytes dib = Packed(6, 8, false);
    Surface target(3, 2, kFill);
    CDC dc(&target, target.Bounds());
    // Rows 1 and 2 from the bottom are rows 5 and 6 as shown.
    Blit(&dc, dib, 0, 0, 3, 2, 2, 1);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(target.At(x, y), Shown(2 + x, 5 + y));
}

TEST(SetDIBitsToDevice, OnlyTheScanLinesGivenAreDrawn) {
    const Bytes dib = Packed(4, 6, false);
    Surface target(4, 6, kFill);
    CDC dc(&target, target.Bounds());
    // Two stored rows from the bottom: the last two rows as shown.
    EXPECT_EQ(
        SetDIBitsToDevice(&dc, 0, 0, 4, 6, 0, 0, 0, 2, BitsOf(dib), dib.data(), dib.size(), DIB_RGB_COLORS),
        2);
    // The rows not given leave their place untouched; the others don't move up.
    for (int y = 0; y < 6; ++y) EXPECT_EQ(target.At(1, y), y >= 4 ? Shown(1, y) : kFill) << y;
}

TEST(SetDIBitsToDevice, MonochromeTargetIsWhiteWhereTheColourIsTheBackground) {
    const Bytes dib = Packed(5, 4, true);
    Surface target(5, 4, PixelFromRgb(255, 255, 255), true);
    CDC dc(&target, target.Bounds());
    // Coded colours differ from pixel to pixel, so a single pixel matches the background. The
    // target starts white, so the black ones must have been written.
    dc.SetBkColor(ColorRefFromPixel(Shown(2, 1)));
    Blit(&dc, dib, 0, 0, 5, 4, 0, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(target.At(x, y),
                      x == 2 && y == 1 ? PixelFromRgb(255, 255, 255) : PixelFromRgb(0, 0, 0));
}

TEST(SetDIBitsToDevice, BadCallsDrawNothing) {
    const Bytes dib = Packed(4, 4, false);
    Surface target(4, 4, kFill);
    CDC dc(&target, target.Bounds());
    const auto* bits = BitsOf(dib);
    // Bits outside the block, too few bytes for the header, palette colours.
    EXPECT_EQ(SetDIBitsToDevice(&dc, 0, 0, 4, 4, 0, 0, 0, 4, dib.data() + dib.size() + 1, dib.data(),
                                dib.size(), DIB_RGB_COLORS),
              0);
    EXPECT_EQ(SetDIBitsToDevice(&dc, 0, 0, 4, 4, 0, 0, 0, 4, bits, dib.data(), 30, DIB_RGB_COLORS), 0);
    EXPECT_EQ(SetDIBitsToDevice(&dc, 0, 0, 4, 4, 0, 0, 0, 4, bits, dib.data(), dib.size(), DIB_PAL_COLORS),
              0);
    // Bits that end early: only the rows held are drawn.
    EXPECT_EQ(
        SetDIBitsToDevice(&dc, 0, 0, 4, 4, 0, 0, 0, 4, bits, dib.data(), dib.size() - 12, DIB_RGB_COLORS), 3);
    // A row of four 24-bit pixels takes 12 bytes, so the cut removes the last stored row, which in
    // a bottom-up picture is the top one.
    for (int x = 0; x < 4; ++x) EXPECT_EQ(target.At(x, 0), kFill);
    EXPECT_EQ(target.At(0, 1), Shown(0, 1));
    EXPECT_EQ(
        StretchDIBits(&dc, 0, 0, 4, 4, 0, 0, 4, 4, bits, dib.data(), dib.size(), DIB_RGB_COLORS, SRCINVERT),
        0);
}

TEST(StretchDIBits, NegativeSizesMirror) {
    const Bytes dib = Packed(4, 3, true);
    Surface target(4, 3, kFill);
    CDC dc(&target, target.Bounds());
    // A width of -4 from x 4 covers columns 3 down to 0, so source column 0 ends up in column 3.
    EXPECT_EQ(StretchDIBits(&dc, 4, 0, -4, 3, 0, 0, 4, 3, BitsOf(dib), dib.data(), dib.size(), DIB_RGB_COLORS,
                            SRCCOPY),
              3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(target.At(x, y), Shown(3 - x, y));
    // Covers the whole target again, so it needs no refill after the first draw.
    EXPECT_EQ(StretchDIBits(&dc, 0, 3, 4, -3, 0, 0, 4, 3, BitsOf(dib), dib.data(), dib.size(), DIB_RGB_COLORS,
                            SRCCOPY),
              3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(target.At(x, y), Shown(x, 2 - y));
}

TEST(StretchDIBits, ClipsAfterStretching) {
    const Bytes dib = Packed(4, 4, true);
    Surface target(8, 8, kFill);
    const CRect clip{3, 1, 6, 8};
    CDC dc(&target, clip);
    StretchDIBits(&dc, 0, 0, 8, 8, 0, 0, 4, 4, BitsOf(dib), dib.data(), dib.size(), DIB_RGB_COLORS, SRCCOPY);
    // Each source pixel covers 2 x 2. The clip's left edge at 3 cuts source column 1 in half, so
    // scaling has to count from the corner of the destination, not of the clip.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(target.At(x, y), clip.PtInRect({x, y}) ? Shown(x / 2, y / 2) : kFill);
}

// Stream for a 6 x 4 RLE8 picture, bottom row first.
struct RleRow {
    // Becomes part of the test's name, so it must be unique and hold just letters, digits and
    // underscores.
    const char* name;
    Bytes stream;
    const char* shown[4];  // rows as shown: digit = index, '.' = left alone
    // Goes into the header as the image size. The last row sets 4, less than its stream holds, so
    // the second run is never read.
    std::int64_t claimed = -1;
};

class RunLength : public testing::TestWithParam<RleRow> {};

TEST_P(RunLength, SkippedPixelsLeaveTheTarget) {
    bmp_test::BmpSpec s;
    s.width = 6;
    s.height = 4;
    s.compression = BI_RLE8;
    // Ten colours make each digit in shown a valid index.
    s.colorsUsed = 10;
    s.table = bmp_test::TestTable(10);
    s.bits = GetParam().stream;
    s.sizeImage = GetParam().claimed;
    const Bytes dib = PackedFrom(s);
    // Checked first because BitsOf and Blit use the parse result unchecked.
    ASSERT_TRUE(dib::ParseDib(dib.data(), dib.size()));
    Surface target(6, 4, kFill);
    CDC dc(&target, target.Bounds());
    // The result counts scan lines, so it stays 4 even when a stream skips rows or ends early.
    EXPECT_EQ(Blit(&dc, dib, 0, 0, 6, 4, 0, 0), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const char c = GetParam().shown[y][x];
            const std::uint32_t t = c == '.' ? 0 : s.table[c - '0'];
            ASSERT_EQ(target.At(x, y), c == '.' ? kFill : kOpaque | t) << x << "," << y;
        }
}

// In "delta", a run of two 1s fills columns 0 and 1 of the bottom row, then 0, 2, 1, 2 moves one
// right and two up, so the 3s land in columns 3 and 4 of row 1 as shown. An absolute run of three
// bytes carries a padding byte, which must not be read as a count. A run of nine in a width of six
// loses the excess instead of wrapping, and an absolute run with too few bytes draws nothing.
INSTANTIATE_TEST_SUITE_P(
    Streams, RunLength,
    testing::Values(
        RleRow{"runs_and_end_of_line", {3, 1, 0, 0, 6, 2, 0, 1}, {"......", "......", "222222", "111..."}},
        RleRow{"delta", {2, 1, 0, 2, 1, 2, 2, 3, 0, 1}, {"......", "...33.", "......", "11...."}},
        RleRow{
            "absolute_odd_padded", {0, 3, 4, 5, 6, 0, 1, 7, 0, 1}, {"......", "......", "......", "4567.."}},
        RleRow{"run_past_the_width", {9, 8, 0, 0, 1, 9, 0, 1}, {"......", "......", "9.....", "888888"}},
        RleRow{"stops_at_end_of_bitmap", {1, 1, 0, 1, 4, 9}, {"......", "......", "......", "1....."}},
        RleRow{"truncated_absolute", {1, 2, 0, 5, 1, 2}, {"......", "......", "......", "2....."}},
        RleRow{"claimed_size_bounds_stream",
               {2, 3, 0, 0, 2, 4, 0, 1},
               {"......", "......", "......", "33...."},
               4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SetDIBitsToDevice, WideBitFieldsKeepTheirTopEightBits) {
    // 10-bit channels: Qt's reader of this generation gives them as black.
    bmp_test::BmpSpec s;
    s.headerBytes = 124;
    s.width = 2;
    s.height = 1;
    s.bitsPerPixel = 32;
    s.compression = BI_BITFIELDS;
    s.masks[0] = 0x3FF00000;
    s.masks[1] = 0x000FFC00;
    s.masks[2] = 0x000003FF;
    // Dropping the low two bits gives 0x3FF as 0xFF, 0x200 as 0x80 and 0x003 as 0, then 0x155 as
    // 0x55, 0x0FF as 0x3F and 0x3FC as 0xFF. Scaling with rounding would make 0x0FF into 0x40.
    s.bits = bmp_test::PackRows(2, 1, 32, false, [](int x, int) {
        return x == 0 ? (0x3FFu << 20) | (0x200u << 10) | 0x003u : (0x155u << 20) | (0x0FFu << 10) | 0x3FCu;
    });
    const Bytes dib = PackedFrom(s);
    Surface target(2, 1, kFill);
    CDC dc(&target, target.Bounds());
    Blit(&dc, dib, 0, 0, 2, 1, 0, 0);
    EXPECT_EQ(target.At(0, 0), PixelFromRgb(0xFF, 0x80, 0x00));
    EXPECT_EQ(target.At(1, 0), PixelFromRgb(0x55, 0x3F, 0xFF));
}

}  // namespace

// A draw larger than the caches streams its rows into the target; rows
// that start off the vector alignment and a clip that cuts the last column
// must still give every pixel, with every set of row loops.
class LargeDraw : public testing::TestWithParam<std::tuple<int, dib::RowKernelSet>> {};

TEST_P(LargeDraw, StreamedRowsGiveEveryPixel) {
    const auto [bpp, set] = GetParam();
    row_test::ScopedRowKernels kernels(set);
    // The odd width makes stored rows need padding at both depths: 1599 bytes grow to 1600, and
    // 4797 to 4800.
    constexpr int kWidth = 1599, kHeight = 1400;
    // Scatters the colours so that a misplaced pixel is likely to show. The products are unsigned
    // and wrap, so the negative x passed for columns left of the picture is harmless.
    auto value = [](int x, int y) {
        return static_cast<std::uint32_t>(x * 2654435761u ^ y * 40503u) & 0xFFFFFF;
    };
    bmp_test::BmpSpec s;
    s.width = kWidth;
    s.height = kHeight;
    s.bitsPerPixel = static_cast<std::uint16_t>(bpp);
    // Any byte may turn up as an index, so the table needs all 256 entries.
    if (bpp == 8) s.table = bmp_test::TestTable(256);
    s.bits = bmp_test::PackRows(kWidth, kHeight, bpp, false, value);
    const Bytes dib = PackedFrom(s);
    Surface target(1604, kHeight, kFill);
    // The picture covers columns 3 to 1601; ending the clip at 1601 cuts off its last column.
    const CRect clip{0, 0, 1601, kHeight};
    CDC dc(&target, clip);
    EXPECT_EQ(Blit(&dc, dib, 3, 0, kWidth, kHeight, 0, 0), kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < 1604; ++x) {
            const bool drawn = x >= 3 && x < 1601;
            const std::uint32_t v = value(x - 3, y);
            // At 8 bits the low byte of the value is the index; at 24 bits the value is the colour
            // itself.
            const Pixel want = !drawn ? kFill : kOpaque | (bpp == 8 ? s.table[v & 0xFF] : v);
            ASSERT_EQ(target.At(x, y), want) << x << "," << y;
        }
}

// Pairs both depths with each set of row loops that can run on this machine.
INSTANTIATE_TEST_SUITE_P(EightAndTwentyFourBits, LargeDraw,
                         testing::Combine(testing::Values(8, 24),
                                          testing::ValuesIn(dib::SupportedRowKernelSets())),
                         [](const auto& info) {
                             return std::to_string(std::get<0>(info.param)) + "_bits_" +
                                    dib::RowKernelSetName(std::get<1>(info.param));
                         });
