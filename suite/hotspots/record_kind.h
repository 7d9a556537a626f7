#pragma once
// The two kinds of hotspot record, each described once: the file its editor
// keeps them in, their size, their shape, and how a whole record's shape is
// read and written. The hotspot tools and the fuzz targets take a kind from
// here; the byte layouts behind it are rect_record.h and polygon_record.h.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/geometry.h"

enum class HotspotKind { rect, poly };

constexpr HotspotKind kHotspotKinds[] = {HotspotKind::rect, HotspotKind::poly};

struct RecordKind {
    HotspotKind kind;
    // In the picture's folder: "IMAGLINK.DAT" (quorlin2), "POLYHOTS.DAT" (quorlin4).
    const char* fileName;
    unsigned recordSize;
    // The shape as an image map names it: "rect", "poly".
    const char* shapeName;
    // A whole record's shape as points: a rectangle's two corners as
    // dragged, (left, top) and (right, bottom); a polygon's points in use.
    // Empty, with why in `damage` if given, when no editor can use it.
    std::vector<CPoint> (*readShape)(const std::uint8_t* record, std::string* damage);
    // Writes such points into a whole record and nothing else of it: a
    // rectangle's two corners; a polygon's count and at most kMaxPoints
    // points, the slots behind them keeping what they held.
    void (*writeShape)(std::uint8_t* record, const std::vector<CPoint>& points);
};

const RecordKind& RecordKindOf(HotspotKind kind);
// The kind whose editor keeps its records under this file name, in any
// case; none for any other name.
const RecordKind* RecordKindOfFile(const std::string& fileName);
