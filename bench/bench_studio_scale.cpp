// The studio at 1000, 10000 and 100000 hotspots on a 4096 x 4096 picture
// (half rectangles, half eight-cornered polygons) beside a bare
// QGraphicsView of the same picture with one plain item per hotspot: open,
// a pan step and a zoom step with their repaint, a hit test, a 1-pixel
// move, a save after it, and the peak memory of a process that only opens.
// And the document opening the same hotspots as one map of a web page
// beside their record files, in the same iteration.
#include <benchmark/benchmark.h>
#include <gumbo.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/scratch_folder.h"
#include "bench/timed_pair.h"
#include "hotspot-studio/page_store.h"
#include "hotspot-studio/studio_edits.h"
#include "hotspot-studio/studio_window.h"
#include "imagemap/page_rewrite.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/paint_watch.h"

extern char** environ;

namespace {

constexpr int kSide = 4096;
constexpr int kWidth = 1100, kHeight = 750;

// Hotspot i of count, one per cell of a grid over the picture, in the
// list's order. Made one at a time: the bare view's peak memory is to be
// its items', not a list's of them all.
Area HotspotAt(int i, int count) {
    const int cells = static_cast<int>(std::ceil(std::sqrt(count)));
    const int cell = kSide / cells;
    const int size = std::max(2, cell - cell / 4);
    const int x = (i % cells) * cell + cell / 8, y = (i / cells) * cell + cell / 8;
    Area area;
    if (i % 2 == 0) {
        area.shape = AreaShape::rect;
        area.coords = {x, y, x + size, y + size};
        area.Set("href", "rect.html");
        return area;
    }
    area.shape = AreaShape::poly;
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        area.coords.push_back(x + size / 2 + static_cast<int>(size / 2 * std::cos(a)));
        area.coords.push_back(y + size / 2 + static_cast<int>(size / 2 * std::sin(a)));
    }
    area.Set("href", "poly.html");
    return area;
}

// Set in the child of PeakMemory: the picture its parent made.
std::string g_givenPicture;

struct ScaleInput {
    ScratchFolder folder{"bench-studio-scale"};
    std::string picture;
    // The same hotspots as the one map of a page over the picture.
    std::string page;
    explicit ScaleInput(int count) {
        if (!g_givenPicture.empty()) {
            picture = g_givenPicture;
            return;
        }
        std::vector<Area> areas;
        for (int i = 0; i < count; ++i) areas.push_back(HotspotAt(i, count));
        bmp_test::BmpSpec spec;
        spec.width = kSide;
        spec.height = kSide;
        spec.bitsPerPixel = 24;
        spec.bits = bmp_test::PackRows(kSide, kSide, 24, false, [](int x, int y) {
            return static_cast<std::uint32_t>(((x * 7) & 0xFF) << 16 | ((y * 5) & 0xFF) << 8 | ((x ^ y) & 0xFF));
        });
        picture = folder.Write("big.bmp", bmp_test::WriteBmp(spec));
        page = folder.Write("big.html", NewPage({"big.bmp", kSide, kSide, "big"}, "big", areas));
        StudioDocument doc;
        doc.Open(picture);
        std::vector<std::string> notes;
        if (StudioEdits(doc).ImportAreas(areas, &notes) != count) throw std::runtime_error("hotspots not taken");
        std::string error;
        if (!doc.Save(&error)) throw std::runtime_error("cannot write the hotspots: " + error);
    }
};

const ScaleInput& InputOf(int count) {
    static std::map<int, std::unique_ptr<ScaleInput>> inputs;
    auto& input = inputs[count];
    if (!input) input = std::make_unique<ScaleInput>(count);
    return *input;
}

