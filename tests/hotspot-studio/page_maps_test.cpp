// What the studio takes for a page, which picture each map is over, and
// the name a new map gets.
#include "hotspot-studio/page_maps.h"

#include <gtest/gtest.h>

#include "tests/support/hostile_files.h"
#include "tests/support/temp_folder.h"

namespace {

// A page that fails to parse is reported with its reason but does not stop the test: an empty page
// comes back, so the caller's own comparisons run on and fail as well.
ParsedPage Parsed(const std::string& page) {
    std::string why;
    std::optional<ParsedPage> parsed = ParsePage(page, &why);
    EXPECT_TRUE(parsed) << why;
    return parsed.value_or(ParsedPage{});
}

TEST(PageMapsTest, APageIsKnownByItsNameElseByHowItBegins) {
    TempFolder folder;
    // Opening a FIFO for reading normally blocks until something opens it for writing, so
    // LooksLikePage must answer false here without waiting. The guard is asked at the end whether
    // it had to step in.
    MakeHostile(folder.Path() / "fifo", Hostile::fifo);
    const FifoHangGuard guard(folder.Path() / "fifo");
    // A known ending outweighs the content: a.HTML holding plain text is a page, while pic.png
    // beginning with a doctype is not. The names without an ending go by their first bytes, with a
    // byte order mark, blanks and letter case making no difference.
    const struct {
        const char* name;
        std::string bytes;  // none written for the FIFO
        bool page;
    } rows[] = {
        {"a.HTML", "anything", true},
        {"a.xhtml", "", true},
        {"index", "<!DOCTYPE html><html></html>", true},
        {"bom", "\xEF\xBB\xBF \n\t<HTML><body>", true},
        {"lower", "<!doctype HTML>", true},
        {"notes.txt", "<p>a fragment</p>", false},
        {"pic.png", "<!DOCTYPE html>", false},
        {"plain", "hello", false},
        {"fifo", "", false},
        {"missing", "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string name = row.name;
        // The FIFO is already in place and must not be written to as a file, and "missing" has to
        // stay absent.
        if (name != "fifo" && name != "missing") folder.WriteText(name, row.bytes);
        EXPECT_EQ(LooksLikePage((folder.Path() / name).string()), row.page);
    }
    EXPECT_FALSE(guard.Fired());
}

// A picture finds its map as a browser does: the first map whose name or
// id its usemap names; a map no picture uses is still listed.
TEST(PageMapsTest, EachMapIsListedWithTheFirstPictureThatUsesIt) {
    const ParsedPage page = Parsed(
        "<img src=\"a.png\" usemap=\"#x\"><img src=\"b.png\" usemap=\"#y\"><img usemap=\"#x\">"
        "<img src=\"c.png\" usemap=\"nohash\"><img src=\"d.png\">"
        "<map id=\"x\"><area coords=\"1,1,2,2\"></map><map name=\"x\"></map>"
        "<map name=\"y\" id=\"why\"><area coords=\"1,1,2,2\"><area coords=\"1,1,2,2\"></map><map></map>");
    std::vector<std::string> labels;
    for (const MapOfPage& map : MapsOfPage(page)) labels.push_back(MapChoiceLabel(page, map));
    // Both of the first two maps answer to x, but the first takes the pictures and the second is
    // left without one. Picture 2 also names #x, yet the label gives a.png, the earlier of the
    // two. A map with no name is labelled by its position counted from one.
    EXPECT_EQ(labels,
              (std::vector<std::string>{"#x: 1 area, over a.png", "#x: 0 areas, no picture uses it",
                                        "#y: 2 areas, over b.png", "map 4: 0 areas, no picture uses it"}));
    // Picture 3 counts as having no map because its usemap lacks the "#", picture 4 because it has
    // no usemap at all.
    EXPECT_EQ(ImagesWithoutMap(page), (std::vector<std::size_t>{3, 4}));
    EXPECT_EQ(ImageLabel(page, 2), "picture 3");
}

TEST(PageMapsTest, ANewMapIsNamedAfterItsPictureAndNeverAsAnotherMap) {
    const ParsedPage page = Parsed(
        "<img src=\"img/Sea Map.v2.png?x=1\"><img src=\"island.png\"><img src=\"island.png\"><img>"
        "<img src=\"x.png\" usemap=\"#wanted\"><img src=\"x.png\" usemap=\"#island\">"
        "<img src=\"y.png\" usemap=\"#two words\">"
        "<map name=\"island\"></map><map id=\"island-2\"></map>");
    // Picture 1 gets island-3 since one map holds island as its name and another island-2 as its
    // id. Picture 4 keeps "wanted", which its usemap asks for and no map has yet. Picture 5 asks
    // for a name already taken and picture 6 for one with a blank in it, so both fall back to
    // their file names.
    const struct {
        std::size_t image;
        const char* name;
    } rows[] = {{0, "Sea-Map-v2"}, {1, "island-3"}, {3, "map"}, {4, "wanted"}, {5, "x"}, {6, "y"}};
    for (const auto& row : rows) EXPECT_EQ(NewMapName(page, row.image), row.name) << row.image;
}

}  // namespace
