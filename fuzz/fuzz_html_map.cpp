// Arbitrary bytes as a web page whose image map hotspot-studio imports: the
// areas read, each tried with the studio's hit test at its corners and its
// middle, as the canvas does under the pointer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "hotspot-studio/hotspot_hits.h"
#include "hotspot-studio/html_map_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string html(reinterpret_cast<const char*>(data), size);
    const ImportedMap map = ImportHtmlMap(html, "m");
    for (const ImportedArea& area : map.areas) {
        if (area.kind == HotspotKind::rect) {
            const CRect& r = area.rect;
            if (r.Width() <= 0 || r.Height() <= 0) __builtin_trap();
            RectHits(r, {r.left + r.Width() / 2, r.top + r.Height() / 2});
            RectHits(r, {r.right, r.bottom});
            continue;
        }
        if (area.points.size() < 3 || area.points.size() > kPolygonMaxPoints) __builtin_trap();
        for (const CPoint& p : area.points) PolygonHits(area.points, p);
    }
    return 0;
}
