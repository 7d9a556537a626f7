// Loading and drawing a 4096 x 4096 picture: our LoadDibFromFile + DrawDib,
// Qt's best path (its reader, then drawImage onto an image that exists
// already, as a Qt program paints), a plain read + memcpy of the same
// bytes on one thread, and the floor of what ours does: the same threads
// reading the file and writing the surface once. Run with --benchmark_enable_random_interleaving and
// repetitions so that the ones to compare share the machine's state. Ours
// loads and draws a picture this large on several threads, so every figure
// is wall-clock time.
#include <benchmark/benchmark.h>
#include <immintrin.h>

#include <QImage>
#include <QPainter>
#include <atomic>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/scratch_folder.h"
#include "platform/core/cpu_features.h"
#include "platform/core/huge_pages.h"
#include "platform/core/work_pool.h"
#include "platform/gdi/dib_rows.h"
#include "suite/dib/dib.h"
#include "tests/support/bmp_writer.h"

namespace {

constexpr int kSide = 4096;

// The pictures are written once per run and kept until it ends.
std::string PicturePath(int bpp) {
    static const ScratchFolder folder("bench-dib");
    static std::string paths[33];
    std::string& path = paths[bpp];
    if (!path.empty()) return path;
    bmp_test::BmpSpec s;
    s.width = kSide;
    s.height = kSide;
    s.bitsPerPixel = static_cast<std::uint16_t>(bpp);
    if (bpp == 8) s.table = bmp_test::TestTable(256);
    s.bits = bmp_test::PackRows(kSide, kSide, bpp, false, [](int x, int y) {
        return static_cast<std::uint32_t>(x * 2654435761u ^ y * 40503u);
    });
    path = folder.Write("picture_" + std::to_string(bpp) + ".bmp", bmp_test::WriteBmp(s));
    return path;
}

void SetBytes(benchmark::State& state, const std::string& path) {
    CFile f(path, CFile::modeRead);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.GetLength()));
}

void LoadAndDraw(const std::string& path, Surface* target) {
    CFile file(path, CFile::modeRead);
    DibHandle dib = LoadDibFromFile(file);
    CDC dc(target, target->Bounds());
    const CRect whole{0, 0, kSide, kSide};
    benchmark::DoNotOptimize(DrawDib(&dc, &whole, dib, &whole, nullptr));
    MemFree(dib);
}

void BM_Ours(benchmark::State& state) {
    const std::string path = PicturePath(static_cast<int>(state.range(0)));
    Surface target(kSide, kSide);  // a window's surface exists before the paint
    for (auto _ : state) {
        LoadAndDraw(path, &target);
        benchmark::ClobberMemory();
    }
    SetBytes(state, path);
}

// The two halves of BM_Ours, to see where the time goes.
void BM_OursLoadOnly(benchmark::State& state) {
    const std::string path = PicturePath(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CFile file(path, CFile::modeRead);
        DibHandle dib = LoadDibFromFile(file);
        benchmark::DoNotOptimize(dib);
        MemFree(dib);
    }
    SetBytes(state, path);
}

void BM_OursDrawOnly(benchmark::State& state) {
    const std::string path = PicturePath(static_cast<int>(state.range(0)));
    CFile file(path, CFile::modeRead);
    DibHandle dib = LoadDibFromFile(file);
    Surface target(kSide, kSide);
    CDC dc(&target, target.Bounds());
    const CRect whole{0, 0, kSide, kSide};
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawDib(&dc, &whole, dib, &whole, nullptr));
        benchmark::ClobberMemory();
    }
    MemFree(dib);
    SetBytes(state, path);
}

void BM_OursNewSurface(benchmark::State& state) {
    const std::string path = PicturePath(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Surface target(kSide, kSide);  // pays for fresh pages, as Qt's image does
        LoadAndDraw(path, &target);
        benchmark::DoNotOptimize(target.Data());
    }
    SetBytes(state, path);
}

// Kilobytes of a /proc/self/status field (VmRSS, VmHWM).
std::int64_t StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    std::int64_t kb = -1;
    while (status >> key) {
        if (key == field + ":") {
            status >> kb;
            break;
        }
        status.ignore(1 << 12, '\n');
    }
    return kb;
}

