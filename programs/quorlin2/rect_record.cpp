/*
 * Converts the hotspot rectangle to and from sixteen record bytes, one byte at a time, so the
 * host's byte order and alignment do not matter.
 */
#include "rect_record.h"

namespace {
std::int32_t GetInt32(const std::uint8_t* p) {
    // Each byte is widened to unsigned before its shift, so a top byte of 0x80 or more does not
    // overflow a signed int.
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                     std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
}

void PutInt32(std::uint8_t* p, std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    // The value -2 is stored as FE FF FF FF, lowest byte first, and GetInt32 turns it back into
    // -2.
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
}  // namespace

CRect DecodeRecordRect(const std::uint8_t* record) {
    const std::uint8_t* p = record + kRectOffset;
    return {GetInt32(p), GetInt32(p + 4), GetInt32(p + 8), GetInt32(p + 12)};
}

void EncodeRecordRect(std::uint8_t* record, const CRect& rect) {
    std::uint8_t* p = record + kRectOffset;
    PutInt32(p, rect.left);
    PutInt32(p + 4, rect.top);
    PutInt32(p + 8, rect.right);
    PutInt32(p + 12, rect.bottom);
}