class Studio {
   public:
    explicit Studio(int count) : m_count(count) {
        window.tell = [](const QString& text) { throw std::runtime_error(text.toStdString()); };
        window.askToSave = [] { return StudioWindow::Answer::discard; };
        window.resize(kWidth, kHeight);
    }
    // To the first frame with every hotspot in.
    void Open() {
        window.show();
        if (!window.OpenPicture(QString::fromStdString(InputOf(m_count).picture)))
            throw std::runtime_error("not opened");
        while (window.Document().IsLoading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        // The frame with every hotspot in; one may have shown while they came.
        window.Canvas().viewport()->update();
        WaitForPaint(window.Canvas().viewport());
        if (window.Document().Areas().size() != std::size_t(m_count)) throw std::runtime_error("not all read");
    }
    QGraphicsView& View() { return window.Canvas(); }
    void Zoom(double zoom) { window.Canvas().SetZoom(zoom); }
    int HitTest(CPoint p) { return window.Document().HitTest(p); }
    StudioWindow window;

   private:
    int m_count;
};

class Bare {
   public:
    explicit Bare(int count) : m_count(count) { view.resize(kWidth, kHeight); }
    void Open() {
        view.show();
        const QImage image(QString::fromStdString(InputOf(m_count).picture));
        if (image.isNull()) throw std::runtime_error("Qt cannot read the picture");
        scene.addPixmap(QPixmap::fromImage(image))->setZValue(-1);
        QPen pen(QColor(255, 40, 40));
        pen.setCosmetic(true);
        // The first in the list on top, as a browser tries them.
        for (int i = 0; i < m_count; ++i) {
            const Area area = HotspotAt(i, m_count);
            QAbstractGraphicsShapeItem* item = nullptr;
            if (area.shape == AreaShape::rect) {
                const CRect r = area.Bounds();
                item = scene.addRect(QRectF(r.left, r.top, r.Width(), r.Height()), pen);
            } else {
                QPolygonF polygon;
                for (std::size_t k = 0; k + 1 < area.coords.size(); k += 2)
                    polygon << QPointF(area.coords[k], area.coords[k + 1]);
                item = scene.addPolygon(polygon, pen);
            }
            item->setZValue(m_count - i);
        }
        view.setScene(&scene);
        view.fitInView(scene.sceneRect(), Qt::KeepAspectRatio);
        WaitForPaint(view.viewport());
    }
    QGraphicsView& View() { return view; }
    void Zoom(double zoom) { view.setTransform(QTransform::fromScale(zoom, zoom)); }
    // The topmost hotspot under the point, as the scene finds it.
    QGraphicsItem* HitTest(CPoint p) {
        for (QGraphicsItem* item : scene.items(QPointF(p.x + 0.5, p.y + 0.5), Qt::IntersectsItemShape,
                                               Qt::DescendingOrder))
            if (item->zValue() >= 0) return item;
        return nullptr;
    }
    QGraphicsScene scene;
    QGraphicsView view;

   private:
    int m_count;
};

template <class Viewer>
std::unique_ptr<Viewer> Opened(benchmark::State& state) {
    auto viewer = std::make_unique<Viewer>(static_cast<int>(state.range(0)));
    viewer->Open();
    return viewer;
}

// The same, or none with the run marked skipped and why.
template <class Viewer>
std::unique_ptr<Viewer> OpenedOrSkipped(benchmark::State& state) {
    try {
        return Opened<Viewer>(state);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
}

template <class Viewer>
void Open(benchmark::State& state) {
    InputOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        try {
            state.SetIterationTime(Seconds([&] { Opened<Viewer>(state); }));
        } catch (const std::exception& e) {
            return state.SkipWithError(e.what());
        }
    }
}

// At 1 x over the middle of the picture: a step of 40 pixels to the right
// and back, each with a repaint of the whole view.
template <class Viewer>
void Pan(benchmark::State& state) {
    const std::unique_ptr<Viewer> v = OpenedOrSkipped<Viewer>(state);
    if (!v) return;
    v->Zoom(1);
    QApplication::processEvents();
    v->View().centerOn(kSide / 2, kSide / 2);
    QScrollBar* bar = v->View().horizontalScrollBar();
    int step = 0;
    for (auto _ : state) {
        const int by = ++step % 2 ? 40 : -40;
        state.SetIterationTime(Seconds([&] {
            bar->setValue(bar->value() + by);
            v->View().viewport()->repaint();
        }));
    }
}

// Between 1 x and 1.41 x about the middle, each step with its repaint.
template <class Viewer>
void Zoom(benchmark::State& state) {
    const std::unique_ptr<Viewer> v = OpenedOrSkipped<Viewer>(state);
    if (!v) return;
    const double zooms[2] = {1, 1.4142135623730951};
    v->Zoom(zooms[1]);
    QApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        const double zoom = zooms[++step % 2];
        state.SetIterationTime(Seconds([&] {
            v->Zoom(zoom);
            v->View().centerOn(kSide / 2, kSide / 2);
            v->View().viewport()->repaint();
        }));
    }
}

