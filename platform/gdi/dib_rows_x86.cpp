// Vector row loops. Streaming stores need aligned targets, so a row starts
// with single pixels up to the alignment; loads never reach past the row's
// bytes (masked loads, or a scalar tail).
#include "dib_rows_x86.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

#include <cstdint>

#include "platform/core/cpu_features.h"

namespace dib::x86 {

namespace {

constexpr std::uint32_t kAlpha = 0xFF000000u;

inline Pixel From24(const std::uint8_t* p) {
    return kAlpha | (Pixel{p[2]} << 16) | (Pixel{p[1]} << 8) | p[0];
}

// Pixels before `out` reaches an `align`-byte boundary (all of them if fewer).
inline int HeadFor(const Pixel* out, int count, bool stream, unsigned align) {
    if (!stream) return 0;
    const auto misalign = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(out) & (align - 1));
    const int head = misalign == 0 ? 0 : static_cast<int>((align - misalign) / sizeof(Pixel));
    return head < count ? head : count;
}

}  // namespace

bool HasAvx2() { return Cpu().avx2; }

bool HasAvx512() { return Cpu().avx512Vbmi; }

void StoreFence() { _mm_sfence(); }

// ---- AVX2 -----------------------------------------------------------------

__attribute__((target("avx2"))) void Row8Avx2(const std::uint8_t* in, int count, Pixel* out,
                                              const Pixel* palette, const std::uint8_t*, bool stream) {
    int i = HeadFor(out, count, stream, 32);
    for (int h = 0; h < i; ++h) out[h] = palette[in[h]];
    const auto* table = reinterpret_cast<const int*>(palette);
    for (; i + 8 <= count; i += 8) {
        const __m256i index = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + i)));
        const __m256i pixels = _mm256_i32gather_epi32(table, index, 4);
        auto* dst = reinterpret_cast<__m256i*>(out + i);
        if (stream)
            _mm256_stream_si256(dst, pixels);
        else
            _mm256_storeu_si256(dst, pixels);
    }
    for (; i < count; ++i) out[i] = palette[in[i]];
}

__attribute__((target("avx2"))) void Row24Avx2(const std::uint8_t* in, int count, Pixel* out, bool stream) {
    int i = HeadFor(out, count, stream, 32);
    for (int h = 0; h < i; ++h) out[h] = From24(in + 3 * h);
    const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1,  //
                                            0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(kAlpha));
    // Eight pixels read as two 16-byte loads at bytes 0 and 12: the second
    // ends 4 bytes past the 24 it needs, so the loop stops 4 bytes early.
    for (; 3 * (count - i) >= 28; i += 8) {
        const std::uint8_t* p = in + 3 * static_cast<std::ptrdiff_t>(i);
        const __m256i bytes = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 12)), 1);
        const __m256i pixels = _mm256_or_si256(_mm256_shuffle_epi8(bytes, spread), alpha);
        auto* dst = reinterpret_cast<__m256i*>(out + i);
        if (stream)
            _mm256_stream_si256(dst, pixels);
        else
            _mm256_storeu_si256(dst, pixels);
    }
    for (; i < count; ++i) out[i] = From24(in + 3 * static_cast<std::ptrdiff_t>(i));
}

// ---- AVX-512 (F, BW, VBMI) ------------------------------------------------

#define SUITE_AVX512 __attribute__((target("avx512f,avx512bw,avx512vbmi")))

namespace {

// Whole-vector byte shuffle; the zero-masked form, as GCC 12 warns on the
// plain one's undefined source.
SUITE_AVX512 inline __m512i Shuffle(__m512i order, __m512i bytes) {
    return _mm512_maskz_permutexvar_epi8(~__mmask64{0}, order, bytes);
}

SUITE_AVX512 inline void Store512(Pixel* out, __m512i v, bool stream) {
    if (stream)
        _mm512_stream_si512(reinterpret_cast<__m512i*>(out), v);
    else
        _mm512_storeu_si512(out, v);
}

// One byte of 64 palette entries: the index's low 7 bits pick within each
// half of the 256 bytes, its top bit picks the half.
SUITE_AVX512 inline __m512i LookUpPlane(const __m512i* plane, __m512i index, __mmask64 high) {
    const __m512i low = _mm512_permutex2var_epi8(plane[0], index, plane[1]);
    const __m512i top = _mm512_permutex2var_epi8(plane[2], index, plane[3]);
    return _mm512_mask_blend_epi8(high, low, top);
}

}  // namespace

