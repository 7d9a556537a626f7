/*
 * Converts float pictures to 8-bit pixels, either as plain RGB or as indexes into a palette.
 * FitPalette builds a palette from the picture itself by median cut and three rounds of
 * refinement, and Quantise maps each pixel to its nearest entry with ordered dither. The picture
 * must already be downsampled, or the sampling and both conversions throw std::invalid_argument.
 */
#include "tools/art/quantise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

// A run [begin, end) of the sample vector; the boxes together cover it without overlap.
struct Box {
    std::size_t begin, end;
    int channel;   // the channel with the largest spread of error
    double error;  // that channel's sum of squared deviations
};

using Rgbi = std::array<int, 3>;

Rgb8 ToRgb8(Color c) {
    auto q = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255)); };
    return {q(c.r), q(c.g), q(c.b)};
}

void RequireDownsampled(const Canvas& picture) {
    if (picture.Supersample() != 1) throw std::invalid_argument("picture not downsampled");
}

std::vector<Rgbi> Samples(const Canvas& picture, int step) {
    RequireDownsampled(picture);
    std::vector<Rgbi> out;
    // The start shifts by row, so a step of 3 picks a diagonal pattern and not columns: rows 0, 1
    // and 2 begin at x = 0, 1 and 2. A step of 1 takes every pixel.
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = (y * 7) % step; x < picture.Width(); x += step) {
            const Rgb8 c = ToRgb8(picture.At(x, y));
            out.push_back({c.r, c.g, c.b});
        }
    return out;
}

Box MakeBox(const std::vector<Rgbi>& px, std::size_t begin, std::size_t end) {
    Box box{begin, end, 0, -1};
    for (int ch = 0; ch < 3; ++ch) {
        double sum = 0, sum2 = 0;
        for (std::size_t i = begin; i < end; ++i) {
            sum += px[i][ch];
            sum2 += double(px[i][ch]) * px[i][ch];
        }
        // The squared deviations without a second pass: 10 and 20 give 500 - 900 / 2 = 50. The
        // start value of -1 lets the first channel in even when its error is 0.
        const double error = sum2 - sum * sum / double(end - begin);
        if (error > box.error) box = {begin, end, ch, error};
    }
    return box;
}

// Perceptual weights: the eye sees green steps most, blue least.
int Distance(const Rgbi& a, const Rgb8& b) {
    const int dr = a[0] - b.r, dg = a[1] - b.g, db = a[2] - b.b;
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

int Nearest(const Rgbi& c, const std::vector<Rgb8>& palette) {
    // The palette must not be empty. On a tie the lower index wins.
    int best = 0, bestDistance = Distance(c, palette[0]);
    for (int i = 1; i < static_cast<int>(palette.size()); ++i) {
        const int d = Distance(c, palette[i]);
        if (d < bestDistance) best = i, bestDistance = d;
    }
    return best;
}

std::vector<Rgb8> MedianCut(std::vector<Rgbi>& px, int colours) {
    std::vector<Box> boxes{MakeBox(px, 0, px.size())};
    while (static_cast<int>(boxes.size()) < colours) {
        auto worst = std::max_element(boxes.begin(), boxes.end(),
                                      [](const Box& a, const Box& b) { return a.error < b.error; });
        // A worst error of 0 means that each box holds a single colour, so the palette comes out
        // shorter than asked.
        if (worst->error <= 0 || worst->end - worst->begin < 2) break;
        const Box box = *worst;
        const std::size_t mid = box.begin + (box.end - box.begin) / 2;
        // Only the split matters, not the full order: samples before mid end up no larger in that
        // channel than those from mid on. Five samples split into 2 and 3.
        std::nth_element(px.begin() + box.begin, px.begin() + mid, px.begin() + box.end,
                         [ch = box.channel](const Rgbi& a, const Rgbi& b) { return a[ch] < b[ch]; });
        *worst = MakeBox(px, box.begin, mid);
        // push_back can move the boxes and leave worst dangling, so the line above has to write
        // through it first.
        boxes.push_back(MakeBox(px, mid, box.end));
    }
    std::vector<Rgb8> palette;
    for (const Box& box : boxes) {
        double s[3] = {0, 0, 0};
        for (std::size_t i = box.begin; i < box.end; ++i)
            for (int ch = 0; ch < 3; ++ch) s[ch] += px[i][ch];
        const double n = double(box.end - box.begin);
        palette.push_back({static_cast<std::uint8_t>(std::lround(s[0] / n)),
                           static_cast<std::uint8_t>(std::lround(s[1] / n)),
                           static_cast<std::uint8_t>(std::lround(s[2] / n))});
    }
    return palette;
}

void Refine(const std::vector<Rgbi>& px, std::vector<Rgb8>& palette) {
    std::vector<std::array<double, 4>> sums(palette.size(), {0, 0, 0, 0});
    for (const Rgbi& c : px) {
        auto& s = sums[Nearest(c, palette)];
        s[0] += c[0], s[1] += c[1], s[2] += c[2], s[3] += 1;
    }
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const auto& s = sums[i];
        // An entry that no sample chose keeps its colour; a mean would divide by zero.
        if (s[3] == 0) continue;
        palette[i] = {static_cast<std::uint8_t>(std::lround(s[0] / s[3])),
                      static_cast<std::uint8_t>(std::lround(s[1] / s[3])),
                      static_cast<std::uint8_t>(std::lround(s[2] / s[3]))};
    }
}

