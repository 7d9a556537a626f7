/*
 * Paints two lake scenes from one layout and reduces each to a 256-colour indexed image. Above the
 * horizon a point takes its colour from the near hills, the far range or the sky; below it the
 * lake asks the same function for the mirrored height, so the reflection follows any change to the
 * scenery. Shore, pines and birds go over that before downsampling, which the palette step
 * requires. The shading works in picture heights, so x runs from 0 to the aspect ratio.
 */
#include <cmath>
#include <utility>
#include <vector>

#include "tools/art/noise.h"
#include "tools/art/pictures.h"
#include "tools/art/quantise.h"
#include "tools/art/raster.h"

namespace {

using Stops = std::vector<std::pair<float, Color>>;

// The look of one scene; the layout (sky, far range, near hills, lake, shore) is shared.
struct Mood {
    // The two scenes fill these fields by position, so a field added or moved here must change in
    // both lists too. The stops must be in rising order, and there must be at least one.
    Stops sky;  // over the height from the top to the horizon
    Point sun;  // in picture heights
    float sunRadius;
    Color sunCore, sunRim, glow;
    float glowStrength;
    Color cloudLit, cloudShade;
    float cloudCover;  // noise level above which there is cloud
    Color far, farLight, snow;
    // farHeight is the tallest the far range can get, in picture heights. jagged blends from
    // smooth hills at 0 to creased ridges at 1, and 0 also turns the snow off.
    float farHeight, jagged;
    Color nearLow, nearHigh;
    Color water;
    Color shore;
    // Layers add their own offset, and Fbm and Ridge add the octave number on top, so the offsets
    // need room between them: the five cloud octaves use seed to seed + 4, and the cloud light
    // starts at seed + 5.
    std::uint32_t seed;
};

constexpr float kHorizon = 0.62f;

Color Gradient(const Stops& stops, float t) {
    if (t <= stops.front().first) return stops.front().second;
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first) {
            // t is past the previous stop here, so the divisor is above zero even if two stops
            // coincide. Between sunset's stops at 0.3 and 0.6, t = 0.45 gives k = 0.5.
            const float k = (t - stops[i - 1].first) / (stops[i].first - stops[i - 1].first);
            return Mix(stops[i - 1].second, stops[i].second, k);
        }
    return stops.back().second;
}

float Ridge(float x, std::uint32_t seed) {
    float sum = 0, weight = 0.5f;
    for (int i = 0; i < 5; ++i) {
        // Folding the noise about 0.5 puts a sharp crest where it crosses the middle: 0.5 gives 1,
        // while 0 and 1 give 0. The weights add up to about 0.97, so the sum stays below 1.
        sum += (1 - std::fabs(ValueNoise(x, 3.7f * i, seed + i) * 2 - 1)) * weight;
        weight *= 0.5f;
        x *= 2.1f;
    }
    return sum;
}

float FarTop(const Mood& m, float x) {
    const float smooth = Fbm(x * 1.3f, 0.5f, 4, m.seed + 10);
    return kHorizon - m.farHeight * (0.35f + 0.65f * ((1 - m.jagged) * smooth +
                                                      m.jagged * Ridge(x * 2.2f, m.seed + 20)));
}

float NearTop(const Mood& m, float x, float aspect) {
    // Two bell-shaped hills near the left and right edges leave a gap in the middle, where the
    // land sinks to about the waterline and the far range shows.
    const float u = x / aspect;
    const float left = 0.17f * std::exp(-std::pow((u - 0.05f) / 0.28f, 2.0f));
    const float right = 0.12f * std::exp(-std::pow((u - 1.0f) / 0.22f, 2.0f));
    return kHorizon + 0.012f - (left + right) * (0.8f + 0.4f * Fbm(x * 2.5f, 1.5f, 4, m.seed + 30));
}

