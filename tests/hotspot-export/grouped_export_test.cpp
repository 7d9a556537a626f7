// A whole export held to the plainest one that could be: every record read
// on its own, every picture's areas gathered in memory, written by the
// writers on Qt's stream writer. Byte for byte, in every format, on files
// whose pictures lie interleaved, with a large one held among small ones,
// and however little the grouping may hold or note at once.
#include <gtest/gtest.h>

#include <QBuffer>
#include <cstring>
#include <fstream>
#include <map>

#include "hotspot-export/decode_record.h"
#include "hotspot-export/export_format.h"
#include "hotspot-export/group_hotspots.h"
#include "hotspot-export/picture_index.h"
#include "hotspot-export/read_hotspots.h"
#include "reference_writers.h"
#include "suite/hotspots/polygon_record.h"
#include "suite/hotspots/record_file.h"
#include "suite/hotspots/rect_record.h"
#include "tests/support/record_at_a_time.h"
#include "tests/support/temp_folder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Raw bytes into a text field: not UTF-8, or without its zero, as other
// writers leave them.
void PutText(std::uint8_t* field, const std::string& bytes) {
    // A text as long as the field, or longer, is cut to fit and gets no closing zero; a shorter
    // one gets a single zero after it.
    std::memcpy(field, bytes.data(), std::min(bytes.size(), kRecordTextField));
    if (bytes.size() < kRecordTextField) field[bytes.size()] = 0;
}

// Record n takes entry n % 10. Among them are an empty link, characters that need escaping, a
// script link plain and behind a byte order mark, bytes that are not UTF-8, control characters,
// line breaks and the Unicode line separator.
const std::string kLinks[] = {
    "https://example.com/a.html",
    "",
    "Tom & Jerry's <b>\"best\"</b>",
    "javascript:alert(1)",
    "caf\xE9 \x80\x81",
    "\xEF\xBB\xBFjavascript:x",
    "ctl\x01\x0b|\x7f",
    "tab\tnl\ncr\r",
    "line\xE2\x80\xA8",
    std::string(128, 'x'),
};

// A record before encoding. Deleted and freed ones are not live and are passed over; a damaged one
// is live but yields no area. Encode heeds the damaged state for polygons only.
struct Record {
    std::string picture;
    std::string link;
    enum { live, deleted, freed, damaged } state = live;
};

// The number n shapes the record, so neighbours differ and an area put in the wrong place shows up
// in the output.
Bytes Encode(const RecordKind& kind, const Record& r, std::uint32_t n) {
    const auto at = static_cast<std::int32_t>(n % 700);
    Bytes bytes(kind.recordSize, 0);
    if (kind.kind == HotspotKind::poly) {
        polygon_hotspots::PolygonHotspotRecord polygon;
        // Two points are too few for a polygon, which makes the record damaged; the others get 3
        // to 7. For n = 9 the count is 7 and point 4 is (21, 5).
        polygon.pointCount = r.state == Record::damaged ? 2 : 3 + static_cast<std::int32_t>(n % 5);
        for (std::int32_t k = 0; k < 8; ++k) polygon.points[k] = {at + k * 3, at - k * (k % 3)};
        const polygon_hotspots::RecordBytes encoded = polygon_hotspots::EncodeRecord(polygon);
        bytes.assign(encoded.begin(), encoded.end());
    } else {
        // The first number is 9 more than the third, so the corners arrive unsorted and the
        // decoding has to cope with that.
        rect_hotspots::EncodeRecordRect(bytes.data(), {at + 9, at, at, at + 7});
    }
    // The texts go in after the shape, because the polygon branch replaces the whole buffer.
    PutText(bytes.data() + kPictureNameOffset, r.picture);
    PutText(bytes.data() + kLinkTextOffset, r.link);
    // The marks come last, so that nothing written above can cover them.
    if (r.state == Record::deleted) std::copy_n(kDeletionMark, kDeletionMarkSize, bytes.begin());
    if (r.state == Record::freed) bytes[0] = 0;
    return bytes;
}

struct Layout {
    const char* name;
    HotspotKind kind;
    std::vector<Record> (*records)();
};

