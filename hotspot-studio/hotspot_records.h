#pragma once
// The two editors' record layouts as the studio sees them: a record is kept
// whole as its bytes, so that what the studio does not change goes back to
// the file as it came. The only file of the studio that knows the editors'
// record layouts; the kinds themselves are described in suite/hotspots.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/geometry.h"
#include "suite/hotspots/record_kind.h"

using StoredRecord = std::vector<std::uint8_t>;

constexpr int kPolygonMaxPoints = 100;
constexpr int kPolygonMinPoints = 3;

const char* RecordFileName(HotspotKind kind);
unsigned RecordSizeOf(HotspotKind kind);

// A zero-filled record of the picture, as the editors start one.
StoredRecord NewRecord(HotspotKind kind, const std::string& picture);

std::string RecordPicture(const StoredRecord& record);
std::string RecordLink(const StoredRecord& record);
// Cut to what the field holds.
void SetRecordLink(StoredRecord& record, const std::string& link);

// As stored: right may be less than left.
CRect RecordRect(const StoredRecord& record);
void SetRecordRect(StoredRecord& record, const CRect& rect);

// The stored point count, whatever it is.
std::int32_t RecordPointCount(const StoredRecord& record);
// The points in use; empty unless the count is kPolygonMinPoints to kPolygonMaxPoints.
std::vector<CPoint> RecordPoints(const StoredRecord& record);
// At most kPolygonMaxPoints; the slots behind them keep what they held.
void SetRecordPoints(StoredRecord& record, const std::vector<CPoint>& points);
