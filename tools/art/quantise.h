#pragma once
// From a true-colour canvas to a palette picture.
#include <vector>

#include "tools/art/bmp_writer.h"
#include "tools/art/raster.h"

// The sixteen colours of the classic VGA palette, in their usual order.
const std::vector<Rgb8>& VgaPalette();

// A palette of up to `colours` entries fitted to the picture: median cut,
// then a few rounds of k-means to settle the entries.
std::vector<Rgb8> FitPalette(const Canvas& picture, int colours);

// Nearest palette entry per pixel. `dither` is the spread, in 8-bit steps, of
// a 4 x 4 ordered dither added first, so that gradients do not band.
IndexedImage Quantise(const Canvas& picture, const std::vector<Rgb8>& palette, int bitsPerPixel,
                      float dither);

RgbImage ToRgb(const Canvas& picture);
