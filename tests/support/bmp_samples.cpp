/*
 * Builds the test pictures as complete BMP files in memory. Small helpers fill a BmpSpec with
 * header fields, a colour table and packed or run-length pixels, and WriteBmp turns it into bytes.
 * The usable set varies depth, header size, row order and compression. The unusable set starts
 * mostly from the same helpers and then spoils a field of the spec or the finished bytes. Pixels
 * come from formulas of x and y, so a sample has the same bytes on every call.
 */
#include "bmp_samples.h"

namespace bmp_test {

namespace {

constexpr int kW = 13;  // odd, so rows need padding and nibbles split bytes
constexpr int kH = 7;

// Unsigned arithmetic lets the products wrap. The result uses the full 32 bits, of which PackRows
// keeps as many as the depth holds.
std::uint32_t Hash(int x, int y) {
    return (static_cast<std::uint32_t>(x) * 2654435761u) ^
           (static_cast<std::uint32_t>(y) * 40503u * 97u + 12345u);
}

// With `used` at 0 the table has all 1 << bpp entries while the header field says 0; otherwise
// both hold `used`.
BmpSpec Indexed(int bpp, std::uint32_t header, bool topDown, int used, int w = kW) {
    BmpSpec s;
    s.headerBytes = header;
    s.width = w;
    // A negative height marks rows stored from the top down, and PackRows gets the same flag so
    // that header and data agree.
    s.height = topDown ? -kH : kH;
    s.bitsPerPixel = static_cast<std::uint16_t>(bpp);
    s.colorsUsed = static_cast<std::uint32_t>(used);
    s.table = TestTable(used ? used : 1 << bpp);
    const std::uint32_t range = 1u << bpp;
    // Values follow the depth, not `used`. At 8 bits they reach 12 * 3 + 6 * 5 = 66, so with 20
    // table entries some pixels point past the table, and the picture still counts as usable.
    s.bits = PackRows(w, kH, bpp, topDown, [range](int x, int y) { return (x * 3 + y * 5) % range; });
    return s;
}

BmpSpec Direct(int bpp, std::uint32_t header, bool topDown, std::uint32_t compression = 0) {
    BmpSpec s;
    s.headerBytes = header;
    s.width = kW;
    s.height = topDown ? -kH : kH;
    s.bitsPerPixel = static_cast<std::uint16_t>(bpp);
    s.compression = compression;
    s.bits = PackRows(kW, kH, bpp, topDown, [](int x, int y) { return Hash(x, y); });
    return s;
}

BmpSpec Fields(int bpp, std::uint32_t header, std::uint32_t r, std::uint32_t g, std::uint32_t b,
               bool topDown = false) {
    BmpSpec s = Direct(bpp, header, topDown, 3);
    s.masks[0] = r;
    s.masks[1] = g;
    s.masks[2] = b;
    // A 40-byte header has no room for masks, so they follow it; the longer headers carry them
    // inside, from byte 40 on.
    s.masksBehindHeader = header == 40;
    return s;
}

// Row y opens with 5 + y equal pixels and then changes at each step. Row 6 at width 13 has eleven
// equal pixels and two single ones.
std::vector<std::vector<std::uint8_t>> IndexRows(int w, int range) {
    std::vector<std::vector<std::uint8_t>> rows(kH, std::vector<std::uint8_t>(w));
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < w; ++x)  // long runs and short ones, for both kinds of run
            rows[y][x] = static_cast<std::uint8_t>(x < 5 + y ? y % range : (x * 7 + y) % range);
    return rows;
}

BmpSpec Rle(int bpp, int w) {
    BmpSpec s;
    s.width = w;
    s.height = kH;
    s.bitsPerPixel = static_cast<std::uint16_t>(bpp);
    // Compression 1 goes with 8 bits and 2 with 4 bits; the unusable set breaks this pairing on
    // purpose.
    s.compression = bpp == 8 ? 1 : 2;
    s.table = TestTable(1 << bpp);
    s.bits = bpp == 8 ? EncodeRle8(IndexRows(w, 256)) : EncodeRle4(IndexRows(w, 16));
    return s;
}

BmpSample Sample(std::string name, const BmpSpec& s) { return {std::move(name), WriteBmp(s), {}}; }

// A 52- or 56-byte header beside the 40-byte one Qt reads.
BmpSample WithInfoReference(std::string name, BmpSpec s) {
    // The file is written before `s` changes. As `s` is a copy, the shorter header and the moved
    // masks reach the reference alone.
    BmpSample sample{std::move(name), WriteBmp(s), {}};
    s.headerBytes = 40;
    s.masksBehindHeader = s.compression == 3;
    sample.qtReference = WriteBmp(s);
    return sample;
}

// `drop` must not exceed the size, or the unsigned subtraction wraps to a huge length.
Bytes Cut(Bytes b, std::size_t drop) {
    b.resize(b.size() - drop);
    return b;
}

}  // namespace

