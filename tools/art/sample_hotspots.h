#pragma once
// The demo's hotspots over the island map: the records both editors keep
// and a web page whose map holds what records cannot (circles, a default
// area, titles and targets).
#include <cstdint>
#include <string>
#include <vector>

struct SampleHotspots {
    std::vector<std::uint8_t> rectangles;  // "IMAGLINK.DAT"
    std::vector<std::uint8_t> polygons;    // "POLYHOTS.DAT"
    std::string page;                      // "map.html"
};

SampleHotspots MakeSampleHotspots();