Color Sky(const Mood& m, float x, float y) {
    Color c = Gradient(m.sky, y / kHorizon);
    const float d = std::hypot(x - m.sun.x, y - m.sun.y);
    // The order of the mixes is the order of depth: the sun covers its glow, and clouds cover
    // both. The glow falls to 37 percent of its strength at a distance of 0.22.
    c = Mix(c, m.glow, Clamp01(m.glowStrength * std::exp(-d / 0.22f)));
    if (d < m.sunRadius) c = Mix(m.sunCore, m.sunRim, std::pow(d / m.sunRadius, 3.0f));
    const float n = Fbm(x * 1.6f, y * 7.0f, 5, m.seed);
    const float band = SmoothStep(0.02f, 0.12f, y) * (1 - SmoothStep(0.40f, 0.55f, y));
    const float cover = SmoothStep(m.cloudCover, m.cloudCover + 0.18f, n) * band;
    const float lit = Clamp01(1.1f - d * 1.1f) * 0.7f + 0.3f * Fbm(x * 3, y * 12 - 4, 3, m.seed + 5);
    return Mix(c, Mix(m.cloudShade, m.cloudLit, lit), cover * 0.92f);
}

// Everything above the waterline, which the lake mirrors.
Color Above(const Mood& m, float x, float y, float aspect) {
    const float nearTop = NearTop(m, x, aspect);
    if (y >= nearTop) {
        const float t = Clamp01((y - nearTop) / 0.1f);
        const float grain = Fbm(x * 14, y * 14, 3, m.seed + 40);
        return Scale(Mix(m.nearHigh, m.nearLow, t), 0.85f + 0.3f * grain);
    }
    const float farTop = FarTop(m, x);
    if (y >= farTop) {
        const float depth = Clamp01((y - farTop) / (kHorizon - farTop + 1e-3f));
        const float shade = Fbm(x * 9, y * 9, 4, m.seed + 50);
        Color c = Mix(m.farLight, m.far, Clamp01(depth * 0.8f + (shade - 0.5f) * 0.5f));
        // Snow lies on the peaks only: above a ragged altitude.
        const float altitude = (kHorizon - y) / m.farHeight;
        const float snowLine = 0.66f + 0.22f * Fbm(x * 7, y * 7, 3, m.seed + 60);
        if (m.jagged > 0 && altitude > snowLine) c = Mix(c, m.snow, 0.55f + 0.45f * shade);
        return Mix(c, Gradient(m.sky, 1.0f), 0.15f * (1 - depth));
    }
    return Sky(m, x, y);
}

Color Lake(const Mood& m, float x, float y, float aspect) {
    const float depth = y - kHorizon;
    // The divisor grows with depth, so ripples are packed near the horizon and broaden towards the
    // viewer.
    const float wave = ValueNoise(x * 5, y * 160 / (1 + depth * 10), m.seed + 70) - 0.5f;
    const float sway = ValueNoise(x * 2 + 9, y * 90, m.seed + 71) - 0.5f;
    // A point at y = 0.70 lies 0.08 below the horizon and so sees y = 0.54, shifted a little by
    // the wave.
    const float mirrorY = std::max(0.0f, kHorizon - depth - wave * 0.03f * (0.3f + depth * 3));
    const Color seen = Above(m, x + sway * 0.02f, mirrorY, aspect);
    const Color c = Mix(seen, m.water, Clamp01(0.22f + depth * 1.4f));
    return Scale(c, 0.92f - depth * 0.4f + wave * 0.12f);
}

void Pines(Canvas& canvas, const Mood& m, float baseY, int count, float x0, float x1) {
    const float h = static_cast<float>(canvas.Height());
    for (int i = 0; i < count; ++i) {
        const float x = x0 + (x1 - x0) * (i + 0.5f * Random01(i, 1, m.seed)) / count;
        const float tall = h * (0.12f + 0.12f * Random01(i, 2, m.seed));
        const float y = baseY + h * 0.02f * Random01(i, 3, m.seed);
        canvas.Line({x, y}, {x, y - tall}, h * 0.008f, m.shore);
        for (int tier = 0; tier < 4; ++tier) {
            // Tier 0 is the narrow top. Tier 3 starts at 0.4 of the tree's height and its base
            // ends at 0.15, which leaves the trunk bare below.
            const float top = y - tall * (1 - 0.2f * tier), half = tall * (0.12f + 0.07f * tier);
            canvas.FillPolygon(
                {{x, top - tall * 0.12f}, {x + half, top + tall * 0.25f}, {x - half, top + tall * 0.25f}},
                m.shore);
        }
    }
}

