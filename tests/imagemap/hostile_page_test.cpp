// Pages made to hurt: each is read, or refused with a sentence, and none
// crashes the reader or holds it for long.
#include <gtest/gtest.h>

#include "imagemap/page_codec.h"
#include "imagemap/page_parse.h"
#include "imagemap/page_rewrite.h"

namespace {

using namespace std::string_literals;

// The whole length is reserved before the loop, so the largest input here, a million copies of a
// six-byte tag, is built without the string being moved as it grows.
std::string Repeated(const std::string& piece, std::size_t times) {
    std::string s;
    s.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) s += piece;
    return s;
}

bool Has(const std::string& text, const std::string& words) { return text.find(words) != std::string::npos; }

// A note counts when it holds the words anywhere in it, so the tests pin only the telling part of
// a sentence. A page without notes gives false.
bool Noted(const ParsedPage& page, const std::string& words) {
    for (const std::string& n : page.notes)
        if (Has(n, words)) return true;
    return false;
}

TEST(HostilePageTest, APageThatIsTooLargeOrNotTextIsRefusedWithASentence) {
    // Encode writes no byte order mark, so the two mark bytes are put in front by hand. The 18
    // characters become 36 bytes, every second one a NUL.
    const std::string utf16 = "\xFF\xFE" + PageCodec::For("UTF-16LE", nullptr)->Encode("<map name=m></map>");
    // Rows with NUL bytes in a literal need the s suffix: without it the string would stop at the
    // first NUL. The two size rows stand on either side of the limit: one byte over is refused for
    // its size, while exactly the limit gets past that check and is refused for its NULs.
    const struct {
        const char* what;
        std::string page;
        const char* refusal;  // none: read
    } rows[] = {
        {"over 64 MB", std::string(kMaxPageBytes + 1, ' '), "larger than 64 MB"},
        {"a picture", "GIF89a\x01\0\x01\0\0\0\0;"s, "NUL bytes"},
        {"UTF-16, NUL bytes in every character", utf16, nullptr},
        {"UTF-16 with a NUL character", utf16 + "\0\0"s, "NUL bytes"},
        {"a NUL past the first 8 KiB", std::string(kTextCheckBytes, ' ') + "\0<map name=m></map>"s, nullptr},
        {"64 MB exactly: not too large, but binary", std::string(kMaxPageBytes, '\0'), "NUL bytes"},
    };
    for (const auto& row : rows) {
        std::string why;
        const std::optional<ParsedPage> parsed = ParsePage(row.page, &why);
        EXPECT_EQ(parsed.has_value(), row.refusal == nullptr) << row.what << ": " << why;
        if (row.refusal) {
            EXPECT_TRUE(Has(why, row.refusal)) << row.what << ": " << why;
        }
    }
}

TEST(HostilePageTest, TenThousandMapsAreAllListedAndSavedAsTheyWere) {
    std::string page = "<body>\n";
    for (int i = 0; i < 10000; ++i)
        page += "<map name=m" + std::to_string(i) + ">\n  <area coords=\"" + std::to_string(i) +
                ",0,9,9\" href=x>\n</map>\n";
    std::string why;
    const std::optional<ParsedPage> parsed = ParsePage(page, &why);
    ASSERT_TRUE(parsed) << why;
    ASSERT_EQ(parsed->maps.size(), 10000u);
    // Each map's first coordinate is its own index, so 9999 in the last map shows that none was
    // lost or moved. at() throws where a list is empty, which fails the test instead of reading
    // outside the vector.
    EXPECT_EQ(parsed->maps.back().areas.at(0).coords.at(0), 9999);
    EXPECT_TRUE(parsed->notes.empty());
    std::vector<MapEdit> edits;
    // Each edit names its map by index and hands back the areas just as they were parsed, so the
    // rewrite has nothing to change and must give the page back byte for byte, line breaks and
    // indentation included.
    for (std::size_t i = 0; i < parsed->maps.size(); ++i) edits.push_back({i, parsed->maps[i].areas});
    EXPECT_EQ(RewritePage(page, *parsed, edits, &why), page);
}

