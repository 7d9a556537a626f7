#include "rop.h"

#include <cstring>

#include "platform/core/cpu_features.h"

#if defined(__x86_64__) && defined(__GNUC__)
#define SUITE_WIDE_ROP_KERNEL 1
#else
#define SUITE_WIDE_ROP_KERNEL 0
#endif

namespace gdi {
namespace {

constexpr Pixel kColorBits = 0x00FFFFFFu;

constexpr Pixel Mask(std::uint8_t table, int index) { return ((table >> index) & 1) ? ~0u : 0u; }
constexpr Pixel Mux(Pixel sel, Pixel one, Pixel zero) { return zero ^ (sel & (one ^ zero)); }

// Shannon expansion over D, then S, then P: branch-free on whole words.
struct GenericRop {
    Pixel m[8];
    explicit GenericRop(std::uint8_t table) {
        for (int i = 0; i < 8; ++i) m[i] = Mask(table, i);
    }
    Pixel operator()(Pixel p, Pixel s, Pixel d) const {
        Pixel p0s0 = Mux(d, m[1], m[0]);
        Pixel p0s1 = Mux(d, m[3], m[2]);
        Pixel p1s0 = Mux(d, m[5], m[4]);
        Pixel p1s1 = Mux(d, m[7], m[6]);
        Pixel p0 = Mux(s, p0s1, p0s0);
        Pixel p1 = Mux(s, p1s1, p1s0);
        return (Mux(p, p1, p0) & kColorBits) | kOpaque;
    }
};

void RowGeneric(std::uint8_t table, Pixel* dst, const Pixel* src, const Pixel* pat, int phase, int count) {
    const GenericRop op(table);
    if (src == dst || !src) {
        // Reads and writes the same pixel, or needs no source: forward is safe.
        for (int i = 0; i < count; ++i) dst[i] = op(pat[(phase + i) & 7], src ? dst[i] : 0u, dst[i]);
        return;
    }
    if (src < dst && dst < src + count) {
        for (int i = count - 1; i >= 0; --i) dst[i] = op(pat[(phase + i) & 7], src[i], dst[i]);
    } else {
        for (int i = 0; i < count; ++i) dst[i] = op(pat[(phase + i) & 7], src[i], dst[i]);
    }
}

void RowSrcCopy(std::uint8_t, Pixel* dst, const Pixel* src, const Pixel*, int, int count) {
    std::memmove(dst, src, static_cast<std::size_t>(count) * sizeof(Pixel));
}

void RowPatCopy(std::uint8_t, Pixel* dst, const Pixel*, const Pixel* pat, int phase, int count) {
    for (int i = 0; i < count; ++i) dst[i] = pat[(phase + i) & 7] | kOpaque;
}

void RowBlackness(std::uint8_t, Pixel* dst, const Pixel*, const Pixel*, int, int count) {
    for (int i = 0; i < count; ++i) dst[i] = kOpaque;
}

void RowWhiteness(std::uint8_t, Pixel* dst, const Pixel*, const Pixel*, int, int count) {
    for (int i = 0; i < count; ++i) dst[i] = ~0u;
}

void RowDstInvert(std::uint8_t, Pixel* dst, const Pixel*, const Pixel*, int, int count) {
    for (int i = 0; i < count; ++i) dst[i] ^= kColorBits;
}

// Overlapping rows run in the direction that reads each source pixel
// before it is overwritten.
template <typename Op>
void RowWithSource(Pixel* dst, const Pixel* src, int count, Op op) {
    if (src < dst && dst < src + count) {
        for (int i = count - 1; i >= 0; --i) dst[i] = op(src[i], dst[i]);
    } else {
        for (int i = 0; i < count; ++i) dst[i] = op(src[i], dst[i]);
    }
}

void RowSrcInvert(std::uint8_t, Pixel* dst, const Pixel* src, const Pixel*, int, int count) {
    RowWithSource(dst, src, count, [](Pixel s, Pixel d) { return ((s ^ d) & kColorBits) | kOpaque; });
}

void RowSrcAnd(std::uint8_t, Pixel* dst, const Pixel* src, const Pixel*, int, int count) {
    RowWithSource(dst, src, count, [](Pixel s, Pixel d) { return (s & d) | kOpaque; });
}

void RowSrcPaint(std::uint8_t, Pixel* dst, const Pixel* src, const Pixel*, int, int count) {
    RowWithSource(dst, src, count, [](Pixel s, Pixel d) { return s | d | kOpaque; });
}

// 0xAC: where the pattern bit is 1 keep the destination, else take the source.
// Eight pixels at a time against the pattern row turned to this phase, so
// the loop has no index arithmetic and vectorises.
[[gnu::always_inline]] inline void PatSelect(Pixel* dst, const Pixel* src, const Pixel* pat, int phase,
                                             int count) {
    auto op = [](Pixel p, Pixel s, Pixel d) { return ((s ^ (p & (d ^ s))) & kColorBits) | kOpaque; };
    if (src < dst && dst < src + count) {
        for (int i = count - 1; i >= 0; --i) dst[i] = op(pat[(phase + i) & 7], src[i], dst[i]);
        return;
    }
    // Opaque source and destination agree in the alpha byte, so the pattern's
    // alpha cannot leak through and no masking is needed in the inner loop.
    Pixel turned[8];
    for (int j = 0; j < 8; ++j) turned[j] = pat[(phase + j) & 7];
    int i = 0;
    for (; i + 8 <= count; i += 8)
        for (int j = 0; j < 8; ++j) {
            const Pixel s = src[i + j] | kOpaque;
            dst[i + j] = s ^ (turned[j] & ((dst[i + j] | kOpaque) ^ s));
        }
    for (int j = 0; i < count; ++i, ++j) dst[i] = op(turned[j], src[i], dst[i]);
}

void RowPatSelect(std::uint8_t, Pixel* dst, const Pixel* src, const Pixel* pat, int phase, int count) {
    PatSelect(dst, src, pat, phase, count);
}

#if SUITE_WIDE_ROP_KERNEL
// The same loop with eight pixels to a vector: the dissolve's step then
// costs little more than the plain copy beside it.
[[gnu::target("avx2")]] void RowPatSelectWide(std::uint8_t, Pixel* dst, const Pixel* src, const Pixel* pat,
                                              int phase, int count) {
    PatSelect(dst, src, pat, phase, count);
}
#endif

RopRowFn PatSelectRow() {
    static const RopRowFn chosen = HasWideRopKernel() ? WidePatSelectRow() : PortablePatSelectRow();
    return chosen;
}

}  // namespace

std::uint8_t Rop2Table(int rop2) {
    unsigned binary = static_cast<unsigned>(rop2 - 1) & 0x0F;  // bit (p << 1 | d)
    std::uint8_t table = 0;
    for (int p = 0; p < 2; ++p)
        for (int s = 0; s < 2; ++s)
            for (int d = 0; d < 2; ++d)
                if ((binary >> (p << 1 | d)) & 1)
                    table |= static_cast<std::uint8_t>(1u << (p << 2 | s << 1 | d));
    return table;
}

bool HasWideRopKernel() {
#if SUITE_WIDE_ROP_KERNEL
    return Cpu().avx2;
#else
    return false;
#endif
}

RopRowFn PortablePatSelectRow() { return RowPatSelect; }

RopRowFn WidePatSelectRow() {
#if SUITE_WIDE_ROP_KERNEL
    return RowPatSelectWide;
#else
    return RowPatSelect;
#endif
}

Pixel EvalRop3(std::uint8_t table, Pixel p, Pixel s, Pixel d) { return GenericRop(table)(p, s, d); }

Pixel EvalRop2(int rop2, Pixel pen, Pixel d) { return PenRop(rop2, pen)(d); }

PenRop::PenRop(int rop2, Pixel pen) {
    const GenericRop op(Rop2Table(rop2));
    m_whereZero = op(pen, 0, 0);
    m_flip = (op(pen, 0, ~0u) ^ m_whereZero) & kColorBits;
}

RopRowFn ChooseRopRow(std::uint8_t table) {
    switch (table) {
        case 0xCC:
            return RowSrcCopy;
        case 0xF0:
            return RowPatCopy;
        case 0x00:
            return RowBlackness;
        case 0xFF:
            return RowWhiteness;
        case 0x55:
            return RowDstInvert;
        case 0x66:
            return RowSrcInvert;
        case 0x88:
            return RowSrcAnd;
        case 0xEE:
            return RowSrcPaint;
        case 0xAC:
            return PatSelectRow();
        default:
            return RowGeneric;
    }
}

}  // namespace gdi
