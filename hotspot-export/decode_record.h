#pragma once
// A whole record of either kind as the export takes it: the picture it
// belongs to and its area, read by the imagemap's own rule for records, so
// that the export, the studio and both editors read a record alike.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "imagemap/area.h"
#include "suite/hotspots/record_kind.h"

struct DecodedRecord {
    std::string picture;
    // Its origin holds the record's number, not its bytes. None when damaged.
    std::optional<Area> area;
    // Why it is damaged; empty for a sound record.
    std::string damage;
};

// A whole live record, record number n of its file.
DecodedRecord DecodeForExport(const RecordKind& kind, const std::uint8_t* record, std::uint32_t n);

// The same area into `area`, whose storage is kept from record to record;
// false, with why in `damage` if given, when the record is damaged.
bool DecodeRecordArea(const RecordKind& kind, const std::uint8_t* record, std::uint32_t n, Area& area,
                      std::string* damage = nullptr);
// The rest of a record's area beside its coordinates: its shape, its link
// and alt, its origin.
void SetRecordArea(HotspotKind kind, std::string_view link, std::uint32_t n, Area& area);
// The link of an area the two above made.
std::string_view RecordAreaLink(const Area& area);
