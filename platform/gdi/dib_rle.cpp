/*
 * Decodes a run-length stream forwards into a buffer of one row. Row drives a loop in which Peek
 * classifies the next command without consuming it, and ApplyPixels or ApplyRowChange then carries
 * it out. Position, row and column persist between calls, so rising row numbers continue where the
 * last call stopped, while a lower one starts the stream again.
 */
#include "dib_rle.h"

#include <algorithm>

#include "dib_decode.h"

namespace dib {

namespace {
constexpr std::uint8_t kEscape = 0;
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfBitmap = 1;
constexpr std::uint8_t kDelta = 2;
constexpr std::size_t kRunBytes = 2;
constexpr std::size_t kDeltaBytes = 4;
}  // namespace

RleRowReader::RleRowReader(const std::uint8_t* data, std::size_t bytes, int width, std::int64_t rows,
                           bool fourBits, const Pixel* palette)
    : m_data(data),
      m_bytes(bytes),
      m_width(width),
      m_rows(rows),
      m_fourBits(fourBits),
      m_palette(palette),
      m_pixels(static_cast<std::size_t>(width), kSkippedPixel),
      m_blank(static_cast<std::size_t>(width), kSkippedPixel) {}

// The command that leaves the wanted row stays unread, so asking for the same row again returns
// the same pixels. If a delta jumps from row 2 to row 5, a request for row 3 gets the blank row.
// The result points into the reader's own buffers, which later calls may change.
const Pixel* RleRowReader::Row(std::int64_t row) {
    if (row < m_row) Restart();
    while (!m_done) {
        const Step step = Peek();
        if (step == Step::end) {
            m_done = true;
        } else if (step == Step::nextRow) {
            if (m_row >= row) break;  // the row asked for is complete
            ApplyRowChange();
        } else {
            ApplyPixels();
        }
    }
    return m_row == row ? m_pixels.data() : m_blank.data();
}

// Checks that the bytes of a command are there, which the Apply methods rely on. A delta counts as
// a row change only if its vertical part is nonzero.
RleRowReader::Step RleRowReader::Peek() const {
    if (m_row >= m_rows || m_pos > m_bytes || m_bytes - m_pos < kRunBytes) return Step::end;
    const std::uint8_t count = m_data[m_pos];
    const std::uint8_t code = m_data[m_pos + 1];
    if (count != kEscape) return Step::pixels;
    if (code == kEndOfLine) return Step::nextRow;
    if (code == kEndOfBitmap) return Step::end;
    if (code == kDelta) {
        if (m_bytes - m_pos < kDeltaBytes) return Step::end;
        return m_data[m_pos + 3] != 0 ? Step::nextRow : Step::pixels;
    }
    // Five 4-bit pixels take (5 + 1) / 2 = 3 bytes.
    const std::size_t literalBytes = m_fourBits ? (code + 1u) / 2 : code;
    return m_bytes - m_pos - kRunBytes < literalBytes ? Step::end : Step::pixels;
}

void RleRowReader::ApplyPixels() {
    const std::uint8_t count = m_data[m_pos];
    const std::uint8_t code = m_data[m_pos + 1];
    if (count != kEscape) {
        Put(count, code, true, nullptr);
        m_pos += kRunBytes;
    } else if (code == kDelta) {
        m_x = std::min(m_width, m_x + m_data[m_pos + 2]);
        m_pos += kDeltaBytes;
    } else {
        // Absolute run: `code` literal pixels, padded to a 16-bit boundary.
        const std::size_t literalBytes = m_fourBits ? (code + 1u) / 2 : code;
        Put(code, 0, false, m_data + m_pos + kRunBytes);
        // Three literal bytes advance by 2 + 3 + 1 = 6; the minimum covers a last run whose
        // padding byte is absent.
        m_pos = std::min(m_bytes, m_pos + kRunBytes + literalBytes + (literalBytes & 1));
    }
}

void RleRowReader::ApplyRowChange() {
    if (m_data[m_pos + 1] == kEndOfLine) {
        ++m_row;
        m_x = 0;
        m_pos += kRunBytes;
    } else {
        m_x = std::min(m_width, m_x + m_data[m_pos + 2]);
        m_row += m_data[m_pos + 3];
        m_pos += kDeltaBytes;
    }
    ClearRow();
}

// Pixels beyond the width are dropped: at column 8 of 10, a run of 5 writes 2 and leaves m_x at
// 10. A repeated 4-bit value alternates its halves, high one first.
void RleRowReader::Put(int count, std::uint8_t value, bool repeat, const std::uint8_t* literal) {
    const int writable = std::clamp(m_width - m_x, 0, count);
    Pixel* out = m_pixels.data() + m_x;
    if (m_fourBits) {
        const Pixel pair[2] = {m_palette[value >> 4], m_palette[value & 0x0F]};
        for (int k = 0; k < writable; ++k) {
            if (repeat) {
                out[k] = pair[k & 1];
            } else {
                const std::uint8_t b = literal[k >> 1];
                out[k] = m_palette[(k & 1) ? (b & 0x0F) : (b >> 4)];
            }
        }
    } else if (repeat) {
        std::fill_n(out, writable, m_palette[value]);
    } else {
        for (int k = 0; k < writable; ++k) out[k] = m_palette[literal[k]];
    }
    if (writable > 0) {
        // An empty range must start at m_x, or the minimum below would stretch it to column 0.
        if (m_dirtyBegin == m_dirtyEnd) m_dirtyBegin = m_dirtyEnd = m_x;
        m_dirtyBegin = std::min(m_dirtyBegin, m_x);
        m_dirtyEnd = std::max(m_dirtyEnd, m_x + writable);
    }
    m_x = std::min(m_width, m_x + count);
}

// Resets only the columns written since the last clear; the others already hold kSkippedPixel.
void RleRowReader::ClearRow() {
    std::fill(m_pixels.begin() + m_dirtyBegin, m_pixels.begin() + m_dirtyEnd, kSkippedPixel);
    m_dirtyBegin = m_dirtyEnd = 0;
}

void RleRowReader::Restart() {
    m_pos = 0;
    m_row = 0;
    m_x = 0;
    m_done = false;
    ClearRow();
}

}  // namespace dib
