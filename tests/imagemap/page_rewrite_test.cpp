// Edited maps written back into their page: what changed and nothing else.
#include "imagemap/page_rewrite.h"

#include <gtest/gtest.h>

#include "imagemap/page_codec.h"
#include "tests/imagemap/area_printers.h"

namespace {

// Two maps and two pictures, reached by index in the tests: map 0 is "m" with three areas, map 1
// is "e" with none; picture 0 has a usemap, picture 1 has none. The areas mix double quotes,
// single quotes and no quotes, so a rewrite that normalised quoting would show up as changed
// bytes.
const std::string kPage =
    "<html>\n<body>\n  <img src=\"pic.png\" usemap=\"#m\">\n  <map name=\"m\">\n"
    "    <area shape=\"rect\" coords=\"0,0,10,10\" href=\"a.html\" alt=\"A\">\n"
    "    <area shape=\"circle\" coords=\"20,20,5\" href='b.html' alt=B>\n"
    "    <area shape=\"poly\" coords=\"0,0,9,0,9,9\" href=\"c.html\">\n"
    "  </map>\n  <p><img src=\"other.png\" alt=\"O\"></p>\n  <map name=\"e\"></map>\n</body>\n</html>\n";
// Each string starts with the line break and indent before its tag, because an area is moved or
// removed together with those blanks. They can therefore be joined in any order. They must repeat
// the bytes of kPage exactly, or the find in WithAreas has no match and replace throws.
const std::string kA = "\n    <area shape=\"rect\" coords=\"0,0,10,10\" href=\"a.html\" alt=\"A\">";
const std::string kB = "\n    <area shape=\"circle\" coords=\"20,20,5\" href='b.html' alt=B>";
const std::string kC = "\n    <area shape=\"poly\" coords=\"0,0,9,0,9,9\" href=\"c.html\">";

// A page that does not parse is recorded as a failure with the parser's reason, and the caller
// goes on with an empty ParsedPage. ASSERT cannot be used here, as it needs a function returning
// void.
ParsedPage Parsed(const std::string& page, const PageLimits& limits = {}) {
    std::string why;
    std::optional<ParsedPage> parsed = ParsePage(page, &why, limits);
    EXPECT_TRUE(parsed) << why;
    return parsed.value_or(ParsedPage{});
}

// kPage with its three areas' lines replaced by `lines`.
std::string WithAreas(const std::string& lines) {
    std::string page = kPage;
    // The three areas stand one after another in kPage, so the sum of their lengths from the start
    // of kA covers just their lines. The line break and two blanks before the end tag stay, even
    // when `lines` is empty.
    page.replace(page.find(kA), kA.size() + kB.size() + kC.size(), lines);
    return page;
}

// `areas` is the whole list wanted for the map, not a list of changes: what is missing from it is
// removed. The page is parsed again here, and the origins inside `areas` still fit because they
// are offsets into the same bytes.
std::string Rewritten(const std::string& page, std::size_t map, const std::vector<Area>& areas) {
    std::string why;
    const std::optional<std::string> out = RewritePage(page, Parsed(page), {{map, areas}}, &why);
    EXPECT_TRUE(out) << why;
    return out.value_or("");
}

// The origin keeps its default, so the area is tied to no bytes of a page and has to be written as
// a new tag.
Area NewArea(AreaShape shape, std::vector<std::int32_t> coords, const std::string& href) {
    Area a;
    a.shape = shape;
    a.coords = std::move(coords);
    a.Set("href", href);
    return a;
}

TEST(PageRewriteTest, ChangedValuesArePutInWhereTheyStandInThePagesQuoting) {
    std::vector<Area> areas = Parsed(kPage).maps[0].areas;
    // The circle's centre moves from 20,20 to 21,21 and its radius stays 5.
    areas[1].MoveBy(1, 1);
    // This href stands in single quotes, which are kept, so the apostrophe has to become &#39; or
    // it would end the value early.
    areas[1].Set("href", "b'2.html");
    // The page has alt=B without quotes. A value with a blank would be cut at the blank if left
    // that way, so double quotes are expected around it.
    areas[1].Set("alt", "two words");
    EXPECT_EQ(
        Rewritten(kPage, 0, areas),
        WithAreas(kA +
                  "\n    <area shape=\"circle\" coords=\"21,21,5\" href='b&#39;2.html' alt=\"two words\">" +
                  kC));
}

TEST(PageRewriteTest, AnAreaThatGainsOrLosesAnAttributeIsWrittenAnewInThePagesStyle) {
    // COORDS is quoted here, while NAME and HREF are not. Once the tag is written anew, COORDS
    // follows the page's unquoted style, and the names added to it come out in upper case.
    const std::string upper = "<MAP NAME=m>\n<AREA HREF=a.html COORDS=\"1,2,3,4\" NOHREF>\n</MAP>";
    std::vector<Area> areas = Parsed(upper).maps[0].areas;
    areas[0].Remove("nohref");
    areas[0].Set("title", "T");
    // The page wrote no shape, which means a rectangle. A circle has to say so, and SHAPE goes
    // right before COORDS rather than at the end, where the new TITLE goes.
    areas[0].shape = AreaShape::circle;
    areas[0].coords = {5, 5, 2};
    EXPECT_EQ(Rewritten(upper, 0, areas),
              "<MAP NAME=m>\n<AREA HREF=a.html SHAPE=circle COORDS=5,5,2 TITLE=T>\n</MAP>");
}

TEST(PageRewriteTest, RemovedAreasGoWithTheirBlanksAndNewOnesFollowTheLastOnLinesOfTheirOwn) {
    std::vector<Area> areas = Parsed(kPage).maps[0].areas;
    // The circle goes with its line break and indent, so no empty line is left between the two
    // areas that stay.
    areas.erase(areas.begin() + 1);
    areas.push_back(NewArea(AreaShape::defaultArea, {}, "d.html"));
    EXPECT_EQ(Rewritten(kPage, 0, areas),
              WithAreas(kA + kC + "\n    <area shape=\"default\" href=\"d.html\">"));
    // With an empty list the map itself remains: its start tag, then the line break and blanks
    // before its end tag.
    EXPECT_EQ(Rewritten(kPage, 0, {}), WithAreas(""));
    // None of the page's own areas is kept, yet the new one still gets the four blanks they were
    // indented by.
    EXPECT_EQ(Rewritten(kPage, 0, {NewArea(AreaShape::rect, {1, 1, 2, 2}, "n")}),
              WithAreas("\n    <area shape=\"rect\" coords=\"1,1,2,2\" href=\"n\">"));
}

// Mend: text a removed tag kept apart joined into markup: "<" and
// "img src=x>" made a picture ("&" and "amp;" would make a reference).
TEST(PageRewriteTest, ARemovedAreaLeavesABlankWhereTheTextAroundItWouldJoin) {
    // The second area is the one removed. After "<" the following text starts with "img src=x>",
    // so closing the gap would give a real tag; after "&" a letter could begin a reference. Both
    // cases expect one blank in place of the tag.
    for (const char* before : {"<", "&"}) {
        const std::string page = std::string("<map name=m><area coords=1,1,2,2>") + before +
                                 "<area coords=3,3,4,4>img src=x>amp;</map>";
        const std::vector<Area> areas = Parsed(page).maps.at(0).areas;
        const std::string out = Rewritten(page, 0, {areas.at(0)});
        EXPECT_EQ(out, std::string("<map name=m><area coords=1,1,2,2>") + before + " img src=x>amp;</map>");
        // The first check compares bytes; this one asks the parser itself whether the leftover
        // text has turned into a picture.
        EXPECT_TRUE(Parsed(out).images.empty()) << before;
    }
}

TEST(PageRewriteTest, ReorderedAreasKeepTheirBytesInTheNewOrder) {
    // Each area read from the page carries its origin, and that is what ties it to its bytes
    // wherever it comes in the list. The expected pages are therefore the same strings in another
    // order, not tags written anew.
    const std::vector<Area> read = Parsed(kPage).maps[0].areas;
    EXPECT_EQ(Rewritten(kPage, 0, {read[2], read[0], read[1]}), WithAreas(kC + kA + kB));
    const Area n = NewArea(AreaShape::circle, {3, 3, 3}, "n");
    // This list does three things in one edit: it puts new areas between old ones, swaps two old
    // ones and drops the polygon, read[2].
    EXPECT_EQ(Rewritten(kPage, 0, {n, read[1], n, read[0]}),
              WithAreas("\n    <area shape=\"circle\" coords=\"3,3,3\" href=\"n\">" + kB +
                        "\n    <area shape=\"circle\" coords=\"3,3,3\" href=\"n\">" + kA));
    // One area twice: the second is a copy of the first's bytes.
    EXPECT_EQ(Rewritten(kPage, 0, {read[0], read[0]}), WithAreas(kA + kA));
}

TEST(PageRewriteTest, AMapWithoutAreasTakesNewOnesIndentedAsThePagesAreas) {
    std::string expected = kPage;
    // The 20 is the length of the start tag, 14, and the end tag, 6. Both are replaced because the
    // end tag has to move to a line of its own.
    expected.replace(expected.find("<map name=\"e\"></map>"), 20,
                     "<map name=\"e\">\n    <area shape=\"rect\" coords=\"1,2,3,4\" href=\"x\">\n"
                     "    <area shape=\"poly\" coords=\"1,1,5,1,5,5\" href=\"y\">\n  </map>");
    // Map 1 has no area to copy the indent from, so its four blanks come from the areas of the
    // other map, and the end tag is set back to two.
    EXPECT_EQ(Rewritten(kPage, 1,
                        {NewArea(AreaShape::rect, {1, 2, 3, 4}, "x"),
                         NewArea(AreaShape::poly, {1, 1, 5, 1, 5, 5}, "y")}),
              expected);
}

// Mend: gumbo gives no end to a map the adoption of a misnested <a>
// closes; the map ended at its start tag, and its areas were outside it.
TEST(PageRewriteTest, AMapTheParserClosesUnsaidTakesNewAreasInsideIt) {
    // The map has no end tag, and the second <a> makes the parser close the first one with the map
    // inside it. The map's content then has to end after its last area, where "<p>" begins.
    const std::string page = "<a><map name=m><area coords=1,1,2,2><p><a>";
    const ParsedPage parsed = Parsed(page);
    ASSERT_EQ(parsed.maps.size(), 1u);
    EXPECT_EQ(parsed.maps[0].endBegin, page.find("<p>"));
    std::vector<Area> areas = parsed.maps[0].areas;
    areas.push_back(NewArea(AreaShape::rect, {3, 3, 4, 4}, "n"));
    // The result is parsed again instead of compared as text, since what matters is that the
    // parser finds both areas inside the one map.
    const ParsedPage again = Parsed(Rewritten(page, 0, areas));
    ASSERT_EQ(again.maps.size(), 1u);
    EXPECT_TRUE(again.maps[0].complete);
    EXPECT_EQ(again.maps[0].areas.size(), 2u);
}

TEST(PageRewriteTest, APictureGetsAMapOfItsOwnRightAfterIt) {
    const ParsedPage parsed = Parsed(kPage);
    std::string why;
    const std::optional<std::string> out =
        AddMapToImage(kPage, parsed, 1, "other", {NewArea(AreaShape::rect, {0, 0, 5, 5}, "o.html")}, &why);
    ASSERT_TRUE(out) << why;
    std::string expected = kPage;
    expected.replace(expected.find("<img src=\"other.png\" alt=\"O\">"), 29,
                     "<img src=\"other.png\" alt=\"O\" usemap=\"#other\">\n  <map name=\"other\">\n"
                     "    <area shape=\"rect\" coords=\"0,0,5,5\" href=\"o.html\">\n  </map>");
    EXPECT_EQ(*out, expected);
    // One that has a usemap keeps its place and quoting.
    const std::optional<std::string> again = AddMapToImage(kPage, parsed, 0, "n", {}, &why);
    ASSERT_TRUE(again) << why;
    EXPECT_NE(again->find("<img src=\"pic.png\" usemap=\"#n\">\n  <map name=\"n\">\n  </map>"),
              std::string::npos)
        << *again;
    // The page already has a map called "e". A second one would leave the usemap ambiguous, so the
    // call gives no page and `why` names the clash.
    EXPECT_FALSE(AddMapToImage(kPage, parsed, 1, "e", {}, &why));
    EXPECT_NE(why.find("\"e\" already"), std::string::npos) << why;
}

TEST(PageRewriteTest, APictureWithoutAPageGetsOneThatReadsBackAsItsMap) {
    const std::vector<Area> areas = {NewArea(AreaShape::rect, {1, 2, 3, 4}, "a&b.html"),
                                     NewArea(AreaShape::circle, {9, 9, 4}, "c.html")};
    // The last string of the picture serves as both title and alt. "<" and "&" are escaped in it
    // and in the hrefs, while ">" stays, as it ends neither text nor a quoted value.
    const std::string page = NewPage({"my pic.png", 640, 480, "A <pic>"}, "my pic", areas);
    EXPECT_EQ(page,
              "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>A "
              "&lt;pic></title>\n</head>\n<body>\n"
              "<img src=\"my pic.png\" width=\"640\" height=\"480\" alt=\"A &lt;pic>\" usemap=\"#my pic\">\n"
              "<map name=\"my pic\">\n  <area shape=\"rect\" coords=\"1,2,3,4\" href=\"a&amp;b.html\">\n"
              "  <area shape=\"circle\" coords=\"9,9,4\" href=\"c.html\">\n</map>\n</body>\n</html>\n");
    const ParsedPage parsed = Parsed(page);
    ASSERT_EQ(parsed.maps.size(), 1u);
    ASSERT_EQ(parsed.maps[0].areas.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        Area read = parsed.maps[0].areas[i];
        // An area read back knows its place in the new page, and one made by hand has none.
        // Clearing the origin leaves shape, coords and attributes to compare.
        read.origin = {};
        EXPECT_EQ(read, areas[i]);
    }
    // Compares addresses: the usemap "#my pic", blank included, has to lead to this very map in
    // `parsed`.
    EXPECT_EQ(MapForUsemap(parsed, *parsed.images.at(0).usemap), &parsed.maps[0]);
}

TEST(PageRewriteTest, NewTextIsInThePagesEncoding) {
    const std::string latin1 = "<meta charset=latin1><map name=m><area coords='1,2,3,4' alt=caf\xE9></map>";
    std::vector<Area> areas = Parsed(latin1).maps[0].areas;
    // Areas hold UTF-8 whatever the page's encoding. Browsers read the label latin1 as
    // windows-1252, so the first character becomes byte E9 and the euro sign byte 80. The third,
    // U+65E5, has no byte there and is written as the reference &#26085;.
    areas[0].Set("alt", "\xC3\xA9\xE2\x82\xAC\xE6\x97\xA5");
    EXPECT_EQ(Rewritten(latin1, 0, areas),
              "<meta charset=latin1><map name=m><area coords='1,2,3,4' alt=\xE9\x80&#26085;></map>");
}

TEST(PageRewriteTest, AMapNotReadWholeOrEditedTwiceIsNotWritten) {
    PageLimits one;
    // Map 0 has three areas, so a limit of one cuts it short. The list read from it says nothing
    // of the others, and writing it back could not tell them from areas removed on purpose.
    one.areas = 1;
    const ParsedPage cut = Parsed(kPage, one);
    std::string why;
    EXPECT_FALSE(RewritePage(kPage, cut, {{0, cut.maps[0].areas}}, &why));
    EXPECT_NE(why.find("not read whole"), std::string::npos) << why;
    const ParsedPage parsed = Parsed(kPage);
    // Two edits of one map in a single call are refused, even when they agree, and so is index 7
    // on a page with two maps.
    EXPECT_FALSE(RewritePage(kPage, parsed, {{0, {}}, {0, {}}}, &why));
    EXPECT_FALSE(RewritePage(kPage, parsed, {{7, {}}}, &why));
}

}  // namespace
