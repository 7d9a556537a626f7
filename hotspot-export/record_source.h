#pragma once
// The records of a hotspot file, asked for one at a time by number, so that
// the export never holds more than one of them (or one block of them) and can
// read the file twice.
#include <cstdint>
#include <optional>
#include <string>

#include "hotspots.h"
#include "imagemap/area.h"
#include "suite/hotspots/record_kind.h"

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

ExportRecord ReadForExport(RecordSource& source, const RecordKind& kind, std::uint32_t n);
