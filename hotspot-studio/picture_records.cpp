/*
 * Scans a range of live records and copies out those whose name field matches the picture's.
 */
#include "picture_records.h"

#include "suite/hotspots/record_text.h"

std::uint32_t FindPictureRecords(RecordBlockReader& reader, HotspotKind kind, const std::string& name,
                                 std::uint32_t from, std::uint32_t end, FoundRecords& found) {
    const unsigned size = reader.RecordSize();
    for (std::uint32_t n = reader.NextLive(from, end); n < end; n = reader.NextLive(n + 1, end)) {
        const std::uint8_t* record = reader.Record(n);
        if (!record) return n;
        // Matched as the editors' lists match: live, and the title as a field holds it.
        if (ReadRecordText(record + kPictureNameOffset) != name) continue;
        StoredRecord bytes(record, record + size);
        // A polygon without usable points is only counted, so it never appears among the records
        // handed on.
        if (kind == HotspotKind::poly && RecordPoints(bytes).empty()) {
            ++found.damaged;
            continue;
        }
        found.records.emplace_back(n, std::move(bytes));
    }
    // Reached also when no live record is left before `end`: the whole range then counts as read.
    return end;
}
