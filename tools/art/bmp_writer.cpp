/*
 * Encodes indexed pictures of 4 or 8 bits and 24-bit colour pictures as uncompressed BMP files in
 * memory. Both encoders check the pixel count, let Headers write the fixed 54 bytes, then append
 * the rest in file order: the palette if there is one, and the rows from the bottom up. The sizes
 * and the offset in the headers are computed beforehand, so what is appended must match them
 * exactly.
 */
#include "tools/art/bmp_writer.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelsPerMetre = 2835;  // 72 dots per inch

// BMP fields are little-endian: 0x1234 is written as 0x34, 0x12. Higher bits are dropped, which
// Put32 relies on for its halves.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Rows are padded to whole groups of four bytes: 5 pixels at 4 bits are 20 bits and take 4 bytes,
// 3 pixels at 24 bits are 72 bits and take 12.
int RowStride(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) / 32) * 4; }

std::vector<std::uint8_t> Headers(int width, int height, int bpp, int colours) {
    const auto stride = static_cast<std::uint32_t>(RowStride(width, bpp));
    const auto imageSize = stride * static_cast<std::uint32_t>(height);
    // Pixels start after the palette's four-byte entries: 14 + 40 + 16 * 4 = 118 for 4 bits, 54
    // without a palette.
    const auto offset = static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize + colours * 4);
    std::vector<std::uint8_t> out;
    // Room is reserved for the whole file, though only the headers are written here.
    out.reserve(offset + imageSize);
    out.push_back('B');
    out.push_back('M');
    Put32(out, offset + imageSize);
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, kInfoHeaderSize);
    Put32(out, static_cast<std::uint32_t>(width));
    Put32(out, static_cast<std::uint32_t>(height));  // positive: rows bottom-up
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(bpp));
    Put32(out, 0);  // no compression
    Put32(out, imageSize);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, static_cast<std::uint32_t>(colours));
    Put32(out, 0);
    return out;
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const IndexedImage& image) {
    const int bpp = image.bitsPerPixel;
    const int colours = 1 << bpp;
    if ((bpp != 4 && bpp != 8) || static_cast<int>(image.palette.size()) > colours ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
        throw std::invalid_argument("indexed picture of the wrong shape");
    std::vector<std::uint8_t> out = Headers(image.width, image.height, bpp, colours);
    for (int i = 0; i < colours; ++i) {
        // A short palette is filled up to the full count, since the headers have already promised
        // that many entries.
        const Rgb8 c = i < static_cast<int>(image.palette.size()) ? image.palette[i] : Rgb8{};
        out.insert(out.end(), {c.b, c.g, c.r, 0});
    }
    const int stride = RowStride(image.width, bpp);
    std::vector<std::uint8_t> row(stride);
    for (int y = image.height - 1; y >= 0; --y) {
        // The 4-bit case ORs into the row, so bits of the previous row must be gone; the padding
        // stays zero too.
        std::fill(row.begin(), row.end(), 0);
        const std::uint8_t* src = &image.pixels[static_cast<std::size_t>(y) * image.width];
        // At 4 bits the left pixel of a pair takes the high half: indices 0xA and 0x3 make 0xA3.
        for (int x = 0; x < image.width; ++x) {
            if (bpp == 8)
                row[x] = src[x];
            else
                row[x / 2] |= static_cast<std::uint8_t>((src[x] & 0x0F) << (x % 2 ? 0 : 4));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

std::vector<std::uint8_t> EncodeBmp(const RgbImage& image) {
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
        throw std::invalid_argument("true-colour picture of the wrong shape");
    std::vector<std::uint8_t> out = Headers(image.width, image.height, 24, 0);
    const int stride = RowStride(image.width, 24);
    std::vector<std::uint8_t> row(stride);
    for (int y = image.height - 1; y >= 0; --y) {
        // Pixels overwrite their own bytes, so this keeps the padding zero: 3 pixels fill 9 of 12
        // bytes.
        std::fill(row.begin(), row.end(), 0);
        const Rgb8* src = &image.pixels[static_cast<std::size_t>(y) * image.width];
        for (int x = 0; x < image.width; ++x) {
            row[3 * x] = src[x].b;
            row[3 * x + 1] = src[x].g;
            row[3 * x + 2] = src[x].r;
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}
