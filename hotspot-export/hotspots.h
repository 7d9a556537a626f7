#pragma once
// What hotspot-export reads out of a hotspot file, whichever editor wrote
// it: the live hotspots grouped by picture, both in file order, and a line
// for every damaged record.
#include <cstdint>
#include <string>
#include <vector>

enum class HotspotShape { rect, poly };

struct Hotspot {
    std::uint32_t index = 0;
    HotspotShape shape = HotspotShape::rect;
    // x1, y1, x2, y2, ...: a rectangle's corners ordered, a polygon's points
    // as entered.
    std::vector<std::int32_t> coords;
    std::string link;
};

struct HotspotPicture {
    std::string title;
    std::vector<Hotspot> hotspots;
};

struct HotspotExport {
    std::vector<HotspotPicture> pictures;
    // "record N: why", one per damaged record.
    std::vector<std::string> damaged;
};
