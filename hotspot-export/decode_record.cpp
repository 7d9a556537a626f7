#include "decode_record.h"

#include "suite/hotspots/record_text.h"

// AreaFromRecord's area, built with no more allocations than the export
// made before it had areas, which it reads a million records at a time:
// the vectors sized once, the record's bytes left out (nothing of them is
// written, and the hotspots held for a later picture stay small). The
// tests hold it to AreaFromRecord's.
DecodedRecord DecodeForExport(const RecordKind& kind, const std::uint8_t* record, std::uint32_t n) {
    DecodedRecord decoded;
    decoded.picture = ReadRecordText(record + kPictureNameOffset);
    const std::vector<CPoint> points = kind.readShape(record, &decoded.damage);
    if (points.empty()) {
        if (decoded.damage.empty()) decoded.damage = "no shape";
        return decoded;
    }
    Area& area = decoded.area.emplace();
    area.shape = kind.kind == HotspotKind::rect ? AreaShape::rect : AreaShape::poly;
    area.coords.reserve(2 * points.size());
    for (const CPoint& p : points) area.coords.insert(area.coords.end(), {p.x, p.y});
    std::string link = ReadRecordText(record + kLinkTextOffset);
    area.attributes.reserve(2);
    if (link.empty())
        area.attributes.push_back({"nohref", {}, false});
    else
        area.attributes.push_back({"href", link, true});
    area.attributes.push_back({"alt", std::move(link), true});
    area.origin = RecordOrigin{kind.kind, n, {}};
    return decoded;
}
