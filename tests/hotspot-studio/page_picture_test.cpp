// Which file a page's picture names, as the studio may read it, and the
// blank canvas where it may not.
#include "hotspot-studio/page_picture.h"

#include <gtest/gtest.h>

namespace {

// Nothing here creates this folder; the expected files are worked out from the text of the paths.
const std::filesystem::path kFolder = "/pages/site";

TEST(PagePictureTest, ARelativeSrcIsAFileBesideThePageAndNothingElseIs) {
    // The query and fragment are cut off before escapes are decoded, so my%20map.png?v=2#top
    // becomes "my map.png". A base applies first and loses its last segment: pics/index.html
    // leaves pics/. Where the base itself leads off the page's folder tree by scheme, host or
    // absolute path, the reason names the base and not the src.
    const struct {
        const char* name;
        std::optional<std::string> base;
        std::optional<std::string> src;
        const char* file;  // empty: none may be read
        const char* why;   // a piece of the reason
    } rows[] = {
        {"beside the page", {}, "map.png", "/pages/site/map.png", ""},
        {"in a folder up", {}, "../images/x.png", "/pages/images/x.png", ""},
        {"escaped, with a query and a fragment", {}, "my%20map.png?v=2#top", "/pages/site/my map.png", ""},
        {"a backslash as a browser reads it", {}, "img\\map.png", "/pages/site/img/map.png", ""},
        {"blanks and a line break around and in it", {}, " \tma\np.png\n", "/pages/site/map.png", ""},
        {"through a relative base", "pics/index.html", "map.png", "/pages/site/pics/map.png", ""},
        {"through a base a folder up", "../other/", "map.png", "/pages/other/map.png", ""},
        {"a web address", {}, "http://example.com/map.png", "", "is on another computer"},
        {"a secure one in capitals", {}, "HTTPS://example.com/map.png", "", "is on another computer"},
        {"no scheme, another host", {}, "//example.com/map.png", "", "is on another computer"},
        {"a file: URL", {}, "file:///pages/site/map.png", "", "is a file: URL"},
        {"an absolute path", {}, "/pages/site/map.png", "", "is an absolute path"},
        {"a backslashed absolute path", {}, "\\pages\\site\\map.png", "", "is an absolute path"},
        {"a drive letter reads as a scheme", {}, "C:/map.png", "", "is a c: URL"},
        {"a data: URL", {}, "data:image/png;base64,AAAA", "", "is a data: URL"},
        {"through a remote base", "http://example.com/", "map.png", "", "<base href>, which is on another"},
        {"through an absolute base", "/pages/", "map.png", "", "<base href>, which is an absolute path"},
        {"no src", {}, {}, "", "has no src"},
        {"an empty src", {}, "  ", "", "has no src"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const PageImageFile got = ImageFileOf(kFolder, row.base, row.src);
        EXPECT_EQ(got.file, std::filesystem::path(row.file));
        // An empty piece is found in any string, so for readable rows this check passes whatever
        // the reason says; the next one requires that reason to be empty.
        EXPECT_NE(got.whyNot.find(row.why), std::string::npos) << got.whyNot;
        // A file and a reason exclude each other: the first character of the expected path tells
        // which of the two a row must give.
        EXPECT_EQ(got.whyNot.empty(), *row.file != 0) << got.whyNot;
    }
}

// What the studio writes into a new page is read back as the same file.
TEST(PagePictureTest, ASrcWrittenForAPictureNamesThatPictureAgain) {
    // These names hold characters with a meaning of their own in a URL: "#" and "?" end the path,
    // "%" starts an escape, and "c:" at the front would read as a scheme. The last picture shares
    // no folder with the page, and since an absolute src is refused when read back, it has to be
    // reached by climbing out with "../".
    for (const char* picture :
         {"/pages/site/map.bmp", "/pages/pics/a b#1?.bmp", "/pages/site/100%.bmp", "/pages/site/c:odd.bmp",
          "/pages/site/\xC3\xA9t\xC3\xA9.bmp", "/other/x.bmp"}) {
        SCOPED_TRACE(picture);
        const std::string src = SrcFor(kFolder, picture);
        EXPECT_EQ(src.find_first_of(" #?"), std::string::npos) << src;
        EXPECT_EQ(ImageFileOf(kFolder, {}, src).file, std::filesystem::path(picture)) << src;
    }
}

TEST(PagePictureTest, AWidthIsReadAsABrowserReadsItInPixels) {
    // Digits are read up to the first other character, so 12.7 gives 12, but a percentage is no
    // pixel length and zero counts as no width. A number too large for an int is held at 1 << 30
    // instead of overflowing.
    const struct {
        std::optional<std::string> value;
        std::optional<int> pixels;
    } rows[] = {
        {"480", 480},
        {" 480px", 480},
        {"12.7", 12},
        {"50%", std::nullopt},
        {"0", std::nullopt},
        {"px", std::nullopt},
        {std::nullopt, std::nullopt},
        {"99999999999999", 1 << 30},
    };
    for (const auto& row : rows) EXPECT_EQ(PixelLength(row.value), row.pixels) << row.value.value_or("none");
}

TEST(PagePictureTest, ABlankCanvasTakesThePagesSizeElseTheAreasWithinBounds) {
    // The circle reaches x = 100 + 20 = 120 and y = 50 + 20 = 70. Pixels count from zero, so a
    // canvas that includes that point is 121 by 71.
    Area circle{AreaShape::circle, {100, 50, 20}, {}, {}};
    // The right edge still fits a 32-bit coordinate but is far beyond any canvas, so that side is
    // cut to kMostBlankSide while the height stays 10 + 1 = 11.
    Area far{AreaShape::rect, {0, 0, 2'000'000'000, 10}, {}, {}};
    const struct {
        const char* name;
        std::optional<int> width, height;
        std::vector<Area> areas;
        CSize size;
    } rows[] = {
        {"the page's width and height", 480, 320, {circle}, {480, 320}},
        {"the areas' reach without them", {}, {}, {circle}, {121, 71}},
        {"one of each", 300, {}, {circle}, {300, 71}},
        {"no areas, no size", {}, {}, {}, {1, 1}},
        {"too far for a canvas", {}, {}, {far}, {kMostBlankSide, 11}},
        {"a page's size too large", 1 << 30, 5, {}, {kMostBlankSide, 5}},
    };
    // Each side is settled by itself: a page width of 300 stands beside a height of 71 taken from
    // the circle. The upper bound holds for sizes given by the page too, and with neither size nor
    // areas the canvas is still one pixel, not empty.
    for (const auto& row : rows)
        EXPECT_EQ(BlankCanvasSize(row.width, row.height, row.areas), row.size) << row.name;
}

}  // namespace
