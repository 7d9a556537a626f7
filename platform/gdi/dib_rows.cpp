/*
 * Converts rows of 8-bit palette indexes or 24-bit colours to 32-bit pixels and decides which set
 * of row loops does the work. ChosenRowKernels() returns the set stored in g_forced or, with none
 * stored, the best one the processor reports. The portable loops live here and also stand in for
 * both vector sets on other architectures. Rows written with streaming are closed by
 * EndStreamedRows().
 */
#include "dib_rows.h"

#include <atomic>
#include <cstring>

#include "dib_rows_x86.h"

namespace dib {

namespace {

void Row8Portable(const std::uint8_t* in, int count, Pixel* out, const Pixel* palette, const std::uint8_t*,
                  bool) {
    int i = 0;
    // Four indexes per load: the lookups, not the reads, set the pace.
    for (; i + 4 <= count; i += 4) {
        std::uint32_t four;
        // memcpy allows any alignment of `in`. On a little-endian host the first index lands in
        // the lowest byte, so the shifts go upwards.
        std::memcpy(&four, in + i, 4);
        out[i] = palette[four & 0xFF];
        out[i + 1] = palette[(four >> 8) & 0xFF];
        out[i + 2] = palette[(four >> 16) & 0xFF];
        out[i + 3] = palette[four >> 24];
    }
    for (; i < count; ++i) out[i] = palette[in[i]];
}

// Four pixels from three words (little-endian hosts only, as the suite
// targets) instead of twelve byte loads.
void Row24Portable(const std::uint8_t* in, int count, Pixel* out, bool) {
    int i = 0;
    for (; i + 4 <= count; i += 4, in += 12) {
        std::uint32_t w[3];
        std::memcpy(w, in, 12);
        out[i] = kOpaque | (w[0] & 0xFFFFFF);
        // Pixel 1 is bytes 3 to 5: byte 3 is the top of w[0], and bytes 4 and 5 are the low half
        // of w[1], moved up 8 bits to sit above it.
        out[i + 1] = kOpaque | (w[0] >> 24) | ((w[1] & 0xFFFF) << 8);
        out[i + 2] = kOpaque | (w[1] >> 16) | ((w[2] & 0xFF) << 16);
        out[i + 3] = kOpaque | (w[2] >> 8);
    }
    for (; i < count; ++i, in += 3) out[i] = kOpaque | (Pixel{in[2]} << 16) | (Pixel{in[1]} << 8) | in[0];
}

constexpr RowKernels kPortable{RowKernelSet::portable, Row8Portable, Row24Portable};
#if defined(__x86_64__) || defined(__i386__)
constexpr RowKernels kAvx2{RowKernelSet::avx2, x86::Row8Avx2, x86::Row24Avx2};
constexpr RowKernels kAvx512{RowKernelSet::avx512, x86::Row8Avx512, x86::Row24Avx512};
#else
// The copy keeps its `set` field too, so asking for avx2 here yields a set that calls itself
// portable.
constexpr RowKernels kAvx2 = kPortable;
constexpr RowKernels kAvx512 = kPortable;
#endif

bool Supported(RowKernelSet set) {
    switch (set) {
        case RowKernelSet::portable:
            return true;
        case RowKernelSet::avx2:
#if defined(__x86_64__) || defined(__i386__)
            return x86::HasAvx2();
#else
            return false;
#endif
        case RowKernelSet::avx512:
#if defined(__x86_64__) || defined(__i386__)
            return x86::HasAvx512();
#else
            return false;
#endif
    }
    return false;
}

RowKernelSet Best() {
    static const RowKernelSet best = Supported(RowKernelSet::avx512) ? RowKernelSet::avx512
                                     : Supported(RowKernelSet::avx2) ? RowKernelSet::avx2
                                                                     : RowKernelSet::portable;
    return best;
}

// Enumerators count from 0, so -1 cannot be mistaken for a set.
constexpr int kNotForced = -1;
std::atomic<int> g_forced{kNotForced};

}  // namespace

// Does not check support: the caller must know that the processor runs the set before calling its
// loops.
const RowKernels& RowKernelsOf(RowKernelSet set) {
    switch (set) {
        case RowKernelSet::avx2:
            return kAvx2;
        case RowKernelSet::avx512:
            return kAvx512;
        case RowKernelSet::portable:
            break;
    }
    return kPortable;
}

const RowKernels& ChosenRowKernels() {
    // Relaxed order is enough, since the number only selects among constant tables.
    const int forced = g_forced.load(std::memory_order_relaxed);
    return RowKernelsOf(forced == kNotForced ? Best() : static_cast<RowKernelSet>(forced));
}

std::vector<RowKernelSet> SupportedRowKernelSets() {
    std::vector<RowKernelSet> sets;
    for (RowKernelSet s : {RowKernelSet::portable, RowKernelSet::avx2, RowKernelSet::avx512})
        if (Supported(s)) sets.push_back(s);
    return sets;
}

const char* RowKernelSetName(RowKernelSet set) {
    switch (set) {
        case RowKernelSet::avx2:
            return "avx2";
        case RowKernelSet::avx512:
            return "avx512";
        case RowKernelSet::portable:
            break;
    }
    return "portable";
}

void ForceRowKernels(RowKernelSet set) {
    // An unsupported set clears any earlier forcing instead of being stored.
    g_forced.store(Supported(set) ? static_cast<int>(set) : kNotForced, std::memory_order_relaxed);
}

void ResetRowKernels() { g_forced.store(kNotForced, std::memory_order_relaxed); }

void BuildPalettePlanes(const Pixel* palette, std::uint8_t* planes) {
    // Needs 256 entries in and 1024 bytes out. Entry 5 = 0x11223344 puts 0x44 at 5, 0x33 at 261,
    // 0x22 at 517 and 0x11 at 773.
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 256; ++i) planes[k * 256 + i] = static_cast<std::uint8_t>(palette[i] >> (8 * k));
}

void EndStreamedRows() {
#if defined(__x86_64__) || defined(__i386__)
    // Streaming stores are weakly ordered; the fence makes them visible before any store that
    // follows.
    x86::StoreFence();
#endif
}

}  // namespace dib
