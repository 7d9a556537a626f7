// Draws split by rows across threads give the pixels of the draw on one
// thread: every depth, clipped, partial, stretched, mirrored and monochrome
// draws, row counts that the parts do not divide, one-row pictures, with
// every set of row loops.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "platform/gdi/dc.h"
#include "platform/gdi/dib_draw.h"
#include "platform/gdi/dib_format.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/row_kernels.h"
#include "tests/support/scoped_split.h"

namespace {

using bmp_test::Bytes;

// Differs from black and white, so on a colour target untouched pixels stand apart from those.
constexpr Pixel kFill = PixelFromRgb(7, 7, 7);

// Gives the picture as the draw calls take it, header first, with the 14 bytes of the file header
// dropped. Depths up to 8 bits need a full table of 1 << bpp colours.
Bytes Picture(int bpp, int w, int h, bool topDown) {
    bmp_test::BmpSpec s;
    s.width = w;
    s.height = topDown ? -h : h;
    s.bitsPerPixel = static_cast<std::uint16_t>(bpp);
    if (bpp <= 8) s.table = bmp_test::TestTable(1 << bpp);
    // The value depends on both x and y, so that a part starting at the wrong row or column gives
    // other pixels. The y + 1 keeps the first row from dropping out of the mix.
    s.bits = bmp_test::PackRows(w, h, bpp, topDown, [](int x, int y) {
        return static_cast<std::uint32_t>(x * 2654435761u ^ (y + 1) * 40503u);
    });
    Bytes file = bmp_test::WriteBmp(s);
    return Bytes(file.begin() + 14, file.end());
}

// One way of drawing, run once on a single thread and then with several parts. The result of run
// is the line count the draw call returned, which must not depend on the split.
struct Draw {
    const char* name;
    // Draws the picture (w x h) onto `target`, (2w + 3) x (2h + 3); a
    // monochrome target is white where the colour is `background`.
    std::function<int(Surface* target, const Bytes&, int w, int h, Pixel background)> run;
    bool monochrome = false;
};

// The optional is read unchecked, so the picture must be one that ParseDib accepts.
const std::uint8_t* BitsOf(const Bytes& dib) {
    return dib.data() + dib::ParseDib(dib.data(), dib.size())->bitsOffset;
}

// The source's y is fixed at 0; start and lines choose the scan lines instead.
int Unscaled(CDC* dc, const Bytes& dib, int x, int y, int w, int h, int xs, unsigned start, unsigned lines) {
    return SetDIBitsToDevice(dc, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h), xs, 0, start,
                             lines, BitsOf(dib), dib.data(), dib.size(), DIB_RGB_COLORS);
}

// Negative extents mirror the picture, running back from x and y: for 17 x 13 the mirrored draw
// passes x 18 with width -18 and y 15 with height -15.
int Stretched(Surface* target, const Bytes& dib, int x, int y, int dw, int dh, int w, int h) {
    CDC dc(target, target->Bounds());
    return StretchDIBits(&dc, x, y, dw, dh, 0, 0, w, h, BitsOf(dib), dib.data(), dib.size(), DIB_RGB_COLORS,
                         SRCCOPY);
}

// The whole draw must stay first: the test takes kDraws[0] to find a background colour and relies
// on its origin of (1, 2).
const Draw kDraws[] = {
    {"whole",
     [](Surface* t, const Bytes& d, int w, int h, Pixel) {
         CDC dc(t, t->Bounds());
         return Unscaled(&dc, d, 1, 2, w, h, 0, 0, static_cast<unsigned>(h));
     }},
    {"clipped_after_the_origin",
     [](Surface* t, const Bytes& d, int w, int h, Pixel) {
         CDC dc(t, CRect{3, 2, w + 1, h + 1});  // cuts the first and last columns and rows
         dc.SetViewportOrg({2, 1});
         return Unscaled(&dc, d, 0, 0, w, h, 0, 0, static_cast<unsigned>(h));
     }},
    {"part_of_the_source_and_scan_lines",
     [](Surface* t, const Bytes& d, int w, int h, Pixel) {
         CDC dc(t, t->Bounds());
         return Unscaled(&dc, d, 0, 0, w, h, w / 3, static_cast<unsigned>(h / 4), static_cast<unsigned>(h));
     }},
    {"stretched_up", [](Surface* t, const Bytes& d, int w, int h,
                        Pixel) { return Stretched(t, d, 0, 0, 2 * w + 1, 2 * h + 1, w, h); }},
    {"stretched_down", [](Surface* t, const Bytes& d, int w, int h,
                          Pixel) { return Stretched(t, d, 0, 0, (w + 1) / 2, (h + 1) / 2, w, h); }},
    {"mirrored_both_ways", [](Surface* t, const Bytes& d, int w, int h,
                              Pixel) { return Stretched(t, d, w + 1, h + 2, -w - 1, -h - 2, w, h); }},
    {"monochrome_target",
     [](Surface* t, const Bytes& d, int w, int h, Pixel background) {
         CDC dc(t, t->Bounds());
         dc.SetBkColor(ColorRefFromPixel(background));
         return Unscaled(&dc, d, 0, 0, w, h, 0, 0, static_cast<unsigned>(h));
     },
     true},
};

