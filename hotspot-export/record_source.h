#pragma once
// The records of a hotspot file, asked for one at a time by number, so that
// the export never holds more than one of them (or one block of them) and can
// read the file twice.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "hotspots.h"
#include "imagemap/area.h"
#include "suite/hotspots/polygon_record.h"
#include "suite/hotspots/record_kind.h"
#include "suite/hotspots/rect_record.h"

class RecordSource {
   public:
    virtual ~RecordSource() = default;
    // Whole records only.
    virtual std::uint32_t RecordCount() = 0;
    // The bytes after the last whole record: a torn record, if not zero.
    virtual unsigned TrailingBytes() = 0;
    // Reads record n into `record` (recordSize bytes); returns the bytes read.
    virtual unsigned ReadRecord(std::uint32_t n, std::uint8_t* record, unsigned recordSize) = 0;
    // The first record from n on, before end, that may be live: those passed
    // over are free or deleted. A source that reads ahead in blocks passes
    // them over without a read each; this one passes over none.
    virtual std::uint32_t FirstMaybeLive(std::uint32_t n, std::uint32_t end) {
        (void)end;
        return n;
    }
    // Record n's first `size` bytes where the source holds them whole
    // already, valid until the next call; else null, for ReadRecord to copy.
    virtual const std::uint8_t* HeldRecord(std::uint32_t n, unsigned size) {
        (void)n;
        (void)size;
        return nullptr;
    }
};

struct ExportRecord {
    enum class Kind {
        // Deleted or free.
        skipped,
        damaged,
        // Shorter than a record: the file ends here.
        torn,
        hotspot,
    };
    Kind kind = Kind::skipped;
    std::string picture;
    // Its origin holds the record's number.
    Area area;
    // For damaged and torn records: why, in a few words.
    std::string damage;
};

// Record n into `into`, whose storage is kept from record to record: both
// reads take every record, a million at a time.
void ReadForExport(RecordSource& source, const RecordKind& kind, std::uint32_t n, ExportRecord& into);

// Room for a record of either kind, on the stack.
using RecordBuffer =
    std::array<std::uint8_t, std::max(rect_hotspots::kRecordSize, polygon_hotspots::kRecordSize)>;
// Record n's bytes, where the source holds them or else read into `room`;
// null where the file ends inside it (a kind larger than the buffer reads
// as torn), with `got` the bytes there are.
const std::uint8_t* RecordBytes(RecordSource& source, const RecordKind& kind, std::uint32_t n,
                                RecordBuffer& room, unsigned& got);