TEST(HostilePageTest, MapsAndAreasPastTheLimitsAreLeftOutWithANote) {
    // Six maps of 500 areas make 3000 areas, over both limits set below. Taken in page order, maps
    // 0 and 1 use up 1000 of the 1200 areas, map 2 gets the last 200, and the sixth map is
    // dropped.
    const std::string page = Repeated("<map name=m>" + Repeated("<area coords=1,1,2,2>", 500) + "</map>", 6);
    PageLimits limits;
    limits.maps = 5;
    limits.areas = 1200;
    std::string why;
    const std::optional<ParsedPage> parsed = ParsePage(page, &why, limits);
    ASSERT_TRUE(parsed) << why;
    ASSERT_EQ(parsed->maps.size(), 5u);
    std::size_t areas = 0;
    for (const PageMap& m : parsed->maps) areas += m.areas.size();
    EXPECT_EQ(areas, 1200u);
    EXPECT_TRUE(parsed->maps[1].complete);
    // A map that lost areas to the limit is still listed but marked as not complete, and so is map
    // 3, which comes after the limit was reached.
    EXPECT_FALSE(parsed->maps[2].complete);
    EXPECT_FALSE(parsed->maps[3].complete);
    EXPECT_TRUE(Noted(*parsed, "more than 1200 areas"));
    EXPECT_TRUE(Noted(*parsed, "more than 5 maps"));
}

TEST(HostilePageTest, AHundredThousandAreasInOneMapAreReadToTheLast) {
    const std::string page =
        "<map name=m>" + Repeated("<area shape=rect coords=\"1,2,3,4\" href=a.html>\n", 100000) + "</map>";
    std::string why;
    const std::optional<ParsedPage> parsed = ParsePage(page, &why);
    ASSERT_TRUE(parsed) << why;
    ASSERT_EQ(parsed->maps.size(), 1u);
    ASSERT_EQ(parsed->maps[0].areas.size(), 100000u);
    const PageOrigin& last = std::get<PageOrigin>(parsed->maps[0].areas.back().origin);
    // The end is one past the area's closing bracket. Behind it stand only the line break and the
    // six bytes of the map's end tag, seven in all.
    EXPECT_EQ(last.end, page.size() - 7);
}

// Mend: gumbo's own clean-up recurses once per level and overflowed the
// stack at about a million levels.
TEST(HostilePageTest, AMillionNestedElementsAreRead) {
    // No span is closed, so the map lies a million levels down: it has to be reached in the tree,
    // not just parsed past.
    const std::string page = Repeated("<span>", 1000000) + "<map name=deep><area coords=1,1,2,2></map>";
    std::string why;
    const std::optional<ParsedPage> parsed = ParsePage(page, &why);
    ASSERT_TRUE(parsed) << why;
    ASSERT_EQ(parsed->maps.size(), 1u);
    EXPECT_EQ(parsed->maps[0].areas.size(), 1u);
}

// gumbo looks down every open element for each new <div>: 200,000 nested
// ones would take it about a minute here. Whatever the machine, a tenth
// of a second or a megabyte of parser is far too little for it.
TEST(HostilePageTest, APageTheParserWouldTakeLongOverIsGivenUpWithASentence) {
    const std::string page = Repeated("<div>", 200000);
    // Each row makes one limit tight and keeps the other out of the way, so the sentence must name
    // the limit meant. With -1 seconds the time limit must not strike before the memory limit
    // does.
    const struct {
        const char* what;
        double seconds;
        std::size_t bytes;
        const char* refusal;
    } rows[] = {{"time", 0.1, kMaxParserBytes, "had not finished after"},
                {"memory", -1, std::size_t{1} << 20, "more than 1 MB of memory"}};
    for (const auto& row : rows) {
        PageLimits limits;
        limits.seconds = row.seconds;
        limits.parserBytes = row.bytes;
        std::string why;
        EXPECT_FALSE(ParsePage(page, &why, limits)) << row.what;
        EXPECT_TRUE(Has(why, row.refusal)) << row.what << ": " << why;
    }
}

}  // namespace