Canvas DrawScene(const Mood& m, int width, int height) {
    Canvas canvas(width, height, 2);
    const float h = static_cast<float>(height), aspect = static_cast<float>(width) / h;
    canvas.Shade([&](float px, float py, Color) {
        const float x = px / h, y = py / h;
        return y < kHorizon ? Above(m, x, y, aspect) : Lake(m, x, y, aspect);
    });
    // A dark near shore with pines frames the lake from the bottom left.
    const float shoreY = h * 0.9f;
    std::vector<Point> shore = {{0, h * 0.78f}};
    for (int i = 0; i <= 24; ++i) {
        const float x = width * 0.55f * i / 24.0f;
        // The square lowers the shore towards the right, by 0.02 h halfway and 0.08 h at the end,
        // before the noise lifts it by up to 0.03 h.
        shore.push_back({x, shoreY + h * 0.04f * (i / 24.0f) * (i / 24.0f) * 2 -
                                h * 0.03f * Fbm(x / h * 8, 0, 3, m.seed)});
    }
    shore.push_back({width * 0.55f, h});
    shore.push_back({0, h});
    canvas.FillPolygon(shore, m.shore);
    Pines(canvas, m, shoreY, 5, 0, width * 0.22f);
    for (int i = 0; i < 4; ++i) {  // birds
        const float bx = width * (0.3f + 0.05f * i), by = h * (0.18f + 0.03f * ((i * 7) % 3)), s = h * 0.012f;
        canvas.Line({bx - s, by - s * 0.6f}, {bx, by}, h * 0.005f, m.shore);
        canvas.Line({bx, by}, {bx + s, by - s * 0.6f}, h * 0.005f, m.shore);
    }
    return canvas.Downsample();
}

}  // namespace

IndexedImage DrawSunsetLake() {
    const Mood sunset{{{0.0f, Hex(0x1B1447)},
                       {0.3f, Hex(0x4A2A78)},
                       {0.6f, Hex(0xB8467A)},
                       {0.85f, Hex(0xF58A4C)},
                       {1.0f, Hex(0xFFD27A)}},
                      {0.98f, 0.53f},
                      0.075f,
                      Hex(0xFFF6D0),
                      Hex(0xFFB347),
                      Hex(0xFFB060),
                      0.75f,
                      Hex(0xFF9E6A),
                      Hex(0x3B1E52),
                      0.52f,
                      Hex(0x4A2458),
                      Hex(0x8A4A7A),
                      Hex(0xFFFFFF),
                      0.17f,
                      0.15f,
                      Hex(0x140A1E),
                      Hex(0x2E1838),
                      Hex(0x2A1E50),
                      Hex(0x0C0612),
                      7};
    const Canvas picture = DrawScene(sunset, 320, 200);
    return Quantise(picture, FitPalette(picture, 256), 8, 4);
}

IndexedImage DrawMountainBanner() {
    const Mood day{{{0.0f, Hex(0x2C64B8)}, {0.6f, Hex(0x6FA8E0)}, {1.0f, Hex(0xCFE6F5)}},
                   {2.3f, 0.16f},
                   0.05f,
                   Hex(0xFFFFF4),
                   Hex(0xFFF0B0),
                   Hex(0xFFFFE0),
                   0.45f,
                   Hex(0xFFFFFF),
                   Hex(0xB8C4D8),
                   0.55f,
                   Hex(0x46566E),
                   Hex(0x7C8CA8),
                   Hex(0xF4F8FF),
                   0.34f,
                   0.85f,
                   Hex(0x1E4A1C),
                   Hex(0x4E8A34),
                   Hex(0x1E5078),
                   Hex(0x14301A),
                   11};
    const Canvas picture = DrawScene(day, 694, 240);
    return Quantise(picture, FitPalette(picture, 256), 8, 4);
}
