#pragma once
// Run-length streams (RLE8, RLE4) decoded one stored row at a time. The
// stream only moves forward through the rows, so a row buffer suffices;
// every read is bounded by the stream's bytes and every write by the width.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "color.h"

namespace dib {

class RleRowReader {
   public:
    // `palette` maps indexes to pixels (256 entries); `fourBits` selects RLE4.
    RleRowReader(const std::uint8_t* data, std::size_t bytes, int width, std::int64_t rows, bool fourBits,
                 const Pixel* palette);

    // The whole of row `row` (0 = the stream's first row); pixels the stream
    // does not set are kSkippedPixel. Asking for an earlier row than the
    // last one restarts the stream.
    const Pixel* Row(std::int64_t row);

   private:
    enum class Step { pixels, nextRow, end };
    Step Peek() const;
    void ApplyPixels();
    void ApplyRowChange();
    void Restart();
    void ClearRow();
    void Put(int count, std::uint8_t value, bool repeat, const std::uint8_t* literal);

    const std::uint8_t* m_data;
    std::size_t m_bytes;
    int m_width;
    std::int64_t m_rows;
    bool m_fourBits;
    const Pixel* m_palette;

    std::size_t m_pos = 0;
    std::int64_t m_row = 0;
    int m_x = 0;
    bool m_done = false;
    int m_dirtyBegin = 0;
    int m_dirtyEnd = 0;
    std::vector<Pixel> m_pixels;
    std::vector<Pixel> m_blank;
};

}  // namespace dib
