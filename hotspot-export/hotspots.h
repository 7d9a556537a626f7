#pragma once
// A picture's size as the export writes it: its own where known, else as
// far as its hotspots reach.
#include <cstdint>
#include <optional>

#include "imagemap/area.h"

struct PictureSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// How far a picture's hotspots reach: from the origin to one past their
// largest coordinates, at least 1 x 1. An SVG gives a picture this size
// only where the picture's own is not known.
class HotspotExtent {
   public:
    void Add(const Area& area);
    // The picture's own size where known, else the extent.
    PictureSize SizeOr(const std::optional<PictureSize>& own) const { return own.value_or(m_reach); }

   private:
    void Reach(std::int64_t x, std::int64_t y);
    PictureSize m_reach{1, 1};
};