// Each run gets a fresh target with the same fill, so pixels that a draw should leave alone are
// compared too. The stretched-up draw covers 2w + 1 columns and leaves two of them untouched.
Surface DrawOnce(const Draw& draw, const Bytes& dib, int w, int h, Pixel background, int* lines) {
    Surface target(2 * w + 3, 2 * h + 3, kFill, draw.monochrome);
    *lines = draw.run(&target, dib, w, h, background);
    return target;
}

// Both surfaces must have the same size, since the bounds come from the first. Only five
// mismatches are printed, but all are counted for the final check.
void ExpectSame(const Surface& a, const Surface& b) {
    int mismatches = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.At(x, y) != b.At(x, y) && ++mismatches <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): " << std::hex << a.At(x, y)
                              << " on one thread " << b.At(x, y);
    EXPECT_EQ(mismatches, 0);
}

class SplitDraw : public testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(SplitDraw, GivesThePixelsOfOneThread) {
    const auto [bpp, topDown] = GetParam();
    // With 2, 3 and 8 parts, 13 rows leave remainders of 1, 1 and 5, while 40 rows divide evenly
    // by 2 and 8. The one-row sizes have fewer rows than parts.
    const int sizes[][2] = {{1, 1}, {5, 1}, {17, 13}, {64, 9}, {33, 40}};
    for (const auto& size : sizes) {
        const int w = size[0], h = size[1];
        const Bytes dib = Picture(bpp, w, h, topDown);
        // The colour of the pixel at the top left, so that a monochrome draw shows both colours.
        int ignored = 0;
        // The whole draw puts the picture's top left at (1, 2). It ignores its background
        // argument, so 0 will do.
        const Pixel background = DrawOnce(kDraws[0], dib, w, h, 0, &ignored).At(1, 2);
        for (const Draw& draw : kDraws)
            for (const dib::RowKernelSet set : dib::SupportedRowKernelSets()) {
                SCOPED_TRACE(testing::Message() << w << " x " << h << ", " << draw.name);
                row_test::ScopedRowKernels kernels(set);
                int oneLines = 0;
                Surface one;
                {
                    // The inner scope ends the single-thread setting before the loop below sets
                    // its own part counts.
                    split_test::ScopedSplit single(1);
                    one = DrawOnce(draw, dib, w, h, background, &oneLines);
                }
                // Without this, two draws that both did nothing would compare equal and pass.
                ASSERT_GT(oneLines, 0);
                for (unsigned parts : {2u, 3u, 8u}) {
                    split_test::ScopedSplit split(parts);
                    int lines = 0;
                    const Surface many = DrawOnce(draw, dib, w, h, background, &lines);
                    EXPECT_EQ(lines, oneLines);
                    ExpectSame(many, one);
                }
            }
    }
}

// Six depths in both row orders give 12 cases, named like 8_bits_top_down.
INSTANTIATE_TEST_SUITE_P(EveryDepth, SplitDraw,
                         testing::Combine(testing::Values(1, 4, 8, 16, 24, 32), testing::Bool()),
                         [](const auto& info) {
                             return std::to_string(std::get<0>(info.param)) + "_bits_" +
                                    (std::get<1>(info.param) ? "top_down" : "bottom_up");
                         });

}  // namespace
