#pragma once
// Turns stored rows of a parsed DIB into 0xFFRRGGBB pixels. The loop for
// the picture's depth and compression is chosen once, when the decoder is
// made; run-length streams are decoded one row at a time, every read
// bounded by the bytes given.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "color.h"
#include "dib_format.h"
#include "dib_rows.h"

namespace dib {

// Pixels that a run-length stream skips (delta, end of line, end of
// bitmap): alpha 0 tells the drawing code to leave the target as it is.
constexpr Pixel kSkippedPixel = 0;

struct DecodeTables {
    // Colour table as pixels. Entries the table lacks are black, except that
    // a one-bit picture without a second entry shows its 1 bits white (the
    // default monochrome colours, as Qt's reader gives too).
    Pixel palette[256];
    // Bit fields: shift that brings a channel's top 8 bits to the low byte,
    // and the channel's 8-bit value already in place in a pixel.
    unsigned shift[3];
    Pixel channel[3][256];
    alignas(64) std::uint8_t planes[4 * 256];  // the palette by bytes, for vector lookups
    const RowKernels* kernels = nullptr;
};

class RleRowReader;

class RowDecoder {
   public:
    // `dib` points at the header (ParseDibHeader accepted `format` from it);
    // `bits` holds `bitsBytes` readable bytes, starting with stored row
    // `firstRow`; at most `rowCount` rows are taken from there.
    RowDecoder(const Format& format, const std::uint8_t* dib, const std::uint8_t* bits, std::size_t bitsBytes,
               unsigned firstRow, unsigned rowCount);
    ~RowDecoder();
    RowDecoder(const RowDecoder&) = delete;
    RowDecoder& operator=(const RowDecoder&) = delete;

    // Stored rows (0 = first row in the bits' order) that can be decoded.
    std::int64_t RowBegin() const { return m_rowBegin; }
    std::int64_t RowEnd() const { return m_rowEnd; }
    // True when rows may hold kSkippedPixel.
    bool MaySkipPixels() const { return m_rle != nullptr; }
    // True when rows may be decoded by several threads at once: only
    // run-length streams keep a reader's state.
    bool RowsStandAlone() const { return m_rle == nullptr; }

    // Columns [x0, x0 + count) of stored row `row`, which lies in
    // [RowBegin(), RowEnd()); 0 <= x0 and x0 + count <= width. Run-length
    // pictures are fastest when rows are asked for in increasing order.
    // With `stream`, rows are written past the caches (see dib_rows.h).
    void DecodeRow(std::int64_t row, int x0, int count, Pixel* out, bool stream = false);

    using RowFunction = void (*)(const std::uint8_t* row, int x0, int count, Pixel* out,
                                 const DecodeTables& tables, bool stream);

   private:
    Format m_format;
    DecodeTables m_tables{};
    const std::uint8_t* m_bits = nullptr;
    std::int64_t m_rowBegin = 0;
    std::int64_t m_rowEnd = 0;
    RowFunction m_decode = nullptr;
    std::unique_ptr<RleRowReader> m_rle;
};

}  // namespace dib
