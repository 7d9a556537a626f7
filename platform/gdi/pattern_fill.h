#pragma once
// Combines an 8 x 8 pattern with the destination over a device rectangle;
// the pattern repeats from the surface's (0, 0).
#include <array>
#include <cstdint>

#include "color.h"
#include "geometry.h"
#include "surface.h"

namespace gdi {

// `area` must already lie within the surface (clipped by the caller).
void PatternFill(Surface& target, const CRect& area, const std::array<Pixel, 64>& pattern,
                 std::uint8_t table);

}  // namespace gdi