// What holding the picture costs: the peak resident size while a surface is
// made, the picture loaded and drawn, above what the process held before,
// less the surface itself, in files' sizes.
void BM_OursPeakMemory(benchmark::State& state) {
    const std::string path = PicturePath(static_cast<int>(state.range(0)));
    CFile probe(path, CFile::modeRead);
    const double fileBytes = static_cast<double>(probe.GetLength());
    const double surfaceBytes = 4.0 * kSide * kSide;
    double beyond = 0;
    for (auto _ : state) {
        // Measured from nothing kept: a block kept from the runs before would
        // serve this picture and hide what it costs.
        ReleaseSpareHugePages();
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
        const std::int64_t base = StatusKb("VmRSS");
        {
            Surface target(kSide, kSide);
            CFile file(path, CFile::modeRead);
            DibHandle dib = LoadDibFromFile(file);
            CDC dc(&target, target.Bounds());
            const CRect whole{0, 0, kSide, kSide};
            benchmark::DoNotOptimize(DrawDib(&dc, &whole, dib, &whole, nullptr));
            beyond = (1024.0 * static_cast<double>(StatusKb("VmHWM") - base) - surfaceBytes) / fileBytes;
            MemFree(dib);
        }
    }
    state.counters["beyond_surface_in_files"] = beyond;
}

// Ours with the portable row loops, as on a processor without AVX2.
void BM_OursPortable(benchmark::State& state) {
    const std::string path = PicturePath(static_cast<int>(state.range(0)));
    Surface target(kSide, kSide);
    dib::ForceRowKernels(dib::RowKernelSet::portable);
    for (auto _ : state) {
        LoadAndDraw(path, &target);
        benchmark::ClobberMemory();
    }
    dib::ResetRowKernels();
    SetBytes(state, path);
}

// Ours on the calling thread alone, as on a single-core machine.
void BM_OursOneThread(benchmark::State& state) {
    const std::string path = PicturePath(static_cast<int>(state.range(0)));
    Surface target(kSide, kSide);
    work::ForceSplit(0, 1);
    for (auto _ : state) {
        LoadAndDraw(path, &target);
        benchmark::ClobberMemory();
    }
    work::ResetSplit();
    SetBytes(state, path);
}

// Qt's reader, then drawImage onto an opaque image that exists already, in
// the format of a window's backing store (premultiplied ARGB, Qt's own
// preference, measures the same).
void BM_QtBestPath(benchmark::State& state) {
    const std::string path = PicturePath(static_cast<int>(state.range(0)));
    const QString name = QString::fromStdString(path);
    QImage target(kSide, kSide, QImage::Format_RGB32);
    target.fill(Qt::white);
    for (auto _ : state) {
        const QImage image(name, "BMP");
        QPainter painter(&target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, image);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
        benchmark::ClobberMemory();
    }
    SetBytes(state, path);
}

// Qt's reader with a conversion into a fresh image: the comparison these
// figures were once given against.
void BM_QtFreshImage(benchmark::State& state) {
    const std::string path = PicturePath(static_cast<int>(state.range(0)));
    const QString name = QString::fromStdString(path);
    for (auto _ : state) {
        QImage image(name, "BMP");
        QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        benchmark::DoNotOptimize(rgb.constBits());
    }
    SetBytes(state, path);
}

void BM_ReadMemcpyFloor(benchmark::State& state) {
    const std::string path = PicturePath(static_cast<int>(state.range(0)));
    CFile probe(path, CFile::modeRead);
    const auto length = static_cast<unsigned>(probe.GetLength());
    std::vector<std::uint8_t> read(length, 1), copy(length, 1);
    for (auto _ : state) {
        CFile file(path, CFile::modeRead);
        benchmark::DoNotOptimize(file.Read(read.data(), length));
        std::memcpy(copy.data(), read.data(), length);
        benchmark::ClobberMemory();
    }
    SetBytes(state, path);
}

