#include "studio_export.h"

#include <algorithm>

#include "hotspot-export/picture_size.h"
#include "hotspot-export/script_link.h"
#include "hotspot-export/writers.h"

namespace {
Hotspot ForExport(const StudioHotspot& h, std::uint32_t place) {
    Hotspot spot;
    // A hotspot not saved yet has no record number: its place in the list stands in.
    spot.index = h.record.value_or(place);
    spot.link = h.Link();
    spot.scriptLink = ScriptScheme(spot.link).has_value();
    if (h.kind == HotspotKind::rect) {
        spot.shape = HotspotShape::rect;
        const CRect r = h.Bounds();
        spot.coords = {r.left, r.top, r.right, r.bottom};
    } else {
        spot.shape = HotspotShape::poly;
        for (CPoint p : h.Points()) spot.coords.insert(spot.coords.end(), {p.x, p.y});
    }
    return spot;
}

// The picture file's own size, else as far as the hotspots reach.
PictureSize SizeOf(const StudioDocument& doc) {
    if (auto size = PictureFileSize(doc.Folder(), doc.Title())) return *size;
    PictureSize size;
    for (const StudioHotspot& h : doc.Hotspots()) {
        const CRect b = h.Bounds();
        size.width = std::max<std::int64_t>(size.width, b.right);
        size.height = std::max<std::int64_t>(size.height, b.bottom);
    }
    return size;
}
}  // namespace

bool ExportPictureHotspots(const StudioDocument& doc, ExportFormat format, QIODevice& out) {
    const PictureSize size = SizeOf(doc);
    std::unique_ptr<HotspotWriter> writer = format == ExportFormat::html   ? MakeHtmlWriter(out)
                                            : format == ExportFormat::json ? MakeJsonWriter(out)
                                                                           : MakeSvgWriter(out, size);
    writer->BeginPicture(doc.Title(), size);
    std::uint32_t place = 0;
    for (const StudioHotspot& h : doc.Hotspots()) writer->Area(ForExport(h, place++));
    writer->EndPicture();
    writer->Finish();
    return !writer->Failed();
}
