// The one reader of DIB headers: what it makes of each layout, and that it
// refuses every file of the table that is not a usable picture.
#include "platform/gdi/dib_format.h"

#include <gtest/gtest.h>

#include "tests/support/bmp_samples.h"

namespace {

using bmp_test::BmpSpec;

// ParseDib takes the picture without the 14-byte file header, so offsets are counted from the info
// header. A shorter file goes in as an empty one, because size() - 14 is unsigned and would wrap
// to a huge length.
std::optional<dib::Format> Parse(const bmp_test::Bytes& file) {
    if (file.size() < 14) return dib::ParseDib(nullptr, 0);
    return dib::ParseDib(file.data() + 14, file.size() - 14);
}

TEST(ParseDib, AcceptsEveryUsablePictureOfTheTable) {
    for (const auto& s : bmp_test::UsableSamples()) EXPECT_TRUE(Parse(s.file)) << s.name;
}

TEST(ParseDib, RefusesEveryUnusablePictureOfTheTable) {
    for (const auto& s : bmp_test::UnusableSamples()) {
        if (s.name == "wrong_mark") continue;  // the mark is the file reader's business
        EXPECT_FALSE(Parse(s.file)) << s.name;
    }
}

// One header shape and what the parser must report for it. The masks are both written into the
// file and expected back; bitsOffset and stride are in bytes, the stride for the fixed width of
// 11.
struct LayoutRow {
    const char* name;
    std::uint32_t header;
    int bpp;
    std::uint32_t compression;
    bool topDown;
    dib::Layout layout;
    std::size_t bitsOffset;
    std::size_t stride;
    std::uint32_t masks[3];
};

class Layouts : public testing::TestWithParam<LayoutRow> {};

TEST_P(Layouts, DescribeThePicture) {
    const LayoutRow& row = GetParam();
    BmpSpec s;
    s.headerBytes = row.header;
    s.width = 11;
    // A negative height marks rows stored top down; the parser must still report 5 and carry the
    // direction in topDown.
    s.height = row.topDown ? -5 : 5;
    s.bitsPerPixel = static_cast<std::uint16_t>(row.bpp);
    s.compression = row.compression;
    s.table = bmp_test::TestTable(row.bpp <= 8 ? 1 << row.bpp : 0);
    // Only the 40-byte header keeps its masks behind it: three of 4 bytes move the bits from 40 to
    // 52. The longer headers hold them inside, so their bits follow the header directly.
    s.masksBehindHeader = row.header == 40 && row.compression == 3;
    for (int i = 0; i < 3; ++i) s.masks[i] = row.masks[i];
    s.bits = bmp_test::PackRows(11, 5, row.bpp, row.topDown, [](int x, int) { return x; });
    const auto f = Parse(bmp_test::WriteBmp(s));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->layout, row.layout);
    EXPECT_EQ(f->width, 11);
    EXPECT_EQ(f->height, 5);
    EXPECT_EQ(f->topDown, row.topDown);
    EXPECT_EQ(f->bitsOffset, row.bitsOffset);
    EXPECT_EQ(f->rowStride, row.stride);
    EXPECT_EQ(f->bitsBytes, row.stride * 5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f->masks[i], row.masks[i]) << i;
}

// Strides round up to 4 bytes: 11 pixels of 24 bits are 33 bytes, stored as 36. Colour tables sit
// before the bits, with 3-byte entries behind the core header (2 * 3 = 6) and 4-byte ones
// otherwise (16 * 4 = 64).
INSTANTIATE_TEST_SUITE_P(
    HeaderSizes, Layouts,
    testing::Values(
        LayoutRow{"core_1", 12, 1, 0, false, dib::Layout::core, 12 + 6, 4, {0xFF0000, 0xFF00, 0xFF}},
        LayoutRow{"info_4", 40, 4, 0, true, dib::Layout::info, 40 + 64, 8, {0xFF0000, 0xFF00, 0xFF}},
        LayoutRow{"info_16", 40, 16, 0, false, dib::Layout::info, 40, 24, {0x7C00, 0x3E0, 0x1F}},
        LayoutRow{"fields40_16", 40, 16, 3, true, dib::Layout::info, 52, 24, {0xF800, 0x7E0, 0x1F}},
        LayoutRow{"v2_32", 52, 32, 3, false, dib::Layout::info, 52, 44, {0xFF, 0xFF00, 0xFF0000}},
        LayoutRow{"v3_16", 56, 16, 3, false, dib::Layout::info, 56, 24, {0xF00, 0xF0, 0xF}},
        LayoutRow{"v4_24", 108, 24, 0, false, dib::Layout::info, 108, 36, {0xFF0000, 0xFF00, 0xFF}},
        LayoutRow{"v5_8", 124, 8, 0, true, dib::Layout::info, 124 + 1024, 12, {0xFF0000, 0xFF00, 0xFF}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseDib, CompressedSizeIsTheOneClaimedOrTheRest) {
    BmpSpec s;
    s.width = 4;
    s.height = 2;
    s.compression = 1;
    s.table = bmp_test::TestTable(256);
    s.bits = {4, 9, 0, 0, 4, 8, 0, 1, 0xEE, 0xEE};  // two spare bytes behind the stream
    s.sizeImage = 8;
    auto f = Parse(bmp_test::WriteBmp(s));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->bitsBytes, 8u);
    // With no size claimed, everything behind the table counts, the two spare bytes included.
    s.sizeImage = 0;
    f = Parse(bmp_test::WriteBmp(s));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->bitsBytes, 10u);
}

TEST(ParseDib, RefusesEveryCutPicture) {
    // Every cut picture is judged on its own bytes, and refused (ASan
    // watches the reads of the sanitizer build).
    for (const auto& s : bmp_test::UsableSamples()) {
        const bmp_test::Bytes body(s.file.begin() + 14, s.file.end());
        for (std::size_t n = 0; n < body.size(); ++n) {
            // An exact copy, so that a read past the cut leaves the allocation instead of landing
            // in the rest of the picture.
            const std::vector<std::uint8_t> prefix(body.begin(), body.begin() + n);
            EXPECT_FALSE(dib::ParseDib(prefix.data(), prefix.size())) << s.name << " cut to " << n;
        }
    }
}

}  // namespace
