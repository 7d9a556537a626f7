/*
 * Checks how a text file of numbers becomes the 64-entry order of an 8 by 8 cell, and how a step
 * through that order becomes a mask. Text goes through Read, which lays it over the built-in list;
 * the masks built from the result are reduced by Rows to one byte a row, where a set bit keeps the
 * old pixel. Number n is row (n - 1) / 8, bit (n - 1) % 8, so 1 is the top right pixel.
 */
#include "programs/morvist/pixel_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

std::string Lines(const std::vector<int>& numbers, const char* end = "\n") {
    std::string text;
    for (int n : numbers) text += std::to_string(n) + end;
    return text;
}

// Both ends are included and the order of the arguments sets the direction: Range(3, 1) is 3, 2,
// 1.
std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int n = from; from <= to ? n <= to : n >= to; n += from <= to ? 1 : -1) v.push_back(n);
    return v;
}

// The reader gets a bare file name, so `folder` must live until the read is done. Even empty text
// counts as a successful read.
PixelList Read(const std::string& text) {
    TempFolder folder;
    folder.WriteText(kPixelListFileName, text);
    PixelList list = BuiltInPixelList();
    EXPECT_TRUE(ReadPixelListFile(kPixelListFileName, &list));
    return list;
}

// The first byte of each mask row.
std::vector<int> Rows(const DissolveMask& mask) {
    std::vector<int> rows;
    for (int r = 0; r < 8; ++r) rows.push_back(mask[2 * r]);
    return rows;
}

// A piece holds at most four characters, CR LF counting as one. "123" with its line end just fits;
// "0012" fills a piece, so its line end is read alone and gives the extra 0. A `rest` of -1 leaves
// the later entries unchecked.
TEST(PixelListTest, FileReadsAsTheClassicTextReaderDoes) {
    struct Row {
        const char* name;
        std::string text;
        std::vector<int> first;  // the first entries
        int rest;                // every later entry
    };
    const Row rows[] = {
        {"one to 64", Lines(Range(1, 64)), Range(1, 64), -1},
        {"CR LF line ends", Lines(Range(1, 64), "\r\n"), {1, 2, 3}, -1},
        {"three digits with CR LF stay one piece", "123\r\n7\r\n", {123, 7}, 7},
        {"ten lines: the last number repeats", Lines(Range(1, 10)), Range(1, 10), 10},
        {"a long line is read in pieces", "0012\n5\n", {12, 0, 5}, 5},
        {"no digits give zero", "x\n\n 9\n", {0, 0, 9}, 9},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PixelList list = Read(row.text);
        for (std::size_t k = 0; k < row.first.size(); ++k) EXPECT_EQ(list[k], row.first[k]) << k;
        if (row.rest >= 0) {
            for (std::size_t k = row.first.size(); k < list.size(); ++k) ASSERT_EQ(list[k], row.rest) << k;
        }
    }
}

TEST(PixelListTest, MissingOrEmptyFileKeepsTheBuiltInOrderWhichNamesEveryPixelOnce) {
    PixelList builtIn = BuiltInPixelList();
    std::vector<int> sorted(builtIn.begin(), builtIn.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, Range(1, 64));
    EXPECT_NE(std::vector<int>(builtIn.begin(), builtIn.begin() + 8), Range(1, 8))
        << "a dissolve, not a blind";

    TempFolder folder;
    PixelList list = builtIn;
    // A missing file returns false, an empty one true, and neither may touch the list.
    EXPECT_FALSE(ReadPixelListFile(kPixelListFileName, &list));
    EXPECT_EQ(list, builtIn);
    EXPECT_EQ(Read(""), builtIn);
}

TEST(PixelListTest, MasksOfAscendingAndDescendingLists) {
    PixelList up = Read(Lines(Range(1, 64)));
    PixelList down = Read(Lines(Range(64, 1)));
    // Each step adds eight entries: step 3 of the ascending list covers 1 to 24 and clears rows 0
    // to 2.
    for (int step = 1; step <= 7; ++step) {
        std::vector<int> blind(8, 0xFF);
        for (int r = 0; r < step; ++r) blind[r] = 0x00;
        EXPECT_EQ(Rows(BuildDissolveMask(up, step)), blind) << "top rows first, step " << step;
    }
    // 64 is the bottom left pixel (bit 7), 57 the bottom right (bit 0).
    PixelList four = Read(Lines({64, 63, 62, 61}) + Lines(std::vector<int>(60, 0)));
    // Entries 64 to 61 clear bits 7 to 4 of the last row, leaving 0x0F; the four zeros that
    // complete the step name no pixel.
    EXPECT_EQ(Rows(BuildDissolveMask(four, 1)),
              (std::vector<int>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}));
    EXPECT_EQ(Rows(BuildDissolveMask(down, 1)),
              (std::vector<int>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}));
}

TEST(PixelListTest, ShortListsZerosAndNumbersOutsideTheCellChangeNoExtraPixels) {
    PixelList ten = Read(Lines(Range(1, 10)));
    EXPECT_EQ(Rows(BuildDissolveMask(ten, 1)),
              (std::vector<int>{0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    // Step 2 adds 9, 10 and then 10 repeated, which clears bits 0 and 1 of row 1: 0xFC. Later
    // steps hold nothing but 10 and change nothing.
    for (int step = 2; step <= 7; ++step)
        EXPECT_EQ(Rows(BuildDissolveMask(ten, step)),
                  (std::vector<int>{0x00, 0xFC, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));

    PixelList zeros = Read(Lines(std::vector<int>(64, 0)));
    // Long numbers are read in pieces, here -214, 7483 and 647, and none of the pieces falls
    // within 1 to 64.
    PixelList wild = Read(Lines({-5, 65, 1000, -2147483647, 9999}));
    for (int step = 1; step <= 7; ++step) {
        EXPECT_EQ(Rows(BuildDissolveMask(zeros, step)), std::vector<int>(8, 0xFF));
        EXPECT_EQ(Rows(BuildDissolveMask(wild, step)), std::vector<int>(8, 0xFF));
    }
}

}  // namespace
