#pragma once
// PNG files of 8-bit RGBA, for the desktop's icon theme, compressed by Qt's
// image writer (libpng and zlib underneath).
#include <cstdint>
#include <vector>

// pixels are 0xAARRGGBB, rows top-down, not premultiplied. Throws
// std::invalid_argument when they do not fill the size, std::runtime_error
// when the writer fails.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint32_t>& pixels);
