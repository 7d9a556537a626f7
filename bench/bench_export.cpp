// hotspot-export on a million rectangle records (272 MB, in the page cache):
// each format beside the floor of reading the file in the export's blocks
// and writing an output of the same size the way the export writes it
// (beside its name, fsynced, renamed into place); and the same records
// spread over 100,000 interleaved pictures beside all on one picture. Each
// pair in the same iteration, in alternating order; the ratio is that of
// the median pair. Peak memory is what the run adds to the resident size.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/scratch_folder.h"
#include "bench/timed_pair.h"
#include "hotspot-export/export_format.h"
#include "hotspot-export/export_output.h"
#include "hotspot-export/group_hotspots.h"
#include "hotspot-export/picture_index.h"
#include "hotspot-export/read_hotspots.h"
#include "suite/hotspots/record_blocks.h"
#include "suite/hotspots/record_text.h"
#include "suite/hotspots/rect_record.h"

namespace {

constexpr std::uint32_t kRecords = 1'000'000;
constexpr std::uint32_t kInterleavedPictures = 100'000;
constexpr ExportFormat kFormats[] = {ExportFormat::html, ExportFormat::json, ExportFormat::svg,
                                     ExportFormat::responsive};
constexpr const char* kFormatNames[] = {"html", "json", "svg", "responsive"};

// Record n on picture n % pictures, linked as a site's pages are.
void WriteRecords(const std::filesystem::path& path, std::uint32_t pictures) {
    constexpr std::uint32_t kPerWrite = 4096;
    const unsigned size = rect_hotspots::kRecordSize;
    std::vector<std::uint8_t> block(std::size_t{kPerWrite} * size);
    std::ofstream out(path, std::ios::binary);
    for (std::uint32_t first = 0; first < kRecords; first += kPerWrite) {
        std::fill(block.begin(), block.end(), 0);
        for (std::uint32_t i = 0; i < kPerWrite; ++i) {
            const std::uint32_t n = first + i;
            std::uint8_t* record = block.data() + std::size_t{i} * size;
            WriteRecordText(record + kPictureNameOffset, "picture-" + std::to_string(n % pictures) + ".bmp");
            WriteRecordText(record + kLinkTextOffset,
                            "https://example.com/pages/" + std::to_string(n) + ".html");
            const auto x = static_cast<std::int32_t>(n % 1900), y = static_cast<std::int32_t>(n % 1000);
            rect_hotspots::EncodeRecordRect(record, {x, y, x + 40, y + 25});
        }
        out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
    }
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

struct Input {
    ScratchFolder folder{"bench-export"};
    std::filesystem::path onePicture = folder.Path() / "one";
    std::filesystem::path interleaved = folder.Path() / "spread";
    Input() {
        for (const auto& [at, pictures] :
             {std::pair{onePicture, 1u}, std::pair{interleaved, kInterleavedPictures}}) {
            std::filesystem::create_directory(at);
            WriteRecords(at / "IMAGLINK.DAT", pictures);
        }
    }
};

const Input& TheInput() {
    static const Input input;
    return input;
}

// What the tool does after its options, into `out` beside the data file;
// the bytes written.
std::uintmax_t Export(const std::filesystem::path& folder, ExportFormat format) {
    const RecordKind& kind = RecordKindOf(HotspotKind::rect);
    FileRecordSource source(kind.recordSize);
    if (std::string why = source.Open((folder / kind.fileName).string()); !why.empty())
        throw std::runtime_error(why);
    const PictureIndex index = IndexPictures(source, kind, std::nullopt, [](const std::string&) {});
    ExportOutput out;
    const std::string name = (folder / "out").string();
    if (!out.OpenFile(name)) throw std::runtime_error(out.Reason());
    WriteGroupedHotspots(source, kind, index, *MakeWriter(format, out, index.Stacked()));
    if (!out.Finish()) throw std::runtime_error(out.Reason());
    return std::filesystem::file_size(name);
}

// The least an export can do: the file read in the export's blocks, and
// `bytes` written through the export's own output in its buffer's pieces.
void Floor(const std::filesystem::path& folder, std::uintmax_t bytes) {
    CFile file((folder / "IMAGLINK.DAT").string(), CFile::modeRead | CFile::shareDenyNone);
    std::vector<std::uint8_t> block(kRecordBlockBytes);
    std::uint64_t at = 0;
    while (const unsigned got = file.ReadAt(block.data(), static_cast<unsigned>(block.size()), at)) at += got;
    benchmark::DoNotOptimize(block.data());
    ExportOutput out;
    if (!out.OpenFile((folder / "floor").string())) throw std::runtime_error(out.Reason());
    const std::string piece(1 << 16, 'x');
    for (std::uintmax_t left = bytes; left > 0;) {
        const auto n = static_cast<qint64>(std::min<std::uintmax_t>(left, piece.size()));
        out.write(piece.data(), n);
        left -= static_cast<std::uintmax_t>(n);
    }
    if (!out.Finish()) throw std::runtime_error(out.Reason());
}

long StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":")) return std::stol(line.substr(field.size() + 1));
    return 0;
}

