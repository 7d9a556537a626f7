/*
 * Decodes rows of a DIB into opaque pixels, for the band of rows named at construction. The
 * constructor does the work needed once: it fills the palette and channel tables, then sets up
 * either a run-length reader or a row function chosen by depth. DecodeRow finds the row within the
 * band and hands over to whichever was set up. It checks no ranges, so callers must keep rows
 * between m_rowBegin and m_rowEnd and columns within the width. The pixel data is held by pointer
 * and must outlive the decoder.
 */
#include "dib_decode.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "dib_rle.h"

namespace dib {

namespace {

constexpr Pixel kBlackPixel = PixelFromRgb(0, 0, 0);
constexpr Pixel kWhitePixel = PixelFromRgb(255, 255, 255);
constexpr unsigned kChannelPosition[3] = {16, 8, 0};
constexpr unsigned kChannelBits = 8;

// ---- one loop per depth ---------------------------------------------------

void Row1(const std::uint8_t* row, int x0, int count, Pixel* out, const DecodeTables& t, bool) {
    for (int i = 0; i < count; ++i) {
        const int x = x0 + i;
        // The leftmost pixel is the top bit: x = 10 reads byte 1 shifted right by 5.
        out[i] = t.palette[(row[x >> 3] >> (7 - (x & 7))) & 1];
    }
}

void Row4(const std::uint8_t* row, int x0, int count, Pixel* out, const DecodeTables& t, bool) {
    for (int i = 0; i < count; ++i) {
        const int x = x0 + i;
        const std::uint8_t b = row[x >> 1];
        // Even columns take the high half: byte 0x3A gives entry 3, then entry 10.
        out[i] = t.palette[(x & 1) ? (b & 0x0F) : (b >> 4)];
    }
}

void Row8(const std::uint8_t* row, int x0, int count, Pixel* out, const DecodeTables& t, bool stream) {
    t.kernels->row8(row + x0, count, out, t.palette, t.planes, stream);
}

void Row16(const std::uint8_t* row, int x0, int count, Pixel* out, const DecodeTables& t, bool) {
    const std::uint8_t* in = row + 2 * static_cast<std::size_t>(x0);
    for (int i = 0; i < count; ++i, in += 2) {
        const std::uint32_t c = ReadU16(in);
        // The shifted byte may still carry bits of a neighbouring channel; BuildChannels masks
        // them out in the table, so no mask is needed here.
        out[i] = kOpaque | t.channel[0][(c >> t.shift[0]) & 0xFF] | t.channel[1][(c >> t.shift[1]) & 0xFF] |
                 t.channel[2][(c >> t.shift[2]) & 0xFF];
    }
}

void Row24(const std::uint8_t* row, int x0, int count, Pixel* out, const DecodeTables& t, bool stream) {
    t.kernels->row24(row + 3 * static_cast<std::size_t>(x0), count, out, stream);
}

void Row32(const std::uint8_t* row, int x0, int count, Pixel* out, const DecodeTables&, bool) {
    const std::uint8_t* in = row + 4 * static_cast<std::size_t>(x0);
    for (int i = 0; i < count; ++i, in += 4) {
        std::uint32_t c;
        std::memcpy(&c, in, 4);  // little-endian hosts only, as the suite targets
        // The fourth byte of the source is ignored and replaced by full alpha.
        out[i] = kOpaque | (c & 0xFFFFFF);
    }
}

void Row32Fields(const std::uint8_t* row, int x0, int count, Pixel* out, const DecodeTables& t, bool) {
    const std::uint8_t* in = row + 4 * static_cast<std::size_t>(x0);
    for (int i = 0; i < count; ++i, in += 4) {
        const std::uint32_t c = ReadU32(in);
        out[i] = kOpaque | t.channel[0][(c >> t.shift[0]) & 0xFF] | t.channel[1][(c >> t.shift[1]) & 0xFF] |
                 t.channel[2][(c >> t.shift[2]) & 0xFF];
    }
}

// ---- tables, built once per picture ---------------------------------------

void BuildPalette(const Format& f, const std::uint8_t* dib, DecodeTables* t) {
    // Indexes beyond a short colour table then decode to black instead of to unset memory.
    std::fill(std::begin(t->palette), std::end(t->palette), kBlackPixel);
    if (f.bitsPerPixel == 1) t->palette[1] = kWhitePixel;
    // Capped because the file may claim more entries than the table holds.
    const std::uint32_t count = std::min(f.colorCount, 256u);
    const std::uint8_t* entry = dib + f.colorTableOffset;
    for (std::uint32_t i = 0; i < count; ++i, entry += f.colorEntryBytes)
        t->palette[i] = PixelFromRgb(entry[2], entry[1], entry[0]);
    // Must follow the loop above, since the planes are derived from the finished palette.
    if (f.bitsPerPixel == 8) BuildPalettePlanes(t->palette, t->planes);
}

// Widens an n-bit value to 8 bits by scaling (31 -> 248), as Qt's reader
// of this generation does, so that both readers agree to the pixel.
unsigned Widen(unsigned value, unsigned bits) {
    if (bits == 0 || bits >= kChannelBits) return value;
    return (value << (kChannelBits - bits)) & 0xFF;
}

void BuildChannels(const Format& f, DecodeTables* t) {
    for (int c = 0; c < 3; ++c) {
        const std::uint32_t mask = f.masks[c];
        unsigned shift = 0;
        unsigned bits = 0;
        if (mask != 0) {
            const unsigned low = static_cast<unsigned>(std::countr_zero(mask));
            const unsigned high = 31 - static_cast<unsigned>(std::countl_zero(mask));
            bits = std::min(high - low + 1, kChannelBits);
            // Mask 0xF800 has high 15 and 5 bits, so shift 11; the 10-bit mask 0x3FF has high 9,
            // is cut to 8 bits and gets shift 2.
            shift = high + 1 - bits;  // wide channels keep their top 8 bits
        }
        // A zero mask leaves this at 0, so the whole table is zero and the channel adds nothing to
        // the pixel.
        const unsigned lowMask = (mask >> shift) & 0xFF;
        for (unsigned v = 0; v < 256; ++v)
            t->channel[c][v] = static_cast<Pixel>(Widen(v & lowMask, bits)) << kChannelPosition[c];
        t->shift[c] = shift;
    }
}

RowDecoder::RowFunction ChooseRowFunction(const Format& f) {
    switch (f.bitsPerPixel) {
        case 1:
            return Row1;
        case 4:
            return Row4;
        case 8:
            return Row8;
        case 16:
            return Row16;
        case 24:
            return Row24;
        default:
            // Masks that already match the surface layout need no tables, only the alpha byte.
            return f.masks[0] == 0xFF0000 && f.masks[1] == 0xFF00 && f.masks[2] == 0xFF ? Row32 : Row32Fields;
    }
}

}  // namespace

RowDecoder::RowDecoder(const Format& format, const std::uint8_t* dib, const std::uint8_t* bits,
                       std::size_t bitsBytes, unsigned firstRow, unsigned rowCount)
    : m_format(format), m_bits(bits) {
    m_tables.kernels = &ChosenRowKernels();
    BuildPalette(format, dib, &m_tables);
    BuildChannels(format, &m_tables);
    const std::int64_t height = format.height;
    // A band starting past the picture becomes empty; with height 100, first row 90 and 20 rows
    // asked for, 10 remain.
    m_rowBegin = std::min<std::int64_t>(firstRow, height);
    std::int64_t rows = std::min<std::int64_t>(rowCount, height - m_rowBegin);
    if (format.compression == BI_RLE8 || format.compression == BI_RLE4) {
        // The reader is given the palette, so BuildPalette has to run before this.
        m_rle = std::make_unique<RleRowReader>(bits, bitsBytes, format.width, rows,
                                               format.compression == BI_RLE4, m_tables.palette);
    } else {
        // Only rows wholly present in the data count: 1000 bytes at a stride of 300 give 3 rows,
        // and the end of the band moves up accordingly.
        rows = std::min<std::int64_t>(rows, static_cast<std::int64_t>(bitsBytes / format.rowStride));
        m_decode = ChooseRowFunction(format);
    }
    m_rowEnd = m_rowBegin + rows;
}

RowDecoder::~RowDecoder() = default;

void RowDecoder::DecodeRow(std::int64_t row, int x0, int count, Pixel* out, bool stream) {
    // The data passed in starts at the band's first row, not the picture's.
    const std::int64_t index = row - m_rowBegin;
    if (m_rle) {
        // The reader's rows are already pixels, so the wanted columns are just copied.
        std::memcpy(out, m_rle->Row(index) + x0, static_cast<std::size_t>(count) * sizeof(Pixel));
        return;
    }
    m_decode(m_bits + static_cast<std::size_t>(index) * m_format.rowStride, x0, count, out, m_tables, stream);
}

}  // namespace dib
