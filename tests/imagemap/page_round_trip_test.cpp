// Pages as they are found on the web, saved unedited and with one area
// edited or removed: not a byte outside what changed may move.
#include <gtest/gtest.h>

#include <cctype>

#include "imagemap/page_codec.h"
#include "imagemap/page_rewrite.h"
#include "tests/imagemap/area_printers.h"
#include "tests/imagemap/page_shapes.h"

namespace {

// New names are written in the page's case.
Area WithoutOriginOrCase(Area a) {
    // Offsets shift once a tag changes its length, and an attribute set as "title" reads back as
    // "TITLE" from an upper-case page. Neither is a difference in what the area means.
    a.origin = {};
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast.
    for (AreaAttribute& at : a.attributes)
        for (char& c : at.name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return a;
}

ParsedPage Parsed(const std::string& page) {
    std::string why;
    std::optional<ParsedPage> parsed = ParsePage(page, &why);
    EXPECT_TRUE(parsed) << why;
    return parsed.value_or(ParsedPage{});
}

// Takes the caller's parse, so the origins in `edits` and the page description come from one and
// the same reading.
std::string Rewritten(const std::string& page, const ParsedPage& parsed, const std::vector<MapEdit>& edits) {
    std::string why;
    const std::optional<std::string> out = RewritePage(page, parsed, edits, &why);
    EXPECT_TRUE(out) << why;
    return out.value_or("");
}

// The bytes outside [begin, end) of the page are those of `out`.
void OnlyChanged(const std::string& page, const std::string& out, std::size_t begin, std::size_t end) {
    // Offsets count bytes of the page in its own encoding. For a page of 100 bytes changed in [40,
    // 60), the first 40 and the last 40 are compared, and `out` may have any size from 80 up.
    const std::size_t tail = page.size() - end;
    // Without this check a shorter `out` could make the subtraction below wrap round, or let head
    // and tail share bytes. A failure leaves only this helper, not the test that called it.
    ASSERT_GE(out.size(), begin + tail);
    EXPECT_EQ(out.substr(0, begin), page.substr(0, begin));
    EXPECT_EQ(out.substr(out.size() - tail), page.substr(end));
}

TEST(PageRoundTripTest, AnUneditedSaveIsByteForByteThePage) {
    for (const PageShape& shape : kPageShapes) {
        SCOPED_TRACE(shape.what);
        const ParsedPage parsed = Parsed(shape.page);
        ASSERT_EQ(parsed.maps.size(), shape.maps);
        std::vector<MapEdit> edits;
        // Each map is handed back with its own areas, rather than no edits being passed, so the
        // rewriting has to recognise each area as unchanged.
        for (std::size_t i = 0; i < parsed.maps.size(); ++i) edits.push_back({i, parsed.maps[i].areas});
        EXPECT_EQ(Rewritten(shape.page, parsed, edits), shape.page);
    }
}

TEST(PageRoundTripTest, AnEditedAreaChangesItsOwnTagAlone) {
    for (const PageShape& shape : kPageShapes) {
        SCOPED_TRACE(shape.what);
        const ParsedPage parsed = Parsed(shape.page);
        ASSERT_GE(parsed.maps.at(0).areas.size(), 2u);
        std::vector<Area> areas = parsed.maps[0].areas;
        Area& edited = areas[0];
        // In one shape the first area has no coords, so the move has nothing to shift there and
        // the area must still read back equal.
        edited.MoveBy(3, 4);
        // The value needs escaping for whichever quotes the page uses and, with its accented
        // letter, conversion to the page's encoding. The title below goes further: its character
        // does not exist in Latin-1 and has to become a reference there.
        edited.Set("href", "new \"&\xC3\xA9.html");
        edited.Set("title", "\xE6\x96\xB0");
        // The edits leave the origin alone, so it still says where the old tag stood in the page.
        const PageOrigin& o = std::get<PageOrigin>(edited.origin);
        const std::string out = Rewritten(shape.page, parsed, {{0, areas}});
        // The range starts at `begin`, not `leadBegin`: the blanks before an edited tag must stay
        // as they were.
        OnlyChanged(shape.page, out, o.begin, o.end);
        const ParsedPage again = Parsed(out);
        ASSERT_EQ(again.maps.size(), parsed.maps.size());
        ASSERT_EQ(again.maps[0].areas.size(), areas.size());
        // The other areas are compared too, since a badly quoted value in the first tag could
        // swallow what follows it.
        for (std::size_t i = 0; i < areas.size(); ++i)
            EXPECT_EQ(WithoutOriginOrCase(again.maps[0].areas[i]), WithoutOriginOrCase(areas[i]))
                << "area " << i;
    }
}

TEST(PageRoundTripTest, ARemovedAreaTakesItsTagAndTheBlanksBeforeIt) {
    for (const PageShape& shape : kPageShapes) {
        SCOPED_TRACE(shape.what);
        const ParsedPage parsed = Parsed(shape.page);
        std::vector<Area> areas = parsed.maps.at(0).areas;
        // A copy, not a reference: the erase below shifts the later areas down, and a reference
        // would then show another area's origin or none.
        const PageOrigin o = std::get<PageOrigin>(areas.at(1).origin);
        areas.erase(areas.begin() + 1);
        const std::string out = Rewritten(shape.page, parsed, {{0, areas}});
        // No joining blank is expected. In each of these pages the area before the removed one
        // ends in ">", which cannot form a tag or a reference with the text that follows.
        EXPECT_EQ(out, shape.page.substr(0, o.leadBegin) + shape.page.substr(o.end));
        EXPECT_EQ(Parsed(out).maps.at(0).areas.size(), areas.size());
    }
}

}  // namespace
