/*
 * Decodes one rectangle record into the form shared with polygons, and offers the decoder as a
 * RecordFormat; damage stays empty, as nothing is checked here.
 */
#include <algorithm>

#include "record_formats.h"
#include "suite/hotspots/record_text.h"
#include "suite/hotspots/rect_record.h"

using namespace rect_hotspots;

namespace {
DecodedRecord DecodeRect(const std::uint8_t* record) {
    DecodedRecord decoded;
    decoded.picture = ReadRecordText(record + kPictureNameOffset);
    decoded.hotspot.shape = HotspotShape::rect;
    decoded.hotspot.link = ReadRecordText(record + kLinkTextOffset);
    // Stored as dragged; the web wants the top left first.
    const CRect r = DecodeRecordRect(record);
    // Dragged from (90, 60) to (10, 20), it becomes 10, 20, 90, 60.
    decoded.hotspot.coords = {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                              std::max(r.top, r.bottom)};
    return decoded;
}
}  // namespace

const RecordFormat& RectRecordFormat() {
    static const RecordFormat format{kLinkFileName, kRecordSize, DecodeRect};
    return format;
}
