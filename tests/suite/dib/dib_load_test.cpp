// Every usable picture of the table loads and draws as Qt's own reader
// decodes it; every unusable file is refused without leaving a block.
#include <gtest/gtest.h>

#include <cstring>

#include "dib_test_files.h"
#include "tests/support/bmp_samples.h"
#include "tests/support/qt_bmp_reference.h"
#include "tests/support/row_kernels.h"
#include "tests/support/scoped_split.h"

namespace {

using bmp_test::BmpSample;
using dib_test::LoadBytes;
using dib_test::OwnedDib;

// The sizes are asserted first, so that the loops stay inside both surfaces. Only the first five
// wrong pixels are printed, but all are counted for the last check. A failed assertion leaves this
// helper alone; the calling test goes on.
void ExpectSameSurface(const Surface& actual, const Surface& expected) {
    ASSERT_EQ(actual.Width(), expected.Width());
    ASSERT_EQ(actual.Height(), expected.Height());
    int mismatches = 0;
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
            if (actual.At(x, y) != expected.At(x, y) && ++mismatches <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): " << std::hex << actual.At(x, y)
                              << " expected " << expected.At(x, y);
    EXPECT_EQ(mismatches, 0);
}

class UsablePicture : public testing::TestWithParam<BmpSample> {};

// Qt's decoding is the expected picture. The file is loaded once, and the same block is then drawn
// with every supported row loop set and with three part counts, so a difference points to the
// drawing setup and not to the load.
TEST_P(UsablePicture, DrawsWhatQtDecodes) {
    const Surface expected = DecodeBmpWithQt(GetParam().ForQt());
    ASSERT_GT(expected.Width(), 0) << "Qt refuses the reference";
    OwnedDib dib(LoadBytes(GetParam().file));
    ASSERT_NE(dib.handle, nullptr);
    // The block is as large as the whole file although the file header is not kept in it.
    EXPECT_EQ(MemSize(dib.handle), GetParam().file.size());

    void* p = MemLock(dib.handle);
    const CRect whole{0, 0, DibPixelWidth(p), DibPixelHeight(p)};
    // Unlocked before the draws, so that the lock count of 0 checked after each one shows that
    // DrawDib gave back its own lock.
    MemUnlock(dib.handle);
    ASSERT_EQ(whole.Width(), expected.Width());
    ASSERT_EQ(whole.Height(), expected.Height());

    for (const dib::RowKernelSet set : dib::SupportedRowKernelSets())
        for (unsigned parts : {1u, 3u, 8u}) {
            row_test::ScopedRowKernels kernels(set);
            split_test::ScopedSplit split(parts);
            // A fresh target for each combination: pixels left by an earlier draw cannot hide rows
            // that this one missed.
            Surface target(whole.Width(), whole.Height(), PixelFromRgb(1, 2, 3));
            CDC dc(&target, target.Bounds());
            // The result is the number of lines, here the full height because the whole picture is
            // drawn unscaled.
            EXPECT_EQ(DrawDib(&dc, &whole, dib.handle, &whole, nullptr), whole.Height());
            EXPECT_EQ(MemLockCount(dib.handle), 0);
            ExpectSameSurface(target, expected);
        }
}

INSTANTIATE_TEST_SUITE_P(Table, UsablePicture, testing::ValuesIn(bmp_test::UsableSamples()),
                         [](const auto& info) { return bmp_test::SampleName(info.param); });

class UnusableFile : public testing::TestWithParam<BmpSample> {};

TEST_P(UnusableFile, IsRefusedAndLeavesNoBlock) {
    // The count is compared with its value before the load and not with zero, so blocks held
    // elsewhere do not matter.
    const long before = MemLiveBlocks();
    EXPECT_EQ(LoadBytes(GetParam().file), nullptr);
    EXPECT_EQ(MemLiveBlocks(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, UnusableFile, testing::ValuesIn(bmp_test::UnusableSamples()),
                         [](const auto& info) { return bmp_test::SampleName(info.param); });

TEST(LoadDibFromFile, BlockIsTheFileWithoutItsHeaderAndEndsInZeros) {
    bmp_test::BmpSpec spec;
    spec.width = 3;
    spec.height = 2;
    spec.bitsPerPixel = 24;
    // The factors run from 1 to 6, so each pixel differs and a swap would show. Each row has 9
    // bytes of pixels, padded to 12.
    spec.bits = bmp_test::PackRows(3, 2, 24, false, [](int x, int y) { return 0x10203u * (x + 3 * y + 1); });
    const auto file = bmp_test::WriteBmp(spec);
    OwnedDib dib(LoadBytes(file));
    ASSERT_NE(dib.handle, nullptr);
    ASSERT_EQ(MemSize(dib.handle), file.size());
    const auto* p = static_cast<const std::uint8_t*>(MemLock(dib.handle));
    // Byte 0 of the block is byte 14 of the file, just after the 14-byte file header.
    EXPECT_TRUE(std::equal(file.begin() + 14, file.end(), p));
    // Dropping the header from a block of the file's size leaves 14 bytes over at the end, and
    // these must be zero.
    EXPECT_TRUE(std::all_of(p + file.size() - 14, p + file.size(), [](auto b) { return b == 0; }));
    MemUnlock(dib.handle);
    EXPECT_EQ(MemLockCount(dib.handle), 0);
}

// Gives back a block of that size with every byte set, so that the next
// load of the size takes it as its block.
void LeaveDirtyBlockOf(std::size_t bytes) {
    // The size must equal that of the coming load, and the block must be unlocked and freed before
    // it, or that load could not take it over.
    MemHandle h = MemAllocForOverwrite(bytes);
    ASSERT_NE(h, nullptr);
    std::memset(MemLock(h), 0xAB, bytes);
    MemUnlock(h);
    MemFree(h);
}

// A large file is read in parts by several threads: the block is still the
// whole file, byte for byte, and the file is left where one read leaves it,
// also when the block is one given back dirty by an earlier holder.
TEST(LoadDibFromFile, FileReadInPartsIsTheWholeFile) {
    bmp_test::BmpSpec spec;
    spec.width = 2501;  // rows of 2504 bytes, so that no part starts on a row
    spec.height = 2203;
    spec.bitsPerPixel = 8;
    spec.table = bmp_test::TestTable(256);
    // Neighbouring pixels differ by 31 across and 17 down, modulo 256, so a part read to the wrong
    // place does not match by chance in a flat area.
    spec.bits =
        bmp_test::PackRows(2501, 2203, 8, false, [](int x, int y) { return (x * 31 + y * 17) & 0xFF; });
    const auto bytes = bmp_test::WriteBmp(spec);
    // The rows alone take 2504 * 2203 = 5516312 bytes, above the 5242880 asked for here.
    ASSERT_GT(bytes.size(), std::size_t{5} << 20) << "at least three parts of 2 MB";
    dib_test::TempBmp file(bytes);
    for (unsigned parts : {1u, 2u, 3u, 8u}) {
        split_test::ScopedSplit split(parts);
        // Done inside the loop, since each pass needs its own dirty block. The 0xAB bytes would
        // show both a gap between parts and a tail that was not cleared.
        LeaveDirtyBlockOf(bytes.size());
        CFile f(file.Path(), CFile::modeRead);
        OwnedDib dib(LoadDibFromFile(f));
        ASSERT_NE(dib.handle, nullptr);
        // However the parts were read, the file position must end behind the last byte, as after
        // one sequential read.
        EXPECT_EQ(f.GetPosition(), bytes.size());
        ASSERT_EQ(MemSize(dib.handle), bytes.size());
        const auto* p = static_cast<const std::uint8_t*>(MemLock(dib.handle));
        EXPECT_TRUE(std::equal(bytes.begin() + 14, bytes.end(), p));
        EXPECT_TRUE(std::all_of(p + bytes.size() - 14, p + bytes.size(), [](auto b) { return b == 0; }));
        MemUnlock(dib.handle);
    }
}

// The block holds its own copy of the file: nothing of the file is mapped,
// so a file cut short or rewritten under a held picture changes nothing.
TEST(LoadDibFromFile, FileTruncatedOrRewrittenAfterTheLoadLeavesThePicture) {
    bmp_test::BmpSpec spec;
    spec.width = 300;
    spec.height = 200;
    spec.bitsPerPixel = 8;
    spec.table = bmp_test::TestTable(256);
    spec.bits = bmp_test::PackRows(300, 200, 8, false, [](int x, int y) { return (x + 7 * y) & 0xFF; });
    const auto bytes = bmp_test::WriteBmp(spec);
    dib_test::TempBmp file(bytes);
    CFile f(file.Path(), CFile::modeRead);
    OwnedDib dib(LoadDibFromFile(f));
    ASSERT_NE(dib.handle, nullptr);
    const CRect whole{0, 0, 300, 200};
    Surface before(300, 200, 0);
    CDC beforeDc(&before, before.Bounds());
    // The reference is drawn from the same block before the file is touched; the later draws are
    // compared with it and not with a computed picture.
    ASSERT_EQ(DrawDib(&beforeDc, &whole, dib.handle, &whole, nullptr), 200);

    // 100 bytes end inside the colour table, so no pixel data is left in the file while the block
    // is still in use. The file stays open in f throughout.
    ASSERT_EQ(::truncate(file.Path().c_str(), 100), 0);
    Surface truncated(300, 200, 0);
    CDC truncatedDc(&truncated, truncated.Bounds());
    EXPECT_EQ(DrawDib(&truncatedDc, &whole, dib.handle, &whole, nullptr), 200);
    ExpectSameSurface(truncated, before);

    {
        // Creating empties the file, and the same number of bytes is written back. The length is
        // then right again and only the content differs, which a check of the size would not
        // notice. The inner scope closes the file before the next draw.
        CFile rewrite(file.Path(), CFile::modeWrite | CFile::modeCreate);
        const bmp_test::Bytes other(bytes.size(), 0x33);
        rewrite.Write(other.data(), static_cast<unsigned>(other.size()));
    }
    Surface rewritten(300, 200, 0);
    CDC rewrittenDc(&rewritten, rewritten.Bounds());
    EXPECT_EQ(DrawDib(&rewrittenDc, &whole, dib.handle, &whole, nullptr), 200);
    ExpectSameSurface(rewritten, before);
}

TEST(LoadDibFromFile, NoMemoryGivesNull) {
    const auto file = bmp_test::UsableSamples().front().file;
    const long before = MemLiveBlocks();
    // Only the next allocation is made to fail. The count is set back to 0 afterwards, so that a
    // failure the load did not use up cannot strike a later test.
    MemFailNextAllocations(1);
    EXPECT_EQ(LoadBytes(file), nullptr);
    MemFailNextAllocations(0);
    EXPECT_EQ(MemLiveBlocks(), before);
}

TEST(LoadDibFromFile, FileExceptionReachesTheCaller) {
    const auto bytes = bmp_test::UsableSamples().front().file;
    dib_test::TempBmp file(bytes);
    // modeNoTruncate keeps the existing bytes although modeCreate is given, so the load fails
    // because the file is not open for reading and not because it is empty.
    CFile writeOnly(file.Path(), CFile::modeWrite | CFile::modeNoTruncate | CFile::modeCreate);
    const long before = MemLiveBlocks();
    EXPECT_THROW(LoadDibFromFile(writeOnly), CFileException);
    // The exception must not leak a block that was allocated before the read failed.
    EXPECT_EQ(MemLiveBlocks(), before);
}

}  // namespace
