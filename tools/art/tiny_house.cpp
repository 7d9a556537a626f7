/*
 * Paints a small scene from back to front and packs it as a 4-bit picture. Every fill is opaque,
 * so later calls simply cover earlier ones, and their order matters.
 */
#include "tools/art/pictures.h"
#include "tools/art/quantise.h"
#include "tools/art/raster.h"

namespace {

// The index must be 0 to 15, as the lookup is unchecked.
Color Vga(int index) {
    const Rgb8 c = VgaPalette()[static_cast<std::size_t>(index)];
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f};
}

}  // namespace

// Drawn one sample per pixel, so every pixel is exactly one of the sixteen colours.
IndexedImage DrawTinyHouse() {
    Canvas canvas(120, 90, 1, Vga(14));
    canvas.FillRect(0, 0, 120, 22, Vga(12));
    canvas.FillRect(0, 22, 120, 36, Vga(14));
    canvas.FillEllipse(98, 16, 10, 10, Vga(11));
    canvas.FillEllipse(30, 14, 10, 5, Vga(15));
    canvas.FillEllipse(40, 12, 8, 5, Vga(15));
    canvas.FillRect(0, 62, 120, 90, Vga(10));
    canvas.FillRect(0, 74, 120, 90, Vga(2));
    canvas.FillRect(20, 42, 62, 70, Vga(9));
    canvas.FillPolygon({{14, 43}, {41, 24}, {68, 43}}, Vga(1));
    canvas.FillRect(26, 48, 36, 58, Vga(15));
    canvas.FillRect(30, 48, 32, 58, Vga(8));
    canvas.FillRect(26, 52, 36, 54, Vga(8));
    canvas.FillRect(44, 52, 54, 70, Vga(3));
    canvas.FillRect(88, 46, 93, 70, Vga(3));
    canvas.FillEllipse(90, 40, 14, 12, Vga(2));
    canvas.FillEllipse(86, 36, 6, 5, Vga(10));
    // Fills row 70 alone, directly below the rectangles that end at 70.
    canvas.FillRect(0, 70, 120, 71, Vga(0));
    // With no dither, each pixel stays exactly on its palette entry.
    return Quantise(canvas, VgaPalette(), 4, 0);
}
