#pragma once
// The records of a hotspot file, asked for one at a time by number, so that
// the export never holds more than one of them and can read the file twice.
#include <cstdint>
#include <optional>
#include <string>

#include "hotspots.h"
#include "record_formats.h"

class RecordSource {
   public:
    virtual ~RecordSource() = default;
    // Whole records only.
    virtual std::uint32_t RecordCount() = 0;
    // The bytes after the last whole record: a torn record, if not zero.
    virtual unsigned TrailingBytes() = 0;
    // Reads record n into `record` (recordSize bytes); returns the bytes read.
    virtual unsigned ReadRecord(std::uint32_t n, std::uint8_t* record, unsigned recordSize) = 0;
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
    // With its index, and scriptLink set.
    Hotspot hotspot;
    // For damaged and torn records: why, in a few words.
    std::string damage;
};

ExportRecord ReadForExport(RecordSource& source, const RecordFormat& format, std::uint32_t n);
