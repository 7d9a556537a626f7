#include "hotspot_records.h"

#include <algorithm>

#include "platform/core/little_endian.h"
#include "suite/hotspots/polygon_record.h"
#include "suite/hotspots/rect_record.h"
#include "suite/hotspots/record_text.h"

static_assert(kPolygonMaxPoints == polygon_hotspots::kMaxPoints && kPolygonMinPoints == polygon_hotspots::kMinPoints);

using polygon_hotspots::PolygonHotspotRecord;

namespace {
StoredRecord FromPolygon(const PolygonHotspotRecord& polygon) {
    const polygon_hotspots::RecordBytes bytes = polygon_hotspots::EncodeRecord(polygon);
    return {bytes.begin(), bytes.end()};
}

PolygonHotspotRecord ToPolygon(const StoredRecord& record) {
    polygon_hotspots::RecordBytes bytes{};
    std::copy_n(record.begin(), std::min<std::size_t>(record.size(), polygon_hotspots::kRecordSize), bytes.begin());
    return polygon_hotspots::DecodeRecord(bytes);
}
}  // namespace

const char* RecordFileName(HotspotKind kind) {
    return kind == HotspotKind::rect ? rect_hotspots::kLinkFileName : polygon_hotspots::kLinkFileName;
}

unsigned RecordSizeOf(HotspotKind kind) { return kind == HotspotKind::rect ? rect_hotspots::kRecordSize : polygon_hotspots::kRecordSize;
}

StoredRecord NewRecord(HotspotKind kind, const std::string& picture) {
    StoredRecord record(RecordSizeOf(kind), 0);
    // Titles too long for the field are saved cut, as the editors do.
    WriteRecordText(record.data() + kPictureNameOffset, CutToRecordText(picture));
    return record;
}

std::string RecordPicture(const StoredRecord& record) {
    return ReadRecordText(record.data() + kPictureNameOffset);
}

std::string RecordLink(const StoredRecord& record) { return ReadRecordText(record.data() + kLinkTextOffset); }

void SetRecordLink(StoredRecord& record, const std::string& link) {
    WriteRecordText(record.data() + kLinkTextOffset, CutToRecordText(link));
}

CRect RecordRect(const StoredRecord& record) { return rect_hotspots::DecodeRecordRect(record.data()); }

void SetRecordRect(StoredRecord& record, const CRect& rect) { rect_hotspots::EncodeRecordRect(record.data(), rect); }

// Read straight from the bytes: the canvas asks for every polygon's points
// at every paint, and a whole record's decode is a thousand bytes each.
std::int32_t RecordPointCount(const StoredRecord& record) {
    if (record.size() < polygon_hotspots::kRecordSize) return ToPolygon(record).pointCount;
    return little_endian::ReadI32(record.data() + polygon_hotspots::kPointCountOffset);
}

std::vector<CPoint> RecordPoints(const StoredRecord& record) {
    const std::int32_t count = RecordPointCount(record);
    if (count < polygon_hotspots::kMinPoints || count > polygon_hotspots::kMaxPoints) return {};
    if (record.size() < polygon_hotspots::kRecordSize) {
        const PolygonHotspotRecord polygon = ToPolygon(record);
        return {polygon.points.begin(), polygon.points.begin() + count};
    }
    std::vector<CPoint> points(static_cast<std::size_t>(count));
    const std::uint8_t* at = record.data() + polygon_hotspots::kPointsOffset;
    for (CPoint& p : points) {
        p = {little_endian::ReadI32(at), little_endian::ReadI32(at + 4)};
        at += 8;
    }
    return points;
}

void SetRecordPoints(StoredRecord& record, const std::vector<CPoint>& points) {
    PolygonHotspotRecord polygon = ToPolygon(record);
    const int count = static_cast<int>(std::min<std::size_t>(points.size(), polygon_hotspots::kMaxPoints));
    polygon.pointCount = count;
    std::copy_n(points.begin(), count, polygon.points.begin());
    record = FromPolygon(polygon);
}
