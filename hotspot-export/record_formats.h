#pragma once
// The two editors' record layouts, each decoded by that editor's own record
// code.
#include <cstdint>
#include <string>

#include "hotspots.h"

struct DecodedRecord {
    std::string picture;
    Hotspot hotspot;
    // Empty for a sound record.
    std::string damage;
};

struct RecordFormat {
    const char* fileName;
    unsigned recordSize;
    // A whole live record; sets everything but the index.
    DecodedRecord (*decode)(const std::uint8_t* record);
};

const RecordFormat& RectRecordFormat();
const RecordFormat& PolyRecordFormat();
