// hotspot-studio beside a bare QGraphicsView showing the picture alone:
// opening a 4096 x 4096 picture with 1000 hotspots to its first painted
// frame, and one zoom step at 32 x with its repaint. Each iteration runs
// both, in turn order alternating, so the ratio comes from pairs run under
// the same conditions. Then the studio at 1000, 10000 and 100000 hotspots
// (bench_studio_scale.cpp) beside a bare view with one item per hotspot.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPixmap>
#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/scratch_folder.h"
#include "bench/timed_pair.h"
#include "hotspot-studio/studio_edits.h"
#include "hotspot-studio/studio_window.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/paint_watch.h"

namespace {

constexpr int kSide = 4096;
constexpr int kHotspots = 1000;
constexpr int kWidth = 1100, kHeight = 750;

// Half rectangles, half eight-cornered polygons, one per cell of a grid.
void WriteHotspots(const std::string& picture) {
    StudioDocument doc;
    doc.Open(picture);
    const int cells = static_cast<int>(std::ceil(std::sqrt(kHotspots)));
    const int cell = kSide / cells;
    for (int i = 0; i < kHotspots; ++i) {
        const int x = (i % cells) * cell + 8, y = (i / cells) * cell + 8, size = cell - 16;
        if (i % 2 == 0) {
            StudioEdits(doc).AddRectangle(CRect{x, y, x + size, y + size}, "rect.html");
            continue;
        }
        std::vector<CPoint> corners;
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            corners.push_back({x + size / 2 + static_cast<int>(size / 2 * std::cos(a)),
                               y + size / 2 + static_cast<int>(size / 2 * std::sin(a))});
        }
        StudioEdits(doc).AddPolygon(corners, "poly.html");
    }
    std::string error;
    if (!doc.Save(&error)) throw std::runtime_error("cannot write the hotspots: " + error);
}

struct Input {
    ScratchFolder folder{"bench-studio"};
    std::string picture;
    Input() {
        bmp_test::BmpSpec spec;
        spec.width = kSide;
        spec.height = kSide;
        spec.bitsPerPixel = 24;
        spec.bits = bmp_test::PackRows(kSide, kSide, 24, false, [](int x, int y) {
            return static_cast<std::uint32_t>(((x * 7) & 0xFF) << 16 | ((y * 5) & 0xFF) << 8 | ((x ^ y) & 0xFF));
        });
        picture = folder.Write("big.bmp", bmp_test::WriteBmp(spec));
        WriteHotspots(picture);
    }
};

const Input& TheInput() {
    static const Input input;
    return input;
}

class Studio {
   public:
    Studio() {
        window.tell = [](const QString& text) { throw std::runtime_error(text.toStdString()); };
        window.askToSave = [] { return StudioWindow::Answer::discard; };
        window.resize(kWidth, kHeight);
    }
    void Open() {
        window.show();
        if (!window.OpenPicture(QString::fromStdString(TheInput().picture))) throw std::runtime_error("not opened");
        WaitForPaint(window.Canvas().viewport());
    }
    QGraphicsView& View() { return window.Canvas(); }
    void Zoom(double zoom) { window.Canvas().SetZoom(zoom); }
    StudioWindow window;
};

class Bare {
   public:
    Bare() { view.resize(kWidth, kHeight); }
    void Open() {
        view.show();
        const QImage image(QString::fromStdString(TheInput().picture));
        if (image.isNull()) throw std::runtime_error("Qt cannot read the picture");
        scene.addPixmap(QPixmap::fromImage(image));
        view.setScene(&scene);
        view.fitInView(scene.sceneRect(), Qt::KeepAspectRatio);
        WaitForPaint(view.viewport());
    }
    QGraphicsView& View() { return view; }
    void Zoom(double zoom) { view.setTransform(QTransform::fromScale(zoom, zoom)); }
    QGraphicsScene scene;
    QGraphicsView view;
};

void Report(benchmark::State& state, double ours, double bare) {
    state.counters["bare_ms"] = benchmark::Counter(1000 * bare / static_cast<double>(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(ours / bare);
}

void BM_OpenToFirstFrame(benchmark::State& state) {
    TheInput();
    double ours = 0, bare = 0;
    bool oursFirst = false;
    for (auto _ : state) {
        oursFirst = !oursFirst;
        PairSeconds t;
        try {
            const auto studio = [] { Studio s; s.Open(); };
            const auto plain = [] { Bare s; s.Open(); };
            t = TimePair(oursFirst, studio, plain);
        } catch (const std::exception& e) {
            return state.SkipWithError(e.what());
        }
        ours += t.ours;
        bare += t.anchor;
        state.SetIterationTime(t.ours);
    }
    Report(state, ours, bare);
}

// From just under 32 x to 32 x and back, each step with its repaint, over
// the middle of the picture where the hotspots lie as everywhere.
void BM_ZoomStepAt32(benchmark::State& state) {
    Studio studio;
    Bare plain;
    try {
        studio.Open();
        plain.Open();
    } catch (const std::exception& e) {
        return state.SkipWithError(e.what());
    }
    const double zooms[2] = {32 / 1.4142135623730951, 32};
    // Both at full zoom once, with a turn of the event loop: the scroll bars
    // show, as they do for a user, in both views alike.
    studio.Zoom(32);
    plain.Zoom(32);
    QApplication::processEvents();
    for (QGraphicsView* v : {&studio.View(), &plain.View()}) v->centerOn(kSide / 2 + 40, kSide / 2 + 40);
    double ours = 0, bare = 0;
    int step = 0;
    for (auto _ : state) {
        const double zoom = zooms[++step % 2];
        const auto a = [&] { studio.Zoom(zoom); studio.View().centerOn(kSide / 2 + 40, kSide / 2 + 40); studio.View().viewport()->repaint(); };
        const auto b = [&] { plain.Zoom(zoom); plain.View().centerOn(kSide / 2 + 40, kSide / 2 + 40); plain.View().viewport()->repaint(); };
        const PairSeconds t = TimePair(step % 4 < 2, a, b);
        const double o = t.ours, p = t.anchor;
        ours += o;
        bare += p;
        state.SetIterationTime(o);
    }
    Report(state, ours, bare);
}

BENCHMARK(BM_OpenToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ZoomStepAt32)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

int PeakMemoryChild(const std::string& which, int count, const std::string& picture);

int main(int argc, char** argv) {
    // Offscreen, so the display and its compositor take no part.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    if (argc == 5 && std::string(argv[1]) == "--peak-memory") return PeakMemoryChild(argv[2], std::atoi(argv[3]), argv[4]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
