// A page's way of writing tags, learnt from its areas or else its other
// tags, and an area's start tag written in such a way.
#include "imagemap/page_style.h"

#include <gtest/gtest.h>

#include "imagemap/page_parse.h"

namespace {

// A page that fails to parse gives the default style, which is also what the row without a page
// expects. The EXPECT is what keeps the two apart.
PageStyle StyleOf(const std::string& page) {
    std::string why;
    const std::optional<ParsedPage> parsed = ParsePage(page, &why);
    EXPECT_TRUE(parsed) << why;
    return parsed ? parsed->style : PageStyle{};
}

// Fills PageStyle by position, so the arguments must keep the order of its fields. A `quote` of 0
// means values go unquoted where they can; `end` is what closes a tag without content, including a
// blank before the slash.
PageStyle Style(bool upperTags, bool upperNames, char quote, const char* end, const char* lineEnd,
                const char* step, const char* separator) {
    return {upperTags, upperNames, quote, end, lineEnd, step, separator};
}

TEST(PageStyleTest, AStyleIsLearntFromTheAreasElseTheOtherTags) {
    // The styles come from majorities. In the upper-case row each area has SHAPE and HREF unquoted
    // against one quoted COORDS, so `quote` is 0. In the XHTML row two lists separated by blanks
    // beat one with commas. The row without areas has no line break, indent or coords to learn
    // from, and still expects "\n", two blanks and a comma. In the last row a single area beats
    // four upper-case tags.
    const struct {
        const char* what;
        std::string page;
        PageStyle style;
    } rows[] = {
        {"no page", "", PageStyle{}},
        {"old upper case, unquoted",
         "<BODY>\r\n<MAP NAME=m>\r\n<AREA SHAPE=RECT COORDS=\"1, 2, 3, 4\" HREF=a.html>\r\n"
         "<AREA SHAPE=RECT COORDS=\"5, 6, 7, 8\" HREF=b.html>\r\n</MAP>",
         Style(true, true, 0, ">", "\r\n", "", ", ")},
        {"XHTML, indented by tabs",
         "<map name='m'>\n\t<area shape='rect' coords='1,2,3,4' href='a' />\n\t<area href='b' coords='1 2 3 "
         "4' "
         "/>\n\t<area href='c' coords='5 6 7 8' />\n</map>",
         Style(false, false, '\'', " />", "\n", "\t", " ")},
        {"no areas: the other tags, void ones for the ending",
         "<HTML><BODY><IMG SRC=\"a.png\"/><BR/><P CLASS=\"x\">text</P></BODY></HTML>",
         Style(true, true, '"', "/>", "\n", "  ", ",")},
        {"areas outvote the other tags",
         "<HTML><BODY><P CLASS=X>a</P><P CLASS=Y>b</P><map name=\"m\">\n  <area coords=\"1,2,3,4\">\n</map>",
         Style(false, false, '"', ">", "\n", "  ", ",")},
    };
    for (const auto& row : rows) {
        const PageStyle s = StyleOf(row.page);
        SCOPED_TRACE(row.what);
        // The fields are compared one at a time so that a failure names the one that was learnt
        // wrongly.
        EXPECT_EQ(s.upperCaseTags, row.style.upperCaseTags);
        EXPECT_EQ(s.upperCaseAttributes, row.style.upperCaseAttributes);
        EXPECT_EQ(s.quote, row.style.quote);
        EXPECT_EQ(s.voidEnd, row.style.voidEnd);
        EXPECT_EQ(s.lineEnd, row.style.lineEnd);
        EXPECT_EQ(s.indentStep, row.style.indentStep);
        EXPECT_EQ(s.coordsSeparator, row.style.coordsSeparator);
    }
}

Area NewArea(AreaShape shape, std::vector<std::int32_t> coords, std::vector<AreaAttribute> attributes) {
    Area a;
    a.shape = shape;
    a.coords = std::move(coords);
    a.attributes = std::move(attributes);
    return a;
}

TEST(PageStyleTest, ANewAreaIsWrittenShapeAndCoordsFirstInTheStyle) {
    const Area area =
        NewArea(AreaShape::rect, {1, 2, 3, 4},
                {{"href", "a.html?x=1&y=\"2\"<", true}, {"alt", "it's", true}, {"nohref", "", false}});
    const struct {
        const char* what;
        PageStyle style;
        std::string tag;
    } rows[] = {
        {"the default, as the clipboard holds it", PageStyle{},
         R"(<area shape="rect" coords="1,2,3,4" href="a.html?x=1&amp;y=&quot;2&quot;&lt;" alt="it's" nohref>)"},
        {"single quotes, upper case, XHTML", Style(true, true, '\'', " />", "\n", "", ", "),
         R"(<AREA SHAPE='rect' COORDS='1, 2, 3, 4' HREF='a.html?x=1&amp;y="2"&lt;' ALT='it&#39;s' NOHREF='NOHREF' />)"},
        // Mend: an unquoted value took in the slash of a "/>" right after it.
        {"unquoted where it can be", Style(false, false, 0, "/>", "\n", "", ","),
         R"(<area shape=rect coords=1,2,3,4 href="a.html?x=1&amp;y=&quot;2&quot;&lt;" alt="it's" nohref=nohref />)"},
    };
    // In the unquoted row the href still gets quotes because of its "=" and quote marks, and the
    // alt because of its apostrophe. In the upper-case row only names change case: the value stays
    // 'rect'.
    for (const auto& row : rows) EXPECT_EQ(AreaTag(area, row.style), row.tag) << row.what;
    // A default area covers the whole picture and has no coords here, so no coords attribute is
    // written at all.
    EXPECT_EQ(AreaTag(NewArea(AreaShape::defaultArea, {}, {{"href", "all.html", true}}), PageStyle{}),
              R"(<area shape="default" href="all.html">)");
}

TEST(PageStyleTest, AnAreaFromAPageKeepsItsNamesAndTheirPlaces) {
    const std::string page =
        "<map name=m><area TITLE=t HREF=a.html Coords='1, 2, 3, 4' alt=A></map>"
        "<map name=d><area href=x shape=DEFAULT coords='9,9,9,9'></map>";
    std::string why;
    const std::optional<ParsedPage> parsed = ParsePage(page, &why);
    ASSERT_TRUE(parsed) << why;
    Area rect = parsed->maps[0].areas[0];
    // Only the x values move: 1 and 3 become 11 and 13. The tag keeps the page's names, order and
    // ", ", but its values take the double quotes of the style passed in.
    rect.MoveBy(10, 0);
    rect.Set("target", "_top");
    // No shape was written, a rectangle needs none; coords stay third and
    // keep their separator.
    EXPECT_EQ(AreaTag(rect, PageStyle{}),
              R"(<area TITLE="t" HREF="a.html" Coords="11, 2, 13, 4" alt="A" target="_top">)");
    // A circle cannot go without a shape, so one is added, right before Coords instead of at the
    // front where a new area has it.
    rect.shape = AreaShape::circle;
    rect.coords = {5, 5, 5};
    EXPECT_EQ(AreaTag(rect, PageStyle{}),
              R"(<area TITLE="t" HREF="a.html" shape="circle" Coords="5, 5, 5" alt="A" target="_top">)");
    Area whole = parsed->maps[1].areas[0];
    // The shape itself is not touched, so its value keeps the page's spelling, DEFAULT.
    whole.Set("href", "y");
    // A default area's coords mean nothing to a browser, but are the page's.
    EXPECT_EQ(AreaTag(whole, PageStyle{}), R"(<area href="y" shape="DEFAULT" coords="9,9,9,9">)");
}

TEST(PageStyleTest, ValuesAreEscapedForTheirQuotes) {
    // "&" and "<" are escaped in each style, but of the two quote marks only the one around the
    // value. With a quote of 0, a blank, an "=" or an empty value brings double quotes back, while
    // "x&y" can do without them once escaped.
    const struct {
        const char* value;
        char quote;
        const char* written;
    } rows[] = {
        {"a&b<c>\"d'", '"', "\"a&amp;b&lt;c>&quot;d'\""},
        {"a&b<c>\"d'", '\'', "'a&amp;b&lt;c>\"d&#39;'"},
        {"plain", 0, "plain"},
        {"two words", 0, "\"two words\""},
        {"", 0, "\"\""},
        {"a=b", 0, "\"a=b\""},
        {"x&y", 0, "x&amp;y"},
    };
    for (const auto& row : rows) EXPECT_EQ(QuotedValue(row.value, row.quote), row.written) << row.value;
    EXPECT_EQ(MapStartTag("a\"b", PageStyle{}), "<map name=\"a&quot;b\">");
    // The case of tags and the case of attribute names are separate settings; only the first
    // matters for an end tag.
    EXPECT_EQ(MapEndTag(Style(true, false, '"', ">", "\n", "", ",")), "</MAP>");
}

}  // namespace
