/*
 * Checks how marked text is cut into words and how the marks on a word are read. NextWord takes
 * one piece off the front of a view, and ApplyMarkup turns that piece into the shown text with its
 * link and line-break flags. Words() chains the two over a whole text, and the tests compare its
 * result with literal lists, for the sample text of CHypertext and for short edge cases.
 */
#include "programs/pavek2/markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs/pavek2/hypertext.h"

namespace {

// Holds its own copy of the text, where the parser hands out views. The expected lists fill it by
// position, so the order of the fields matters: {"x", true, true} is a link that also breaks the
// line.
struct Word {
    std::string text;
    bool isLink = false;
    bool breaksLine = false;
    friend bool operator==(const Word&, const Word&) = default;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Word.
void PrintTo(const Word& w, std::ostream* os) {
    *os << '"' << w.text << '"' << (w.isLink ? " link" : "") << (w.breaksLine ? " break" : "");
}

// Ends when NextWord finds no further delimiter, so a tail without one is dropped: "one two" gives
// just "one ".
std::vector<Word> Words(const std::string& text) {
    std::vector<Word> words;
    std::string_view rest = text;
    while (const auto word = NextWord(rest)) {
        const MarkedWord m = ApplyMarkup(*word);
        words.push_back({std::string(m.text), m.isLink, m.breaksLine});
    }
    return words;
}

TEST(MarkupTest, NextWordTakesUpToAndIncludingTheFirstDelimiter) {
    // Going through std::string leaves out the literal's terminating null, which a loop over the
    // bare literal would try as a delimiter too.
    for (char delimiter : std::string(" .;:!?\n")) {
        std::string text = std::string("ab") + delimiter + "cd";
        std::string_view rest = text;
        const auto word = NextWord(rest);
        ASSERT_TRUE(word) << int(delimiter);
        EXPECT_EQ(*word, text.substr(0, 3));
        EXPECT_EQ(rest, "cd");
        EXPECT_FALSE(NextWord(rest)) << "text behind the last delimiter is no word";
        EXPECT_EQ(rest, "cd") << "the end leaves the rest as it was";
    }
    std::string_view rest = "a,b-c";
    EXPECT_FALSE(NextWord(rest)) << "comma and hyphen are not delimiters";
}

TEST(MarkupTest, SampleTextStartsWithThePlainWordsAndTheFirstLink) {
    // The period already ends "data.", so the space behind it becomes a word of its own.
    const std::vector<Word> expected = {
        {"This "},  {"is "},   {"the "}, {"sample "},      {"hypertext ", true},
        {"data."},  {" "},     {"It "},  {"is "},          {"used "},
        {"to "},    {"test "}, {"the "}, {"links.", true}, {" "},
        {"Click "},
    };
    const std::vector<Word> words = Words(CHypertext().GetText());
    ASSERT_GE(words.size(), expected.size());
    EXPECT_EQ(std::vector<Word>(words.begin(), words.begin() + expected.size()), expected);
}

TEST(MarkupTest, EveryRepetitionEndsWithTheLinkTopicDisplayedAndTwoBreaks) {
    const std::vector<Word> words = Words(CHypertext().GetText());
    const std::vector<Word> ending = {{"topic ", true}, {"displayed."}, {"", false, true}, {"", false, true}};
    int endings = 0;
    // Adding to i instead of subtracting from words.size() keeps the unsigned bound from wrapping
    // when there are fewer than four words.
    for (std::size_t i = 0; i + ending.size() <= words.size(); ++i)
        if (std::equal(ending.begin(), ending.end(), words.begin() + i)) ++endings;
    EXPECT_EQ(endings, 12);
    ASSERT_GE(words.size(), ending.size());
    EXPECT_TRUE(std::equal(ending.begin(), ending.end(), words.end() - ending.size()))
        << "the text ends with the last repetition";
}

TEST(MarkupTest, SampleTextHoldsFourLinksPerRepetition) {
    std::vector<std::string> links;
    for (const Word& w : Words(CHypertext().GetText()))
        if (w.isLink) links.push_back(w.text);
    // Twelve repetitions with four links make 48. The loop below reads four entries at a time, so
    // a wrong count must stop the test here.
    ASSERT_EQ(links.size(), 48u);
    for (std::size_t i = 0; i < links.size(); i += 4)
        EXPECT_EQ(std::vector<std::string>(links.begin() + i, links.begin() + i + 4),
                  (std::vector<std::string>{"hypertext ", "links.", "topic ", "topic "}));
}

TEST(MarkupTest, SmallTextsGiveTheirWords) {
    struct Row {
        const char* name;
        std::string text;
        std::vector<Word> words;
    };
    // In "####z " the first pair is taken off as the marker and "##z " remains. In "## x." the
    // space ends the first word, so the link consists of that space and "x." is plain.
    const Row rows[] = {
        {"no delimiter at all", "nothing-to-show", {}},
        {"empty text", "", {}},
        {"the word behind the last space is never shown", "one two", {{"one "}}},
        {"consecutive delimiters are words of their own", "a.. b", {{"a."}, {"."}, {" "}}},
        {"marker and a space: the link is the space", "## x.", {{" ", true}, {"x."}}},
        {"marker inside a word is plain text", "a##b c##. ", {{"a##b "}, {"c##."}, {" "}}},
        {"one marker character is plain text", "#a ", {{"#a "}}},
        {"newline breaks before its word",
         "a\nb\n\n",
         {{"a", false, true}, {"b", false, true}, {"", false, true}}},
        {"link after the newline rule", "##x\n", {{"x", true, true}}},
        {"four marks: the link word keeps the second pair", "####z ", {{"##z ", true}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Words(row.text), row.words);
    }
}

}  // namespace
