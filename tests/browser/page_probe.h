#pragma once
// A page loaded in headless Chromium, with a probe script added to a copy
// of it: at the centre of each pixel of one picture's map the probe asks
// document.elementFromPoint which area is there, after the page has laid
// itself out, and asks each area whether it takes the keyboard focus.
#include <filesystem>
#include <string>
#include <vector>

#include "hit_map.h"

struct ProbeTarget {
    // A classic map: the <img> whose usemap names it, probed in its own CSS
    // pixels, as a browser reads a map's coordinates. Empty: the `image`th
    // <img> of the page (0 first), under an overlay <svg> whose shapes name
    // their area by data-area (hotspot-export's responsive map), probed in
    // the overlay's viewBox units, however large CSS shows the picture.
    std::string map;
    int image = 0;
    int step = 1;
    int windowWidth = 1280;
    int windowHeight = 1024;
};

struct ProbeResult {
    // In the map's pixels; an area's index in the map, or -1.
    HitMap hits;
    // The picture as the page shows it, in CSS pixels.
    double shownWidth = 0;
    double shownHeight = 0;
    // Per area, in the map's order: whether focus() gives it the focus with
    // a tabIndex of 0 or more, so that Tab reaches it.
    std::vector<bool> focusable;
    // Why there is no result (no browser, no such picture...); else empty.
    std::string error;
};

// $CHROMIUM when set, else chromium or chromium-browser on the PATH; empty
// when there is none.
std::string ChromiumPath();
ProbeResult ProbeInBrowser(const std::filesystem::path& page, const ProbeTarget& target);
