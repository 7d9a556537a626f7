/*
 * Turns the bytes of a packed DIB header into a Format, or into nothing when a field is out of
 * bounds. ParseDibHeader drives the work: the size field picks the layout, ReadHeaderFields copies
 * the raw fields, FieldsAreUsable judges them, and only then are offsets, masks and stride
 * derived. ParseDib adds the check that the pixel bits fit too. The functions share no state;
 * later steps rely on the limits that earlier ones have checked.
 */
#include "dib_format.h"

namespace dib {

namespace {

constexpr std::uint32_t kDefault555[3] = {0x7C00, 0x03E0, 0x001F};
constexpr std::uint32_t kDefault888[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};

// The builtin returns true on overflow, hence the negation: true here means that `out` holds the
// exact result.
bool Multiply(std::uint64_t a, std::uint64_t b, std::uint64_t* out) {
    return !__builtin_mul_overflow(a, b, out);
}
bool Add(std::uint64_t a, std::uint64_t b, std::uint64_t* out) { return !__builtin_add_overflow(a, b, out); }

bool IsSupportedDepth(std::uint16_t bpp) {
    return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
}

bool CompressionFitsDepth(const HeaderFields& h) {
    switch (h.compression) {
        case BI_RGB:
            return true;
        case BI_RLE8:
            return h.bitsPerPixel == 8;
        case BI_RLE4:
            return h.bitsPerPixel == 4;
        case BI_BITFIELDS:
            return h.bitsPerPixel == 16 || h.bitsPerPixel == 32;
        default:
            return false;
    }
}

std::uint32_t MaxColorsForDepth(std::uint16_t bpp) { return bpp <= 8 ? (1u << bpp) : kMaxColorTableEntries; }

// Heights are 64-bit here, so negating the lowest 32-bit value cannot overflow. Both limits
// matter: 65535 x 65535 passes the side limit but not the pixel budget, while 16384 x 16384 is
// exactly 2^28 and passes.
bool SizesAreUsable(const HeaderFields& h) {
    const std::int64_t shownHeight = h.height < 0 ? -h.height : h.height;
    if (h.width <= 0 || h.width > kMaxDimension) return false;
    if (shownHeight == 0 || shownHeight > kMaxDimension) return false;
    std::uint64_t pixels = 0;
    return Multiply(static_cast<std::uint64_t>(h.width), static_cast<std::uint64_t>(shownHeight), &pixels) &&
           pixels <= kMaxPixels;
}

bool FieldsAreUsable(const HeaderFields& h) {
    if (h.layout == Layout::unknown) return false;
    if (!SizesAreUsable(h)) return false;
    if (!IsSupportedDepth(h.bitsPerPixel) || !CompressionFitsDepth(h)) return false;
    // Run-length pictures are always stored bottom row first.
    const bool rle = h.compression == BI_RLE8 || h.compression == BI_RLE4;
    if (rle && h.height < 0) return false;
    // The depth is known to be supported by now, so the limit is 2, 16 or 256 entries. It also
    // keeps the table within 1024 bytes.
    return h.colorsUsed <= MaxColorsForDepth(h.bitsPerPixel);
}

// With a 40-byte header the masks lie behind it, so the caller must first have checked that
// BitsOffset, which counts those 12 bytes, fits in the block.
void FillMasks(const HeaderFields& h, const std::uint8_t* p, Format* f) {
    const std::uint32_t* masks = nullptr;
    if (h.compression == BI_BITFIELDS) {
        if (h.headerBytes == kInfoHeaderBytes) {
            for (int i = 0; i < 3; ++i) f->masks[i] = ReadU32(p + kInfoMasksOffset + 4 * i);
            return;
        }
        masks = h.headerMasks;
    } else if (h.bitsPerPixel == 16) {
        masks = kDefault555;
    } else {
        masks = kDefault888;
    }
    for (int i = 0; i < 3; ++i) f->masks[i] = masks[i];
}

// Rows are rounded up to 32 bits: 3 pixels of 24 bits are 72 bits, 72 + 31 = 103, 103 / 32 = 3
// units, so the stride is 12 bytes.
std::optional<std::uint64_t> UncompressedBitsBytes(const HeaderFields& h, std::uint64_t* stride) {
    std::uint64_t rowBits = 0;
    if (!Multiply(static_cast<std::uint64_t>(h.width), h.bitsPerPixel, &rowBits)) return {};
    if (!Add(rowBits, kRowAlignBits - 1, &rowBits)) return {};
    *stride = rowBits / kRowAlignBits * 4;
    std::uint64_t total = 0;
    const auto shownHeight = static_cast<std::uint64_t>(h.height < 0 ? -h.height : h.height);
    if (!Multiply(*stride, shownHeight, &total)) return {};
    return total;
}

}  // namespace

Layout LayoutOfHeaderSize(std::uint32_t headerBytes) {
    switch (headerBytes) {
        case kCoreHeaderBytes:
            return Layout::core;
        case kInfoHeaderBytes:
        case kV2HeaderBytes:
        case kV3HeaderBytes:
        case kV4HeaderBytes:
        case kV5HeaderBytes:
            return Layout::info;
        default:
            return Layout::unknown;
    }
}

HeaderFields ReadHeaderFields(const std::uint8_t* p) {
    HeaderFields h;
    h.headerBytes = ReadU32(p);
    h.layout = LayoutOfHeaderSize(h.headerBytes);
    if (h.layout == Layout::core) {
        // Core sizes are unsigned 16-bit values, so the height is never negative and the picture
        // counts as bottom-up. Fields this header lacks keep their defaults.
        h.width = ReadU16(p + 4);
        h.height = ReadU16(p + 6);
        h.bitsPerPixel = ReadU16(p + 10);
    } else if (h.layout == Layout::info) {
        h.width = static_cast<std::int32_t>(ReadU32(p + 4));
        h.height = static_cast<std::int32_t>(ReadU32(p + 8));
        h.bitsPerPixel = ReadU16(p + 14);
        h.compression = ReadU32(p + 16);
        h.sizeImage = ReadU32(p + 20);
        h.colorsUsed = ReadU32(p + 32);
        if (h.headerBytes >= kV2HeaderBytes)
            for (int i = 0; i < 3; ++i) h.headerMasks[i] = ReadU32(p + kInfoMasksOffset + 4 * i);
    }
    return h;
}

std::uint32_t ColorTableEntries(const HeaderFields& h) {
    if (h.layout == Layout::unknown) return 0;
    if (h.layout == Layout::info && h.colorsUsed != 0) return h.colorsUsed;
    switch (h.bitsPerPixel) {
        case 1:
            return 2;
        case 4:
            return 16;
        case 8:
            return 256;
        default:
            return 0;  // deeper pictures have no table unless they say so
    }
}

std::uint32_t ColorEntryBytes(const HeaderFields& h) {
    return h.layout == Layout::info ? kInfoEntryBytes : kCoreEntryBytes;
}

// Longer headers hold their masks inside headerBytes; adding 12 for them would shift the table.
std::uint32_t MaskBytesBehindHeader(const HeaderFields& h) {
    return h.headerBytes == kInfoHeaderBytes && h.compression == BI_BITFIELDS ? kMaskTripleBytes : 0;
}

std::uint64_t ColorTableOffset(const HeaderFields& h) {
    return std::uint64_t{h.headerBytes} + MaskBytesBehindHeader(h);
}

// A 40-byte BI_RGB header with 8 bits per pixel and colorsUsed 0 gives 40 + 256 x 4 = 1064.
std::uint64_t BitsOffset(const HeaderFields& h) {
    return ColorTableOffset(h) + std::uint64_t{ColorTableEntries(h)} * ColorEntryBytes(h);
}

std::optional<Format> ParseDibHeader(const void* data, std::size_t bytes) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    if (!p || bytes < kSizeFieldBytes) return {};
    const std::uint32_t headerBytes = ReadU32(p);
    // ReadHeaderFields does no bounds checks, so the whole stated header must be present before it
    // is called.
    if (LayoutOfHeaderSize(headerBytes) == Layout::unknown || bytes < headerBytes) return {};
    const HeaderFields h = ReadHeaderFields(p);
    if (!FieldsAreUsable(h)) return {};
    // Header, masks and table are a few hundred bytes at most: no overflow.
    const std::uint64_t bitsOffset = BitsOffset(h);
    if (bitsOffset > bytes) return {};