// With 797 names over 8000 records, a picture's records lie 797 apart and each name comes up about
// ten times. Where both marks apply, as at 0 and 1147, freed wins.
std::vector<Record> Interleaved() {
    std::vector<Record> records;
    for (std::uint32_t n = 0; n < 8000; ++n) {
        Record r{"picture " + std::to_string(n % 797) + ".bmp",
                 kLinks[n % std::size(kLinks)] + std::to_string(n)};
        if (n % 31 == 0) r.state = Record::deleted;
        if (n % 37 == 0) r.state = Record::freed;
        records.push_back(r);
    }
    return records;
}

// A picture of many hotspots held behind the first: a bucket of its own.
std::vector<Record> LargeAmongSmall() {
    // The first picture's other record is the very last, so it cannot be complete until the whole
    // file has been seen. Between them lie 10000 hotspots of the large picture and 250 small ones
    // of about 20 each.
    std::vector<Record> records{{"first.bmp", "1"}};
    for (std::uint32_t n = 1; n < 15000; ++n)
        records.push_back(n % 3 ? Record{"large.bmp", kLinks[n % std::size(kLinks)]}
                                : Record{"small " + std::to_string(n / 60) + ".bmp", "s"});
    records.push_back({"first.bmp", "last"});
    return records;
}

// The names are not valid UTF-8, so titles are tested as raw bytes too. Record 143 is a multiple
// of both 11 and 13 and ends up deleted.
std::vector<Record> Polygons() {
    std::vector<Record> records;
    for (std::uint32_t n = 0; n < 3000; ++n) {
        Record r{"p\xE9" + std::to_string(n % 301), kLinks[n % std::size(kLinks)]};
        if (n % 11 == 0) r.state = Record::damaged;
        if (n % 13 == 0) r.state = Record::deleted;
        records.push_back(r);
    }
    return records;
}

const Layout kLayouts[] = {
    {"interleaved", HotspotKind::rect, Interleaved},
    {"a large picture among small ones", HotspotKind::rect, LargeAmongSmall},
    {"polygons, some damaged", HotspotKind::poly, Polygons},
};

// Pairs a format with the reference writer for it. The signature carries the total size for the
// sake of SVG; the other rows ignore it.
struct Form {
    ExportFormat format;
    std::unique_ptr<HotspotWriter> (*reference)(QIODevice&, PictureSize);
};
const Form kForms[] = {
    {ExportFormat::html, [](QIODevice& out, PictureSize) { return reference::MakeHtmlWriter(out); }},
    {ExportFormat::json, [](QIODevice& out, PictureSize) { return reference::MakeJsonWriter(out); }},
    {ExportFormat::svg, reference::MakeSvgWriter},
    {ExportFormat::responsive,
     [](QIODevice& out, PictureSize) { return reference::MakeResponsiveWriter(out); }},
};

// Three lists in step: entry k of each belongs to the same picture, in the order the pictures
// first gave an area.
struct Gathered {
    std::vector<std::string> titles;
    std::vector<std::vector<Area>> areas;
    std::vector<HotspotExtent> extents;
};

// Every record on its own, every picture's areas in memory.
Gathered Gather(const std::string& path, const RecordKind& kind) {
    RecordAtATime source(kind.recordSize);
    EXPECT_EQ(source.Open(path), "");
    Gathered all;
    std::map<std::string, std::size_t> at;
    Bytes record(kind.recordSize);
    for (std::uint32_t n = 0; n < source.RecordCount(); ++n) {
        if (source.ReadRecord(n, record.data(), kind.recordSize) < kind.recordSize) break;
        if (!IsLiveRecord(record.data())) continue;
        DecodedRecord decoded = DecodeForExport(kind, record.data(), n);
        // This comes before the picture is looked up, so a picture whose records are all damaged
        // or not live gets no title.
        if (!decoded.area) continue;
        // The map only finds a picture's place; the order of output comes from the lists. A new
        // name gets the current length, which is the index the three additions below then fill.
        const auto [place, added] = at.try_emplace(decoded.picture, all.titles.size());
        if (added) {
            all.titles.push_back(decoded.picture);
            all.areas.emplace_back();
            all.extents.emplace_back();
        }
        // The extent has to read the area before the next line moves it away.
        all.extents[place->second].Add(*decoded.area);
        all.areas[place->second].push_back(std::move(*decoded.area));
    }
    return all;
}

