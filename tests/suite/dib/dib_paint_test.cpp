// DrawDib: which rows and columns land where, the stretch, the palette and
// the context state it leaves behind.
#include <gtest/gtest.h>

#include "dib_test_files.h"
#include "tests/support/row_kernels.h"

namespace {

using dib_test::LoadBytes;
using dib_test::OwnedDib;

// Its blue of 7 would need a row of 1792 or more in Shown, far below these pictures, so an undrawn
// pixel is never taken for a drawn one.
constexpr Pixel kFill = PixelFromRgb(7, 7, 7);

// Pixel (x, y as shown) has red x, green y's low byte, blue y's high byte.
std::uint32_t Coded(int x, int y) {
    // Pixel 14, 300 becomes 0x0E2C01, since 300 is 0x12C. Red repeats after 256 columns, so
    // pictures up to that width name each pixel uniquely.
    return (static_cast<std::uint32_t>(x & 0xFF) << 16) | ((y & 0xFF) << 8) | (y >> 8);
}
// Coded has no alpha, but surface pixels are compared whole, so the opaque bits are added.
Pixel Shown(int x, int y) { return kOpaque | Coded(x, y); }

// The header's sign and the order given to PackRows must agree; then both kinds show the same
// picture and the tests need only one expectation.
DibHandle CodedPicture(int w, int h, bool topDown) {
    bmp_test::BmpSpec s;
    s.width = w;
    s.height = topDown ? -h : h;
    s.bitsPerPixel = 24;
    s.bits = bmp_test::PackRows(w, h, 24, topDown, Coded);
    return LoadBytes(bmp_test::WriteBmp(s));
}

// Bottom-up or top-down, drawn with one set of row loops.
class RowOrder : public testing::TestWithParam<std::tuple<bool, dib::RowKernelSet>> {
   protected:
    // The choice of row loops is shared state. It is reset in TearDown, which also runs when an
    // assertion has ended the test early.
    void SetUp() override { dib::ForceRowKernels(std::get<1>(GetParam())); }
    void TearDown() override { dib::ResetRowKernels(); }
    static bool TopDown() { return std::get<0>(GetParam()); }
};

TEST_P(RowOrder, UnscaledPathTurnsTheSourceRectangleOver) {
    OwnedDib dib(CodedPicture(160, 400, TopDown()));
    ASSERT_NE(dib.handle, nullptr);
    Surface target(126, 133, kFill);
    CDC dc(&target, target.Bounds());
    const CRect dest{0, 0, 126, 133};
    // Rows 5 to 137 lie off the middle: counted from the wrong end they would be rows 394 to 262,
    // so a missed turn changes every line.
    const CRect src{14, 5, 140, 138};
    // The result is the picture's height of 400 and not the 133 lines that land on the target.
    EXPECT_EQ(DrawDib(&dc, &dest, dib.handle, &src, nullptr), 400);
    EXPECT_EQ(MemLockCount(dib.handle), 0);
    for (int y = 0; y < 133; ++y)
        for (int x = 0; x < 126; ++x) ASSERT_EQ(target.At(x, y), Shown(14 + x, 5 + y)) << x << "," << y;
}

TEST_P(RowOrder, SourcePartlyOutsideDrawsOnlyThePartInside) {
    OwnedDib dib(CodedPicture(20, 12, TopDown()));
    ASSERT_NE(dib.handle, nullptr);
    Surface target(20, 12, kFill);
    CDC dc(&target, target.Bounds());
    const CRect dest{0, 0, 20, 12};
    // The part outside still takes up its place: picture pixel 0, 0 lands at 3, 2, and the first
    // three columns and two rows keep the fill.
    const CRect src{-3, -2, 17, 10};
    // The exact line count for a partly outside source is left open here.
    EXPECT_GT(DrawDib(&dc, &dest, dib.handle, &src, nullptr), 0);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(target.At(x, y), x >= 3 && y >= 2 ? Shown(x - 3, y - 2) : kFill) << x << "," << y;
}

TEST_P(RowOrder, StretchedPathRepeatsAndDropsPixels) {
    OwnedDib dib(CodedPicture(10, 6, TopDown()));
    ASSERT_NE(dib.handle, nullptr);
    const CRect src{0, 0, 10, 6};

    Surface up(20, 12, kFill);
    CDC upDc(&up, up.Bounds());
    const CRect twice{0, 0, 20, 12};
    EXPECT_EQ(DrawDib(&upDc, &twice, dib.handle, &src, nullptr), 6);
    // Each source pixel fills a 2 by 2 square, so target columns 6 and 7 both show column 3.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(up.At(x, y), Shown(x / 2, y / 2)) << x << "," << y;

    Surface down(5, 3, kFill);
    CDC downDc(&down, down.Bounds());
    const CRect half{0, 0, 5, 3};
    EXPECT_EQ(DrawDib(&downDc, &half, dib.handle, &src, nullptr), 6);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) ASSERT_EQ(down.At(x, y), Shown(2 * x, 2 * y)) << x << "," << y;
    // The stretch leaves its mode set in the context.
    EXPECT_EQ(downDc.GetStretchBltMode(), COLORONCOLOR);
    EXPECT_EQ(MemLockCount(dib.handle), 0);
}