std::vector<BmpSample> UsableSamples() {
    std::vector<BmpSample> v;
    v.push_back(Sample("1bpp_info", Indexed(1, 40, false, 0)));
    v.push_back(Sample("1bpp_topdown", Indexed(1, 40, true, 0)));
    v.push_back(Sample("1bpp_core", Indexed(1, 12, false, 0)));
    // 67 one-bit pixels need nine bytes, padded to twelve, where a 13-pixel row fits in four.
    v.push_back(Sample("1bpp_wide", Indexed(1, 40, false, 0, 67)));
    v.push_back(Sample("1bpp_used1", Indexed(1, 40, false, 1)));
    v.push_back(Sample("4bpp_info", Indexed(4, 40, false, 0)));
    v.push_back(Sample("4bpp_used5", Indexed(4, 40, false, 5)));
    v.push_back(Sample("4bpp_core", Indexed(4, 12, false, 0)));
    v.push_back(Sample("4bpp_topdown", Indexed(4, 40, true, 0)));
    v.push_back(Sample("8bpp_info", Indexed(8, 40, false, 0)));
    v.push_back(Sample("8bpp_used20", Indexed(8, 40, false, 20)));
    v.push_back(Sample("8bpp_core", Indexed(8, 12, false, 0)));
    v.push_back(Sample("8bpp_topdown", Indexed(8, 40, true, 0)));
    v.push_back(Sample("8bpp_v4", Indexed(8, 108, false, 0)));
    v.push_back(Sample("8bpp_v5", Indexed(8, 124, false, 30)));
    v.push_back(Sample("16bpp_555", Direct(16, 40, false)));
    v.push_back(Sample("16bpp_topdown", Direct(16, 40, true)));
    v.push_back(Sample("16bpp_565_fields40", Fields(16, 40, 0xF800, 0x07E0, 0x001F)));
    v.push_back(WithInfoReference("16bpp_565_v3", Fields(16, 56, 0xF800, 0x07E0, 0x001F)));
    v.push_back(Sample("16bpp_565_v4", Fields(16, 108, 0xF800, 0x07E0, 0x001F)));
    v.push_back(Sample("16bpp_444_v5", Fields(16, 124, 0x0F00, 0x00F0, 0x000F, true)));
    v.push_back(Sample("24bpp_info", Direct(24, 40, false)));
    v.push_back(Sample("24bpp_core", Direct(24, 12, false)));
    v.push_back(Sample("24bpp_topdown", Direct(24, 40, true)));
    v.push_back(Sample("24bpp_v4", Direct(24, 108, false)));
    v.push_back(WithInfoReference("24bpp_v2", Direct(24, 52, false)));
    // The pixels do not use this table, but its 80 bytes move them from offset 54 to 134.
    BmpSpec hinted = Direct(24, 40, false);
    hinted.colorsUsed = 20;
    hinted.table = TestTable(20);
    v.push_back(Sample("24bpp_used20", hinted));
    v.push_back(Sample("32bpp_rgb", Direct(32, 40, false)));
    v.push_back(Sample("32bpp_rgb_topdown", Direct(32, 40, true)));
    v.push_back(Sample("32bpp_fields40_bgr", Fields(32, 40, 0xFF, 0xFF00, 0xFF0000)));
    v.push_back(WithInfoReference("32bpp_fields_v2", Fields(32, 52, 0xFF0000, 0xFF00, 0xFF)));
    v.push_back(Sample("32bpp_fields_topdown", Fields(32, 40, 0xFF00, 0xFF0000, 0xFF000000, true)));
    v.push_back(Sample("rle8", Rle(8, kW)));
    v.push_back(Sample("rle8_wide", Rle(8, 40)));
    v.push_back(Sample("rle4", Rle(4, kW)));
    // Width 14 fills its last byte with two pixels; width 13 leaves half a byte over.
    v.push_back(Sample("rle4_even", Rle(4, 14)));
    return v;
}

