#include "hotspot_records.h"

#include <algorithm>

#include "suite/linkdialogs/record_text.h"

// Both editors' headers name their constants alike; the rectangle's are
// renamed on the way in, so that one file can hold both.
#define kLinkFileName kRectLinkFileName
#define kRecordSize kRectRecordSize
#define kPictureNameOffset kRectPictureNameOffset
#define kLinkTextOffset kRectLinkTextOffset
#include "programs/quorlin2/rect_record.h"
#undef kLinkFileName
#undef kRecordSize
#undef kPictureNameOffset
#undef kLinkTextOffset
#include "programs/quorlin4/polygon_record.h"

static_assert(kPolygonMaxPoints == kMaxPoints && kPolygonMinPoints == kMinPoints);
static_assert(kRectPictureNameOffset == kPictureNameOffset && kRectLinkTextOffset == kLinkTextOffset);

namespace {
StoredRecord FromPolygon(const PolygonHotspotRecord& polygon) {
    const ::RecordBytes bytes = EncodeRecord(polygon);
    return {bytes.begin(), bytes.end()};
}

PolygonHotspotRecord ToPolygon(const StoredRecord& record) {
    ::RecordBytes bytes{};
    std::copy_n(record.begin(), std::min<std::size_t>(record.size(), kRecordSize), bytes.begin());
    return DecodeRecord(bytes);
}
}  // namespace

const char* RecordFileName(HotspotKind kind) {
    return kind == HotspotKind::rect ? kRectLinkFileName : kLinkFileName;
}

unsigned RecordSizeOf(HotspotKind kind) { return kind == HotspotKind::rect ? kRectRecordSize : kRecordSize; }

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

CRect RecordRect(const StoredRecord& record) { return DecodeRecordRect(record.data()); }

void SetRecordRect(StoredRecord& record, const CRect& rect) { EncodeRecordRect(record.data(), rect); }

std::int32_t RecordPointCount(const StoredRecord& record) { return ToPolygon(record).pointCount; }

std::vector<CPoint> RecordPoints(const StoredRecord& record) {
    const PolygonHotspotRecord polygon = ToPolygon(record);
    if (!polygon.HasUsablePointCount()) return {};
    return {polygon.points.begin(), polygon.points.begin() + polygon.pointCount};
}

void SetRecordPoints(StoredRecord& record, const std::vector<CPoint>& points) {
    PolygonHotspotRecord polygon = ToPolygon(record);
    const int count = static_cast<int>(std::min<std::size_t>(points.size(), kMaxPoints));
    polygon.pointCount = count;
    std::copy_n(points.begin(), count, polygon.points.begin());
    record = FromPolygon(polygon);
}
