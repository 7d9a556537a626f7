// The description of each record kind agrees with its editor's own layout
// code: the shape it reads is the one the editor stored, the shape it
// writes is the one the editor reads back, and nothing else of the record
// changes.
#include "suite/hotspots/record_kind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "suite/hotspots/polygon_record.h"
#include "suite/hotspots/rect_record.h"

namespace {

using Points = std::vector<CPoint>;
using Record = std::vector<std::uint8_t>;

// Decodes through the editor's own code. The record must have at least as many bytes as
// RecordBytes, since that many are copied.
polygon_hotspots::PolygonHotspotRecord Decoded(const Record& record) {
    polygon_hotspots::RecordBytes bytes{};
    std::copy_n(record.begin(), bytes.size(), bytes.begin());
    return polygon_hotspots::DecodeRecord(bytes);
}

// Every byte different, so that a write that strays shows.
Record Patterned(unsigned size) {
    // The values wrap at 256: byte 36 is 253 and byte 37 is 4. As 7 is odd, all 256 values come up
    // before one repeats.
    Record r(size);
    for (unsigned i = 0; i < size; ++i) r[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return r;
}

// The kinds are compared by address, so each lookup must give the same object and not a copy. Only
// the bare file name matches; a folder in front or a suffix behind gives null.
TEST(RecordKindTest, EachKindIsFoundByItsEditorsFileNameInAnyCase) {
    EXPECT_EQ(RecordKindOfFile("IMAGLINK.DAT"), &RecordKindOf(HotspotKind::rect));
    EXPECT_EQ(RecordKindOfFile("imaglink.dat"), &RecordKindOf(HotspotKind::rect));
    EXPECT_EQ(RecordKindOfFile("PolyHots.Dat"), &RecordKindOf(HotspotKind::poly));
    for (const char* other : {"", "IMAGLINK", "POLYHOTS.DAT.bak", "data/POLYHOTS.DAT"})
        EXPECT_EQ(RecordKindOfFile(other), nullptr) << other;
    EXPECT_EQ(RecordKindOf(HotspotKind::rect).recordSize, rect_hotspots::kRecordSize);
    EXPECT_EQ(RecordKindOf(HotspotKind::poly).recordSize, polygon_hotspots::kRecordSize);
}

TEST(RecordKindTest, ARectanglesCornersAreReadAsDraggedAndWrittenInPlace) {
    const RecordKind& kind = RecordKindOf(HotspotKind::rect);
    // The second rectangle was dragged up and to the left, and its corners must come back
    // unsorted: (60, 40), then (10, 2). The third has the extreme values, where computing a width
    // or height would overflow.
    for (const CRect& rect :
         {CRect{5, 6, 50, 40}, CRect{60, 40, 10, 2}, CRect{INT_MIN, INT_MAX, INT_MAX, INT_MIN}}) {
        Record record = Patterned(kind.recordSize);
        rect_hotspots::EncodeRecordRect(record.data(), rect);
        std::string damage;
        EXPECT_EQ(kind.readShape(record.data(), &damage),
                  (Points{{rect.left, rect.top}, {rect.right, rect.bottom}}));
        EXPECT_EQ(damage, "");

        const Record before = Patterned(kind.recordSize);
        Record written = before;
        kind.writeShape(written.data(), {{rect.left, rect.top}, {rect.right, rect.bottom}});
        EXPECT_EQ(rect_hotspots::DecodeRecordRect(written.data()), rect);
        // Compares the bytes ahead of the rectangle, which a write of the shape must leave alone.
        EXPECT_TRUE(std::equal(before.begin(), before.begin() + rect_hotspots::kRectOffset, written.begin()));
    }
}

TEST(RecordKindTest, APolygonsPointsInUseAreReadAndAnUnusableCountIsDamage) {
    const RecordKind& kind = RecordKindOf(HotspotKind::poly);
    // Both limits and their nearest neighbours outside: 3 and 100 are read, 2 and 101 are damage,
    // as are zero and a negative count.
    const struct {
        std::int32_t count;
        const char* damage;
    } rows[] = {
        {3, ""},
        {100, ""},
        {2, "point count 2 is outside 3 to 100"},
        {101, "point count 101 is outside 3 to 100"},
        {0, "point count 0 is outside 3 to 100"},
        {-1, "point count -1 is outside 3 to 100"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.count);
        polygon_hotspots::PolygonHotspotRecord polygon;
        polygon.pointCount = row.count;
        // Fills all slots whatever the count says, so a reader that takes too many or too few
        // points gives a different list. Slot 0 is (-7, INT_MAX), slot 1 is (-4, INT_MAX - 1).
        for (int i = 0; i < polygon_hotspots::kMaxPoints; ++i) polygon.points[i] = {i * 3 - 7, INT_MAX - i};
        const polygon_hotspots::RecordBytes bytes = polygon_hotspots::EncodeRecord(polygon);
        std::string damage;
        const Points points = kind.readShape(bytes.data(), &damage);
        EXPECT_EQ(damage, row.damage);
        // The damage text is tested first, so a count such as -1 or 101 is never used to step
        // through the points.
        const Points expected =
            *row.damage ? Points{} : Points(polygon.points.begin(), polygon.points.begin() + row.count);
        EXPECT_EQ(points, expected);
    }
}

TEST(RecordKindTest, APolygonWrittenKeepsTheRestOfTheRecordAndTheSlotsBehindItsPoints) {
    const RecordKind& kind = RecordKindOf(HotspotKind::poly);
    const Record before = Patterned(kind.recordSize);
    // The patterned bytes decoded as they are. The point count in them means nothing and is not
    // used; the slots, picture name and link text are what must survive.
    const polygon_hotspots::PolygonHotspotRecord old = Decoded(before);
    Points many;
    // More points than a record has slots for: the first 100 are written and the other 20 dropped.
    for (int i = 0; i < 120; ++i) many.push_back({i, -i});
    for (const Points& points : {Points{{1, 2}, {30, 4}, {5, 60}}, many}) {
        SCOPED_TRACE(points.size());
        Record written = before;
        kind.writeShape(written.data(), points);
        const polygon_hotspots::PolygonHotspotRecord got = Decoded(written);
        const std::size_t kept = std::min<std::size_t>(points.size(), polygon_hotspots::kMaxPoints);
        EXPECT_EQ(got.pointCount, static_cast<std::int32_t>(kept));
        EXPECT_TRUE(std::equal(points.begin(), points.begin() + kept, got.points.begin()));
        // After three points, slots 3 to 99 must still hold their old values. With 100 kept the
        // range is empty and the check passes by itself.
        EXPECT_TRUE(std::equal(old.points.begin() + kept, old.points.end(), got.points.begin() + kept));
        EXPECT_EQ(got.pictureName, old.pictureName);
        EXPECT_EQ(got.linkText, old.linkText);
        // The damage text is optional: a caller that doesn't want it passes null.
        EXPECT_EQ(kind.readShape(written.data(), nullptr), Points(points.begin(), points.begin() + kept));
    }
}

}  // namespace