// Pixels from file bytes, the least a decoder can do: a byte of an 8-bit
// row or three of a 24-bit one become a 32-bit pixel, written past the
// caches as ours writes a surface this large.
__attribute__((target("avx2"))) void ExpandRowAvx2(const std::uint8_t* in, Pixel* out, int bpp) {
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0, 1, 2, -1, 3,
                                            4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    for (int x = 0; x < kSide; x += 8) {
        __m256i v;
        if (bpp == 8) {
            v = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + x)));
        } else {
            const std::uint8_t* p = in + 3 * x;  // reads 4 bytes past the 24: the buffer has room
            v = _mm256_set_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 12)),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
            v = _mm256_shuffle_epi8(v, spread);
        }
        _mm256_stream_si256(reinterpret_cast<__m256i*>(out + x), _mm256_or_si256(v, alpha));
    }
}

void ExpandRowPortable(const std::uint8_t* in, Pixel* out, int bpp) {
    for (int x = 0; x < kSide; ++x)
        out[x] = 0xFF000000u | (bpp == 8 ? in[x] : (in[3 * x] | in[3 * x + 1] << 8 | in[3 * x + 2] << 16));
}

// The floor for ours as it is: the same threads as ours (the pool's, the
// calling one among them), each reading its share of the rows with one
// pread() into a buffer that exists already and writing those rows once
// into a surface that exists already. No palette, no checks, no second
// pass over the bytes. With bands, the rows are cut into as many bands a
// thread and each thread takes the next band left (a pread of its rows, then
// their pixels) until none is, as ours draws; with none, a share a thread.
void ExpandFloor(benchmark::State& state, unsigned bandsPerThread) {
    const int bpp = static_cast<int>(state.range(0));
    const std::string path = PicturePath(bpp);
    CFile probe(path, CFile::modeRead);
    std::uint8_t header[14];
    probe.Read(header, sizeof header);
    const std::size_t bitsAt = header[10] | header[11] << 8 | header[12] << 16 | std::size_t{header[13]} << 24;
    const std::size_t stride = (std::size_t{kSide} * bpp / 8 + 3) / 4 * 4;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(probe.GetLength()) + 32, 1);
    Surface target(kSide, kSide);
    const unsigned parts = work::PartsFor(std::size_t{kSide} * kSide * sizeof(Pixel), kSide);
    const unsigned bands = bandsPerThread == 0 ? parts : parts * bandsPerThread;
    const auto expand = Cpu().avx2 ? ExpandRowAvx2 : ExpandRowPortable;
    for (auto _ : state) {
        CFile file(path, CFile::modeRead);
        std::atomic<unsigned> next{0};
        std::atomic<bool> whole{true};
        work::RunParts(parts, [&](unsigned part) {
            for (unsigned band = bandsPerThread == 0 ? part : next++; band < bands;
                 band = bandsPerThread == 0 ? bands : next++) {
                const std::size_t first = work::PartBegin(kSide, bands, band);
                const std::size_t end = work::PartBegin(kSide, bands, band + 1);
                std::uint8_t* rows = bytes.data() + bitsAt + first * stride;
                const auto count = static_cast<unsigned>((end - first) * stride);
                if (file.ReadAt(rows, count, bitsAt + first * stride) != count) whole = false;
                for (std::size_t y = first; y < end; ++y, rows += stride)
                    expand(rows, target.Row(kSide - 1 - static_cast<int>(y)), bpp);
            }
            _mm_sfence();
        });
        if (!whole) return state.SkipWithError("the picture was not read whole");
        benchmark::ClobberMemory();
    }
    SetBytes(state, path);
}

void BM_ParallelExpandFloor(benchmark::State& state) { ExpandFloor(state, 0); }
void BM_ParallelExpandFloorBands(benchmark::State& state) { ExpandFloor(state, 8); }

}  // namespace

BENCHMARK(BM_Ours)->Arg(8)->Arg(24)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursLoadOnly)->Arg(8)->Arg(24)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursDrawOnly)->Arg(8)->Arg(24)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursNewSurface)->Arg(8)->Arg(24)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursPeakMemory)->Arg(8)->Arg(24)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursPortable)->Arg(8)->Arg(24)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursOneThread)->Arg(8)->Arg(24)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtBestPath)->Arg(8)->Arg(24)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtFreshImage)->Arg(8)->Arg(24)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMemcpyFloor)->Arg(8)->Arg(24)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParallelExpandFloor)->Arg(8)->Arg(24)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParallelExpandFloorBands)->Arg(8)->Arg(24)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
