/*
 * Paints a 480 x 320 map of five islands and returns it as RGB pixels. A height field is built
 * from rounded humps plus noise; its sign decides between land and sea and its size picks the
 * colour. DrawIslandMap shades the whole canvas from it, then draws the route, cross, compass and
 * border on top, so those calls must follow Shade.
 */
#include <cmath>
#include <numbers>

#include "tools/art/noise.h"
#include "tools/art/pictures.h"
#include "tools/art/quantise.h"
#include "tools/art/raster.h"

namespace {

constexpr int kWidth = 480, kHeight = 320;
constexpr float kPi = std::numbers::pi_v<float>;

struct Island {
    float x, y, r;
};
constexpr Island kIslands[] = {{120, 110, 70}, {300, 200, 85}, {400, 80, 40}, {90, 250, 35}, {215, 70, 22}};

// Above zero on land, rising inland.
float Elevation(float x, float y) {
    // An island gives 1 at its centre and 0 at its radius, and the highest one wins: 35 away from
    // the first centre, d is 0.5 and e is 0.75. The noise then shifts that by up to 0.45 either
    // way, which makes the coast ragged.
    float e = -1;
    for (const Island& i : kIslands) {
        const float d = std::hypot(x - i.x, y - i.y) / i.r;
        e = std::max(e, 1 - d * d);
    }
    return e + (Fbm(x / 45, y / 45, 5, 77) - 0.5f) * 0.9f;
}

Color Terrain(float x, float y) {
    const float e = Elevation(x, y);
    if (e < 0) {
        const Color sea = Mix(Hex(0x1C4E8C), Hex(0x58A8D8), SmoothStep(-0.9f, 0.0f, e));
        const float wave = std::sin((x + y * 0.6f) * 0.9f + Fbm(x / 20, y / 20, 2, 5) * 8);
        return e > -0.08f ? Hex(0x9ED8EE) : (wave > 0.96f ? Scale(sea, 1.12f) : sea);
    }
    if (e < 0.05f) return Hex(0xE8D8A0);  // beach
    if (e < 0.5f) return Mix(Hex(0x6CB050), Hex(0x3E8A38), e / 0.5f);
    if (e < 0.95f) return Mix(Hex(0x8A7A48), Hex(0x6A5034), (e - 0.5f) / 0.45f);
    return Hex(0xF2F2F2);
}

void Compass(Canvas& canvas, Point c, float r) {
    canvas.FillEllipse(c.x, c.y, r * 1.1f, r * 1.1f, Hex(0xF4ECD0), 0.85f);
    for (int i = 0; i < 4; ++i) {
        // y grows downwards, so i == 0 points up and gets the red pair.
        const float a = i * kPi / 2 - kPi / 2, side = a + kPi / 2;
        const Point tip{c.x + r * std::cos(a), c.y + r * std::sin(a)};
        const Point left{c.x + r * 0.22f * std::cos(side), c.y + r * 0.22f * std::sin(side)};
        const Point right{c.x - r * 0.22f * std::cos(side), c.y - r * 0.22f * std::sin(side)};
        canvas.FillPolygon({tip, left, c}, i == 0 ? Hex(0xC02020) : Hex(0x303030));
        canvas.FillPolygon({tip, c, right}, i == 0 ? Hex(0xF06060) : Hex(0x909090));
    }
}

}  // namespace

RgbImage DrawIslandMap() {
    Canvas canvas(kWidth, kHeight, 2);
    canvas.Shade([](float x, float y, Color) {
        Color c = Terrain(x, y);
        // Coastlines in ink, and a faint graticule.
        if (std::fabs(Elevation(x, y)) < 0.012f) c = Hex(0x30402A);
        if (std::fmod(x, 60) < 0.6f || std::fmod(y, 60) < 0.6f) c = Mix(c, Hex(0xFFFFFF), 0.35f);
        return c;
    });
    // A dashed sailing route between the two big islands.
    const Point a{190, 130}, b{250, 160}, c{225, 190};
    // Stepping by two leaves the gaps: seven dashes, each a fourteenth of the curve's parameter,
    // the last ending at 13/14, short of the cross.
    for (int i = 0; i < 14; i += 2) {
        auto at = [&](float t) {
            const float u = 1 - t;
            return Point{u * u * a.x + 2 * u * t * b.x + t * t * c.x,
                         u * u * a.y + 2 * u * t * b.y + t * t * c.y};
        };
        canvas.Line(at(i / 14.0f), at((i + 1) / 14.0f), 2.2f, Hex(0xC02020));
    }
    canvas.Line({218, 182}, {232, 196}, 3, Hex(0xC02020));
    canvas.Line({232, 182}, {218, 196}, 3, Hex(0xC02020));
    Compass(canvas, {440, 280}, 26);
    for (const float inset : {2.0f, 6.0f}) {
        canvas.FillRect(0, 0, kWidth, inset, Hex(0x5A3A1A));
        canvas.FillRect(0, kHeight - inset, kWidth, kHeight, Hex(0x5A3A1A));
        canvas.FillRect(0, 0, inset, kHeight, Hex(0x5A3A1A));
        canvas.FillRect(kWidth - inset, 0, kWidth, kHeight, Hex(0x5A3A1A), 0.5f);
    }
    // ToRgb throws unless Supersample() is 1, hence Downsample first.
    return ToRgb(canvas.Downsample());
}
