// The export's two reads of a hotspot file, seen through a record source that
// counts what it is asked for: output leaves as each record is read, and what
// is held for later is bounded, whatever the file's size.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QIODevice>
#include <map>

#include "hotspot-export/group_hotspots.h"
#include "hotspot-export/picture_index.h"
#include "parsers.h"
#include "suite/hotspots/record_text.h"
#include "suite/hotspots/rect_record.h"

using namespace rect_hotspots;

namespace {
using Bytes = std::vector<std::uint8_t>;

// Rectangle records held in memory; record n links to "link-n".
class CountingSource : public RecordSource {
   public:
    // Each letter makes one record of the picture with that name: "ABA" gives records 0 and 2 to
    // A.bmp and record 1 to B.bmp. Coordinates follow the record number, so no two records are
    // alike.
    explicit CountingSource(const std::string& pictures) {
        for (std::size_t n = 0; n < pictures.size(); ++n) {
            Bytes record(kRecordSize, 0);
            WriteRecordText(record.data() + kPictureNameOffset, std::string(1, pictures[n]) + ".bmp");
            WriteRecordText(record.data() + kLinkTextOffset, "link-" + std::to_string(n));
            const auto at = static_cast<std::int32_t>(n);
            EncodeRecordRect(record.data(), {at, at, at + 5, at + 5});
            m_records.push_back(record);
        }
    }
    std::uint32_t RecordCount() override { return static_cast<std::uint32_t>(m_records.size()); }
    // No torn end, so indexing has nothing to warn about; Index below fails the test on any
    // warning.
    unsigned TrailingBytes() override { return 0; }
    // Counts the read before copying, so whatever is written because of a record already sees it
    // counted. A record number past the end throws from at(); size may be at most kRecordSize,
    // since copy_n does not check it.
    unsigned ReadRecord(std::uint32_t n, std::uint8_t* record, unsigned size) override {
        ++reads;
        std::copy_n(m_records.at(n).begin(), size, record);
        return size;
    }
    // Runs on through the indexing and all later passes and is never reset, so tests compare it
    // with totals or subtract the first read.
    std::uint64_t reads = 0;

   private:
    std::vector<Bytes> m_records;
};

// What a writer is told, and how many records had been read by then.
struct Event {
    std::string what;
    std::uint64_t reads = 0;
    bool operator==(const Event&) const = default;
};

// Stands in for a real writer and logs each call with the source's read count at that moment,
// which shows both the order of the output and how long each hotspot waited. It keeps a reference,
// so the source must outlive it.
class RecordingWriter : public HotspotWriter {
   public:
    explicit RecordingWriter(const CountingSource& source) : m_source(source) {}
    void BeginPicture(const std::string& title, PictureSize) override { Log("begin " + title); }
    // The leading :: is needed because inside this class the name Area means the method, which
    // hides the type.
    void Area(const ::Area& a) override {
        Log("area " + std::to_string(std::get<RecordOrigin>(a.origin).record.value_or(0)));
    }
    void EndPicture() override { Log("end"); }
    void Finish() override { Log("finish"); }
    bool Failed() const override { return false; }
    std::vector<Event> events;