// 1000 points a round, the same for both.
template <class Viewer>
void HitTest(benchmark::State& state) {
    const std::unique_ptr<Viewer> v = OpenedOrSkipped<Viewer>(state);
    if (!v) return;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> at(0, kSide - 1);
    std::vector<CPoint> points;
    for (int i = 0; i < 1000; ++i) points.push_back({at(random), at(random)});
    std::size_t hits = 0;
    for (auto _ : state) {
        state.SetIterationTime(Seconds([&] {
            for (CPoint p : points) hits += v->HitTest(p) ? 1 : 0;
        }));
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hits_per_round"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

// The middle hotspot, selected, moved a pixel right and back, with the
// window's repaint that follows.
void BM_StudioEdit(benchmark::State& state) {
    const std::unique_ptr<Studio> s = OpenedOrSkipped<Studio>(state);
    if (!s) return;
    StudioDocument& doc = s->window.Document();
    const int id = doc.IdAt(doc.Areas().size() / 2);
    s->window.Canvas().Select(id);
    QApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        const int by = ++step % 2 ? 1 : -1;
        state.SetIterationTime(Seconds([&] {
            StudioEdits(doc).Move(id, by, 0);
            QApplication::processEvents();
        }));
    }
}

// Every other hotspot deleted in one step and the step undone, through the
// window's reaction to each; the two together timed.
void BM_StudioDeleteHalf(benchmark::State& state) {
    const std::unique_ptr<Studio> s = OpenedOrSkipped<Studio>(state);
    if (!s) return;
    StudioDocument& doc = s->window.Document();
    std::vector<int> half;
    for (std::size_t i = 0; i < doc.Areas().size(); i += 2) half.push_back(doc.IdAt(i));
    for (auto _ : state) {
        state.SetIterationTime(Seconds([&] {
            StudioEdits(doc).DeleteAreas(half, "Delete");
            QApplication::processEvents();
            doc.UndoStack().undo();
            QApplication::processEvents();
        }));
    }
}

// The last hotspot brought to the front and the step undone, as above.
void BM_StudioRestack(benchmark::State& state) {
    const std::unique_ptr<Studio> s = OpenedOrSkipped<Studio>(state);
    if (!s) return;
    StudioDocument& doc = s->window.Document();
    std::vector<int> order = doc.Ids();
    std::rotate(order.rbegin(), order.rbegin() + 1, order.rend());
    for (auto _ : state) {
        state.SetIterationTime(Seconds([&] {
            StudioEdits(doc).Reorder(order, "Bring to front");
            QApplication::processEvents();
            doc.UndoStack().undo();
            QApplication::processEvents();
        }));
    }
}

// A save after a 1-pixel move of the middle hotspot; the save alone timed.
void BM_StudioSave(benchmark::State& state) {
    const std::unique_ptr<Studio> s = OpenedOrSkipped<Studio>(state);
    if (!s) return;
    StudioDocument& doc = s->window.Document();
    const int id = doc.IdAt(doc.Areas().size() / 2);
    int step = 0;
    std::string error;
    for (auto _ : state) {
        StudioEdits(doc).Move(id, ++step % 2 ? 1 : -1, 0);
        bool saved = false;
        state.SetIterationTime(Seconds([&] { saved = doc.Save(&error); }));
        if (!saved) return state.SkipWithError(error.c_str());
    }
}

// The document's open as a user's takes it, to every area in and in the
// index: the page read and parsed, its map made a store and opened; the
// record files read in the background to their end. Each in a document of
// its own, let go after the timing.
void OpenPage(StudioDocument& doc, const std::string& path) {
    std::string why;
    std::optional<OpenedPage> page = ReadPage(path, &why);
    if (!page) throw std::runtime_error(why);
    const std::vector<MapOfPage> maps = MapsOfPage(page->parsed);
    if (maps.size() != 1) throw std::runtime_error("the page is not one map");
    doc.Open(std::make_unique<PageStore>(std::move(*page), maps[0].map));
}

void OpenRecords(StudioDocument& doc, const std::string& picture) {
    doc.OpenInBackground(picture);
    while (doc.IsLoading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

// The floor under the page's open: gumbo's bare parse of it and its
// clean-up, with gumbo's own allocator.
double GumboSeconds(const std::string& bytes) {
    return Seconds([&] {
        GumboOptions options = kGumboDefaultOptions;
        options.max_errors = 0;
        gumbo_destroy_output(&options, gumbo_parse_with_options(&options, bytes.data(), bytes.size()));
    });
}

void BM_PageOpen(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const ScaleInput& input = InputOf(count);
    std::ifstream in(input.page, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    double pageTotal = 0, recordsTotal = 0, gumboTotal = 0;
    bool pageFirst = false;
    for (auto _ : state) {
        auto page = std::make_unique<StudioDocument>();
        auto records = std::make_unique<StudioDocument>();
        pageFirst = !pageFirst;
        PairSeconds t;
        try {
            t = TimePair(
                pageFirst, [&] { OpenPage(*page, input.page); },
                [&] { OpenRecords(*records, input.picture); });
        } catch (const std::exception& e) {
            return state.SkipWithError(e.what());
        }
        if (page->Areas().size() != std::size_t(count) || records->Areas().size() != std::size_t(count))
            return state.SkipWithError("not all read");
        pageTotal += t.ours;
        recordsTotal += t.anchor;
        gumboTotal += GumboSeconds(bytes);
        state.SetIterationTime(t.ours);
    }
    const double iterations = double(state.iterations());
    state.counters["records_ms"] = benchmark::Counter(1000 * recordsTotal / iterations);
    state.counters["gumbo_ms"] = benchmark::Counter(1000 * gumboTotal / iterations);
    state.counters["ratio"] = benchmark::Counter(pageTotal / recordsTotal);
}

// A process of its own opens and reports its peak resident set: the
// benchmark's own process has held every other case.
void PeakMemory(benchmark::State& state, const char* which) {
    InputOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        int out[2];
        if (::pipe(out) != 0) return state.SkipWithError("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        std::string picture = InputOf(static_cast<int>(state.range(0))).picture;
        std::string count = std::to_string(state.range(0));
        char flag[] = "--peak-memory";
        char* argv[] = {self.data(), flag, const_cast<char*>(which), count.data(), picture.data(), nullptr};
        pid_t pid = 0;
        const int failed = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        char text[64] = {};
        const ssize_t got = failed ? -1 : ::read(out[0], text, sizeof text - 1);
        ::close(out[0]);
        int status = 0;
        if (!failed) ::waitpid(pid, &status, 0);
        if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return state.SkipWithError("child failed");
        state.counters["peak_MiB"] = std::strtod(text, nullptr) / 1024;
        state.SetIterationTime(1);
    }
}

void BM_StudioOpen(benchmark::State& state) { Open<Studio>(state); }
void BM_BareOpen(benchmark::State& state) { Open<Bare>(state); }
void BM_StudioPan(benchmark::State& state) { Pan<Studio>(state); }
void BM_BarePan(benchmark::State& state) { Pan<Bare>(state); }
void BM_StudioZoom(benchmark::State& state) { Zoom<Studio>(state); }
void BM_BareZoom(benchmark::State& state) { Zoom<Bare>(state); }
void BM_StudioHitTest(benchmark::State& state) { HitTest<Studio>(state); }
void BM_BareHitTest(benchmark::State& state) { HitTest<Bare>(state); }
void BM_StudioPeakMemory(benchmark::State& state) { PeakMemory(state, "studio"); }
void BM_BarePeakMemory(benchmark::State& state) { PeakMemory(state, "bare"); }

#define SCALES ->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)
BENCHMARK(BM_StudioOpen) SCALES->Iterations(5);
BENCHMARK(BM_BareOpen) SCALES->Iterations(5);
BENCHMARK(BM_PageOpen) SCALES->Iterations(5);
BENCHMARK(BM_StudioPan) SCALES->Iterations(100);
BENCHMARK(BM_BarePan) SCALES->Iterations(100);
BENCHMARK(BM_StudioZoom) SCALES->Iterations(100);
BENCHMARK(BM_BareZoom) SCALES->Iterations(100);
BENCHMARK(BM_StudioHitTest) SCALES->Iterations(50);
BENCHMARK(BM_StudioDeleteHalf) SCALES->Iterations(3);
BENCHMARK(BM_StudioRestack) SCALES->Iterations(3);
BENCHMARK(BM_BareHitTest) SCALES->Iterations(50);
BENCHMARK(BM_StudioEdit) SCALES->Iterations(50);
BENCHMARK(BM_StudioSave) SCALES->Iterations(20);
BENCHMARK(BM_StudioPeakMemory) SCALES->Iterations(1);
BENCHMARK(BM_BarePeakMemory) SCALES->Iterations(1);

}  // namespace

// The child of PeakMemory: open, then the peak resident set in KiB.
int PeakMemoryChild(const std::string& which, int count, const std::string& picture) {
    g_givenPicture = picture;
    try {
        if (which == "studio") {
            Studio s(count);
            s.Open();
        } else {
            Bare b(count);
            b.Open();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // VmHWM, not getrusage's peak: that one outlives the exec, the
    // parent's peak with it.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) std::printf("%s\n", line.substr(6).c_str());
    return 0;
}
