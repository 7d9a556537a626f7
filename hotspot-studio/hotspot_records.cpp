/*
 * Reads and writes single fields in the raw bytes of a hotspot record, taking sizes, offsets and
 * shape codecs from the suite's record descriptions. The polygon functions accept a record cut
 * short, padding a copy to read and growing the record itself to write. The text and rectangle
 * functions work on the bytes as they are, so the record must already reach their field.
 */
#include "hotspot_records.h"

#include <algorithm>

#include "platform/core/little_endian.h"
#include "suite/hotspots/polygon_record.h"
#include "suite/hotspots/rect_record.h"
#include "suite/hotspots/record_text.h"

// The studio's header states these limits as its own constants; the build stops if they drift from
// the suite's.
static_assert(kPolygonMaxPoints == polygon_hotspots::kMaxPoints && kPolygonMinPoints == polygon_hotspots::kMinPoints);

namespace {
// A record cut short reads as a whole one whose missing bytes are zeros.
const std::uint8_t* WholeRecord(const StoredRecord& record, HotspotKind kind, StoredRecord& padded) {
    // The result points into either the record or the caller's buffer, so both must outlive its
    // use. The record itself is never lengthened by a read.
    if (record.size() >= RecordSizeOf(kind)) return record.data();
    padded = record;
    padded.resize(RecordSizeOf(kind), 0);
    return padded.data();
}
}  // namespace

const char* RecordFileName(HotspotKind kind) { return RecordKindOf(kind).fileName; }

unsigned RecordSizeOf(HotspotKind kind) { return RecordKindOf(kind).recordSize; }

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

std::int32_t RecordPointCount(const StoredRecord& record) {
    StoredRecord padded;
    return little_endian::ReadI32(WholeRecord(record, HotspotKind::poly, padded) +
                                  polygon_hotspots::kPointCountOffset);
}

std::vector<CPoint> RecordPoints(const StoredRecord& record) {
    StoredRecord padded;
    return RecordKindOf(HotspotKind::poly).readShape(WholeRecord(record, HotspotKind::poly, padded), nullptr);
}

void SetRecordPoints(StoredRecord& record, const std::vector<CPoint>& points) {
    // Grows but never shrinks: writeShape gets a full record to write into, and bytes beyond the
    // kind's size survive.
    record.resize(std::max<std::size_t>(record.size(), RecordSizeOf(HotspotKind::poly)), 0);
    RecordKindOf(HotspotKind::poly).writeShape(record.data(), points);
}
