/*
 * Converts a polygon hotspot between its struct and its record bytes, each field at its fixed
 * offset. Neither direction checks the point count, so a damaged one passes through unchanged and
 * HasUsablePointCount has to be asked before relying on it.
 */
#include "polygon_record.h"

#include <algorithm>

#include "platform/core/little_endian.h"

namespace polygon_hotspots {

RecordBytes EncodeRecord(const PolygonHotspotRecord& record) {
    using little_endian::WriteI32;
    RecordBytes bytes{};
    std::copy(record.pictureName.begin(), record.pictureName.end(), bytes.begin() + kPictureNameOffset);
    std::copy(record.linkText.begin(), record.linkText.end(), bytes.begin() + kLinkTextOffset);
    WriteI32(bytes.data() + kPointCountOffset, record.pointCount);
    // All 100 slots go out whatever pointCount says, filling the record exactly: slot 99 starts at
    // 260 + 8 * 99 = 1052 and ends at 1060.
    for (int i = 0; i < kMaxPoints; ++i) {
        WriteI32(bytes.data() + kPointsOffset + 8 * i, record.points[i].x);
        WriteI32(bytes.data() + kPointsOffset + 8 * i + 4, record.points[i].y);
    }
    return bytes;
}

PolygonHotspotRecord DecodeRecord(const RecordBytes& bytes) {
    using little_endian::ReadI32;
    PolygonHotspotRecord record;
    std::copy_n(bytes.begin() + kPictureNameOffset, kRecordTextField, record.pictureName.begin());
    std::copy_n(bytes.begin() + kLinkTextOffset, kRecordTextField, record.linkText.begin());
    record.pointCount = ReadI32(bytes.data() + kPointCountOffset);
    for (int i = 0; i < kMaxPoints; ++i)
        record.points[i] = {ReadI32(bytes.data() + kPointsOffset + 8 * i),
                            ReadI32(bytes.data() + kPointsOffset + 8 * i + 4)};
    return record;
}

}  // namespace polygon_hotspots
