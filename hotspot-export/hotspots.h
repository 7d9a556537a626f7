#pragma once
// What hotspot-export reads out of a hotspot file, whichever editor wrote
// it: one live hotspot at a time, with the picture it belongs to.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "suite/hotspots/record_kind.h"

struct Hotspot {
    std::uint32_t index = 0;
    HotspotKind kind = HotspotKind::rect;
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

// How far a picture's hotspots reach: from the origin to one past their
// largest coordinates, at least 1 x 1. An SVG gives a picture this size
// only where the picture's own is not known.
class HotspotExtent {
   public:
    void Add(const Hotspot& hotspot);
    // The picture's own size where known, else the extent.
    PictureSize SizeOr(const std::optional<PictureSize>& own) const { return own.value_or(m_reach); }

   private:
    PictureSize m_reach{1, 1};
};
