#pragma once
// The 272-byte records of "IMAGLINK.DAT", the rectangle editor's file:
// picture name, link text, then the rectangle as dragged (left, top, right,
// bottom), integers 32-bit little-endian.
#include <cstdint>

#include "platform/gdi/geometry.h"
#include "record_text.h"

namespace rect_hotspots {

constexpr const char* kLinkFileName = "IMAGLINK.DAT";
constexpr unsigned kRecordSize = 272;
constexpr unsigned kRectOffset = 256;

// The rectangle of a whole record, unordered: right may be less than left.
CRect DecodeRecordRect(const std::uint8_t* record);
void EncodeRecordRect(std::uint8_t* record, const CRect& rect);

}  // namespace rect_hotspots
