/*
 * Decodes one polygon record into the form shared with rectangles, and offers that decoder with
 * its file name and record size as a RecordFormat.
 */
#include <algorithm>

#include "record_formats.h"
#include "suite/hotspots/polygon_record.h"

using namespace polygon_hotspots;

namespace {
DecodedRecord DecodePoly(const std::uint8_t* record) {
    RecordBytes bytes;
    std::copy_n(record, kRecordSize, bytes.begin());
    const PolygonHotspotRecord polygon = DecodeRecord(bytes);
    DecodedRecord decoded;
    if (!polygon.HasUsablePointCount())
        decoded.damage = "point count " + std::to_string(polygon.pointCount) + " is outside " +
                         std::to_string(kMinPoints) + " to " + std::to_string(kMaxPoints);
    // A damaged record still gets its picture and link; its coords stay empty.
    decoded.picture = polygon.PictureName();
    decoded.hotspot.shape = HotspotShape::poly;
    decoded.hotspot.link = polygon.LinkText();
    // The loop below takes pointCount as its bound, so it must not run with one out of range.
    if (!decoded.damage.empty()) return decoded;
    // x and y alternate: 3 points give 6 numbers.
    for (int i = 0; i < polygon.pointCount; ++i) {
        decoded.hotspot.coords.push_back(polygon.points[i].x);
        decoded.hotspot.coords.push_back(polygon.points[i].y);
    }
    return decoded;
}
}  // namespace

const RecordFormat& PolyRecordFormat() {
    static const RecordFormat format{kLinkFileName, kRecordSize, DecodePoly};
    return format;
}
