/*
 * Turns a record into an area and an area back into a record's bytes, and lists what the way back
 * would drop. The link goes into both href and alt, so an alt equal to the link counts as no loss.
 * An area made from a record carries a copy of it, and writing starts from that copy, so bytes
 * that neither the shape nor the link covers are kept.
 */
#include "record_area.h"

#include "suite/hotspots/polygon_record.h"
#include "suite/hotspots/record_text.h"

namespace {
std::string LinkOf(const Area& area) { return area.IsNoHref() ? std::string{} : area.Href(); }

// An alt without a value does not match, even when the link is empty.
bool IsAltOfLink(const AreaAttribute& a, const Area& area) {
    return a.hasValue && a.value == LinkOf(area);
}

// Folds ASCII letters of `a` only, so `b` must be given in lower case.
bool SameNameNoCase(const std::string& a, const char* b) {
    std::string lower = a;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return lower == b;
}
}  // namespace

// The record must have the kind's full recordSize bytes, as all of them are copied into the
// origin.
std::optional<Area> AreaFromRecord(HotspotKind kind, const std::uint8_t* record,
                                   std::optional<std::uint32_t> number) {
    const RecordKind& described = RecordKindOf(kind);
    const std::vector<CPoint> points = described.readShape(record, nullptr);
    if (points.empty()) return std::nullopt;
    Area area;
    area.shape = kind == HotspotKind::rect ? AreaShape::rect : AreaShape::poly;
    for (const CPoint& p : points) {
        area.coords.push_back(p.x);
        area.coords.push_back(p.y);
    }
    const std::string link = ReadRecordText(record + kLinkTextOffset);
    if (link.empty()) {
        area.SetFlag("nohref");
    } else {
        area.Set("href", link);
    }
    area.Set("alt", link);
    area.origin = RecordOrigin{kind, number, std::vector<std::uint8_t>(record, record + described.recordSize)};
    return area;
}

std::vector<std::string> WhatARecordLoses(const Area& area) {
    std::vector<std::string> lost;
    if (area.shape == AreaShape::circle) lost.push_back("a circle");
    if (area.shape == AreaShape::defaultArea) lost.push_back("the default area");
    if (area.shape == AreaShape::poly && area.coords.size() / 2 > std::size_t(polygon_hotspots::kMaxPoints))
        lost.push_back("more than " + std::to_string(polygon_hotspots::kMaxPoints) + " points");
    if (LinkOf(area).size() > kRecordTextMax)
        lost.push_back("a link over " + std::to_string(kRecordTextMax) + " bytes");
    for (const AreaAttribute& a : area.attributes) {
        if (SameNameNoCase(a.name, "href") || SameNameNoCase(a.name, "nohref")) continue;
        if (SameNameNoCase(a.name, "alt") && IsAltOfLink(a, area)) continue;
        lost.push_back("the " + a.name);
    }
    return lost;
}

HotspotKind RecordKindFor(const Area& area) {
    return area.shape == AreaShape::rect ? HotspotKind::rect : HotspotKind::poly;
}

std::vector<std::uint8_t> RecordBytesFor(const Area& area, const std::string& picture) {
    const HotspotKind kind = RecordKindFor(area);
    const RecordKind& described = RecordKindOf(kind);
    std::vector<std::uint8_t> bytes;
    // A record of another kind is not reused: a rectangle since turned into a polygon starts from
    // a zero-filled record with the picture's name.
    if (const auto* from = std::get_if<RecordOrigin>(&area.origin); from && from->kind == kind)
        bytes = from->bytes;
    if (bytes.size() != described.recordSize) {
        bytes.assign(described.recordSize, 0);
        WriteRecordText(bytes.data() + kPictureNameOffset, CutToRecordText(picture));
    }
    std::vector<CPoint> points;
    // Takes whole pairs only: five numbers give two points, and the fifth is ignored.
    for (std::size_t i = 0; i + 1 < area.coords.size(); i += 2) points.push_back({area.coords[i], area.coords[i + 1]});
    // A rectangle's record takes exactly two corners, so further points are dropped and absent
    // ones added with default values.
    if (kind == HotspotKind::rect) points.resize(2);
    described.writeShape(bytes.data(), points);
    WriteRecordText(bytes.data() + kLinkTextOffset, CutToRecordText(LinkOf(area)));
    return bytes;
}
