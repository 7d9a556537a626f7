#include <algorithm>

#include "hotspots.h"

void HotspotExtent::Add(const Hotspot& hotspot) {
    for (std::size_t i = 0; i + 1 < hotspot.coords.size(); i += 2) {
        m_reach.width = std::max<std::int64_t>(m_reach.width, std::int64_t{hotspot.coords[i]} + 1);
        m_reach.height = std::max<std::int64_t>(m_reach.height, std::int64_t{hotspot.coords[i + 1]} + 1);
    }
}
