#include <cmath>

#include "tools/art/noise.h"
#include "tools/art/pictures.h"
#include "tools/art/quantise.h"
#include "tools/art/raster.h"

namespace {

constexpr int kWidth = 320, kHeight = 240;
constexpr float kHorizon = 150;

Color Vga(int index) {
    const Rgb8 c = VgaPalette()[static_cast<std::size_t>(index)];
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f};
}

// A plain geometric night in the sixteen colours: nothing like a flower.
Color Night(float x, float y) {
    // Sky bands from black to navy, with a checker seam between them.
    Color c = y < 40 ? Vga(0) : Vga(4);
    if (y >= 36 && y < 44) c = ((static_cast<int>(x) + static_cast<int>(y)) % 2) ? Vga(4) : Vga(0);
    if (y >= kHorizon) {
        // A checkerboard plain running to the horizon.
        const float depth = 60.0f / (y - kHorizon + 4);
        const float u = (x - kWidth / 2.0f) * depth / 45.0f;
        const int check = static_cast<int>(std::floor(u)) + static_cast<int>(std::floor(depth * 4));
        c = (check % 2 == 0) ? Vga(2) : Vga(0);
        // Far squares would shimmer: a haze band hides them.
        if (y < kHorizon + 10) c = ((static_cast<int>(x) + static_cast<int>(y)) % 2) ? Vga(6) : Vga(2);
        if (y < kHorizon + 4) c = Vga(6);
    }
    return c;
}

}  // namespace

IndexedImage DrawNightCheckerboard() {
    Canvas canvas(kWidth, kHeight, 1);
    canvas.Shade([](float x, float y, Color) { return Night(x, y); });
    for (int i = 0; i < 70; ++i) {
        const float x = Random01(i, 0, 5) * kWidth, y = Random01(i, 1, 5) * (kHorizon - 50);
        const int colour = i % 5 == 0 ? 11 : i % 3 == 0 ? 7 : 15;
        canvas.FillRect(x, y, x + 1, y + 1, Vga(colour));
        if (i % 9 == 0) {  // a few bright stars as crosses
            canvas.FillRect(x - 2, y, x + 3, y + 1, Vga(colour));
            canvas.FillRect(x, y - 2, x + 1, y + 3, Vga(colour));
        }
    }
    canvas.FillEllipse(250, 78, 20, 20, Vga(11));
    canvas.FillEllipse(259, 71, 18, 18, Vga(4));  // carves the crescent
    canvas.FillPolygon({{-10, kHorizon}, {60, 78}, {125, kHorizon}}, Vga(5));
    canvas.FillPolygon({{80, kHorizon}, {170, 62}, {260, kHorizon}}, Vga(8));
    canvas.FillPolygon({{150, 84}, {170, 62}, {190, 84}, {178, 78}, {170, 86}, {160, 78}}, Vga(15));
    canvas.FillPolygon({{210, kHorizon}, {280, 92}, {340, kHorizon}}, Vga(5));
    canvas.FillPolygon({{20, kHorizon}, {90, 112}, {150, kHorizon}}, Vga(6));
    // A small lit house on the plain.
    canvas.FillRect(40, 120, 80, kHorizon + 1, Vga(1));
    canvas.FillPolygon({{34, 121}, {60, 100}, {86, 121}}, Vga(9));
    canvas.FillRect(47, 128, 57, 138, Vga(11));
    canvas.FillRect(64, 130, 73, kHorizon + 1, Vga(3));
    return Quantise(canvas, VgaPalette(), 4, 0);
}
