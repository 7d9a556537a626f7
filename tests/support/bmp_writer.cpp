/*
 * Turns a BmpSpec into the bytes of a BMP file, and makes the pixel data and colour tables that go
 * into one. PackRows gives uncompressed rows and the two Rle encoders compressed ones; the caller
 * puts either into the spec's `bits`, and WriteBmp lays out headers, masks, table and pixels
 * around them. Nothing is checked on the way, so a spec that contradicts itself is written as it
 * stands, which the refusal samples depend on.
 */
#include "bmp_writer.h"

#include <algorithm>

namespace bmp_test {

namespace {

// Low byte first, as BMP stores numbers; bits above the sixteenth are dropped.
void Put16(Bytes& b, std::uint32_t v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

void PutHeader(Bytes& b, const BmpSpec& s) {
    Put32(b, s.headerBytes);
    // A negative sizeImage in the spec means the true length of the pixel data; another value is
    // written as given, right or wrong.
    const auto sizeImage =
        static_cast<std::uint32_t>(s.sizeImage < 0 ? static_cast<std::int64_t>(s.bits.size()) : s.sizeImage);
    // The 12-byte header has 16-bit dimensions and ends after the depth, so compression and colour
    // count are not written for it.
    if (s.headerBytes == 12) {
        Put16(b, static_cast<std::uint32_t>(s.width));
        Put16(b, static_cast<std::uint32_t>(s.height));
        Put16(b, 1);
        Put16(b, s.bitsPerPixel);
        return;
    }
    Put32(b, static_cast<std::uint32_t>(s.width));
    Put32(b, static_cast<std::uint32_t>(s.height));
    Put16(b, 1);
    Put16(b, s.bitsPerPixel);
    Put32(b, s.compression);
    Put32(b, sizeImage);
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, s.colorsUsed);
    Put32(b, 0);
    // Later headers: masks, then colour space fields left zero.
    for (std::uint32_t at = 40, i = 0; at + 4 <= s.headerBytes; at += 4, ++i)
        Put32(b, i < 4 ? s.masks[i] : (i == 4 ? 0x73524742u /* sRGB */ : 0));
}

}  // namespace

Bytes WriteBmp(const BmpSpec& s) {
    Bytes body;
    PutHeader(body, s);
    if (s.masksBehindHeader)
        for (int i = 0; i < 3; ++i) Put32(body, s.masks[i]);
    for (std::uint32_t c : s.table) {
        body.push_back(c & 0xFF);
        body.push_back((c >> 8) & 0xFF);
        body.push_back((c >> 16) & 0xFF);
        // Table entries have three bytes behind a 12-byte header and four behind the others.
        if (s.headerBytes != 12) body.push_back(0);
    }
    // Taken before the pixels are appended, so it is where they start: 14 + 40 = 54 for a plain
    // 24-bit picture.
    const auto offBits = static_cast<std::uint32_t>(14 + body.size());
    body.insert(body.end(), s.bits.begin(), s.bits.end());
    Bytes file{'B', 'M'};
    Put32(file, static_cast<std::uint32_t>(14 + body.size()));
    Put32(file, 0);
    Put32(file, offBits);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

Bytes PackRows(int width, int height, int bpp, bool topDown,
               const std::function<std::uint32_t(int, int)>& value) {
    // Rows are padded to four bytes: 13 pixels of 24 bits give (312 + 31) / 32 = 10 words, or 40
    // bytes.
    const std::size_t stride = (static_cast<std::size_t>(width) * bpp + 31) / 32 * 4;
    Bytes bits(stride * height, 0);
    for (int stored = 0; stored < height; ++stored) {
        // Stored row 0 is the bottom line of the picture unless `topDown` is set.
        const int y = topDown ? stored : height - 1 - stored;
        std::uint8_t* row = bits.data() + stride * stored;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = value(x, y);
            if (bpp < 8) {
                const int bit = x * bpp;
                // The leftmost pixel takes the highest bits: at 4 bits x = 0 shifts by 4 and x = 1
                // by 0. The depth has to divide 8.
                const int shift = 8 - bpp - bit % 8;
                row[bit / 8] |= static_cast<std::uint8_t>((v & ((1u << bpp) - 1)) << shift);
            } else {
                for (int k = 0; k < bpp / 8; ++k) row[x * (bpp / 8) + k] = (v >> (8 * k)) & 0xFF;
            }
        }
    }
    return bits;
}

// `colour` gives blue in the low byte, then green and red, because the bytes are stored from the
// lowest up.
Bytes Picture24(int width, int height, const std::function<std::uint32_t(int, int)>& colour) {
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.bitsPerPixel = 24;
    spec.bits = PackRows(width, height, 24, false, colour);
    return WriteBmp(spec);
}

namespace {

// Runs of equal pixels of 3 or more are repeated runs; the rest absolute
// runs (3 pixels or more) or short repeated runs.
template <typename Emit>
void EncodeRows(const std::vector<std::vector<std::uint8_t>>& rows, Bytes& out, Emit emit) {
    // Goes from the last row to the first, since compressed rows are stored from the bottom up.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const auto& r = *it;
        std::size_t x = 0;
        while (x < r.size()) {
            std::size_t run = 1;
            while (x + run < r.size() && r[x + run] == r[x] && run < 254) ++run;
            // An absolute run cannot hold one or two pixels, because those counts after a zero
            // byte are escape codes. Fewer than three pixels at the end of a row therefore go out
            // as repeated runs.
            if (run >= 3 || r.size() - x < 3) {
                emit(out, r, x, run, true);
                x += run;
                continue;
            }
            std::size_t lit = 0;
            while (x + lit < r.size() && lit < 254 &&
                   !(x + lit + 2 < r.size() && r[x + lit] == r[x + lit + 1] && r[x + lit] == r[x + lit + 2]))
                ++lit;
            // In 1 2 2 2 the scan stops after one pixel, too few for an absolute run, so it takes
            // 1 2 2 and leaves the last 2 for a repeated run.
            if (lit < 3) lit = std::min<std::size_t>(3, r.size() - x);
            emit(out, r, x, lit, false);
            x += lit;
        }
        out.push_back(0);
        out.push_back(0);  // end of line
    }
    // Changes the closing 0 0 into 0 1, so there has to be at least one row.
    out.back() = 1;  // the last end of line becomes end of bitmap
}

}  // namespace