constexpr int kBayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
constexpr int kRefineRounds = 3;

}  // namespace

// DrawNightCheckerboard picks its colours by index, so the order of the entries matters.
const std::vector<Rgb8>& VgaPalette() {
    static const std::vector<Rgb8> kVga = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                           {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                           {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                           {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    return kVga;
}

std::vector<Rgb8> FitPalette(const Canvas& picture, int colours) {
    std::vector<Rgbi> px = Samples(picture, 1);
    std::vector<Rgb8> palette = MedianCut(px, colours);
    // k-means on a sparser sample: enough to settle the entries, a third of the work.
    const std::vector<Rgbi> sparse = Samples(picture, 3);
    for (int i = 0; i < kRefineRounds; ++i) Refine(sparse, palette);
    std::sort(palette.begin(), palette.end(),
              [](const Rgb8& a, const Rgb8& b) { return a.r * 3 + a.g * 6 + a.b < b.r * 3 + b.g * 6 + b.b; });
    // Fills up to the asked count after the sort, so added entries come last and leave the fitted
    // ones in place.
    palette.resize(colours);
    return palette;
}

IndexedImage Quantise(const Canvas& picture, const std::vector<Rgb8>& palette, int bitsPerPixel,
                      float dither) {
    RequireDownsampled(picture);
    IndexedImage out{picture.Width(), picture.Height(), bitsPerPixel, palette, {}};
    out.pixels.reserve(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // The table spreads the offsets evenly about zero: with dither 4 they run from -1.875
            // to 1.875 levels, and with 0 the rounding is plain.
            const float offset = (kBayer4[y & 3][x & 3] / 16.0f - 0.5f + 1 / 32.0f) * dither;
            const Color c = picture.At(x, y);
            auto level = [&](float v) {
                return std::clamp(static_cast<int>(std::lround(v * 255 + offset)), 0, 255);
            };
            // The index is stored in a byte, so a palette can have at most 256 entries.
            out.pixels.push_back(
                static_cast<std::uint8_t>(Nearest({level(c.r), level(c.g), level(c.b)}, palette)));
        }
    return out;
}

RgbImage ToRgb(const Canvas& picture) {
    RequireDownsampled(picture);
    RgbImage out{picture.Width(), picture.Height(), {}};
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.pixels.push_back(ToRgb8(picture.At(x, y)));
    return out;
}
