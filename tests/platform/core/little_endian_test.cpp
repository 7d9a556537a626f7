/*
 * Checks that integers are stored and read least significant byte first. One table serves both
 * directions: each row gives four bytes and the unsigned and signed values they stand for, and a
 * second test watches the bytes next to a write.
 */
#include "platform/core/little_endian.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace {
struct Row {
    std::array<std::uint8_t, 4> bytes;
    std::uint32_t unsignedValue;
    std::int32_t signedValue;
};

// The top bit of every byte set somewhere, so that a sign carried into a
// shift or a byte read in the wrong place shows.
const Row kRows[] = {
    {{0x00, 0x00, 0x00, 0x00}, 0, 0},
    {{0x01, 0x02, 0x03, 0x04}, 0x04030201, 0x04030201},
    {{0xFF, 0x00, 0x00, 0x00}, 0xFF, 255},
    {{0x00, 0x80, 0x00, 0x00}, 0x8000, 32768},
    {{0xFF, 0xFF, 0xFF, 0x7F}, 0x7FFFFFFF, INT_MAX},
    {{0x00, 0x00, 0x00, 0x80}, 0x80000000, INT_MIN},
    {{0xFF, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFF, -1},
    {{0xFE, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFE, -2},
};

TEST(LittleEndian, ReadsAndWritesEachRow) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.unsignedValue);
        EXPECT_EQ(little_endian::ReadU32(row.bytes.data()), row.unsignedValue);
        EXPECT_EQ(little_endian::ReadI32(row.bytes.data()), row.signedValue);
        // Only the first two bytes count: 01 02 03 04 gives 0x0201.
        EXPECT_EQ(little_endian::ReadU16(row.bytes.data()), row.unsignedValue & 0xFFFF);
        std::array<std::uint8_t, 4> written{};
        little_endian::WriteU32(written.data(), row.unsignedValue);
        EXPECT_EQ(written, row.bytes);
        // Cleared, so the signed write cannot pass on bytes left by the unsigned one.
        written = {};
        little_endian::WriteI32(written.data(), row.signedValue);
        EXPECT_EQ(written, row.bytes);
    }
}

TEST(LittleEndian, TouchesOnlyItsOwnBytes) {
    std::array<std::uint8_t, 6> bytes = {0xAA, 0, 0, 0, 0, 0xBB};
    // Starts at an odd offset, so the address need not be aligned.
    little_endian::WriteI32(bytes.data() + 1, -1);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 6>{0xAA, 0xFF, 0xFF, 0xFF, 0xFF, 0xBB}));
    // Reads FF and then the guard byte BB, which becomes the high half.
    EXPECT_EQ(little_endian::ReadU16(bytes.data() + 4), 0xBBFF);
}
}  // namespace