QByteArray WriteGathered(const Gathered& all, const Form& form) {
    // The pictures are stacked: the widest sets the width and the heights add up, so 100 by 80 and
    // 60 by 50 make 100 by 130. Export must add up its total the same way, or the SVG would
    // differ.
    PictureSize total;
    for (const HotspotExtent& extent : all.extents) {
        total.width = std::max(total.width, extent.SizeOr(std::nullopt).width);
        total.height += extent.SizeOr(std::nullopt).height;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const std::unique_ptr<HotspotWriter> writer = form.reference(buffer, total);
    for (std::size_t k = 0; k < all.titles.size(); ++k) {
        writer->BeginPicture(all.titles[k], all.extents[k].SizeOr(std::nullopt));
        for (const Area& area : all.areas[k]) writer->Area(area);
        writer->EndPicture();
    }
    writer->Finish();
    return buffer.data();
}

// How much the grouping may hold or note at once. The defaults are the export's own constants, and
// a row overrides only what it names; no row may change a byte of the output.
struct Limits {
    const char* name;
    std::uint64_t maxHeld = kMaxHeldHotspots;
    std::uint64_t maxHeldBytes = kMaxHeldBytes;
    std::uint32_t maxPlaced = kMaxPlacedRecords;
};
const Limits kLimits[] = {
    {"as the tool runs"},
    {"holding nothing: a read a picture", 0},
    {"holding 777 hotspots", 777},
    {"holding 100 KB", kMaxHeldHotspots, 100 * 1024},
    {"no record's picture noted: titles read again", kMaxHeldHotspots, 300 * 1024, 0},
};

QByteArray Export(const std::string& path, const RecordKind& kind, const Form& form, const Limits& limits) {
    FileRecordSource source(kind.recordSize);
    EXPECT_EQ(source.Open(path), "");
    // A first pass over the file finds the pictures and their sizes, since the writer needs the
    // total before it starts. WriteGroupedHotspots then works from the same source and this index.
    const PictureIndex index = IndexPictures(
        source, kind, std::nullopt, [](const std::string&) {}, limits.maxPlaced);
    // Shows that the row with no noted records really takes that path, and that the others do not.
    EXPECT_EQ(index.placed.empty(), limits.maxPlaced == 0);
    PictureSize total;
    for (const IndexedPicture& picture : index.pictures) {
        total.width = std::max(total.width, picture.Size().width);
        total.height += picture.Size().height;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const std::unique_ptr<HotspotWriter> writer = MakeWriter(form.format, buffer, total);
    WriteGroupedHotspots(source, kind, index, *writer, limits.maxHeld, limits.maxHeldBytes);
    return buffer.data();
}

// Where the two first differ, with some of each around it.
std::string FirstDifference(const QByteArray& ours, const QByteArray& expected) {
    // If one output is the start of the other, this ends at the shorter one's length. The excerpt
    // starts up to 40 bytes earlier: a difference at 1000 shows bytes 960 to 1059.
    qsizetype at = 0;
    while (at < ours.size() && at < expected.size() && ours[at] == expected[at]) ++at;
    const qsizetype from = std::max<qsizetype>(0, at - 40);
    return "at byte " + std::to_string(at) + " of " + std::to_string(ours.size()) + " and " +
           std::to_string(expected.size()) + "\nours:     " + ours.mid(from, 100).toStdString() +
           "\nexpected: " + expected.mid(from, 100).toStdString();
}

// The reference is gathered once for each layout and written once for each format, then held
// against every limit.
TEST(GroupedExportTest, AnExportIsWhatGatheringEveryPictureInMemoryWrites) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        TempFolder folder;
        const RecordKind& kind = RecordKindOf(layout.kind);
        Bytes file;
        const std::vector<Record> records = layout.records();
        for (std::uint32_t n = 0; n < records.size(); ++n) {
            const Bytes record = Encode(kind, records[n], n);
            file.insert(file.end(), record.begin(), record.end());
        }
        folder.Write(kind.fileName, file);
        const Gathered all = Gather(kind.fileName, kind);
        // Guards against passing on nothing: with no titles, both sides could agree on an almost
        // empty output.
        ASSERT_GT(all.titles.size(), 2u);
        for (const Form& form : kForms) {
            SCOPED_TRACE(static_cast<int>(form.format));
            const QByteArray expected = WriteGathered(all, form);
            for (const Limits& limits : kLimits) {
                SCOPED_TRACE(limits.name);
                const QByteArray ours = Export(kind.fileName, kind, form, limits);
                // Compared as a plain truth value, so a failure prints the short excerpt and not
                // both whole outputs.
                EXPECT_TRUE(ours == expected) << FirstDifference(ours, expected);
            }
        }
    }
}

}  // namespace
