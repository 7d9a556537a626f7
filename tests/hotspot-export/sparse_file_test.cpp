// A data file of a hundred megabytes or so, nearly all free records, with
// live, deleted, damaged and script-linked ones at its start, on both sides
// of a block's edge, in its middle and at its end: read in blocks, the
// export gives exactly what reading it a record at a time gives, in process
// whatever it may hold between reads, and as the tool run on the file.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QProcess>

#include "hotspot-export/group_hotspots.h"
#include "hotspot-export/picture_index.h"
#include "hotspot-export/read_hotspots.h"
#include "parsers.h"
#include "platform/core/little_endian.h"
#include "suite/hotspots/polygon_record.h"
#include "suite/hotspots/record_blocks.h"
#include "suite/hotspots/rect_record.h"
#include "tests/support/record_at_a_time.h"
#include "tests/support/sparse_records.h"
#include "tests/support/temp_folder.h"

namespace {

using sparse_records::Bytes;

// The two products of one in-process run, kept together so that runs over different sources can be
// compared for both.
struct Exported {
    QByteArray out;
    std::vector<std::string> warnings;
};

Exported ExportWith(RecordSource& source, const RecordKind& format, std::uint64_t maxHeld) {
    Exported e;
    // Every warning that is compared comes from this first read, in the order it meets them;
    // maxHeld plays no part until the index is done.
    const PictureIndex index = IndexPictures(source, format, std::nullopt,
                                             [&](const std::string& line) { e.warnings.push_back(line); });
    QBuffer buffer(&e.out);
    buffer.open(QIODevice::WriteOnly);
    const std::unique_ptr<HotspotWriter> writer = MakeJsonWriter(buffer);
    // The grouping closes the output by calling Finish on the writer itself, so nothing more is
    // written before the bytes are returned.
    WriteGroupedHotspots(source, format, index, *writer, maxHeld);
    return e;
}

// What lies at a place in the file.
enum class What { a, b, c, deleted, script, freeWithBytes, damaged };

// Builds the encoded bytes of record n. Its number goes into the link and the coordinates, so a
// record read from the wrong place shows in the output. Deleted, damaged, script and free ones are
// all named a.bmp, so one wrongly skipped or let through changes that picture's count.
Bytes MakeRecord(const RecordKind& format, What what, std::uint64_t n) {
    const bool rect = format.recordSize == rect_hotspots::kRecordSize;
    const std::string picture = what == What::b ? "b.bmp" : what == What::c ? "c.bmp" : "a.bmp";
    const std::string link =
        what == What::script ? "javascript:alert(" + std::to_string(n) + ")" : "link-" + std::to_string(n);
    // Keeps coordinates small however far into the file the record lies: record 133333 gives 333,
    // and so the rectangle {342, 333, 333, 340}, whose first value is greater than its third.
    const auto at = static_cast<std::int32_t>(n % 1000);
    Bytes bytes;
    if (rect) {
        bytes.assign(rect_hotspots::kRecordSize, 0);
        WriteRecordText(bytes.data() + kPictureNameOffset, picture);
        WriteRecordText(bytes.data() + kLinkTextOffset, link);
        rect_hotspots::EncodeRecordRect(bytes.data(), {at + 9, at, at, at + 7});
    } else {
        polygon_hotspots::PolygonHotspotRecord polygon;
        polygon.SetPictureName(picture);
        polygon.SetLinkText(link);
        // Only a polygon can be damaged this way: it claims 200 points where three are set. The
        // rectangle branch takes no notice of What::damaged, so there the same place holds an
        // ordinary a.bmp hotspot.
        polygon.pointCount = what == What::damaged ? 200 : 3;
        polygon.points[0] = {at, at};
        polygon.points[1] = {at + 9, at};
        polygon.points[2] = {at, at + 9};
        const polygon_hotspots::RecordBytes encoded = polygon_hotspots::EncodeRecord(polygon);
        bytes.assign(encoded.begin(), encoded.end());
    }
    // Both kinds of unused record are encoded in full first and then overwritten at the start
    // only, so the picture name and link further in stay behind. A reader has to judge by the
    // first bytes, not by the whole record being zero.
    if (what == What::deleted) std::copy(kDeletionMark, kDeletionMark + kDeletionMarkSize, bytes.begin());
    if (what == What::freeWithBytes) bytes[0] = 0;
    return bytes;
}

struct Kind {
    const char* name;
    HotspotKind hotspots;
    std::uint64_t records;
};
const Kind kKinds[] = {
    {"rectangles", HotspotKind::rect, 400'000},
    {"polygons", HotspotKind::poly, 100'000},
};

// Matched by index with the places in Layout, so reordering either list moves records. The first
// a, b and c lie at records 0, 1 and block + 1, which fixes the order of the pictures in the
// output.
const What kWhats[] = {
    What::a, What::b,       What::deleted, What::a, What::script, What::c,       What::freeWithBytes,
    What::b, What::damaged, What::a,       What::c, What::a,      What::deleted, What::b};

// Places around the block edges and the file's middle and end.
sparse_records::Placed Layout(const RecordKind& format, std::uint64_t count) {
    const std::uint64_t block = kRecordBlockBytes / format.recordSize;
    // With 400,000 rectangles the middle places are 133333, 199999, 200000 and 200001, and the
    // last is 399999. That last one is a live b.bmp hotspot, so a reader that drops the end of the
    // file loses a hotspot that is counted.
    const std::uint64_t places[] = {0,
                                    1,
                                    2,
                                    block - 1,
                                    block,
                                    block + 1,
                                    2 * block,
                                    count / 3,
                                    count / 2 - 1,
                                    count / 2,
                                    count / 2 + 1,
                                    count - block,
                                    count - 2,
                                    count - 1};
    static_assert(std::size(places) == std::size(kWhats));
    sparse_records::Placed placed;
    for (std::size_t i = 0; i < std::size(places); ++i)
        placed.emplace_back(places[i], MakeRecord(format, kWhats[i], places[i]));
    return placed;
}

// How many hotspots of a picture the layout holds.
std::size_t Spots(const std::string& title, bool rect) {
    std::size_t count = 0;
    for (What what : kWhats) {
        // A script link draws a warning but its hotspot is still exported. The damaged entry
        // counts for rectangles only, so a.bmp has 6 hotspots there and 5 among polygons; b.bmp
        // has 3 and c.bmp 2 in both.
        const bool a = what == What::a || what == What::script || (rect && what == What::damaged);
        count += title == "a.bmp" ? a : title == "b.bmp" ? what == What::b : what == What::c;
    }
    return count;
}

TEST(SparseFileExportTest, BlockReadsGiveWhatARecordAtATimeGivesInProcessAndFromTheTool) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        TempFolder folder;
        const RecordKind& format = RecordKindOf(kind.hotspots);
        const std::string name = format.fileName;
        sparse_records::Write(folder.Path() / name, format.recordSize, kind.records,
                              Layout(format, kind.records), 100);

        RecordAtATime old(format.recordSize);
        ASSERT_EQ(old.Open(name), "");
        const Exported expected = ExportWith(old, format, kMaxHeldHotspots);
        // The layout shows: three pictures in the order of their first
        // hotspot, and warnings for the script link, the damaged polygon and
        // the torn end.
        const bool rect = format.kind == HotspotKind::rect;
        // The reference run is checked against the layout before anything is compared with it;
        // otherwise two equally empty exports would pass as equal.
        const Pics pics = ParseJson(expected.out);
        ASSERT_EQ(pics.size(), 3u);
        for (const Pic& pic : pics) EXPECT_EQ(pic.spots.size(), Spots(pic.title, rect)) << pic.title;
        EXPECT_EQ(pics[0].title + pics[1].title + pics[2].title, "a.bmpb.bmpc.bmp");
        EXPECT_EQ(expected.warnings.size(), rect ? 2u : 3u);

        // Holding nothing, or a single hotspot, makes the grouping work within a tighter limit
        // than the default, and must change neither the bytes nor the warnings.
        for (std::uint64_t maxHeld : {std::uint64_t{0}, std::uint64_t{1}, kMaxHeldHotspots}) {
            SCOPED_TRACE("holding " + std::to_string(maxHeld));
            // A new source for each limit, so no run can profit from a block that an earlier one
            // had read.
            FileRecordSource blocks(format.recordSize);
            ASSERT_EQ(blocks.Open(name), "");
            const Exported got = ExportWith(blocks, format, maxHeld);
            EXPECT_EQ(got.out, expected.out);
            EXPECT_EQ(got.warnings, expected.warnings);
        }

        QProcess tool;
        // The tool gets the bare file name, which is found through this working directory and is
        // also the name the expected warnings start with.
        tool.setWorkingDirectory(QString::fromStdString(folder.Path().string()));
        tool.start(HOTSPOT_EXPORT_PATH, {"--format", "json", QString::fromStdString(name)});
        ASSERT_TRUE(tool.waitForFinished(60000));
        // Exit code 1 goes with complete output here: both kinds of file draw warnings, and
        // standard output must still match in full.
        EXPECT_EQ(tool.exitCode(), 1) << "warned";
        EXPECT_EQ(tool.readAllStandardOutput(), expected.out);
        QByteArray warned;
        for (const std::string& line : expected.warnings)
            warned += QByteArray::fromStdString("hotspot-export: " + name + ": " + line + "\n");
        EXPECT_EQ(tool.readAllStandardError(), warned);
    }
}

}  // namespace
