/*
 * Writes hotspots picture by picture although their records may be mixed in the file. The pictures
 * are split into runs, and each run costs one read of the source: its first picture goes straight
 * to the writer, while the others' hotspots are held and written once the read is over. Larger
 * limits make longer runs and so fewer reads, at the price of memory. A writer that has failed
 * stops the work early, but is still finished.
 */
#include "group_hotspots.h"

#include <algorithm>

#include "decode_record.h"
#include "held_hotspots.h"
#include "suite/hotspots/record_file.h"
#include "suite/hotspots/record_text.h"

namespace {
struct Limits {
    std::uint64_t hotspots;
    std::uint64_t bytes;
};

// Pictures from first up to but not including end; lastRecord is the highest record number among
// them, where the read can stop.
struct Run {
    std::size_t first = 0;
    std::size_t end = 0;
    std::uint32_t lastRecord = 0;
};

// The picture at `first` and as many after it as fit within the limits.
Run NextRun(const std::vector<IndexedPicture>& pictures, std::size_t first, Limits limits) {
    Run run{first, first + 1, pictures[first].last};
    std::uint64_t held = 0, bytes = 0;
    // The first picture is never held, so its size does not count. With a limit of 10 hotspots and
    // pictures of 50, 6, 4 and 3, the run takes the first three: 6 + 4 fits, 3 more would not.
    while (run.end < pictures.size() && held + pictures[run.end].count <= limits.hotspots &&
           bytes + pictures[run.end].heldBytes <= limits.bytes) {
        held += pictures[run.end].count;
        bytes += pictures[run.end].heldBytes;
        run.lastRecord = std::max(run.lastRecord, pictures[run.end].last);
        ++run.end;
    }
    return run;
}

// The picture of record n, which is live, else kUnplaced: as the first read
// placed it, or by its title where the file was too large for that.
std::size_t PictureOf(const PictureIndex& index, std::uint32_t n, const std::uint8_t* record) {
    if (!index.placed.empty()) return n < index.placed.size() ? index.placed[n] : kUnplaced;
    return index.Find(ReadRecordText(record + kPictureNameOffset)).value_or(kUnplaced);
}

class Grouping {
   public:
    Grouping(RecordSource& source, const RecordKind& kind, const PictureIndex& index, HotspotWriter& writer)
        : m_source(source), m_kind(kind), m_index(index), m_writer(writer) {}
    // One read: the run's first picture written as it comes, the rest after.
    void Read(const Run& run, GroupingCost& cost);

   private:
    void WriteHeld(const Run& run);

    RecordSource& m_source;
    const RecordKind& m_kind;
    const PictureIndex& m_index;
    HotspotWriter& m_writer;
    HeldHotspots m_held;
    Area m_area;
};

void Grouping::Read(const Run& run, GroupingCost& cost) {
    const IndexedPicture& first = m_index.pictures[run.first];
    m_held.MakeRoom(m_index.pictures, run.first + 1, run.end);
    std::uint64_t holding = 0;
    ++cost.passes;
    m_writer.BeginPicture(first.title, first.Size());
    RecordBuffer room;
    unsigned got = 0;
    const std::uint32_t end = run.lastRecord + 1;
    // Starts at the first picture's first record, so no later picture of the run may begin before
    // it. FirstMaybeLive only narrows the search, hence the IsLiveRecord test on each record.
    for (std::uint32_t n = m_source.FirstMaybeLive(first.first, end); n < end && !m_writer.Failed();
         n = m_source.FirstMaybeLive(n + 1, end)) {
        const std::uint8_t* record = RecordBytes(m_source, m_kind, n, room, got);
        if (!record) break;
        if (!IsLiveRecord(record)) continue;
        const std::size_t at = PictureOf(m_index, n, record);
        if (at < run.first || at >= run.end) continue;
        if (!DecodeRecordArea(m_kind, record, n, m_area)) continue;
        if (at == run.first) {
            m_writer.Area(m_area);
        } else if (m_held.Hold(at - run.first - 1, n, m_area)) {
            cost.mostHeld = std::max(cost.mostHeld, ++holding);
        }
    }
    m_writer.EndPicture();
    // Has to wait for EndPicture, as the writer takes one picture at a time.
    WriteHeld(run);
}

void Grouping::WriteHeld(const Run& run) {
    for (std::size_t k = run.first + 1; k < run.end && !m_writer.Failed(); ++k) {
        const IndexedPicture& picture = m_index.pictures[k];
        m_writer.BeginPicture(picture.title, picture.Size());
        m_held.Give(k - run.first - 1, m_kind.kind, m_area, [&](const Area& area) { m_writer.Area(area); });
        m_writer.EndPicture();
    }
}
}  // namespace

GroupingCost WriteGroupedHotspots(RecordSource& source, const RecordKind& kind, const PictureIndex& index,
                                  HotspotWriter& writer, std::uint64_t maxHeld, std::uint64_t maxHeldBytes) {
    const std::vector<IndexedPicture>& pictures = index.pictures;
    GroupingCost cost;
    Grouping grouping(source, kind, index, writer);
    // A run holds at least one picture, even one over the limits, so the loop always moves on.
    for (std::size_t first = 0; first < pictures.size() && !writer.Failed();) {
        const Run run = NextRun(pictures, first, {maxHeld, maxHeldBytes});
        grouping.Read(run, cost);
        first = run.end;
    }
    writer.Finish();
    return cost;
}
