#pragma once
// PNG files of 8-bit RGBA, for the desktop's icon theme. The pictures are
// small, so the image data goes into stored (uncompressed) deflate blocks and
// no compressor is needed.
#include <cstdint>
#include <vector>

// pixels are 0xAARRGGBB, rows top-down, not premultiplied.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint32_t>& pixels);
