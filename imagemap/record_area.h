#pragma once
// The editors' records as areas and back. A record holds a shape (a
// rectangle's two corners or a polygon's points) and one link, which is
// the area's `href` and, as the editors show it, its `alt`; an empty link
// is `nohref`.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "imagemap/area.h"

// A whole record as an area whose origin is that record; none when no
// editor can use its shape.
std::optional<Area> AreaFromRecord(HotspotKind kind, const std::uint8_t* record, std::optional<std::uint32_t> number);

// What a record cannot hold of the area, one phrase each ("a circle",
// "the title", "more than 100 points", "a link over 127 bytes", ...);
// empty when the record holds all of it. A rect or poly of at most 100
// points, with at most href (or nohref) and an alt equal to the link, fits.
std::vector<std::string> WhatARecordLoses(const Area& area);

// The kind of record the area goes into: rect for a rectangle, poly for
// the rest (which WhatARecordLoses may refuse).
HotspotKind RecordKindFor(const Area& area);

// The area's record: the bytes its origin holds (or a new zero-filled
// record of the picture) with the shape and link written in, cut to what
// the record holds.
std::vector<std::uint8_t> RecordBytesFor(const Area& area, const std::string& picture);
