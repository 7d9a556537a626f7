// The queries and the palette, on blocks loaded from files.
#include <gtest/gtest.h>

#include "dib_test_files.h"

namespace {

using bmp_test::BmpSpec;
using dib_test::LoadBytes;
using dib_test::OwnedDib;

// Builds a 9 by 4 picture whose table, masks and pixels follow the arguments. used goes into the
// header as it stands while tableEntries sets how many colours are really written, so the two are
// given separately: a 12-byte header has no field for the count and gets 0 with a full table. The
// masks are written behind the header only for a 40-byte header with compression 3.
BmpSpec Picture(std::uint32_t header, int bpp, std::uint32_t used, int tableEntries,
                std::uint32_t compression = 0) {
    BmpSpec s;
    s.headerBytes = header;
    s.width = 9;
    s.height = 4;
    s.bitsPerPixel = static_cast<std::uint16_t>(bpp);
    s.compression = compression;
    s.colorsUsed = used;
    s.table = bmp_test::TestTable(tableEntries);
    s.masksBehindHeader = header == 40 && compression == 3;
    s.masks[0] = 0xF800;
    s.masks[1] = 0x07E0;
    s.masks[2] = 0x001F;
    s.bits = bmp_test::PackRows(9, 4, bpp, false, [](int x, int y) { return x + y; });
    return s;
}

// The expected answers for one header layout. bitsOffset counts from the start of the loaded
// block, which begins with the info header, so the 14-byte file header is no part of it.
struct QueryRow {
    const char* name;
    BmpSpec spec;
    std::uint16_t colors;
    std::uint16_t tableBytes;
    std::size_t bitsOffset;
};

class Queries : public testing::TestWithParam<QueryRow> {};

TEST_P(Queries, CountTableAndBits) {
    const QueryRow& row = GetParam();
    OwnedDib dib(LoadBytes(bmp_test::WriteBmp(row.spec)));
    ASSERT_NE(dib.handle, nullptr);
    // The three pointers below are only compared while the block is locked, and the handle has to
    // be known good before it is locked, hence the ASSERT above.
    auto* p = static_cast<std::uint8_t*>(MemLock(dib.handle));
    EXPECT_EQ(DibColorCount(p), row.colors);
    EXPECT_EQ(DibColorTableBytes(p), row.tableBytes);
    EXPECT_EQ(DibPixelBits(p) - p, static_cast<std::ptrdiff_t>(row.bitsOffset));
    EXPECT_EQ(DibPixelWidth(p), 9);
    EXPECT_EQ(DibPixelHeight(p), 4);
    MemUnlock(dib.handle);
}

// The offset is header plus masks plus table. Table entries take 4 bytes, but 3 behind a 12-byte
// header: core_1bpp gives 12 + 2 * 3 = 18. fields40_hint gives 40 + 12 for the masks + 2 * 4 = 60,
// while the 56-byte header of fields_v3 already contains its masks and adds nothing. A 24-bit
// picture that states 20 colours still has a table to step over. The names become test names, so
// they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, Queries,
                         testing::Values(QueryRow{"used20", Picture(40, 8, 20, 20), 20, 80, 120},
                                         QueryRow{"true_colour", Picture(40, 24, 0, 0), 0, 0, 40},
                                         QueryRow{"true_colour_hint", Picture(40, 24, 20, 20), 20, 80, 120},
                                         QueryRow{"core_8bpp", Picture(12, 8, 0, 256), 256, 768, 12 + 768},
                                         QueryRow{"core_1bpp", Picture(12, 1, 0, 2), 2, 6, 18},
                                         QueryRow{"info_4bpp", Picture(40, 4, 0, 16), 16, 64, 104},
                                         QueryRow{"v4_8bpp", Picture(108, 8, 0, 256), 256, 1024, 108 + 1024},
                                         QueryRow{"v5_4bpp_used3", Picture(124, 4, 3, 3), 3, 12, 136},
                                         QueryRow{"fields40", Picture(40, 16, 0, 0, 3), 0, 0, 52},
                                         QueryRow{"fields40_hint", Picture(40, 16, 2, 2, 3), 2, 8, 60},
                                         QueryRow{"fields_v3", Picture(56, 16, 0, 0, 3), 0, 0, 56}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DibPixelHeight, TopDownPictureReportsItsHeightAsShown) {
    BmpSpec s = Picture(40, 24, 0, 0);
    // Changed after the rows were packed bottom-up, which does no harm here because only the
    // height is asked for, never a pixel.
    s.height = -4;
    OwnedDib dib(LoadBytes(bmp_test::WriteBmp(s)));
    ASSERT_NE(dib.handle, nullptr);
    EXPECT_EQ(DibPixelHeight(MemLock(dib.handle)), 4);
    MemUnlock(dib.handle);
}

TEST(BuildDibPalette, TakesTheTableInOrderAndFreesTheRecord) {
    for (std::uint32_t header : {40u, 12u}) {
        const BmpSpec s = Picture(header, 8, header == 40 ? 20 : 0, header == 40 ? 20 : 256);
        OwnedDib dib(LoadBytes(bmp_test::WriteBmp(s)));
        ASSERT_NE(dib.handle, nullptr);
        // Counted with the picture already loaded, so an equal count afterwards means that
        // building the palette left no block of its own behind.
        const long blocks = MemLiveBlocks();
        CPalette palette;
        EXPECT_TRUE(BuildDibPalette(dib.handle, &palette));
        EXPECT_EQ(MemLiveBlocks(), blocks);
        EXPECT_EQ(MemLockCount(dib.handle), 0);
        // Must stop the test on a mismatch, since the loop below indexes the entries by the size
        // of the table.
        ASSERT_EQ(palette.GetEntryCount(), static_cast<int>(s.table.size()));
        for (std::size_t i = 0; i < s.table.size(); ++i) {
            const PALETTEENTRY& e = palette.Entries()[i];
            // The test table holds colours as 0xRRGGBB: 0x123456 would come back as red 0x12,
            // green 0x34, blue 0x56.
            EXPECT_EQ(e.peRed, (s.table[i] >> 16) & 0xFF);
            EXPECT_EQ(e.peGreen, (s.table[i] >> 8) & 0xFF);
            EXPECT_EQ(e.peBlue, s.table[i] & 0xFF);
            EXPECT_EQ(e.peFlags, 0);
        }
    }
}

TEST(BuildDibPalette, NoTableNoHandleNoMemoryLeaveThePaletteEmpty) {
    OwnedDib trueColour(LoadBytes(bmp_test::WriteBmp(Picture(40, 24, 0, 0))));
    OwnedDib indexed(LoadBytes(bmp_test::WriteBmp(Picture(40, 8, 20, 20))));
    ASSERT_NE(trueColour.handle, nullptr);
    ASSERT_NE(indexed.handle, nullptr);
    const long blocks = MemLiveBlocks();
    CPalette palette;
    EXPECT_FALSE(BuildDibPalette(trueColour.handle, &palette));
    EXPECT_FALSE(BuildDibPalette(nullptr, &palette));
    // Armed only now, because loading the two pictures needs allocations that succeed. It is set
    // back to 0 below so that no failure is left over for a later test.
    MemFailNextAllocations(1);
    EXPECT_FALSE(BuildDibPalette(indexed.handle, &palette));
    MemFailNextAllocations(0);
    EXPECT_FALSE(palette.IsCreated());
    EXPECT_EQ(MemLockCount(trueColour.handle), 0);
    EXPECT_EQ(MemLockCount(indexed.handle), 0);
    EXPECT_EQ(MemLiveBlocks(), blocks);
}

}  // namespace
