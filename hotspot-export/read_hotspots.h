#pragma once
// Reads a hotspot file through the editors' shared record file code.
#include <optional>
#include <string>

#include "hotspots.h"
#include "record_formats.h"

struct ReadOutcome {
    // Empty when the file was read; else why not, in a sentence.
    std::string error;
    HotspotExport data;
};

// Deleted and free records are left out; with `picture`, so is every record
// of another picture. Damaged records are named whatever their picture,
// since a damaged name cannot say.
ReadOutcome ReadHotspots(const std::string& path, const RecordFormat& format,
                         const std::optional<std::string>& picture);