    Format f;
    f.layout = h.layout;
    f.headerBytes = h.headerBytes;
    f.width = static_cast<std::int32_t>(h.width);
    f.height = static_cast<std::int32_t>(h.height < 0 ? -h.height : h.height);
    f.topDown = h.height < 0;
    f.bitsPerPixel = h.bitsPerPixel;
    f.compression = h.compression;
    f.colorCount = ColorTableEntries(h);
    f.colorEntryBytes = ColorEntryBytes(h);
    f.colorTableOffset = static_cast<std::size_t>(ColorTableOffset(h));
    f.bitsOffset = static_cast<std::size_t>(bitsOffset);
    FillMasks(h, p, &f);

    std::uint64_t stride = 0;
    const auto uncompressed = UncompressedBitsBytes(h, &stride);
    if (!uncompressed) return {};
    f.rowStride = static_cast<std::size_t>(stride);
    const bool rle = h.compression == BI_RLE8 || h.compression == BI_RLE4;
    // The dimensions do not tell how long a run-length stream is, so a nonzero sizeImage is taken
    // as claimed; ParseDib and the drawing code hold it against the real size. The subtraction
    // cannot wrap, because bitsOffset <= bytes was checked above.
    if (!rle)
        f.bitsBytes = static_cast<std::size_t>(*uncompressed);
    else
        f.bitsBytes = h.sizeImage != 0 ? h.sizeImage : bytes - f.bitsOffset;
    return f;
}

std::optional<Format> ParseDib(const void* data, std::size_t bytes) {
    auto f = ParseDibHeader(data, bytes);
    if (!f) return {};
    std::uint64_t end = 0;
    // A run-length picture without a claimed size ends exactly at `bytes` and passes.
    if (!Add(f->bitsOffset, f->bitsBytes, &end) || end > bytes) return {};
    return f;
}

}  // namespace dib
