#pragma once
// Writes .BMP files for tests and fuzz seeds: any header size, depth,
// compression and row order, with the sizes filled in (or overridden to lie).
#include <cstdint>
#include <functional>
#include <vector>

namespace bmp_test {

using Bytes = std::vector<std::uint8_t>;

struct BmpSpec {
    std::uint32_t headerBytes = 40;
    std::int32_t width = 0;
    std::int32_t height = 0;  // negative: top-down rows
    std::uint16_t bitsPerPixel = 8;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
    std::vector<std::uint32_t> table;       // 0x00RRGGBB, written as the colour table
    bool masksBehindHeader = false;         // the 12 bytes a 40-byte header may be followed by
    std::uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha (in the header from 52 on)
    Bytes bits;                             // pixel bits as stored
    std::int64_t sizeImage = -1;            // -1: the size of `bits`
};

// The whole file: file header (offset to bits filled in), header, masks,
// table, bits.
Bytes WriteBmp(const BmpSpec& spec);

// Stored rows for a picture whose pixel (x, y as shown) has the raw value
// `value(x, y)` (an index, or a 16/24/32-bit word), padded to 32 bits.
Bytes PackRows(int width, int height, int bitsPerPixel, bool topDown,
               const std::function<std::uint32_t(int, int)>& value);

// A bottom-up 24-bit picture whose pixel (x, y) is 0xRRGGBB `colour(x, y)`.
Bytes Picture24(int width, int height, const std::function<std::uint32_t(int, int)>& colour);

// Run-length streams, bottom row first, mixing repeated and absolute runs;
// `indexes` are rows as shown, top row first.
Bytes EncodeRle8(const std::vector<std::vector<std::uint8_t>>& indexes);
Bytes EncodeRle4(const std::vector<std::vector<std::uint8_t>>& indexes);

// A table of `count` distinct colours.
std::vector<std::uint32_t> TestTable(int count);

}  // namespace bmp_test
