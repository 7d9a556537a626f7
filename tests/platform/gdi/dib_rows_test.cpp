// Every vector row loop against its portable twin, and the portable loops
// against the pixel formula: widths around each vector size, targets off
// their alignment, streamed and cached stores, and no write outside the row.
#include "platform/gdi/dib_rows.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/support/row_kernels.h"

namespace {

using dib::RowKernelSet;

constexpr Pixel kGuard = 0x5A5A5A5Au;
constexpr int kWidths[] = {0,  1,  2,  3,  4,  5,  7,  8,  9,  10, 11,  15,  16,  17,  31,   32,
                           33, 47, 48, 49, 63, 64, 65, 66, 79, 95, 127, 128, 129, 200, 1001, 4096};
// Pixels past a 64-byte boundary where the row starts.
constexpr int kShifts[] = {0, 1, 3, 8, 15};

struct Row {
    std::vector<Pixel> buffer;
    Pixel* out;
};

// Room on both sides, filled with a guard that must survive.
Row GuardedRow(int count, int shift) {
    Row r;
    r.buffer.assign(static_cast<std::size_t>(count) + 64, kGuard);
    auto addr = reinterpret_cast<std::uintptr_t>(r.buffer.data()) + 64;
    addr = (addr & ~std::uintptr_t{63}) + static_cast<std::uintptr_t>(shift) * sizeof(Pixel);
    r.out = reinterpret_cast<Pixel*>(addr);
    return r;
}

void ExpectGuardsKept(const Row& r, int count) {
    for (const Pixel* p = r.buffer.data(); p < r.out; ++p) ASSERT_EQ(*p, kGuard) << "before the row";
    for (const Pixel* p = r.out + count; p < r.buffer.data() + r.buffer.size(); ++p)
        ASSERT_EQ(*p, kGuard) << "after the row";
}

std::vector<std::uint8_t> RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> v(n);
    for (auto& b : v) b = static_cast<std::uint8_t>(rng());
    return v;
}

// All four bytes of each entry differ, alpha included, so a lookup that
// takes a byte from the wrong plane or entry shows.
struct Palette {
    Pixel pixel[256];
    alignas(64) std::uint8_t planes[4 * 256];
};

Palette RandomPalette() {
    Palette p{};
    std::mt19937 rng(7);
    for (Pixel& e : p.pixel) e = static_cast<Pixel>(rng());
    dib::BuildPalettePlanes(p.pixel, p.planes);
    return p;
}

class EverySet : public testing::TestWithParam<RowKernelSet> {};

TEST_P(EverySet, EightBitRowsMatchThePalette) {
    const Palette palette = RandomPalette();
    const auto& kernels = dib::RowKernelsOf(GetParam());
    for (int count : kWidths)
        for (int shift : kShifts)
            for (bool stream : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "width " << count << " shift " << shift << " stream " << stream);
                // Exactly the row's bytes, so that a read past them is a fault under the sanitizers.
                const auto in = RandomBytes(static_cast<std::size_t>(count), static_cast<unsigned>(count));
                Row row = GuardedRow(count, shift);
                kernels.row8(in.data(), count, row.out, palette.pixel, palette.planes, stream);
                dib::EndStreamedRows();
                for (int i = 0; i < count; ++i) ASSERT_EQ(row.out[i], palette.pixel[in[i]]) << i;
                ExpectGuardsKept(row, count);
            }
}

TEST_P(EverySet, TwentyFourBitRowsAreOpaqueRgb) {
    const auto& kernels = dib::RowKernelsOf(GetParam());
    for (int count : kWidths)
        for (int shift : kShifts)
            for (bool stream : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "width " << count << " shift " << shift << " stream " << stream);
                const auto in =
                    RandomBytes(3 * static_cast<std::size_t>(count), static_cast<unsigned>(count));
                Row row = GuardedRow(count, shift);
                kernels.row24(in.data(), count, row.out, stream);
                dib::EndStreamedRows();
                for (int i = 0; i < count; ++i) {
                    const std::uint8_t* p = &in[3 * static_cast<std::size_t>(i)];
                    ASSERT_EQ(row.out[i], PixelFromRgb(p[2], p[1], p[0])) << i;
                }
                ExpectGuardsKept(row, count);
            }
}

// The same rows through the set and through the portable twin.
TEST_P(EverySet, GivesThePortablePixels) {
    const Palette palette = RandomPalette();
    const auto& set = dib::RowKernelsOf(GetParam());
    const auto& portable = dib::RowKernelsOf(RowKernelSet::portable);
    const int count = 4099;
    const auto in = RandomBytes(3 * static_cast<std::size_t>(count), 11);
    std::vector<Pixel> a(count), b(count);
    set.row8(in.data() + 1, count - 1, a.data(), palette.pixel, palette.planes, true);
    portable.row8(in.data() + 1, count - 1, b.data(), palette.pixel, palette.planes, false);
    dib::EndStreamedRows();
    EXPECT_EQ(a, b);
    set.row24(in.data() + 3, count - 1, a.data() + 1, true);
    portable.row24(in.data() + 3, count - 1, b.data() + 1, false);
    dib::EndStreamedRows();
    EXPECT_EQ(a, b);
}

INSTANTIATE_TEST_SUITE_P(Supported, EverySet, testing::ValuesIn(dib::SupportedRowKernelSets()),
                         row_test::SetName);

TEST(RowKernels, TheBestSupportedSetIsChosenUnlessOneIsForced) {
    const auto sets = dib::SupportedRowKernelSets();
    ASSERT_FALSE(sets.empty());
    EXPECT_EQ(sets.front(), RowKernelSet::portable);
    EXPECT_EQ(dib::ChosenRowKernels().set, sets.back());
    {
        row_test::ScopedRowKernels portable(RowKernelSet::portable);
        EXPECT_EQ(dib::ChosenRowKernels().set, RowKernelSet::portable);
    }
    EXPECT_EQ(dib::ChosenRowKernels().set, sets.back());
}

}  // namespace
