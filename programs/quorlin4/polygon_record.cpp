/*
 * Turns a polygon hotspot record into a fixed-size byte image and back. Both directions use the
 * same offsets, so a change to one needs the same change to the other. Numbers are stored low byte
 * first, whatever the machine's own order.
 */
#include "polygon_record.h"

#include <algorithm>

namespace {
std::int32_t GetInt32(const std::uint8_t* p) {
    // Bytes are widened to unsigned before the shift, so a high top byte cannot run into the sign
    // of an int: 02 01 00 00 gives 258, FF FF FF FF gives -1.
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                     std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
}

void PutInt32(std::uint8_t* p, std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
}  // namespace

RecordBytes EncodeRecord(const PolygonHotspotRecord& record) {
    RecordBytes bytes{};
    std::copy(record.pictureName.begin(), record.pictureName.end(), bytes.begin() + kPictureNameOffset);
    std::copy(record.linkText.begin(), record.linkText.end(), bytes.begin() + kLinkTextOffset);
    PutInt32(bytes.data() + kPointCountOffset, record.pointCount);
    // All slots are written, used or not; point 3 has x at 24 and y at 28 past kPointsOffset.
    for (int i = 0; i < kMaxPoints; ++i) {
        PutInt32(bytes.data() + kPointsOffset + 8 * i, record.points[i].x);
        PutInt32(bytes.data() + kPointsOffset + 8 * i + 4, record.points[i].y);
    }
    return bytes;
}

PolygonHotspotRecord DecodeRecord(const RecordBytes& bytes) {
    PolygonHotspotRecord record;
    std::copy_n(bytes.begin() + kPictureNameOffset, kRecordTextField, record.pictureName.begin());
    std::copy_n(bytes.begin() + kLinkTextOffset, kRecordTextField, record.linkText.begin());
    // Taken as stored, with no range check here.
    record.pointCount = GetInt32(bytes.data() + kPointCountOffset);
    for (int i = 0; i < kMaxPoints; ++i)
        record.points[i] = {GetInt32(bytes.data() + kPointsOffset + 8 * i),
                            GetInt32(bytes.data() + kPointsOffset + 8 * i + 4)};
    return record;
}
