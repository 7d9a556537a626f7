#pragma once
// Which records of a hotspot file belong to the picture, read a block at a
// time: the one rule the studio's reading follows, whether in the open or
// on a thread of its own.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "hotspot_records.h"
#include "suite/hotspots/record_blocks.h"

struct FoundRecords {
    // The picture's live records, in file order, with their numbers.
    std::vector<std::pair<std::uint32_t, StoredRecord>> records;
    // Of the picture, but left in the file untouched: polygons whose point
    // count the editors cannot use either.
    unsigned damaged = 0;
};

// Reads records [from, end) into `found`; returns the first record not
// read: end, or where the file stops holding whole records. `name` is the
// title as a record's field holds it. On CFileException what was found
// before the failure is in `found`.
std::uint32_t FindPictureRecords(RecordBlockReader& reader, HotspotKind kind, const std::string& name,
                                 std::uint32_t from, std::uint32_t end, FoundRecords& found);
