// Hotspot files of 2 GiB, sparse and so wholly in the page cache, nearly all
// free records with the picture's at the start, middle and end: the studio's
// reading of them in blocks on its loader's thread, and hotspot-export's two
// reads of them, each beside the same reading done a record at a time as
// both tools did before, in the same iteration and in alternating order.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <chrono>
#include <stdexcept>

#include "bench/scratch_folder.h"
#include "bench/timed_pair.h"
#include "hotspot-export/group_hotspots.h"
#include "hotspot-export/picture_index.h"
#include "hotspot-export/read_hotspots.h"
#include "hotspot-studio/hotspot_records.h"
#include "hotspot-studio/studio_document.h"
#include "suite/hotspots/record_text.h"
#include "tests/support/record_at_a_time.h"

namespace {

constexpr std::uint64_t kFileBytes = std::uint64_t{2} << 30;
constexpr const char* kPicture = "pic.bmp";

void WriteSparse(const std::filesystem::path& path, HotspotKind kind) {
    const unsigned size = RecordSizeOf(kind);
    const std::uint64_t count = kFileBytes / size;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(count * size)) != 0)
        throw std::runtime_error("cannot make " + path.string());
    for (std::uint64_t n : {std::uint64_t{0}, std::uint64_t{1}, count / 2, count - 1}) {
        StoredRecord r = NewRecord(kind, kPicture);
        SetRecordLink(r, "link-" + std::to_string(n));
        if (kind == HotspotKind::rect)
            SetRecordRect(r, {1, 2, 30, 40});
        else
            SetRecordPoints(r, {{1, 1}, {30, 1}, {1, 30}});
        if (::pwrite(fd, r.data(), r.size(), static_cast<off_t>(n * size)) != static_cast<ssize_t>(r.size()))
            throw std::runtime_error("cannot write " + path.string());
    }
    ::close(fd);
}

// Read through once, so that the page cache holds the file: a first read
// of a fresh sparse file fills the cache with zeroed pages, and costs
// seconds that neither reading would pay again.
void Warm(const std::filesystem::path& path) {
    CFile file(path.string(), CFile::modeRead | CFile::shareDenyNone);
    std::vector<std::uint8_t> block(std::size_t{1} << 20);
    for (std::uint64_t at = 0; file.ReadAt(block.data(), static_cast<unsigned>(block.size()), at) > 0;)
        at += block.size();
}

// Each file in a folder of its own, so that each kind is read alone.
struct Input {
    ScratchFolder rects{"bench-hotspot-rects"};
    ScratchFolder polys{"bench-hotspot-polys"};
    Input() {
        for (HotspotKind kind : {HotspotKind::rect, HotspotKind::poly}) {
            const std::filesystem::path file = Folder(kind) / RecordFileName(kind);
            WriteSparse(file, kind);
            Warm(file);
        }
    }
    const std::filesystem::path& Folder(HotspotKind kind) const {
        return kind == HotspotKind::rect ? rects.Path() : polys.Path();
    }
};

const Input& TheInput() {
    static const Input input;
    return input;
}

// The studio's reading as it was: the file held as the editors hold it,
// every record read on its own, the picture's kept.
std::size_t OldStudioRead(HotspotKind kind) {
    const unsigned size = RecordSizeOf(kind);
    HotspotRecordFile file(size);
    CFileException error;
    if (!file.Open((TheInput().Folder(kind) / RecordFileName(kind)).string(), &error))
        throw std::runtime_error(error.GetErrorMessage());
    const std::string name = CutToRecordText(kPicture);
    std::vector<StoredRecord> kept;
    const std::uint32_t count = file.RecordCount();
    for (std::uint32_t n = 0; n < count; ++n) {
        StoredRecord bytes(size, 0);
        if (file.ReadRecord(n, bytes.data(), size) != size) break;
        if (!IsLiveRecord(bytes.data()) || RecordPicture(bytes) != name) continue;
        kept.push_back(std::move(bytes));
    }
    return kept.size();
}

// The studio's own: opened, read on the loader's thread, the hotspots in
// through the event loop.
std::size_t StudioRead(HotspotKind kind) {
    StudioDocument doc;
    doc.OpenInBackground(TheInput().Folder(kind) / kPicture);
    while (doc.IsLoading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return doc.Areas().size();
}

// hotspot-export's work after its options: both reads, JSON to memory.
template <class Source>
qint64 Export(HotspotKind kind) {
    const RecordKind& records = RecordKindOf(kind);
    Source source(records.recordSize);
    if (std::string why = source.Open((TheInput().Folder(kind) / records.fileName).string()); !why.empty())
        throw std::runtime_error(why);
    const PictureIndex index = IndexPictures(source, records, std::nullopt, [](const std::string&) {});
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    WriteGroupedHotspots(source, records, index, *MakeJsonWriter(buffer));
    return out.size();
}

template <class Ours, class Old>
void Pairs(benchmark::State& state, Ours ours, Old old) {
    TheInput();
    double oursTotal = 0, oldTotal = 0;
    bool oursFirst = false;
    for (auto _ : state) {
        oursFirst = !oursFirst;
        double o = 0, p = 0;
        try {
            const PairSeconds t = TimePair(oursFirst, ours, old);
            o = t.ours;
            p = t.anchor;
        } catch (const std::exception& e) {
            return state.SkipWithError(e.what());
        }
        oursTotal += o;
        oldTotal += p;
        state.SetIterationTime(o);
    }
    state.counters["old_ms"] = benchmark::Counter(1000 * oldTotal / static_cast<double>(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(oursTotal / oldTotal);
}

void BM_StudioLoad(benchmark::State& state) {
    const auto kind = static_cast<HotspotKind>(state.range(0));
    Pairs(
        state, [kind] { benchmark::DoNotOptimize(StudioRead(kind)); },
        [kind] { benchmark::DoNotOptimize(OldStudioRead(kind)); });
}

void BM_ExportRead(benchmark::State& state) {
    const auto kind = static_cast<HotspotKind>(state.range(0));
    Pairs(
        state, [kind] { benchmark::DoNotOptimize(Export<FileRecordSource>(kind)); },
        [kind] { benchmark::DoNotOptimize(Export<RecordAtATime>(kind)); });
}

// 0 rectangles, 1 polygons.
BENCHMARK(BM_StudioLoad)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExportRead)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
