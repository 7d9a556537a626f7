/*
 * Widens a picture's extent to take in each area's points; default areas add nothing, and negative
 * coordinates never shrink it below its starting 1 x 1.
 */
#include <algorithm>

#include "hotspots.h"

void HotspotExtent::Reach(std::int64_t x, std::int64_t y) {
    m_reach.width = std::max(m_reach.width, x + 1);
    m_reach.height = std::max(m_reach.height, y + 1);
}

void HotspotExtent::Add(const Area& area) {
    const std::vector<std::int32_t>& c = area.coords;
    switch (area.shape) {
        case AreaShape::rect:
        case AreaShape::poly:
            for (std::size_t i = 0; i + 1 < c.size(); i += 2) Reach(c[i], c[i + 1]);
            break;
        case AreaShape::circle:
            // Centre 10, 20 with radius 5 reaches 15, 25: 16 x 26.
            if (c.size() >= 3 && c[2] > 0) Reach(std::int64_t{c[0]} + c[2], std::int64_t{c[1]} + c[2]);
            break;
        case AreaShape::defaultArea:
            break;
    }
}
