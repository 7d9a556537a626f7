/*
 * Draws six filled shapes on ruled paper and returns them as an 8-bit palette picture. Every
 * outline, curved ones included, is a list of corners that Shape paints in layers with
 * FillPolygon. The canvas holds 3 x 3 samples per pixel, and the palette is fitted only after
 * Downsample, so it also covers the blended edge colours.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/art/pictures.h"
#include "tools/art/quantise.h"
#include "tools/art/raster.h"

namespace {

constexpr int kWidth = 400, kHeight = 300;
constexpr float kPi = std::numbers::pi_v<float>;

// With inner at 0 this is a plain polygon; above 0 the corners alternate between the two radii, so
// 5 corners give 10 points, 36 degrees apart. A turn of -kPi / 2 puts the first corner at the top.
std::vector<Point> Regular(Point centre, float outer, float inner, int corners, float turn) {
    std::vector<Point> out;
    const int n = inner > 0 ? corners * 2 : corners;
    for (int i = 0; i < n; ++i) {
        const float r = (inner > 0 && i % 2) ? inner : outer;
        const float a = turn + i * 2 * kPi / n;
        out.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return out;
}

std::vector<Point> Shifted(std::vector<Point> points, float dx, float dy) {
    for (Point& p : points) p.x += dx, p.y += dy;
    return points;
}

// A shape with a soft drop shadow, a dark rim and its fill.
void Shape(Canvas& canvas, const std::vector<Point>& points, Color fill) {
    // Three copies offset by 6, 4 and 2 units; where all overlap, the shadow's strength is 1 -
    // 0.88^3, about 32%.
    for (int i = 3; i >= 1; --i)
        canvas.FillPolygon(Shifted(points, 2.0f * i, 2.0f * i), Hex(0x404040), 0.12f);
    // The full outline goes down dark, then a copy shrunk to 94% about the mean of the corners
    // covers all but the rim, 3.3 units wide at a radius of 55.
    canvas.FillPolygon(points, Scale(fill, 0.55f));
    std::vector<Point> inner;
    Point centre;
    for (const Point& p : points) centre.x += p.x / points.size(), centre.y += p.y / points.size();
    for (const Point& p : points)
        inner.push_back({centre.x + (p.x - centre.x) * 0.94f, centre.y + (p.y - centre.y) * 0.94f});
    canvas.FillPolygon(inner, fill);
}

}  // namespace

IndexedImage DrawShapes() {
    Canvas canvas(kWidth, kHeight, 3);
    // Must run before the shapes, as it ignores the current colour and replaces every sample.
    canvas.Shade([](float x, float y, Color) {
        const Color paper = Mix(Hex(0xFBF6E8), Hex(0xE6E0CC), y / kHeight);
        // Lines half a unit wide are thinner than a final pixel, so Downsample softens them
        // further.
        const bool grid = std::fmod(x, 20) < 0.5f || std::fmod(y, 20) < 0.5f;
        return grid ? Scale(paper, 0.94f) : paper;
    });
    Shape(canvas, Regular({90, 85}, 55, 0, 48, 0), Hex(0xE03030));                 // circle
    Shape(canvas, {{170, 40}, {270, 40}, {270, 130}, {170, 130}}, Hex(0x3060D0));  // square
    Shape(canvas, {{340, 30}, {390, 135}, {290, 135}}, Hex(0x30A040));             // triangle
    Shape(canvas, Regular({85, 220}, 62, 26, 5, -kPi / 2), Hex(0xF0C020));         // star
    Shape(canvas, Regular({210, 220}, 55, 0, 6, 0), Hex(0x9040B0));                // hexagon
    std::vector<Point> ellipse;
    for (int i = 0; i < 48; ++i)
        ellipse.push_back({330 + 55 * std::cos(i * kPi / 24), 220 + 35 * std::sin(i * kPi / 24)});
    Shape(canvas, ellipse, Hex(0xF07820));
    const Canvas picture = canvas.Downsample();
    return Quantise(picture, FitPalette(picture, 256), 8, 2);
}
