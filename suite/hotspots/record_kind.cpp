/*
 * Describes each hotspot kind by a constant RecordKind whose two function pointers read and write
 * the shape inside raw record bytes. Callers pick a kind by enum or by file name and then work
 * through the pointers without knowing the layout. No length is passed, so the record given must
 * be whole, of the kind's recordSize.
 */
#include "record_kind.h"

#include <algorithm>
#include <cctype>

#include "platform/core/little_endian.h"
#include "polygon_record.h"
#include "rect_record.h"

namespace {

// The damage argument goes unused: a rectangle has no count to go wrong, so two corners always
// come back.
std::vector<CPoint> ReadRectShape(const std::uint8_t* record, std::string*) {
    const CRect r = rect_hotspots::DecodeRecordRect(record);
    return {{r.left, r.top}, {r.right, r.bottom}};
}

void WriteRectShape(std::uint8_t* record, const std::vector<CPoint>& corners) {
    if (corners.size() != 2) return;
    rect_hotspots::EncodeRecordRect(record, {corners[0].x, corners[0].y, corners[1].x, corners[1].y});
}

// Straight from the bytes: the studio asks for every polygon's points at
// every paint, and a whole record's decode is a thousand bytes each.
std::vector<CPoint> ReadPolygonShape(const std::uint8_t* record, std::string* damage) {
    using namespace polygon_hotspots;
    const std::int32_t count = little_endian::ReadI32(record + kPointCountOffset);
    // Checked before the vector is sized: a negative count would become a huge size, and 101
    // points would read to 260 + 808 = 1068, past the record's 1060 bytes.
    if (count < kMinPoints || count > kMaxPoints) {
        if (damage)
            *damage = "point count " + std::to_string(count) + " is outside " + std::to_string(kMinPoints) +
                      " to " + std::to_string(kMaxPoints);
        return {};
    }
    std::vector<CPoint> points(static_cast<std::size_t>(count));
    const std::uint8_t* at = record + kPointsOffset;
    for (CPoint& p : points) {
        p = {little_endian::ReadI32(at), little_endian::ReadI32(at + 4)};
        at += 8;
    }
    return points;
}

void WritePolygonShape(std::uint8_t* record, const std::vector<CPoint>& points) {
    using namespace polygon_hotspots;
    // Capped before narrowing, so 250 points store a count of 100 and stay inside the record.
    const auto count = static_cast<std::int32_t>(std::min<std::size_t>(points.size(), kMaxPoints));
    little_endian::WriteI32(record + kPointCountOffset, count);
    std::uint8_t* at = record + kPointsOffset;
    for (std::int32_t i = 0; i < count; ++i, at += 8) {
        little_endian::WriteI32(at, points[i].x);
        little_endian::WriteI32(at + 4, points[i].y);
    }
}

const RecordKind kRect{.kind = HotspotKind::rect,
                       .fileName = rect_hotspots::kLinkFileName,
                       .recordSize = rect_hotspots::kRecordSize,
                       .shapeName = "rect",
                       .readShape = ReadRectShape,
                       .writeShape = WriteRectShape};
const RecordKind kPolygon{.kind = HotspotKind::poly,
                          .fileName = polygon_hotspots::kLinkFileName,
                          .recordSize = polygon_hotspots::kRecordSize,
                          .shapeName = "poly",
                          .readShape = ReadPolygonShape,
                          .writeShape = WritePolygonShape};

}  // namespace

const RecordKind& RecordKindOf(HotspotKind kind) { return kind == HotspotKind::rect ? kRect : kPolygon; }

// Only the name passed in is raised to upper case, so the kinds' own names must be upper case to
// match; "polyhots.dat" finds the polygon kind, a name with a folder in front finds none.
const RecordKind* RecordKindOfFile(const std::string& fileName) {
    std::string upper = fileName;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    for (HotspotKind kind : kHotspotKinds)
        if (upper == RecordKindOf(kind).fileName) return &RecordKindOf(kind);
    return nullptr;
}
