// The unscaled draw that takes plain rows straight into the target, against
// the platform's general draw of the same rectangle: the same pixels and
// the same line count for every depth, odd widths and offsets, both row
// orders, every row loop set, on one thread and shared out in bands; and
// the draws it must leave to the general path.
#include "suite/dib/dib_paint_rows.h"

#include <gtest/gtest.h>

#include <random>

#include "dib_test_files.h"
#include "platform/core/work_pool.h"
#include "platform/gdi/dib_draw.h"
#include "platform/gdi/dib_format.h"
#include "tests/support/row_kernels.h"

namespace {

using dib_test::LoadBytes;
using dib_test::OwnedDib;

constexpr Pixel kFill = PixelFromRgb(7, 7, 7);
// Spare pixels to the right of and below the destination, so that a row or a line drawn too far
// shows up in the comparison.
constexpr int kMargin = 3;

// One picture and one draw of it. Source coordinates count from the top as shown, whatever the row
// order in the file; the destination is shifted by the viewport origin.
struct Case {
    const char* name;
    int bpp;
    int width, height;
    bool topDown;
    CRect src;      // as shown
    CPoint at;      // destination, logical
    CPoint origin;  // the context's viewport origin
    CRect clip;     // empty: the whole target
    bool plain;     // the plain way takes it
    std::uint32_t compression = BI_RGB;
};

std::vector<std::uint8_t> RandomBytes(std::size_t n, std::mt19937& random) {
    std::vector<std::uint8_t> bytes(n);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    return bytes;
}

// Random rows (the first 256 bytes of an 8-bit picture walk every index)
// and a random table.
DibHandle RandomPicture(const Case& c, std::mt19937& random) {
    bmp_test::BmpSpec s;
    s.width = c.width;
    // A negative height marks a top-down picture in the BMP header.
    s.height = c.topDown ? -c.height : c.height;
    s.bitsPerPixel = static_cast<std::uint16_t>(c.bpp);
    s.compression = c.compression;
    if (c.compression == BI_BITFIELDS) {
        // The 56-byte header has room for the masks, which here split 16 bits into 5 red, 6 green
        // and 5 blue.
        s.headerBytes = 56;
        s.masks[0] = 0xF800, s.masks[1] = 0x07E0, s.masks[2] = 0x001F;
    }
    if (c.bpp <= 8)
        for (int i = 0; i < (1 << c.bpp); ++i) s.table.push_back(random() & 0xFFFFFF);
    if (c.compression == BI_RLE8) {
        // Run lengths are encoded from unpadded rows, unlike the raw rows below, which include
        // their padding.
        std::vector<std::vector<std::uint8_t>> rows(static_cast<std::size_t>(c.height));
        for (auto& row : rows) row = RandomBytes(static_cast<std::size_t>(c.width), random);
        s.bits = bmp_test::EncodeRle8(rows);
    } else {
        // Rows are padded to 4 bytes: 67 pixels of 8 bits give (536 + 31) / 32 * 4 = 68. The
        // padding is random too, so a draw that reads it as pixels is noticed.
        const std::size_t stride = (static_cast<std::size_t>(c.width) * c.bpp + 31) / 32 * 4;
        s.bits = RandomBytes(stride * static_cast<std::size_t>(c.height), random);
        // A picture of fewer than 256 bytes gets only the first indices. The 300-pixel top-down
        // case has them all in its first row.
        if (c.bpp == 8)
            for (std::size_t i = 0; i < 256 && i < s.bits.size(); ++i)
                s.bits[i] = static_cast<std::uint8_t>(i);
    }
    return LoadBytes(bmp_test::WriteBmp(s));
}

// The last flag says whether DrawPlainRows must take the draw or leave it. In the case moved by
// the origin, the destination -4, -3 plus the origin 6, 5 lands at 2, 2 on the target.
const Case kCases[] = {
    {"8_bit_odd_width_inside", 8, 67, 41, false, {3, 2, 64, 40}, {5, 1}, {}, {}, true},
    {"8_bit_every_index_top_down", 8, 300, 9, true, {0, 0, 300, 9}, {0, 0}, {}, {}, true},
    {"8_bit_one_column", 8, 1, 13, false, {0, 0, 1, 13}, {2, 2}, {}, {}, true},
    {"8_bit_moved_by_the_origin", 8, 45, 20, false, {1, 1, 44, 19}, {-4, -3}, {6, 5}, {}, true},
    {"1_bit", 1, 33, 7, false, {1, 0, 31, 7}, {1, 1}, {}, {}, true},
    {"4_bit", 4, 29, 11, true, {3, 1, 28, 10}, {0, 1}, {}, {}, true},
    {"16_bit", 16, 17, 5, false, {0, 0, 17, 5}, {1, 0}, {}, {}, true},
    {"16_bit_fields", 16, 19, 6, true, {2, 1, 19, 6}, {0, 0}, {}, {}, true, BI_BITFIELDS},
    {"24_bit", 24, 31, 13, false, {5, 3, 30, 12}, {3, 2}, {}, {}, true},
    {"32_bit", 32, 9, 4, false, {0, 0, 9, 4}, {0, 0}, {}, {}, true},
    {"8_bit_streamed_past_the_caches", 8, 1031, 2049, false, {1, 0, 1031, 2049}, {1, 0}, {}, {}, true},
    {"clipped_goes_the_general_way", 8, 40, 20, false, {0, 0, 40, 20}, {0, 0}, {}, {5, 5, 30, 15}, false},
    {"source_outside_goes_the_general_way", 24, 20, 12, false, {-3, -2, 17, 10}, {3, 2}, {}, {}, false},
    {"run_lengths_go_the_general_way", 8, 23, 9, false, {0, 0, 23, 9}, {0, 0}, {}, {}, false, BI_RLE8},
};

class PlainRows : public testing::TestWithParam<dib::RowKernelSet> {};

TEST_P(PlainRows, DrawAsTheGeneralPathDoes) {
    const row_test::ScopedRowKernels kernels(GetParam());
    // The fixed seed gives every row loop set the same pictures and makes a failure repeatable.
    // The cases share one generator, so inserting a case changes the pictures of those after it.
    std::mt19937 random(20270101);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        OwnedDib dib(RandomPicture(c, random));
        ASSERT_NE(dib.handle, nullptr);
        void* block = MemLock(dib.handle);
        const std::size_t bytes = MemSize(dib.handle);
        const int w = c.src.Width(), h = c.src.Height();
        // Large enough for the shifted destination and the margin: the case moved by the origin
        // gives 6 - 4 + 43 + 3 = 48 columns.
        const int targetWidth = c.origin.x + c.at.x + w + kMargin,
                  targetHeight = c.origin.y + c.at.y + h + kMargin;
        const CRect dest{c.at.x, c.at.y, c.at.x + w, c.at.y + h};
        for (const unsigned parts : {0u, 3u}) {
            SCOPED_TRACE(parts);
            work::ForceSplit(0, parts);
            Surface ours(targetWidth, targetHeight, kFill), theirs(targetWidth, targetHeight, kFill);
            const CRect clip = c.clip.Width() > 0 ? c.clip : ours.Bounds();
            CDC oursDc(&ours, clip), theirsDc(&theirs, clip);
            oursDc.SetViewportOrg(c.origin);
            theirsDc.SetViewportOrg(c.origin);
            const int lines = dib_paint::DrawPlainRows(&oursDc, dest, c.src, block, bytes);
            // Reset straight after the draw under test, so the forced split neither reaches the
            // reference draw nor outlives a failed assertion below.
            work::ResetSplit();
            // For a refused draw only the return value is checked; there is no reference draw to
            // compare with.
            if (!c.plain) {
                EXPECT_EQ(lines, dib_paint::kNotPlain);
                continue;
            }
            // For a bottom-up picture the source row is counted from the bottom: a height of 41
            // and a source bottom of 40 give row 1. A top-down picture uses the top as it is.
            const int ySrc = c.topDown ? c.src.top : c.height - c.src.bottom;
            const int expected = SetDIBitsToDevice(&theirsDc, dest.left, dest.top, static_cast<unsigned>(w),
                                                   static_cast<unsigned>(h), c.src.left, ySrc, 0,
                                                   static_cast<unsigned>(c.height), DibPixelBits(block),
                                                   block, bytes, DIB_RGB_COLORS);
            EXPECT_EQ(lines, expected);
            // The whole target is compared, so pixels outside the destination must have kept the
            // fill in both.
            for (int y = 0; y < targetHeight; ++y)
                for (int x = 0; x < targetWidth; ++x)
                    ASSERT_EQ(ours.At(x, y), theirs.At(x, y)) << x << "," << y;
        }
        MemUnlock(dib.handle);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySet, PlainRows, testing::ValuesIn(dib::SupportedRowKernelSets()),
                         row_test::SetName);

}  // namespace
