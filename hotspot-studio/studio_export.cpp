#include "studio_export.h"

#include <optional>
#include <vector>

#include "hotspot-export/export_format.h"
#include "hotspot-export/script_link.h"

namespace {
Hotspot ForExport(const StudioHotspot& h, std::uint32_t place) {
    Hotspot spot;
    // A hotspot not saved yet has no record number: its place in the list stands in.
    spot.index = h.record.value_or(place);
    spot.kind = h.kind;
    spot.link = h.Link();
    spot.scriptLink = ScriptScheme(spot.link).has_value();
    if (h.kind == HotspotKind::rect) {
        const CRect r = h.Bounds();
        spot.coords = {r.left, r.top, r.right, r.bottom};
    } else {
        for (CPoint p : h.Points()) spot.coords.insert(spot.coords.end(), {p.x, p.y});
    }
    return spot;
}
}  // namespace

bool ExportPictureHotspots(const StudioDocument& doc, ExportFormat format, QIODevice& out, QSize picture) {
    std::vector<Hotspot> spots;
    HotspotExtent extent;
    for (const StudioHotspot& h : doc.Hotspots()) {
        spots.push_back(ForExport(h, static_cast<std::uint32_t>(spots.size())));
        extent.Add(spots.back());
    }
    std::optional<PictureSize> own;
    if (!picture.isEmpty()) own = PictureSize{picture.width(), picture.height()};
    const PictureSize size = extent.SizeOr(own);
    const std::unique_ptr<HotspotWriter> writer = MakeWriter(format, out, size);
    writer->BeginPicture(doc.Title(), size);
    for (const Hotspot& spot : spots) writer->Area(spot);
    writer->EndPicture();
    writer->Finish();
    return !writer->Failed();
}
