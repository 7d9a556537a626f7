/*
 * Writes texts into a fixed record field and reads them back, checking the cut at 127 bytes, the
 * whole characters and the stop at a zero.
 */
#include "suite/linkdialogs/record_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RecordText, WritingCutsToWholeCharactersWithinTheFieldAndReadingNeverPassesIt) {
    const std::string e = "\xC3\xA9";  // one two-byte character
    const struct {
        std::string text;
        std::string stored;
    } rows[] = {
        {"", ""},
        {"short", "short"},
        {std::string(127, 'a'), std::string(127, 'a')},
        {std::string(128, 'a'), std::string(127, 'a')},
        {std::string(126, 'a') + e, std::string(126, 'a')},  // the character would need byte 127
        {std::string(125, 'a') + e + "b", std::string(125, 'a') + e},
        {std::string("in\0side", 7), "in"},
    };
    for (const auto& row : rows) {
        // The filler is not zero, so the zero checked below must come from the writer: at byte 126
        // when the two-byte character is dropped.
        std::vector<std::uint8_t> field(kRecordTextField, 0xEE);
        WriteRecordText(field.data(), row.text);
        EXPECT_EQ(ReadRecordText(field.data()), row.stored) << row.text.size();
        EXPECT_EQ(field[row.stored.size()], 0);
    }
    // With no zero anywhere, reading has to stop by itself before the last byte.
    std::vector<std::uint8_t> unterminated(kRecordTextField, 'x');
    EXPECT_EQ(ReadRecordText(unterminated.data()), std::string(127, 'x'));
}

}  // namespace
