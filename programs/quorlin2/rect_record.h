#pragma once
// The 272-byte records of "IMAGLINK.DAT": picture name, link text, then the
// rectangle as dragged (left, top, right, bottom), integers 32-bit
// little-endian. The document and hotspot-export both read them through this.
#include <cstdint>

#include "platform/gdi/geometry.h"

// An array, not a pointer: internal linkage, so that a program holding both
// editors' record code keeps each file name apart.
constexpr char kLinkFileName[] = "IMAGLINK.DAT";
constexpr unsigned kRecordSize = 272;
constexpr unsigned kPictureNameOffset = 0;
constexpr unsigned kLinkTextOffset = 128;
constexpr unsigned kRectOffset = 256;

// The rectangle of a whole record, unordered: right may be less than left.
CRect DecodeRecordRect(const std::uint8_t* record);
void EncodeRecordRect(std::uint8_t* record, const CRect& rect);