   private:
    void Log(const std::string& what) { events.push_back({what, m_source.reads}); }
    const CountingSource& m_source;
};

// The order the export owes: pictures by first hotspot, each's in file order.
std::vector<std::string> Grouped(const std::string& pictures) {
    // Works out the expected calls from the letters alone, apart from the code under test. "ABA"
    // gives begin A.bmp, area 0, area 2, end, begin B.bmp, area 1, end, finish.
    std::string order;
    for (char p : pictures)
        if (order.find(p) == std::string::npos) order += p;
    std::vector<std::string> events;
    for (char p : order) {
        events.push_back(std::string("begin ") + p + ".bmp");
        for (std::size_t n = 0; n < pictures.size(); ++n)
            if (pictures[n] == p) events.push_back("area " + std::to_string(n));
        events.push_back("end");
    }
    events.push_back("finish");
    return events;
}

PictureIndex Index(CountingSource& source) {
    return IndexPictures(source, RecordKindOf(HotspotKind::rect), std::nullopt,
                         [](const std::string& line) { ADD_FAILURE() << "unexpected warning " << line; });
}

struct Layout {
    const char* name;
    std::string pictures;
};
// Tests below pick the first three rows by index and rely on their letters, so add new layouts at
// the end.
const Layout kLayouts[] = {
    {"each picture's hotspots together", "AAAABBBCCDDDDD"},
    {"interleaved", "ABCABCABCABCABC"},
    {"one large among small", "ABAAAAACADAAAEA"},
    {"many small, spread out", "ABCDEFGHABCDEFGHABCDEFGHIJKLIJKL"},
};

TEST(GroupHotspotsTest, EveryLayoutComesOutGroupedWithinWhatMayBeHeld) {
    for (const Layout& layout : kLayouts)
        for (std::uint64_t maxHeld : {0u, 1u, 2u, 5u, 1000u}) {
            SCOPED_TRACE(std::string(layout.name) + ", holding " + std::to_string(maxHeld));
            CountingSource source(layout.pictures);
            const PictureIndex index = Index(source);
            EXPECT_EQ(source.reads, layout.pictures.size()) << "the first read reads each record once";
            RecordingWriter writer(source);
            const GroupingCost cost =
                WriteGroupedHotspots(source, RecordKindOf(HotspotKind::rect), index, writer, maxHeld);
            std::vector<std::string> got;
            for (const Event& e : writer.events) got.push_back(e.what);
            EXPECT_EQ(got, Grouped(layout.pictures));
            // A limit of 0 allows no hotspot to wait at all, while 1000 is more than any layout
            // has; the grouped result must be the same at both ends.
            EXPECT_LE(cost.mostHeld, maxHeld);
            EXPECT_GE(cost.passes, 1u);
        }
}

TEST(GroupHotspotsTest, PicturesThatLieTogetherAreReadJustOnceMore) {
    const std::string pictures = kLayouts[0].pictures;
    CountingSource source(pictures);
    const PictureIndex index = Index(source);
    RecordingWriter writer(source);
    const GroupingCost cost = WriteGroupedHotspots(source, RecordKindOf(HotspotKind::rect), index, writer, 0);
    // 14 records read once for the index and once for the output make 28 reads, although nothing
    // may be held: no picture is interrupted by another.
    EXPECT_EQ(source.reads, 2 * pictures.size());
    EXPECT_EQ(cost.mostHeld, 0u);
}

TEST(GroupHotspotsTest, InterleavedPicturesThatFitAreReadOnceMoreHoldingOnlyTheLaterOnes) {
    const std::string pictures = kLayouts[1].pictures;  // 5 each of A, B, C
    CountingSource source(pictures);
    const PictureIndex index = Index(source);
    RecordingWriter writer(source);
    const GroupingCost cost =
        WriteGroupedHotspots(source, RecordKindOf(HotspotKind::rect), index, writer, 10);
    EXPECT_EQ(cost.passes, 1u);
    // The limit of 10 is met exactly by 5 hotspots of B and 5 of C, so one pass over the 15
    // records is enough.
    EXPECT_EQ(cost.mostHeld, 10u) << "B and C are held, A is written as it comes";
    EXPECT_EQ(source.reads, 2 * pictures.size());
}

TEST(GroupHotspotsTest, TheFirstPictureOfAReadIsWrittenAsEachRecordIsRead) {
    // A large picture whose hotspots others interrupt: none of it waits.
    const std::string pictures = kLayouts[2].pictures;
    CountingSource source(pictures);
    const PictureIndex index = Index(source);
    const std::uint64_t firstRead = source.reads;
    RecordingWriter writer(source);
    WriteGroupedHotspots(source, RecordKindOf(HotspotKind::rect), index, writer, 0);
    int checked = 0;
    for (const Event& e : writer.events)
        if (e.what.rfind("area ", 0) == 0 && pictures[std::stoul(e.what.substr(5))] == 'A') {
            // The index takes 15 reads, so the A in record 2 must be written when the count is 15
            // + 2 + 1 = 18: after its own read and before the next. This also requires the pass to
            // start at record 0 and go in order.
            EXPECT_EQ(e.reads, firstRead + std::stoul(e.what.substr(5)) + 1) << e.what;
            ++checked;
        }
    // The layout has 15 letters, 11 of them A. Without this count the loop would pass even if no
    // area had been written.
    EXPECT_EQ(checked, 11);
}

// Notes how many records had been read when each byte was written.
class RecordingDevice : public QIODevice {
   public:
    // Unbuffered, so that a write reaches writeData at once and is stamped with the read count of
    // that moment rather than a later one.
    explicit RecordingDevice(const CountingSource& source) : m_source(source) {
        open(WriteOnly | Unbuffered);
    }
    QByteArray bytes;
    // The reads by the time the byte at each offset was written, per write.
    std::map<qsizetype, std::uint64_t> readsByEnd;
    // Keys are the total size after each write, one past its last byte, hence upper_bound: after
    // writes of 10 and 5 bytes the keys are 10 and 15, offset 9 finds 10 and offset 10 finds 15.
    // The offset must lie within the bytes written, or there is no entry to read.
    std::uint64_t ReadsWhenWritten(qsizetype offset) const { return readsByEnd.upper_bound(offset)->second; }

   protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        bytes.append(data, size);
        readsByEnd[bytes.size()] = m_source.reads;
        return size;
    }

   private:
    const CountingSource& m_source;
};

// Pairs a writer with the parser that reads its output back. Plain function pointers suffice, as
// the lambda for svg captures nothing.
struct Format {
    const char* name;
    std::unique_ptr<HotspotWriter> (*make)(QIODevice&);
    Pics (*parse)(const QByteArray&);
};
Pics ParseSvgPics(const QByteArray& text) {
    Pics pics;
    for (const SvgPic& s : ParseSvg(text)) pics.push_back(s.pic);
    return pics;
}
// Not the responsive map: it holds a picture's areas until the picture
// ends, so that the first may be drawn last.
const Format kFormats[] = {
    {"html", MakeHtmlWriter, ParseHtml},
    {"json", MakeJsonWriter, ParseJson},
    {"svg",
     [](QIODevice& out) {
         // The svg writer also needs a total size, so this wrapper supplies one to fit the common
         // signature.
         return MakeSvgWriter(out, {100, 100});
     },
     ParseSvgPics},
};

TEST(GroupHotspotsTest, EveryFormatWritesEachHotspotBeforeTheNextRecordIsRead) {
    constexpr std::size_t kRecords = 300;
    const std::string pictures(kRecords, 'A');
    for (const Format& format : kFormats) {
        SCOPED_TRACE(format.name);
        CountingSource source(pictures);
        const PictureIndex index = Index(source);
        RecordingDevice out(source);
        const std::unique_ptr<HotspotWriter> writer = format.make(out);
        // The limit is left at its default, so even where holding is allowed a lone picture's
        // hotspots must not wait.
        WriteGroupedHotspots(source, RecordKindOf(HotspotKind::rect), index, *writer);
        for (std::size_t n = 0; n < kRecords; ++n) {
            // The closing quote keeps "link-1" from matching inside "link-10".
            const QByteArray link = "link-" + QByteArray::number(qulonglong(n)) + "\"";
            const qsizetype at = out.bytes.indexOf(link);
            ASSERT_NE(at, -1) << link.toStdString();
            // Looks up the quote, the last byte of the link, so the whole link must be out by
            // then. With 300 reads for the index, link-0 is due at 301 and link-299 at 600.
            EXPECT_EQ(out.ReadsWhenWritten(at + link.size() - 1), kRecords + n + 1) << link.toStdString();
        }
        // And it is whole.
        const Pics got = format.parse(out.bytes);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].spots.size(), kRecords);
    }
}
}  // namespace
