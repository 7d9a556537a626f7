#include "platform/gdi/rop.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/gdi/dc.h"

namespace {

// Each colour bit taken on its own through the table: the reference the
// word-wide evaluators must agree with.
Pixel ReferenceRop3(std::uint8_t table, Pixel p, Pixel s, Pixel d) {
    Pixel out = 0;
    for (int bit = 0; bit < 24; ++bit) {
        int index = ((p >> bit) & 1) << 2 | ((s >> bit) & 1) << 1 | ((d >> bit) & 1);
        out |= static_cast<Pixel>((table >> index) & 1) << bit;
    }
    return out | kOpaque;
}

// Per colour byte, P = 0xF0, S = 0xCC, D = 0xAA meet as all eight (p, s, d)
// combinations, bit b holding combination b: the result byte is the table.
constexpr Pixel kP = 0xFFF0F0F0, kS = 0xFFCCCCCC, kD = 0xFFAAAAAA;

TEST(Rop3, EveryTableMatchesItsTruthTable) {
    const Pixel samples[][3] = {{kP, kS, kD},
                                {0xFF123456, 0xFF9ABCDE, 0xFF0F1E2D},
                                {0xFF000000, 0xFFFFFFFF, 0xFF5A5A5A},
                                {0x00FF00FF, 0x7F00FF00, 0xFFFF0000}};
    for (int t = 0; t < 256; ++t) {
        const auto table = static_cast<std::uint8_t>(t);
        for (const auto& v : samples)
            ASSERT_EQ(gdi::EvalRop3(table, v[0], v[1], v[2]), ReferenceRop3(table, v[0], v[1], v[2]))
                << "table " << t;
        EXPECT_EQ(gdi::EvalRop3(table, kP, kS, kD), kOpaque | t * 0x010101u) << "table " << t;
    }
}

// The dedicated row loops must give what the generic evaluator gives, with
// the pattern's phase honoured.
TEST(Rop3, RowLoopsAgreeWithTheEvaluatorForEveryTable) {
    const Pixel pattern[8] = {kP, 0xFF000000, 0xFFFFFFFF, 0xFF123456, kS, kD, 0xFF0F0F0F, 0xFF808080};
    Pixel src[11], dst0[11];
    for (int i = 0; i < 11; ++i) {
        src[i] = kOpaque | (0x01F3A7u * (i + 3));
        dst0[i] = kOpaque | (0x4C1D95u * (i + 7));
    }
    for (int t = 0; t < 256; ++t) {
        const auto table = static_cast<std::uint8_t>(t);
        Pixel dst[11];
        std::copy(dst0, dst0 + 11, dst);
        gdi::ChooseRopRow(table)(table, dst, src, pattern, 5, 11);
        for (int i = 0; i < 11; ++i)
            ASSERT_EQ(dst[i], gdi::EvalRop3(table, pattern[(5 + i) & 7], src[i], dst0[i]))
                << "table " << t << " pixel " << i;
    }
}

// A line under each binary operation, built once for the line, over a row of
// different destinations: every pixel as the bitwise reference has it.
TEST(Rop2, ALineCombinesItsPenWithEachPixelItCrosses) {
    const Pixel pen = PixelFromRgb(0xF0, 0x3C, 0x99);
    const Pixel row[] = {0xFF000000, 0xFFFFFFFF, 0xFFAA550F, 0xFF0F1E2D, 0xFF123456, 0xFF808080, 0xFFF0F0F0};
    constexpr int n = static_cast<int>(std::size(row));
    for (int rop2 = R2_BLACK; rop2 <= R2_WHITE; ++rop2) {
        Surface s(n, 1, 0);
        for (int x = 0; x < n; ++x) s.Set(x, 0, row[x]);
        CDC dc(&s, s.Bounds());
        CPen p(PS_SOLID, 1, ColorRefFromPixel(pen));
        dc.SelectObject(&p);
        dc.SetROP2(rop2);
        dc.MoveTo(0, 0);
        dc.LineTo(n, 0);
        for (int x = 0; x < n; ++x)
            EXPECT_EQ(s.At(x, 0), ReferenceRop3(gdi::Rop2Table(rop2), pen, 0, row[x]))
                << "rop2 " << rop2 << " pixel " << x;
    }
}

// The masked copy's wide kernel and its portable twin give the evaluator's
// pixels, for rows of every length around the vector width, every phase,
// and sources that overlap the destination either way.
TEST(Rop3, MaskedCopyKernelsAgreeWithEachOtherAndTheEvaluator) {
    constexpr std::uint8_t kTable = 0xAC;
    const Pixel pattern[8] = {0xFFFFFFFF, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0, 0, 0xFF00FF00, 0x00FFFFFF};
    std::vector<gdi::RopRowFn> kernels = {gdi::PortablePatSelectRow()};
    if (gdi::HasWideRopKernel()) kernels.push_back(gdi::WidePatSelectRow());
    constexpr int kRoom = 80;
    for (gdi::RopRowFn kernel : kernels)
        for (int count : {0, 1, 7, 8, 9, 15, 16, 17, 31, 33, 64})
            for (int phase = 0; phase < 8; ++phase)
                for (int shift : {0, -3, 5, kRoom}) {
                    Pixel buffer[2 * kRoom + 16];
                    for (int i = 0; i < 2 * kRoom + 16; ++i) buffer[i] = (0x01F3A7u * (i + 3)) ^ (i << 27);
                    Pixel* dst = buffer + 8;
                    const Pixel* src = dst + shift;
                    std::vector<Pixel> expected(dst, dst + count);
                    const std::vector<Pixel> srcCopy(src, src + count);
                    for (int i = 0; i < count; ++i)
                        expected[i] =
                            gdi::EvalRop3(kTable, pattern[(phase + i) & 7], srcCopy[i], expected[i]);
                    kernel(kTable, dst, src, pattern, phase, count);
                    for (int i = 0; i < count; ++i)
                        ASSERT_EQ(dst[i], expected[i]) << "count " << count << " phase " << phase << " shift "
                                                       << shift << " pixel " << i;
                }
    if (!gdi::HasWideRopKernel()) GTEST_SKIP() << "no wide kernel on this CPU; the portable one passed";
}

struct NamedRop {
    const char* name;
    std::uint32_t rop;
    std::function<Pixel(Pixel, Pixel, Pixel)> expected;
};

TEST(Rop3, NamedOperationsThroughBitBlt) {
    const NamedRop rops[] = {
        {"SRCCOPY", SRCCOPY, [](Pixel, Pixel s, Pixel) { return s; }},
        {"SRCPAINT", SRCPAINT, [](Pixel, Pixel s, Pixel d) { return s | d; }},
        {"SRCAND", SRCAND, [](Pixel, Pixel s, Pixel d) { return s & d; }},
        {"SRCINVERT", SRCINVERT, [](Pixel, Pixel s, Pixel d) { return s ^ d; }},
        {"SRCERASE", SRCERASE, [](Pixel, Pixel s, Pixel d) { return s & ~d; }},
        {"NOTSRCCOPY", NOTSRCCOPY, [](Pixel, Pixel s, Pixel) { return ~s; }},
        {"NOTSRCERASE", NOTSRCERASE, [](Pixel, Pixel s, Pixel d) { return ~(s | d); }},
        {"MERGECOPY", MERGECOPY, [](Pixel p, Pixel s, Pixel) { return p & s; }},
        {"MERGEPAINT", MERGEPAINT, [](Pixel, Pixel s, Pixel d) { return ~s | d; }},
        {"PATCOPY", PATCOPY, [](Pixel p, Pixel, Pixel) { return p; }},
        {"PATPAINT", PATPAINT, [](Pixel p, Pixel s, Pixel d) { return p | ~s | d; }},
        {"PATINVERT", PATINVERT, [](Pixel p, Pixel, Pixel d) { return p ^ d; }},
        {"DSTINVERT", DSTINVERT, [](Pixel, Pixel, Pixel d) { return ~d; }},
        {"BLACKNESS", BLACKNESS, [](Pixel, Pixel, Pixel) { return 0u; }},
        {"WHITENESS", WHITENESS, [](Pixel, Pixel, Pixel) { return ~0u; }},
        {"dissolve 0xAC0744", 0x00AC0744, [](Pixel p, Pixel s, Pixel d) { return (p & d) | (~p & s); }},
    };
    const Pixel sources[] = {kS, 0xFF000000, 0xFFFFFFFF, 0xFF13579B};
    const Pixel dests[] = {kD, 0xFFFFFFFF, 0xFF000000, 0xFF2468AC};
    for (const NamedRop& r : rops) {
        Surface src(4, 1), dst(4, 1);
        for (int i = 0; i < 4; ++i) {
            src.Set(i, 0, sources[i]);
            dst.Set(i, 0, dests[i]);
        }
        CDC srcDc(&src, src.Bounds()), dc(&dst, dst.Bounds());
        CBrush brush(ColorRefFromPixel(kP));
        dc.SelectObject(&brush);
        ASSERT_TRUE(dc.BitBlt(0, 0, 4, 1, &srcDc, 0, 0, r.rop)) << r.name;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(dst.At(i, 0), (r.expected(kP, sources[i], dests[i]) & 0xFFFFFF) | kOpaque)
                << r.name << " pixel " << i;
    }
}

TEST(Rop3, UsesOperands) {
    struct Row {
        std::uint32_t rop;
        bool p, s, d;
    } rows[] = {
        {SRCCOPY, false, true, false},    {PATCOPY, true, false, false},    {DSTINVERT, false, false, true},
        {PATINVERT, true, false, true},   {SRCAND, false, true, true},      {0x00AC0744, true, true, true},
        {BLACKNESS, false, false, false}, {WHITENESS, false, false, false},
    };
    for (const Row& r : rows) {
        const auto t = gdi::RopTable(r.rop);
        EXPECT_EQ(gdi::RopUsesPattern(t), r.p) << std::hex << r.rop;
        EXPECT_EQ(gdi::RopUsesSource(t), r.s) << std::hex << r.rop;
        EXPECT_EQ(gdi::RopUsesDest(t), r.d) << std::hex << r.rop;
    }
}

TEST(Rop2, AllSixteenOperations) {
    const std::function<Pixel(Pixel, Pixel)> expected[16] = {
        [](Pixel, Pixel) { return 0u; },         [](Pixel p, Pixel d) { return ~(p | d); },
        [](Pixel p, Pixel d) { return ~p & d; }, [](Pixel p, Pixel) { return ~p; },
        [](Pixel p, Pixel d) { return p & ~d; }, [](Pixel, Pixel d) { return ~d; },
        [](Pixel p, Pixel d) { return p ^ d; },  [](Pixel p, Pixel d) { return ~(p & d); },
        [](Pixel p, Pixel d) { return p & d; },  [](Pixel p, Pixel d) { return ~(p ^ d); },
        [](Pixel, Pixel d) { return d; },        [](Pixel p, Pixel d) { return ~p | d; },
        [](Pixel p, Pixel) { return p; },        [](Pixel p, Pixel d) { return p | ~d; },
        [](Pixel p, Pixel d) { return p | d; },  [](Pixel, Pixel) { return ~0u; },
    };
    const COLORREF pen = RGB(0xF0, 0x3C, 0x99);
    const Pixel dest = PixelFromRgb(0xAA, 0x55, 0x0F);
    for (int rop2 = R2_BLACK; rop2 <= R2_WHITE; ++rop2) {
        Surface s(3, 1, dest);
        CDC dc(&s, s.Bounds());
        CPen p(PS_SOLID, 1, pen);
        dc.SelectObject(&p);
        dc.SetROP2(rop2);
        dc.MoveTo(0, 0);
        dc.LineTo(1, 0);
        const Pixel want = (expected[rop2 - 1](PixelFromColorRef(pen), dest) & 0xFFFFFF) | kOpaque;
        EXPECT_EQ(s.At(0, 0), want) << "rop2 " << rop2;
        EXPECT_EQ(gdi::EvalRop2(rop2, PixelFromColorRef(pen), dest), want) << "rop2 " << rop2;
        EXPECT_EQ(s.At(1, 0), dest) << "rop2 " << rop2 << ": the end point is not drawn";
    }
}

}  // namespace
