#pragma once
// The one reader of packed DIB headers. A packed DIB is a header, an
// optional mask triple, a colour table and the pixel bits, back to back.
// ParseDib trusts nothing: it checks the header size, then each size the
// header implies, every product against overflow, before anyone reads a
// pixel. The query helpers read the same fields for blocks already parsed.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/core/little_endian.h"

constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_RLE8 = 1;
constexpr std::uint32_t BI_RLE4 = 2;
constexpr std::uint32_t BI_BITFIELDS = 3;

namespace dib {

constexpr std::uint32_t kSizeFieldBytes = 4;
constexpr std::uint32_t kCoreHeaderBytes = 12;
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kV2HeaderBytes = 52;  // info + red, green, blue masks
constexpr std::uint32_t kV3HeaderBytes = 56;  // ... + alpha mask
constexpr std::uint32_t kV4HeaderBytes = 108;
constexpr std::uint32_t kV5HeaderBytes = 124;
// Masks that follow a 40-byte header when the compression is bit fields.
constexpr std::uint32_t kMaskTripleBytes = 12;
constexpr std::uint32_t kInfoMasksOffset = 40;
constexpr std::uint32_t kCoreEntryBytes = 3;
constexpr std::uint32_t kInfoEntryBytes = 4;
// A table never needs more than 256 entries: 8 bits index at most that many,
// and deeper pictures carry at most a palette hint of that size.
constexpr std::uint32_t kMaxColorTableEntries = 256;
// Resource limits: the core header's 16-bit sizes, and a pixel budget of
// 256 Mi pixels (1 GiB as 32-bit pixels).
constexpr std::int64_t kMaxDimension = 65535;
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 28;
constexpr std::uint64_t kRowAlignBits = 32;

enum class Layout { unknown, core, info };

// The fields as stored, without any judgement; heights keep their sign.
struct HeaderFields {
    Layout layout = Layout::unknown;
    std::uint32_t headerBytes = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t compression = BI_RGB;
    std::uint32_t sizeImage = 0;
    std::uint32_t colorsUsed = 0;
    std::uint32_t headerMasks[3] = {0, 0, 0};  // 52 bytes and more
};

// Reads the header at `p`. The caller guarantees that the header's bytes
// are readable (the size field, then as many bytes as it states).
HeaderFields ReadHeaderFields(const std::uint8_t* p);
Layout LayoutOfHeaderSize(std::uint32_t headerBytes);

// Derived sizes; the query functions of the DIB library and ParseDib share them.
std::uint32_t ColorTableEntries(const HeaderFields& h);
std::uint32_t ColorEntryBytes(const HeaderFields& h);
std::uint32_t MaskBytesBehindHeader(const HeaderFields& h);
std::uint64_t ColorTableOffset(const HeaderFields& h);
std::uint64_t BitsOffset(const HeaderFields& h);

struct Format {
    Layout layout = Layout::unknown;
    std::uint32_t headerBytes = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;  // as shown: always positive
    bool topDown = false;
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t compression = BI_RGB;
    std::uint32_t colorCount = 0;  // entries in the table
    std::uint32_t colorEntryBytes = 0;
    std::uint32_t masks[3] = {0, 0, 0};  // red, green, blue; the defaults when not bit fields
    std::size_t colorTableOffset = 0;
    std::size_t bitsOffset = 0;
    std::size_t rowStride = 0;
    // Uncompressed: stride x height. Compressed: the size claimed, or when
    // none is claimed the rest of the bytes given.
    std::size_t bitsBytes = 0;
};

// Header, masks and colour table fit in `bytes`; the pixel bits are not
// looked at (drawing calls get them as a separate pointer).
std::optional<Format> ParseDibHeader(const void* data, std::size_t bytes);
// As above, and the pixel bits fit behind the colour table.
std::optional<Format> ParseDib(const void* data, std::size_t bytes);

using little_endian::ReadU16;
using little_endian::ReadU32;

}  // namespace dib
