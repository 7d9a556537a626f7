#pragma once
// What hotspot-export reads out of a hotspot file, whichever editor wrote
// it: one live hotspot at a time, with the picture it belongs to.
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
    // The link's scheme can run script: it is kept as text, never as a link.
    bool scriptLink = false;
};

struct PictureSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};
