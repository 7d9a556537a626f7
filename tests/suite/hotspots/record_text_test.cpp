#include "suite/hotspots/record_text.h"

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
        std::vector<std::uint8_t> field(kRecordTextField, 0xEE);
        WriteRecordText(field.data(), row.text);
        EXPECT_EQ(ReadRecordText(field.data()), row.stored) << row.text.size();
        EXPECT_EQ(field[row.stored.size()], 0);
    }
    std::vector<std::uint8_t> unterminated(kRecordTextField, 'x');
    EXPECT_EQ(ReadRecordText(unterminated.data()), std::string(127, 'x'));
}

}  // namespace

namespace {

std::vector<std::uint8_t> Field(const std::string& bytes, bool zero = true) {
    std::vector<std::uint8_t> field(kRecordTextField, 'z');
    std::copy(bytes.begin(), bytes.end(), field.begin());
    if (zero) field[bytes.size()] = 0;
    return field;
}

TEST(RecordText, UnicodeReadsAsItIsAnythingElseAsWindows1252) {
    const struct {
        std::string stored;
        std::string shown;
    } rows[] = {
        {"plain ascii", "plain ascii"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},                                      // UTF-8 é stays
        {"\xE2\x82\xAC \xF0\x9F\x98\x80", "\xE2\x82\xAC \xF0\x9F\x98\x80"},  // three and four bytes
        {"caf\xE9", "caf\xC3\xA9"},                                          // 1252 é
        {"\x80", "\xE2\x82\xAC"},                                            // the euro sign
        {"\x9F\xA0\xFF", "\xC5\xB8\xC2\xA0\xC3\xBF"},                        // Ÿ, no-break space, ÿ
        {"\x81\x8D\x8F\x90\x9D",                                             // undefined in 1252
         "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9"},      // one stray byte: all of it 1252
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                  // overlong
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},  // a surrogate
        {"\xF4\x90\x80\x80", "\xC3\xB4\xEF\xBF\xBD\xE2\x82\xAC\xE2\x82\xAC"},  // past U+10FFFF
        {"ab\xC3", "ab\xC3\x83"},  // cut short, in a text that ends early
    };
    for (const auto& row : rows) {
        EXPECT_EQ(DecodeRecordText(row.stored), row.shown) << row.stored;
        EXPECT_EQ(ReadRecordText(Field(row.stored).data()), row.shown) << row.stored;
    }
}

TEST(RecordText, AFieldWithoutItsZeroReadsAsIfItsLastByteWereTheZero) {
    const std::string e = "\xC3\xA9";
    // The field's 128th byte is where the zero belongs; a character the 127
    // bytes end inside was cut by the writer and is left out.
    EXPECT_EQ(ReadRecordText(Field(std::string(128, 'n'), false).data()), std::string(127, 'n'));
    EXPECT_EQ(ReadRecordText(Field(std::string(126, 'n') + e, false).data()), std::string(126, 'n'));
    EXPECT_EQ(ReadRecordText(Field(std::string(126, 'n') + "\xC3").data()), std::string(126, 'n'))
        << "cut at the byte, then the zero";
    std::string cafes;
    while (cafes.size() < 128) cafes += "\xE9";
    std::string shown;
    for (int i = 0; i < 127; ++i) shown += e;
    EXPECT_EQ(ReadRecordText(Field(cafes, false).data()), shown) << "1252 bytes are whole characters";
    // As UTF-8 it needs more room than the field has: writing keeps whole
    // characters (the link dialog refuses such a text before it is written).
    std::vector<std::uint8_t> again(kRecordTextField, 0xEE);
    WriteRecordText(again.data(), shown);
    EXPECT_EQ(ReadRecordText(again.data()), shown.substr(0, 126));
}

}  // namespace
