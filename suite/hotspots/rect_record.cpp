/*
 * Moves a record's rectangle between bytes and CRect: left, top, right and bottom lie at bytes
 * 256, 260, 264 and 268, so the last one ends exactly at the record's 272.
 */
#include "rect_record.h"

#include "platform/core/little_endian.h"

namespace rect_hotspots {

CRect DecodeRecordRect(const std::uint8_t* record) {
    using little_endian::ReadI32;
    const std::uint8_t* p = record + kRectOffset;
    return {ReadI32(p), ReadI32(p + 4), ReadI32(p + 8), ReadI32(p + 12)};
}

void EncodeRecordRect(std::uint8_t* record, const CRect& rect) {
    using little_endian::WriteI32;
    std::uint8_t* p = record + kRectOffset;
    WriteI32(p, rect.left);
    WriteI32(p + 4, rect.top);
    WriteI32(p + 8, rect.right);
    WriteI32(p + 12, rect.bottom);
}

}  // namespace rect_hotspots
