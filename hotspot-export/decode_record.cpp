#include "decode_record.h"

#include "suite/hotspots/record_text.h"
#include "suite/hotspots/rect_record.h"

namespace {
void SetAttribute(AreaAttribute& attribute, std::string_view name, std::string_view value, bool hasValue) {
    if (attribute.name != name) attribute.name.assign(name);
    attribute.value.assign(value);
    attribute.hasValue = hasValue;
}
}  // namespace

// AreaFromRecord's area, built with no allocation of its own once `area`
// has held one record, since the export reads a million at a time: the
// record's bytes are left out (nothing of them is written, and the hotspots
// held for a later picture stay small). The tests hold it to AreaFromRecord's.
void SetRecordArea(HotspotKind kind, std::string_view link, std::uint32_t n, Area& area) {
    area.shape = kind == HotspotKind::rect ? AreaShape::rect : AreaShape::poly;
    area.attributes.resize(2);
    if (link.empty())
        SetAttribute(area.attributes[0], "nohref", {}, false);
    else
        SetAttribute(area.attributes[0], "href", link, true);
    SetAttribute(area.attributes[1], "alt", link, true);
    if (auto* origin = std::get_if<RecordOrigin>(&area.origin)) {
        origin->kind = kind;
        origin->record = n;
        origin->bytes.clear();
    } else {
        area.origin = RecordOrigin{kind, n, {}};
    }
}

std::string_view RecordAreaLink(const Area& area) {
    return area.attributes.size() > 1 ? std::string_view(area.attributes[1].value) : std::string_view();
}

bool DecodeRecordArea(const RecordKind& kind, const std::uint8_t* record, std::uint32_t n, Area& area,
                      std::string* damage) {
    area.coords.clear();
    if (kind.kind == HotspotKind::rect) {
        // The rectangle's own decoding, as its kind reads it but without a
        // vector of its two corners for each record.
        const CRect r = rect_hotspots::DecodeRecordRect(record);
        area.coords.insert(area.coords.end(), {r.left, r.top, r.right, r.bottom});
    } else {
        const std::vector<CPoint> points = kind.readShape(record, damage);
        if (points.empty()) {
            if (damage && damage->empty()) *damage = "no shape";
            return false;
        }
        for (const CPoint& p : points) area.coords.insert(area.coords.end(), {p.x, p.y});
    }
    SetRecordArea(kind.kind, ReadRecordText(record + kLinkTextOffset), n, area);
    return true;
}

DecodedRecord DecodeForExport(const RecordKind& kind, const std::uint8_t* record, std::uint32_t n) {
    DecodedRecord decoded;
    decoded.picture = ReadRecordText(record + kPictureNameOffset);
    Area area;
    if (DecodeRecordArea(kind, record, n, area, &decoded.damage)) decoded.area = std::move(area);
    return decoded;
}