Bytes EncodeRle8(const std::vector<std::vector<std::uint8_t>>& rows) {
    Bytes out;
    EncodeRows(rows, out, [](Bytes& o, const auto& r, std::size_t x, std::size_t n, bool repeat) {
        if (repeat) {
            o.push_back(static_cast<std::uint8_t>(n));
            o.push_back(r[x]);
            return;
        }
        o.push_back(0);
        o.push_back(static_cast<std::uint8_t>(n));
        for (std::size_t i = 0; i < n; ++i) o.push_back(r[x + i]);
        // Absolute runs end on an even byte: five pixels take five bytes and one zero.
        if (n & 1) o.push_back(0);
    });
    return out;
}

Bytes EncodeRle4(const std::vector<std::vector<std::uint8_t>>& rows) {
    Bytes out;
    EncodeRows(rows, out, [](Bytes& o, const auto& r, std::size_t x, std::size_t n, bool repeat) {
        if (repeat) {
            o.push_back(static_cast<std::uint8_t>(n));
            // A 4-bit repeated run alternates between the two halves of its byte, so both halves
            // hold the same pixel.
            o.push_back(static_cast<std::uint8_t>((r[x] << 4) | (r[x] & 0x0F)));
            return;
        }
        o.push_back(0);
        o.push_back(static_cast<std::uint8_t>(n));
        const std::size_t bytes = (n + 1) / 2;
        for (std::size_t i = 0; i < bytes; ++i) {
            const std::uint8_t hi = r[x + 2 * i] & 0x0F;
            const std::uint8_t lo = 2 * i + 1 < n ? (r[x + 2 * i + 1] & 0x0F) : 0;
            o.push_back(static_cast<std::uint8_t>((hi << 4) | lo));
        }
        // Here bytes are counted, not pixels: five pixels take three bytes and need padding, seven
        // take four and do not.
        if (bytes & 1) o.push_back(0);
    });
    return out;
}

// The multipliers are odd, so the first 256 entries all differ; entry 256 equals entry 0. Entry 0
// is 0x0B0307, with red in the highest of the three bytes.
std::vector<std::uint32_t> TestTable(int count) {
    std::vector<std::uint32_t> t;
    for (int i = 0; i < count; ++i)
        t.push_back(((i * 37 + 11) & 0xFF) << 16 | ((i * 91 + 3) & 0xFF) << 8 | ((i * 53 + 7) & 0xFF));
    return t;
}

}  // namespace bmp_test