// The resident peak a piece of work adds, in MB: what earlier work freed
// is handed back and the peak reset first.
template <class Work>
double PeakMegabytes(Work&& work) {
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = StatusKb("VmRSS");
    work();
    return static_cast<double>(StatusKb("VmHWM") - before) / 1024.0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Ours timed as the benchmark's time, the other beside it as a counter.
template <class Ours, class Other>
void Pairs(benchmark::State& state, const char* otherName, Ours ours, Other other) {
    std::vector<double> ratios;
    double otherTotal = 0;
    bool oursFirst = false;
    for (auto _ : state) {
        oursFirst = !oursFirst;
        PairSeconds t;
        try {
            t = TimePair(oursFirst, ours, other);
        } catch (const std::exception& e) {
            return state.SkipWithError(e.what());
        }
        state.SetIterationTime(t.ours);
        otherTotal += t.anchor;
        ratios.push_back(t.ours / t.anchor);
    }
    state.counters[std::string(otherName) + "_ms"] =
        benchmark::Counter(1000 * otherTotal / static_cast<double>(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(Median(ratios));
}

void BM_ExportBesideFloor(benchmark::State& state) {
    const ExportFormat format = kFormats[state.range(0)];
    const std::filesystem::path& folder = TheInput().onePicture;
    std::uintmax_t bytes = 0;
    state.counters["peak_MB"] = PeakMegabytes([&] { bytes = Export(folder, format); });
    state.counters["output_MB"] = static_cast<double>(bytes) / 1e6;
    state.SetLabel(kFormatNames[state.range(0)]);
    Pairs(
        state, "floor", [&] { benchmark::DoNotOptimize(Export(folder, format)); },
        [&] { Floor(folder, bytes); });
}

void BM_InterleavedBesideOnePicture(benchmark::State& state) {
    const ExportFormat format = kFormats[state.range(0)];
    state.counters["peak_MB"] = PeakMegabytes([&] { Export(TheInput().interleaved, format); });
    state.counters["one_picture_peak_MB"] = PeakMegabytes([&] { Export(TheInput().onePicture, format); });
    state.SetLabel(kFormatNames[state.range(0)]);
    Pairs(
        state, "one_picture", [&] { benchmark::DoNotOptimize(Export(TheInput().interleaved, format)); },
        [&] { benchmark::DoNotOptimize(Export(TheInput().onePicture, format)); });
}

// 0 html, 1 json, 2 svg, 3 responsive.
BENCHMARK(BM_ExportBesideFloor)
    ->DenseRange(0, 3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_InterleavedBesideOnePicture)
    ->DenseRange(0, 3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // Large blocks always mapped, as in the tool's own short run: glibc
    // would otherwise raise the threshold after the first freed one, and
    // later runs would keep their freed blocks resident in the heap.
    ::mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
