// Records read a block at a time against the same file read a record at a
// time: every block size, records live, free and deleted on every side of
// a block's edge, and a file that ends in a torn piece.
#include "suite/hotspots/record_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

#include "suite/hotspots/record_file.h"
#include "tests/support/temp_folder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr unsigned kSize = 40;  // neither tool's size: the code is the same for any

// One letter a record: L live, F free (a zero first, the rest not), D
// deleted, S twelve spaces then no zero (live), Z all zero.
Bytes RecordFor(char kind, std::size_t n) {
    Bytes r(kSize, static_cast<std::uint8_t>('a' + n % 26));
    switch (kind) {
        case 'F':
            r[0] = 0;
            break;
        case 'D':
            std::copy(kDeletionMark, kDeletionMark + kDeletionMarkSize, r.begin());
            break;
        case 'S':
            std::fill(r.begin(), r.begin() + 12, ' ');
            r[12] = 'x';
            break;
        case 'Z':
            std::fill(r.begin(), r.end(), 0);
            break;
    }
    return r;
}

struct Layout {
    const char* name;
    std::string records;
    unsigned torn;
};
const Layout kLayouts[] = {
    {"empty", "", 0},
    {"only a torn piece", "", 17},
    {"all free", "FFFFZZZZFFFF", 0},
    {"all live", "LLLLLLLLLLL", 0},
    {"mixed", "LFDSZLLFFFDDDLZSFLDF", 0},
    {"live at both ends", "LFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFL", 0},
    {"mixed, torn", "FFLDFFFSFFL", 39},
    {"live last, torn", "ZZZZZZZZZL", 1},
};

struct BlockReaderTest : testing::Test {
    TempFolder folder;
    Bytes all;
    std::uint32_t whole = 0;
    CFile file;

    void Make(const Layout& layout) {
        all.clear();
        for (std::size_t n = 0; n < layout.records.size(); ++n) {
            const Bytes r = RecordFor(layout.records[n], n);
            all.insert(all.end(), r.begin(), r.end());
        }
        all.insert(all.end(), layout.torn, 'q');
        whole = static_cast<std::uint32_t>(layout.records.size());
        file.Close();
        folder.Write("R.DAT", all);
        file.Open("R.DAT", CFile::modeRead | CFile::shareDenyWrite);
        ASSERT_TRUE(file.IsOpen());
    }
    // What a record at a time gives: the first live record in [n, end), or
    // the end of the whole records when end lies beyond them.
    std::uint32_t NextLiveOneByOne(std::uint32_t n, std::uint32_t end) const {
        for (; n < end; ++n) {
            if (n >= whole) return n;
            if (IsLiveRecord(all.data() + std::size_t{n} * kSize)) return n;
        }
        return end;
    }
};

TEST_F(BlockReaderTest, NextLiveAndRecordGiveWhatARecordAtATimeGivesForEveryBlockSize) {
    for (const Layout& layout : kLayouts)
        for (unsigned perBlock : {1u, 2u, 3u, 5u, 8u, 64u}) {
            // A block size that is not a whole number of records counts whole ones only.
            for (unsigned extra : {0u, kSize / 2}) {
                SCOPED_TRACE(std::string(layout.name) + ", " + std::to_string(perBlock) + " a block, +" +
                             std::to_string(extra));
                Make(layout);
                RecordBlockReader reader(file, kSize, perBlock * kSize + extra);
                ASSERT_EQ(reader.RecordsPerBlock(), perBlock);
                for (std::uint32_t end : {whole, whole + 1, whole + 5, whole / 2})
                    for (std::uint32_t n = 0; n <= end; ++n)
                        ASSERT_EQ(reader.NextLive(n, end), NextLiveOneByOne(n, end)) << n << " to " << end;
                // Forwards, then backwards across the blocks.
                for (int pass = 0; pass < 2; ++pass)
                    for (std::uint32_t k = 0; k < whole + 2; ++k) {
                        const std::uint32_t n = pass == 0 ? k : whole + 1 - k;
                        const std::uint8_t* got = reader.Record(n);
                        if (n >= whole) {
                            EXPECT_EQ(got, nullptr) << n;
                            continue;
                        }
                        ASSERT_NE(got, nullptr) << n;
                        EXPECT_TRUE(std::equal(got, got + kSize, all.begin() + std::ptrdiff_t{n} * kSize))
                            << n;
                    }
            }
        }
}

TEST_F(BlockReaderTest, AWalkOverTheLiveRecordsVisitsEachOnceInOrder) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        Make(layout);
        std::vector<std::uint32_t> expected;
        for (std::uint32_t n = 0; n < whole; ++n)
            if (IsLiveRecord(all.data() + std::size_t{n} * kSize)) expected.push_back(n);
        RecordBlockReader reader(file, kSize, 3 * kSize);
        std::vector<std::uint32_t> walked;
        for (std::uint32_t n = reader.NextLive(0, whole); n < whole; n = reader.NextLive(n + 1, whole)) {
            walked.push_back(n);
            const std::uint8_t* r = reader.Record(n);
            ASSERT_NE(r, nullptr);
            EXPECT_TRUE(IsLiveRecord(r));
        }
        EXPECT_EQ(walked, expected);
    }
}

}  // namespace

// A new record goes into the first whose first byte is zero, else after the
// last whole one (a torn piece is written over).
TEST_F(BlockReaderTest, ANewRecordTakesTheFirstFreeOneOrFollowsTheLastWholeOne) {
    for (const Layout& layout : kLayouts) {
        Make(layout);
        file.Close();
        HotspotRecordFile records(kSize);
        CFileException error;
        ASSERT_TRUE(records.Open("R.DAT", &error)) << layout.name;
        const std::size_t free = layout.records.find_first_of("FZ");
        const std::uint32_t expected = free == std::string::npos ? whole : static_cast<std::uint32_t>(free);
        EXPECT_EQ(records.NewRecordNumber(), expected) << layout.name;
        // Several at once land where one after another, each written, would.
        const std::vector<std::uint32_t> together = records.NewRecordNumbers(whole + 3);
        std::vector<std::uint32_t> inTurn;
        const std::vector<std::uint8_t> live(kSize, 'L');
        for (std::uint32_t i = 0; i < whole + 3; ++i) {
            inTurn.push_back(records.NewRecordNumber());
            records.WriteRecord(inTurn.back(), live.data());
        }
        EXPECT_EQ(together, inTurn) << layout.name;
    }
}
