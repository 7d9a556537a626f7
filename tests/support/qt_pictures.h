#pragma once
// Pictures in the formats other than BMP, written by Qt, for the tests of
// the picture module that reads them; and the pixels of a decoded picture.
#include <cstdint>
#include <vector>

#include "platform/gdi/image_file.h"

using PictureBytes = std::vector<std::uint8_t>;

// The colour of pixel (x, y) of every picture written here, 0xRRGGBB.
std::uint32_t TestPictureColour(int x, int y);
// A width x height picture in `format` ("PNG", "JPG", "WEBP"); empty when
// Qt cannot write that format here. `mono`: one bit a pixel, black, so that
// even a picture of millions of pixels is a small file.
PictureBytes QtPictureFile(const char* format, int width, int height, bool mono = false);
// A PNG cut where its pixel data begins: every chunk before it whole, and
// the start of the first IDAT chunk that would hold the pixels.
PictureBytes PngWithoutPixels(PictureBytes png);
// A GIF, which Qt reads but cannot write: a `width` x `height` screen
// holding one pixel.
PictureBytes GifFile(int width, int height);
// 0xAARRGGBB.
std::uint32_t PixelOf(const CImage& image, int x, int y);
