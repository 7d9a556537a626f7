// The demo's sample hotspots are what the editors themselves would read:
// whole records of the island map, each shape one an editor can use.
#include "tools/art/sample_hotspots.h"

#include <gtest/gtest.h>

#include "suite/hotspots/record_kind.h"
#include "suite/hotspots/record_text.h"

namespace {
constexpr int kMapWidth = 480, kMapHeight = 320;

// The assertions return from this helper only, so a failure in one kind of record still lets the
// test check the next.
void ExpectUsableRecords(const std::vector<std::uint8_t>& file, HotspotKind kind, std::size_t count) {
    const RecordKind& described = RecordKindOf(kind);
    // An exact size rules out a torn last record and keeps every record pointer below inside the
    // file.
    ASSERT_EQ(file.size(), count * described.recordSize) << described.fileName;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* record = file.data() + i * described.recordSize;
        EXPECT_EQ(ReadRecordText(record + kPictureNameOffset), "map.bmp") << described.fileName << " " << i;
        EXPECT_FALSE(ReadRecordText(record + kLinkTextOffset).empty()) << described.fileName << " " << i;
        std::string damage;
        // An empty shape means the record could not be used, and the damage text is then printed
        // as the reason.
        const std::vector<CPoint> shape = described.readShape(record, &damage);
        ASSERT_FALSE(shape.empty()) << described.fileName << " " << i << ": " << damage;
        for (const CPoint& p : shape) {
            // Both limits are inclusive, so a shape may touch the right edge at 480 or the bottom
            // at 320.
            EXPECT_TRUE(p.x >= 0 && p.x <= kMapWidth && p.y >= 0 && p.y <= kMapHeight)
                << described.fileName << " " << i << " reaches " << p.x << "," << p.y;
        }
    }
}
}  // namespace

TEST(SampleHotspotsTest, TheRecordsAreWholeAndOnTheMap) {
    const SampleHotspots samples = MakeSampleHotspots();
    ExpectUsableRecords(samples.rectangles, HotspotKind::rect, 2);
    ExpectUsableRecords(samples.polygons, HotspotKind::poly, 3);
    EXPECT_NE(samples.page.find("<img src=\"map.bmp\""), std::string::npos);
    // The usemap reference must name the same map as the element checked next.
    EXPECT_NE(samples.page.find("usemap=\"#islands\""), std::string::npos);
    EXPECT_NE(samples.page.find("<map name=\"islands\">"), std::string::npos);
}
