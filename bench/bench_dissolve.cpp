// One dissolve step on a full-HD client (the step's brush and the masked
// copy) beside a plain copy of the same size, the floor, in alternating
// pairs; and one tick of the frame animation (a 126 x 133 frame drawn from
// its picture).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/scratch_folder.h"
#include "bench/timed_pair.h"
#include "programs/morvist/morvist_dlg.h"
#include "programs/zephanel/zephanel_dlg.h"
#include "suite/dib/dib.h"
#include "tests/support/bmp_writer.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct Screens {
    Surface client{kWidth, kHeight, PixelFromRgb(10, 20, 30)};
    CBitmap target;
    CDC clientDC{&client, client.Bounds()};
    CDC targetDC;
    Screens() {
        target.CreateBitmap(kWidth, kHeight, 1, 8, nullptr);
        targetDC.CreateCompatibleDC(&clientDC);
        targetDC.SelectObject(&target);
        targetDC.FillSolidRect({0, 0, kWidth, kHeight}, RGB(200, 100, 50));
    }
};

// One step with the dissolve's brush and masked copy.
void DissolveStep(Screens& s, CMorvistDlg& dlg, int step) {
    std::unique_ptr<CBrush> brush = dlg.MakeDissolveBrush(step);
    CBrush* kept = s.clientDC.SelectObject(brush.get());
    benchmark::DoNotOptimize(s.clientDC.BitBlt(0, 0, kWidth, kHeight, &s.targetDC, 0, 0, kMaskedCopy));
    s.clientDC.SelectObject(kept);
    benchmark::ClobberMemory();
}

void PlainCopy(Screens& s) {
    benchmark::DoNotOptimize(s.clientDC.BitBlt(0, 0, kWidth, kHeight, &s.targetDC, 0, 0, SRCCOPY));
    benchmark::ClobberMemory();
}

// Each iteration runs a step and a plain copy, in turn order alternating,
// so that the ratio comes from pairs run under the same load; a busy
// machine slows both alike.
void BM_DissolveStep(benchmark::State& state) {
    Screens s;
    CMorvistDlg dlg;
    int step = 1;
    bool stepFirst = false;
    double copyTotal = 0;
    std::vector<double> ratios;
    for (auto _ : state) {
        stepFirst = !stepFirst;
        const auto dissolve = [&] { DissolveStep(s, dlg, step); };
        const PairSeconds t = TimePair(stepFirst, dissolve, [&] { PlainCopy(s); });
        const double stepTime = t.ours;
        const double copyTime = t.anchor;
        step = step % 7 + 1;
        copyTotal += copyTime;
        if (copyTime > 0) ratios.push_back(stepTime / copyTime);
        state.SetIterationTime(stepTime);
    }
    state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
    const double n = static_cast<double>(state.iterations());
    state.counters["copy_ms"] = benchmark::Counter(1000 * copyTotal / n);
    // The median pair: a pair that another process interrupted does not move it.
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    state.counters["ratio"] = benchmark::Counter(ratios.empty() ? 0 : ratios[ratios.size() / 2]);
}

void BM_AnimationTick(benchmark::State& state) {
    const ScratchFolder folder("bench-dissolve");
    bmp_test::BmpSpec spec;
    spec.width = 560;
    spec.height = 560;
    spec.bitsPerPixel = 8;
    spec.table = bmp_test::TestTable(256);
    spec.bits = bmp_test::PackRows(560, 560, 8, false,
                                   [](int x, int y) { return static_cast<std::uint32_t>(x ^ y); });
    CFile f(folder.Write("frames.bmp", bmp_test::WriteBmp(spec)), CFile::modeRead);
    DibHandle dib = LoadDibFromFile(f);
    Surface client(277, 180);
    CRect frame{75, 9, 75 + kFrameWidth, 9 + kFrameHeight};
    int k = 0;
    for (auto _ : state) {
        CDC dc(&client, frame);
        CRect source = FrameSourceRect(k / 4 + 1, k % 4 + 1);
        benchmark::DoNotOptimize(DrawDib(&dc, &frame, dib, &source, nullptr));
        k = (k + 1) % 16;
        benchmark::ClobberMemory();
    }
    MemFree(dib);
}

}  // namespace

BENCHMARK(BM_DissolveStep)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnimationTick)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
