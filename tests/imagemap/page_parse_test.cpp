// A page's maps, areas and pictures as a browser reads them, each with its
// place in the page's own bytes.
#include "imagemap/page_parse.h"

#include <gtest/gtest.h>

#include "imagemap/page_codec.h"
#include "tests/imagemap/area_printers.h"

namespace {

// A page that is refused fails the test here and goes on as an empty one, so callers check the
// number of maps with ASSERT before they index into them.
ParsedPage Parsed(const std::string& page) {
    std::string why;
    std::optional<ParsedPage> parsed = ParsePage(page, &why);
    EXPECT_TRUE(parsed) << why;
    return parsed.value_or(ParsedPage{});
}

// Keeps the order of the page. A map without a name shows as "?", which sets it apart from one
// whose name is empty.
std::vector<std::string> Names(const ParsedPage& page) {
    std::vector<std::string> names;
    for (const PageMap& m : page.maps) names.push_back(m.name.value_or("?"));
    return names;
}

bool Noted(const ParsedPage& page, const std::string& words) {
    for (const std::string& n : page.notes)
        if (n.find(words) != std::string::npos) return true;
    return false;
}

// Takes the bytes from begin up to but not including end, so equal offsets give an empty span. The
// result points into the page, which must outlive it, and a begin past the end of the page throws.
std::string_view Span(const std::string& page, std::size_t begin, std::size_t end) {
    return std::string_view(page).substr(begin, end - begin);
}

// std::get throws when an area did not come from a page, which fails the test instead of reading a
// wrong alternative.
const PageOrigin& Origin(const Area& a) { return std::get<PageOrigin>(a.origin); }

TEST(PageParseTest, OnlyMapsABrowserBuildsAreMaps) {
    const ParsedPage page = Parsed(
        "<map name=a></map><!-- <map name=comment></map> -->"
        "<script>document.write('<map name=script></map>')</script><style>x{content:'<map "
        "name=style>'}</style>"
        "<textarea><map name=textarea></textarea><template><map name=template><area "
        "coords='1,1,2,2'></map></template>"
        "<svg><map name=svg></map></svg><title><map name=title></title><noscript><map "
        "name=n></map></noscript>"
        "<div><MAP NAME=b></div>");
    // Text inside a comment, script, style, textarea or title is no markup, a template's content
    // is kept apart, and the one in the svg is not an HTML map. The map in the noscript is listed,
    // but with a note. Tag names match in any case, and "b" counts though it has no end tag.
    EXPECT_EQ(Names(page), (std::vector<std::string>{"a", "n", "b"}));
    EXPECT_TRUE(Noted(page, "map \"n\" is inside <noscript>"));
}

// Mend: gumbo leaves a valueless attribute's value positions as the
// memory held them, and `nohref` after an earlier parse read as valued;
// it starts an unquoted value after a reference the value begins with,
// and a changed value went in at the wrong place.
TEST(PageParseTest, AnAreaIsReadWithEveryAttributeInOrderAndWhereEachStands) {
    const std::string page =
        "<map name=m>\r\n  <AREA Title='it&#39;s' SHAPE=Circ coords = \"5, 6,7\" nohref "
        "href=&#x61;&amp;b.html alt=\"&eacute;\">"
        "</map>";
    const ParsedPage parsed = Parsed(page);
    ASSERT_EQ(parsed.maps.size(), 1u);
    ASSERT_EQ(parsed.maps[0].areas.size(), 1u);
    const Area& area = parsed.maps[0].areas[0];
    EXPECT_EQ(area.shape, AreaShape::circle);
    EXPECT_EQ(area.coords, (std::vector<std::int32_t>{5, 6, 7}));
    // Shape and coords are held in fields of their own and are missing here. The others keep their
    // order and the case of their names, with references resolved. The last field tells whether a
    // value was written, so nohref differs from an attribute with an empty value.
    const std::vector<AreaAttribute> rest = {{"Title", "it's", true},
                                             {"nohref", "", false},
                                             {"href", "a&b.html", true},
                                             {"alt", "\xC3\xA9", true}};
    EXPECT_EQ(area.attributes, rest);
    const PageOrigin& o = Origin(area);
    // The tag starts at 16, after 12 bytes of map tag and 4 of line break and indentation, and
    // ends before the 6 bytes of the end tag.
    EXPECT_EQ(Span(page, o.begin, o.end), page.substr(16, page.size() - 16 - 6));
    // The blanks before the tag have a start of their own, so the indentation can be told from the
    // tag.
    EXPECT_EQ(Span(page, o.leadBegin, o.begin), "\r\n  ");
    EXPECT_EQ(o.shapeAsWritten, "Circ");
    // Spans cover all six attributes as written, shape and coords included, so their indexes do
    // not match those of the four in area.attributes.
    ASSERT_EQ(o.spans.size(), 6u);
    // A value's span takes in its quotes and leaves references unresolved, as these are the bytes
    // in the page. Without a value the span is empty.
    const char* written[][2] = {{"Title", "'it&#39;s'"},       {"SHAPE", "Circ"},
                                {"coords", "\"5, 6,7\""},      {"nohref", ""},
                                {"href", "&#x61;&amp;b.html"}, {"alt", "\"&eacute;\""}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(Span(page, o.spans[i].nameBegin, o.spans[i].nameEnd), written[i][0]);
        EXPECT_EQ(Span(page, o.spans[i].valueBegin, o.spans[i].valueEnd), written[i][1]);
        EXPECT_EQ(o.attributesAsRead[i].name, written[i][0]);
    }
    EXPECT_EQ(o.spans[0].quote, '\'');
    EXPECT_EQ(o.spans[1].quote, 0);
    EXPECT_EQ(o.spans[2].quote, '"');
}

TEST(PageParseTest, AMapEndsAtItsEndTagOrWhereABrowserEndsIt) {
    const std::string page =
        "<map name=a><area coords='1,1,2,2'></MAP >\n<div><map name=b>x</div>\n<map name=c>";
    const ParsedPage parsed = Parsed(page);
    ASSERT_EQ(parsed.maps.size(), 3u);
    const struct {
        const char* start;
        const char* end;
        // Where no end tag was written, the end is an empty span at the place where the map stops:
        // before the </div> that closes it, or at the end of the page.
        std::size_t endBegin;
    } rows[] = {{"<map name=a>", "</MAP >", page.find("</MAP")},
                {"<map name=b>", "", page.find("</div>")},
                {"<map name=c>", "", page.size()}};
    for (std::size_t i = 0; i < 3; ++i) {
        const PageMap& m = parsed.maps[i];
        EXPECT_EQ(Span(page, m.startBegin, m.startEnd), rows[i].start);
        EXPECT_EQ(Span(page, m.endBegin, m.endEnd), rows[i].end);
        EXPECT_EQ(m.endBegin, rows[i].endBegin) << rows[i].start;
    }
}

TEST(PageParseTest, PicturesTheBaseAndTheMapAUsemapNames) {
    const std::string page =
        "<head><base target=_top><base href='/pics/'></head><img src=a.png usemap='#m' width=10 height=20 "
        "alt=A>"
        "<IMG SRC=b.png/><map id=i></map><map name=m></map>";
    const ParsedPage parsed = Parsed(page);
    // The first base tag has only a target, so the address comes from the first one that has an
    // href.
    EXPECT_EQ(parsed.baseHref, "/pics/");
    ASSERT_EQ(parsed.images.size(), 2u);
    const PageImage& a = parsed.images[0];
    EXPECT_EQ(a.src, "a.png");
    EXPECT_EQ(a.usemap, "#m");
    // Width and height stay text as written; nothing is turned into a number here.
    EXPECT_EQ(a.width, "10");
    EXPECT_EQ(a.height, "20");
    EXPECT_EQ(a.alt, "A");
    EXPECT_EQ(Span(page, a.begin, a.end), "<img src=a.png usemap='#m' width=10 height=20 alt=A>");
    ASSERT_TRUE(a.usemapSpan);
    EXPECT_EQ(Span(page, a.usemapSpan->valueBegin, a.usemapSpan->valueEnd), "'#m'");
    // The slash belongs to the unquoted value: a new attribute goes after it.
    EXPECT_EQ(parsed.images[1].src, "b.png/");
    EXPECT_EQ(page.substr(parsed.images[1].attributesEnd, 1), ">");
    // The result points into parsed.maps, so it is good only as long as that page lives and its
    // list is not changed.
    EXPECT_EQ(MapForUsemap(parsed, "#m"), &parsed.maps[1]);
    // Only what follows the "#" counts, and an id serves as well as a name. Without a "#", with
    // nothing after it, or in another case, no map is found.
    EXPECT_EQ(MapForUsemap(parsed, "page.html#i"), &parsed.maps[0]);
    for (const char* none : {"m", "#", "#M", "#x"}) EXPECT_EQ(MapForUsemap(parsed, none), nullptr) << none;
}

TEST(PageParseTest, WhatABrowserIgnoresIsListedWithANote) {
    const ParsedPage parsed = Parsed(
        "<area coords='1,1,2,2'>\n<map name=outer><area href=kept.html alt='no coords'>"
        "<map name=inner><area coords='1,2,3,4'></map></map>");
    ASSERT_EQ(parsed.maps.size(), 2u);
    // The area without coords is noted but kept. The nested map becomes an entry of its own after
    // the outer one, so its area is not counted here too.
    ASSERT_EQ(parsed.maps[0].areas.size(), 1u);
    EXPECT_EQ(parsed.maps[0].areas[0].Href(), "kept.html");
    EXPECT_EQ(parsed.maps[1].areas.size(), 1u);
    EXPECT_TRUE(Noted(parsed, "1 <area> tag(s) stand outside any <map>"));
    EXPECT_TRUE(Noted(parsed, "Area 1 of the map \"outer\" (line 2) has no coords"));
    EXPECT_TRUE(Noted(parsed, "map \"inner\" is inside the map \"outer\""));
}

TEST(PageParseTest, SpansAreInThePagesOwnBytesWhateverItsEncoding) {
    std::string utf16 = "\xFF\xFE";
    utf16 += PageCodec::For("UTF-16LE", nullptr)
                 ->Encode("<map name=m><area alt='\xE6\x97\xA5' coords='1,2,3,4'></map>");
    const struct {
        const char* what;
        std::string page;
        std::string alt;
        // Its length is also the width of one ASCII character in that encoding, 1 or 2 bytes,
        // which the check of the quote relies on.
        std::string tagStart;  // the tag's first character in the page's bytes
    } rows[] = {
        {"Latin-1", "<meta charset=latin1><map name=m><area alt='caf\xE9' coords='1,2,3,4'></map>",
         "caf\xC3\xA9", "<"},
        {"Shift_JIS", "<meta charset=sjis><map name=m><area alt='\x93\xFA\x96{' coords='1,2,3,4'></map>",
         "\xE6\x97\xA5\xE6\x9C\xAC", "<"},
        {"UTF-16LE", utf16, "\xE6\x97\xA5", std::string("<\0", 2)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const ParsedPage parsed = Parsed(row.page);
        ASSERT_EQ(parsed.maps.size(), 1u);
        ASSERT_EQ(parsed.maps[0].areas.size(), 1u);
        const Area& area = parsed.maps[0].areas[0];
        EXPECT_EQ(area.Value("alt"), row.alt);
        EXPECT_EQ(area.coords, (std::vector<std::int32_t>{1, 2, 3, 4}));
        const PageOrigin& o = Origin(area);
        EXPECT_EQ(row.page.substr(o.begin, row.tagStart.size()), row.tagStart);
        // The end lies behind the alt text, so an offset counted in UTF-8 would miss: the Latin-1
        // letter is one byte in the page but two in UTF-8, and the two Shift_JIS characters are
        // four bytes against six.
        EXPECT_EQ(row.page.substr(o.end, row.tagStart.size()), row.tagStart) << "the </map> follows";
        // The length is given because the literal holds a NUL, at which a plain conversion would
        // stop.
        const std::string quote = row.tagStart.size() == 2 ? std::string("'\0", 2) : "'";
        // The alt is the first attribute written, so its span is number 0, and it starts at the
        // opening quote.
        EXPECT_EQ(row.page.substr(o.spans[0].valueBegin, quote.size()), quote);
    }
}

}  // namespace