INSTANTIATE_TEST_SUITE_P(BottomUpAndTopDown, RowOrder,
                         testing::Combine(testing::Bool(), testing::ValuesIn(dib::SupportedRowKernelSets())),
                         [](const auto& info) {
                             // Both parameters go into the name, because test names within a suite
                             // must be unique.
                             return std::string(std::get<0>(info.param) ? "top_down_" : "bottom_up_") +
                                    dib::RowKernelSetName(std::get<1>(info.param));
                         });

TEST(DrawDib, StretchedSourcePartlyOutsideDrawsOnlyThePartInside) {
    OwnedDib dib(CodedPicture(10, 6, false));
    ASSERT_NE(dib.handle, nullptr);
    Surface target(16, 6, kFill);
    CDC dc(&target, target.Bounds());
    const CRect dest{0, 0, 16, 6};
    // Eight columns stretched over 16 double each one: target columns 0 to 7 show columns 6 to 9,
    // and 8 to 15 stay unpainted.
    const CRect src{6, 0, 14, 6};  // columns 10..13 are not in the picture
    EXPECT_GT(DrawDib(&dc, &dest, dib.handle, &src, nullptr), 0);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(target.At(x, y), x < 8 ? Shown(6 + x / 2, y) : kFill) << x << "," << y;
}

TEST(DrawDib, NullHandleChangesNothing) {
    Surface target(4, 4, kFill);
    CDC dc(&target, target.Bounds());
    CPalette previous, palette;
    const PALETTEENTRY entry{1, 2, 3, 0};
    LOGPALETTE record{0x300, 1, {entry}};
    ASSERT_TRUE(previous.CreatePalette(&record));
    ASSERT_TRUE(palette.CreatePalette(&record));
    dc.SelectPalette(&previous, false);
    const int mode = dc.GetStretchBltMode();
    const CRect r{0, 0, 4, 4};
    // A real palette is passed so that the check below would notice it being selected and left
    // there.
    EXPECT_EQ(DrawDib(&dc, &r, nullptr, &r, &palette), 0);
    EXPECT_EQ(dc.GetStretchBltMode(), mode);
    // The starting mode must differ from the one a stretch sets, or the comparison above would
    // prove nothing.
    EXPECT_NE(mode, COLORONCOLOR);
    EXPECT_EQ(dc.GetSelectedPalette(), &previous);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(target.At(x, y), kFill);
}

TEST(DrawDib, PaletteIsSelectedForTheDrawAndTheOldOneRestored) {
    OwnedDib dib(CodedPicture(4, 4, false));
    ASSERT_NE(dib.handle, nullptr);
    Surface target(4, 4, kFill);
    CDC dc(&target, target.Bounds());
    CPalette previous, palette;
    const PALETTEENTRY entry{1, 2, 3, 0};
    LOGPALETTE record{0x300, 1, {entry}};
    ASSERT_TRUE(previous.CreatePalette(&record));
    ASSERT_TRUE(palette.CreatePalette(&record));
    const CRect r{0, 0, 4, 4};

    EXPECT_EQ(DrawDib(&dc, &r, dib.handle, &r, nullptr), 4);
    EXPECT_EQ(dc.GetSelectedPalette(), nullptr);  // a null palette selects nothing

    dc.SelectPalette(&previous, false);
    EXPECT_EQ(DrawDib(&dc, &r, dib.handle, &r, nullptr), 4);
    EXPECT_EQ(dc.GetSelectedPalette(), &previous);
    EXPECT_EQ(DrawDib(&dc, &r, dib.handle, &r, &palette), 4);
    EXPECT_EQ(dc.GetSelectedPalette(), &previous);
    // The pixel keeps its own colour: the one-entry palette does not alter a 24-bit picture.
    EXPECT_EQ(target.At(3, 3), Shown(3, 3));
    EXPECT_EQ(MemLockCount(dib.handle), 0);
}

}  // namespace
