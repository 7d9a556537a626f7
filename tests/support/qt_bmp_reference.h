#pragma once
// Qt's own BMP reader, as the yardstick for our decoder.
#include <cstdint>
#include <vector>

#include "platform/gdi/surface.h"

// The picture Qt decodes from the file's bytes, as 0xFFRRGGBB pixels; an
// empty (0 x 0) surface when Qt refuses the file.
Surface DecodeBmpWithQt(const std::vector<std::uint8_t>& file);