SUITE_AVX512 void Row8Avx512(const std::uint8_t* in, int count, Pixel* out, const Pixel* palette,
                             const std::uint8_t* planes, bool stream) {
    int i = HeadFor(out, count, stream, 64);
    for (int h = 0; h < i; ++h) out[h] = palette[in[h]];
    __m512i plane[4][4];
    for (int k = 0; k < 4; ++k)
        for (int q = 0; q < 4; ++q) plane[k][q] = _mm512_loadu_si512(planes + k * 256 + q * 64);
    // The byte unpacks below work within 128-bit lanes, leaving position
    // 16L + 4j + m of lane L in output vector j; taking the indexes in that
    // order beforehand puts pixel 16j + 4L + m there, so the vectors come
    // out in pixel order.
    alignas(64) std::uint8_t order[64];
    for (int lane = 0; lane < 4; ++lane)
        for (int j = 0; j < 4; ++j)
            for (int m = 0; m < 4; ++m)
                order[16 * lane + 4 * j + m] = static_cast<std::uint8_t>(16 * j + 4 * lane + m);
    const __m512i reorder = _mm512_load_si512(order);
    for (; i + 64 <= count; i += 64) {
        const __m512i index = Shuffle(reorder, _mm512_loadu_si512(in + i));
        const __mmask64 high = _mm512_movepi8_mask(index);
        const __m512i b = LookUpPlane(plane[0], index, high);
        const __m512i g = LookUpPlane(plane[1], index, high);
        const __m512i r = LookUpPlane(plane[2], index, high);
        const __m512i a = LookUpPlane(plane[3], index, high);
        const __m512i bgLow = _mm512_unpacklo_epi8(b, g);
        const __m512i bgHigh = _mm512_unpackhi_epi8(b, g);
        const __m512i raLow = _mm512_unpacklo_epi8(r, a);
        const __m512i raHigh = _mm512_unpackhi_epi8(r, a);
        Store512(out + i, _mm512_unpacklo_epi16(bgLow, raLow), stream);
        Store512(out + i + 16, _mm512_unpackhi_epi16(bgLow, raLow), stream);
        Store512(out + i + 32, _mm512_unpacklo_epi16(bgHigh, raHigh), stream);
        Store512(out + i + 48, _mm512_unpackhi_epi16(bgHigh, raHigh), stream);
    }
    for (; i < count; ++i) out[i] = palette[in[i]];
}

SUITE_AVX512 void Row24Avx512(const std::uint8_t* in, int count, Pixel* out, bool stream) {
    int i = HeadFor(out, count, stream, 64);
    for (int h = 0; h < i; ++h) out[h] = From24(in + 3 * h);
    alignas(64) std::uint8_t spreadBytes[64];
    for (int p = 0; p < 16; ++p)
        for (int c = 0; c < 4; ++c) spreadBytes[4 * p + c] = static_cast<std::uint8_t>(c < 3 ? 3 * p + c : 0);
    const __m512i spread = _mm512_load_si512(spreadBytes);
    const __m512i alpha = _mm512_set1_epi32(static_cast<int>(kAlpha));
    constexpr __mmask64 k48 = (__mmask64{1} << 48) - 1;
    for (; i + 16 <= count; i += 16) {
        const __m512i bytes = _mm512_maskz_loadu_epi8(k48, in + 3 * static_cast<std::ptrdiff_t>(i));
        Store512(out + i, _mm512_or_si512(Shuffle(spread, bytes), alpha), stream);
    }
    if (i < count) {
        const int n = count - i;  // 1..15
        const __mmask64 load = (__mmask64{1} << (3 * n)) - 1;
        const auto store = static_cast<__mmask16>((1u << n) - 1);
        const __m512i bytes = _mm512_maskz_loadu_epi8(load, in + 3 * static_cast<std::ptrdiff_t>(i));
        _mm512_mask_storeu_epi32(out + i, store, _mm512_or_si512(Shuffle(spread, bytes), alpha));
    }
}

#undef SUITE_AVX512

}  // namespace dib::x86

#endif
