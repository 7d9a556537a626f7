#pragma once
// How colours, brushes and foreign sources become pixels of one target:
// a monochrome target takes only black and white.
#include <array>

#include "color.h"
#include "gdi_objects.h"
#include "surface.h"

namespace gdi {

constexpr Pixel kBlack = PixelFromRgb(0, 0, 0);
constexpr Pixel kWhite = PixelFromRgb(255, 255, 255);

// The nearest pixel the target can hold.
Pixel TargetPixel(COLORREF color, const Surface& target);

// The brush's 8 x 8 pattern in target pixels; `text` and `background` colour
// a monochrome pattern. A hollow brush reads as white.
std::array<Pixel, 64> BrushPattern(const CBrush& brush, COLORREF text, COLORREF background,
                                   const Surface& target);

// Converts a source row for a target of the other kind: monochrome onto
// colour maps black to `text` and white to `background`; colour onto
// monochrome gives white where the pixel is the source's `sourceBackground`.
void ConvertSourceRow(const Pixel* src, Pixel* out, int count, bool sourceMono, Pixel text, Pixel background,
                      COLORREF sourceBackground);

}  // namespace gdi
