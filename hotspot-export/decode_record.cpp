#include "decode_record.h"

#include <vector>

#include "suite/hotspots/record_text.h"

DecodedRecord DecodeForExport(const RecordKind& kind, const std::uint8_t* record) {
    DecodedRecord decoded;
    decoded.picture = ReadRecordText(record + kPictureNameOffset);
    decoded.hotspot.kind = kind.kind;
    decoded.hotspot.link = ReadRecordText(record + kLinkTextOffset);
    const std::vector<CPoint> points = kind.readShape(record, &decoded.damage);
    std::vector<std::int32_t>& coords = decoded.hotspot.coords;
    if (kind.kind == HotspotKind::rect && points.size() == 2) {
        // Stored as dragged; the web wants the top left first.
        const CRect r = CRect{points[0].x, points[0].y, points[1].x, points[1].y}.NormalizeRect();
        coords = {r.left, r.top, r.right, r.bottom};
        return decoded;
    }
    for (CPoint p : points) coords.insert(coords.end(), {p.x, p.y});
    return decoded;
}
