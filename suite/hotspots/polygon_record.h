#pragma once
// One polygon hotspot, as the current hotspot in memory and as a 1060-byte
// record of "POLYHOTS.DAT", the polygon editor's file: picture name, link
// text, the number of points in use and 100 point slots, integers 32-bit
// little-endian.
#include <array>
#include <cstdint>
#include <string>

#include "platform/gdi/geometry.h"
#include "record_text.h"

namespace polygon_hotspots {

constexpr const char* kLinkFileName = "POLYHOTS.DAT";
constexpr unsigned kRecordSize = 1060;
constexpr int kMaxPoints = 100;
// A polygon needs three points to enclose anything.
constexpr int kMinPoints = 3;
constexpr unsigned kPointCountOffset = 256;
constexpr unsigned kPointsOffset = 260;

struct PolygonHotspotRecord {
    // The text fields are kept whole: the bytes behind a text's zero go back
    // to the file as they came.
    std::array<std::uint8_t, kRecordTextField> pictureName{};
    std::array<std::uint8_t, kRecordTextField> linkText{};
    // As read from the file it may be anything; kept within 0 to kMaxPoints
    // for the current hotspot.
    std::int32_t pointCount = 0;
    std::array<CPoint, kMaxPoints> points{};

    std::string PictureName() const { return ReadRecordText(pictureName.data()); }
    void SetPictureName(const std::string& name) { WriteRecordText(pictureName.data(), name); }
    std::string LinkText() const { return ReadRecordText(linkText.data()); }
    void SetLinkText(const std::string& text) { WriteRecordText(linkText.data(), text); }
    // Only such a polygon can be edited and turned into a region.
    bool HasUsablePointCount() const { return pointCount >= kMinPoints && pointCount <= kMaxPoints; }
};

using RecordBytes = std::array<std::uint8_t, kRecordSize>;

RecordBytes EncodeRecord(const PolygonHotspotRecord& record);
PolygonHotspotRecord DecodeRecord(const RecordBytes& bytes);

}  // namespace polygon_hotspots
