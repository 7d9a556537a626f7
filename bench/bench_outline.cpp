// The outline tool from one click on a 4096 x 4096 picture whose region
// covers half of it, beside a plain queue fill of the same region writing
// a byte mask: the floor that any outline pays at least. The region's
// colours and its surround are speckled, its edge wavy (or straight at 45
// degrees, the simplifier's worst case); the outline is capped at the
// records' 100 points, as the studio asks for it. Goal: under a second.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "bench/timed_pair.h"
#include "hotspot-studio/outline_fill.h"
#include "hotspot-studio/outline_simplify.h"
#include "hotspot-studio/outline_trace.h"

namespace {

constexpr int kSide = 4096;
constexpr int kTolerance = 32;
constexpr CPoint kClick{kSide / 2, kSide / 2};

enum Shape { wavy, diamond };

bool Inside(Shape shape, int x, int y) {
    const double dx = x + 0.5 - kSide / 2.0, dy = y + 0.5 - kSide / 2.0;
    if (shape == diamond) return std::abs(dx) + std::abs(dy) <= kSide / 2.0;
    // Half the picture's area, give or take the waves.
    return std::hypot(dx, dy) <= 1634 + 60 * std::sin(9 * std::atan2(dy, dx));
}

const QImage& Picture(Shape shape, QImage::Format format) {
    static std::vector<std::pair<std::pair<Shape, QImage::Format>, QImage>> made;
    for (const auto& [key, image] : made)
        if (key == std::pair(shape, format)) return image;
    QImage image(kSide, kSide, QImage::Format_RGB32);
    std::mt19937 random(3);
    for (int y = 0; y < kSide; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kSide; ++x) {
            const int shake = int(random() % 25) - 12;
            row[x] = Inside(shape, x, y) ? qRgb(190 + shake, 60 - shake, 50 + shake)
                                         : qRgb(40 - shake, 110 + shake, 170 + shake);
        }
    }
    made.push_back({{shape, format}, image.convertToFormat(format)});
    return made.back().second;
}

// The obvious fill: a queue of pixels, each neighbour tested as it is met.
std::size_t QueueFill(const QImage& picture, CPoint seed, int tolerance, std::vector<std::uint8_t>& mask) {
    const int w = picture.width(), h = picture.height();
    const int bytes = picture.depth() / 8;
    // 24 bits: red, green, blue; 32: blue, green, red, alpha.
    const int r = bytes == 3 ? 0 : 2, b = bytes == 3 ? 2 : 0;
    auto at = [&](int x, int y) { return picture.constScanLine(y) + std::size_t(x) * std::size_t(bytes); };
    const std::uint8_t* s = at(seed.x, seed.y);
    auto near = [&](const std::uint8_t* p) {
        return std::abs(p[r] - s[r]) <= tolerance && std::abs(p[1] - s[1]) <= tolerance &&
               std::abs(p[b] - s[b]) <= tolerance;
    };
    mask.assign(std::size_t(w) * std::size_t(h), 0);
    std::vector<std::uint32_t> queue{std::uint32_t(seed.y * w + seed.x)};
    mask[queue[0]] = 1;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int x = int(queue[next] % unsigned(w)), y = int(queue[next] / unsigned(w));
        for (const CPoint q : {CPoint{x - 1, y}, CPoint{x + 1, y}, CPoint{x, y - 1}, CPoint{x, y + 1}}) {
            if (q.x < 0 || q.y < 0 || q.x >= w || q.y >= h) continue;
            const std::size_t i = std::size_t(q.y) * std::size_t(w) + std::size_t(q.x);
            if (mask[i] || !near(at(q.x, q.y))) continue;
            mask[i] = 1;
            queue.push_back(std::uint32_t(i));
        }
    }
    return queue.size();
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// The whole outline (fill, edge, fewest points under the cap) beside the
// queue fill, in pairs of alternating order.
void BM_Outline(benchmark::State& state) {
    const QImage& picture = Picture(Shape(state.range(0)), QImage::Format(state.range(1)));
    std::vector<std::uint8_t> mask;
    std::vector<double> ours, floors, ratios;
    Outline outline;
    std::size_t filled = 0;
    bool oursFirst = false;
    for (auto _ : state) {
        oursFirst = !oursFirst;
        const PairSeconds t = TimePair(
            oursFirst,
            [&] {
                outline = OutlineAt(picture, kClick, {kTolerance, 1, 100});
            },
            [&] { filled = QueueFill(picture, kClick, kTolerance, mask); });
        benchmark::DoNotOptimize(outline.points.data());
        benchmark::DoNotOptimize(mask.data());
        ours.push_back(t.ours);
        floors.push_back(t.anchor);
        ratios.push_back(t.ours / t.anchor);
        state.SetIterationTime(t.ours);
    }
    if (filled != outline.regionPixels) state.SkipWithError("the two fills differ");
    state.counters["ours_ms"] = 1000 * Median(ours);
    state.counters["queue_fill_ms"] = 1000 * Median(floors);
    state.counters["ratio"] = Median(ratios);
    state.counters["region_share"] = double(outline.regionPixels) / (double(kSide) * kSide);
    state.counters["points"] = double(outline.points.size());
    state.counters["tolerance"] = outline.tolerance;
}

// Where the time goes: the fill, the edge walked, the simplification.
void BM_OutlineStages(benchmark::State& state) {
    const QImage& picture = Picture(Shape(state.range(0)), QImage::Format_RGB888);
    std::vector<double> fill, edge, thin;
    std::size_t corners = 0;
    for (auto _ : state) {
        FilledRegion region;
        std::vector<CPoint> ring;
        RingSimplifier::Result result;
        fill.push_back(Seconds([&] { region = FillFrom(picture, kClick, kTolerance); }));
        edge.push_back(Seconds([&] { ring = OuterEdge(region); }));
        thin.push_back(Seconds([&] { result = RingSimplifier(ring).Simplify(1, 100); }));
        benchmark::DoNotOptimize(result.points.data());
        corners = ring.size();
        state.SetIterationTime(fill.back() + edge.back() + thin.back());
    }
    state.counters["fill_ms"] = 1000 * Median(fill);
    state.counters["edge_ms"] = 1000 * Median(edge);
    state.counters["simplify_ms"] = 1000 * Median(thin);
    state.counters["corners"] = double(corners);
}

}  // namespace

BENCHMARK(BM_Outline)
    ->ArgsProduct({{wavy, diamond}, {QImage::Format_RGB888, QImage::Format_RGB32}})
    ->ArgNames({"diamond", "format"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);
BENCHMARK(BM_OutlineStages)
    ->Arg(wavy)
    ->Arg(diamond)
    ->ArgName("diamond")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);
BENCHMARK_MAIN();