std::vector<BmpSample> UnusableSamples() {
    std::vector<BmpSample> v;
    // Byte 14 is the low byte of the header's size field. Just that byte is replaced, so sizes
    // must stay below 256; the rest remains a 40-byte header's file.
    auto headerSize = [](std::uint32_t size) {
        BmpSpec s = Indexed(8, 40, false, 0);
        Bytes b = WriteBmp(s);
        b[14] = size & 0xFF;
        return b;
    };
    v.push_back({"header_size_64", headerSize(64), {}});
    v.push_back({"header_size_0", headerSize(0), {}});
    v.push_back({"header_size_41", headerSize(41), {}});
    v.push_back({"header_size_200", headerSize(200), {}});
    for (int depth : {0, 2, 48}) {
        BmpSpec s = Direct(24, 40, false);
        s.bitsPerPixel = static_cast<std::uint16_t>(depth);
        v.push_back(Sample("depth_" + std::to_string(depth), s));
    }
    // Four bits can address 16 entries, so 17 is the first count too many; the same goes for 257
    // at eight bits.
    BmpSpec used17 = Indexed(4, 40, false, 0);
    used17.colorsUsed = 17;
    used17.table = TestTable(17);
    v.push_back(Sample("4bpp_used17", used17));
    BmpSpec used257 = Indexed(8, 40, false, 0);
    used257.colorsUsed = 257;
    used257.table = TestTable(257);
    v.push_back(Sample("8bpp_used257", used257));
    BmpSpec used300 = Direct(24, 40, false);
    used300.colorsUsed = 300;
    used300.table = TestTable(300);
    v.push_back(Sample("24bpp_used300", used300));
    BmpSpec s = Direct(24, 40, false);
    s.width = 0;
    v.push_back(Sample("width_0", s));
    s = Direct(24, 40, false);
    s.height = 0;
    v.push_back(Sample("height_0", s));
    s = Direct(24, 40, false);
    s.width = -kW;
    v.push_back(Sample("width_negative", s));
    s = Rle(8, kW);
    // The table is cut to suit the new depth, so it is the pairing with the compression that is
    // wrong.
    s.bitsPerPixel = 4;
    s.table = TestTable(16);
    v.push_back(Sample("rle8_depth4", s));
    s = Rle(4, kW);
    s.bitsPerPixel = 8;
    s.table = TestTable(256);
    v.push_back(Sample("rle4_depth8", s));
    s = Direct(24, 40, false, 3);
    s.masksBehindHeader = true;
    v.push_back(Sample("fields_depth24", s));
    s = Direct(24, 40, false, 4);
    v.push_back(Sample("compression_4", s));
    s = Rle(8, kW);
    s.height = -kH;
    v.push_back(Sample("rle8_topdown", s));
    v.push_back({"rows_short_by_1", Cut(WriteBmp(Direct(24, 40, false)), 1), {}});
    BmpSpec tableOnly = Indexed(8, 40, false, 0);
    // Without pixels the table ends the file, so dropping five bytes removes its last entry and
    // one byte of the entry before.
    tableOnly.bits.clear();
    v.push_back({"table_truncated", Cut(WriteBmp(tableOnly), 5), {}});
    BmpSpec masksOnly = Fields(16, 40, 0xF800, 0x07E0, 0x001F);
    // The masks now end the file, and the four bytes cut are the third one.
    masksOnly.bits.clear();
    v.push_back({"masks_truncated", Cut(WriteBmp(masksOnly), 4), {}});
    s = Rle(8, kW);
    // Claims one byte more than the file holds.
    s.sizeImage = static_cast<std::int64_t>(s.bits.size()) + 1;
    v.push_back(Sample("rle_size_lies", s));
    s = Direct(24, 40, false);
    // Rows take 40 bytes, so this height asks for 2,400,000 where the file has 280.
    s.height = 60000;
    v.push_back(Sample("height_lies", s));
    s = Direct(8, 40, false);
    s.width = 70000;
    s.height = 1;
    s.bits.assign(70000, 0);
    v.push_back(Sample("width_over_limit", s));
    s = Direct(32, 40, false);
    // At 262,140 bytes a row this comes to about 17 thousand million bytes, more than 32 bits can
    // count.
    s.width = 65535;
    s.height = 65535;
    v.push_back(Sample("size_overflows_block", s));
    Bytes wrongMark = WriteBmp(Direct(24, 40, false));
    wrongMark[1] = 'A';
    v.push_back({"wrong_mark", wrongMark, {}});
    v.push_back({"shorter_than_14", Bytes{'B', 'M', 0, 0, 0}, {}});
    v.push_back({"bm_14_bytes", Bytes{'B', 'M', 14, 0, 0, 0, 0, 0, 0, 0, 14, 0, 0, 0}, {}});
    // The drop is 317 of 334 bytes. The 17 left are the file header and three bytes of the size
    // field behind it.
    v.push_back({"header_cut", Cut(WriteBmp(Direct(24, 40, false)), 3 * 13 * 7 + 2 * 7 + 30), {}});
    v.push_back({"empty", Bytes{}, {}});
    return v;
}

std::string SampleName(const BmpSample& s) { return s.name; }

}  // namespace bmp_test
