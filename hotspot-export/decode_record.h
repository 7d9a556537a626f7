#pragma once
// A whole record of either kind as the export takes it: the picture it
// belongs to and its hotspot, read through the suite's description of the
// kind, so that both editors' records are read by the editors' own rules.
#include <cstdint>
#include <string>

#include "hotspots.h"
#include "suite/hotspots/record_kind.h"

struct DecodedRecord {
    std::string picture;
    Hotspot hotspot;
    // Empty for a sound record.
    std::string damage;
};

// A whole live record; sets everything but the index and scriptLink.
DecodedRecord DecodeForExport(const RecordKind& kind, const std::uint8_t* record);
