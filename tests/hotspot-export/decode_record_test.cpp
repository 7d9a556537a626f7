// The export builds its areas without AreaFromRecord, for speed: it must
// build the same ones, and refuse the same records.
#include "hotspot-export/decode_record.h"

#include <gtest/gtest.h>

#include "imagemap/record_area.h"
#include "suite/hotspots/record_text.h"

namespace {
// The damaged flag says that both decoders must refuse the record and that the export's must give
// a reason.
struct RecordCase {
    const char* name;
    HotspotKind kind;
    std::vector<CPoint> points;
    std::string link;
    bool damaged;
};

// Builds a record of its kind's full size. Bytes that neither the two texts nor the shape cover
// stay zero.
std::vector<std::uint8_t> Record(const RecordCase& c) {
    const RecordKind& kind = RecordKindOf(c.kind);
    std::vector<std::uint8_t> bytes(kind.recordSize, 0);
    WriteRecordText(bytes.data() + kPictureNameOffset, "pic.bmp");
    WriteRecordText(bytes.data() + kLinkTextOffset, c.link);
    kind.writeShape(bytes.data(), c.points);
    return bytes;
}

// Makes n points that all differ, since x is the index: point 5 is (5, 8), as 25 % 17 is 8.
std::vector<CPoint> Points(std::size_t n) {
    std::vector<CPoint> points;
    for (std::size_t i = 0; i < n; ++i) points.push_back({int(i), int(i * i % 17)});
    return points;
}

TEST(DecodeRecordTest, TheExportsAreasAreAreaFromRecordsWithoutTheBytes) {
    const RecordCase cases[] = {
        {"a rectangle as dragged", HotspotKind::rect, {{50, 40}, {10, 12}}, "http://example/one", false},
        {"a rectangle without a link", HotspotKind::rect, {{1, 2}, {3, 4}}, "", false},
        {"a rectangle with a script link", HotspotKind::rect, {{1, 2}, {3, 4}}, "javascript:alert(1)", false},
        {"a triangle", HotspotKind::poly, {{20, 20}, {70, 25}, {40, 60}}, "tri", false},
        {"a hundred points, no link", HotspotKind::poly, Points(100), "", false},
        {"two points", HotspotKind::poly, Points(2), "two", true},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> record = Record(c);
        // Both decoders get the same record number, 7, so that the origins can compare equal.
        const DecodedRecord decoded = DecodeForExport(RecordKindOf(c.kind), record.data(), 7);
        std::optional<Area> expected = AreaFromRecord(c.kind, record.data(), 7);
        EXPECT_EQ(decoded.picture, "pic.bmp");
        EXPECT_EQ(decoded.damage.empty(), !c.damaged) << decoded.damage;
        // Stops the test on a mismatch, because the lines below read both areas. When both are
        // empty, the record was refused by each and nothing is left to compare.
        ASSERT_EQ(decoded.area.has_value(), expected.has_value());
        if (!expected) continue;
        // AreaFromRecord keeps the record's bytes in the origin and the export does not. With them
        // cleared, the comparison covers everything else.
        std::get<RecordOrigin>(expected->origin).bytes.clear();
        EXPECT_EQ(*decoded.area, *expected);
    }
}
}  // namespace
