// A page as the studio saves it, after edits of every kind (a moved
// rectangle, a reshaped polygon, a new circle, a new default area, a link
// taken away, an area deleted), in headless Chromium: every pixel names the
// area the studio's own hit test names, and the areas with a link, they
// alone, take the focus.
#include <gtest/gtest.h>

#include "hotspot-studio/page_store.h"
#include "hotspot-studio/studio_document.h"
#include "hotspot-studio/studio_edits.h"
#include "page_probe.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int kWidth = 80;
constexpr int kHeight = 60;

// Written by hand, as a page's author writes: capitals, unquoted values,
// a circle given first, a rectangle right to left.
const char kPage[] =
    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>map</title></head>\n"
    "<body style=\"margin:7px\">\n<p>Above the map</p>\n"
    "<IMG SRC=pic.bmp WIDTH=80 HEIGHT=60 USEMAP=#m ALT=\"\">\n<MAP NAME=m>\n"
    "  <AREA SHAPE=circle COORDS=\"20,20,12\" HREF=one.html>\n"
    "  <AREA SHAPE=rect COORDS=\"60,10,30,30\" HREF=two.html>\n"
    "  <AREA SHAPE=poly COORDS=\"5,40,35,45,15,58\" HREF=three.html>\n"
    "  <AREA SHAPE=rect COORDS=\"0,0,8,8\" HREF=gone.html>\n"
    "</MAP>\n</body></html>\n";

// Which area of the document each pixel's top left corner names, by the
// studio's hit test, as an index of the document's list.
HitMap StudioHits(const StudioDocument& doc) {
    HitMap map{kWidth, kHeight, 1, {}};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::optional<std::size_t> index = doc.IndexOf(doc.HitTest({x, y}));
            map.hits.push_back(index ? int(*index) : -1);
        }
    return map;
}

TEST(StudioPageHitsTest, ASavedPageIsHitInTheBrowserAsTheStudioHitsIt) {
    TempFolder folder;
    folder.Write("pic.bmp", bmp_test::Picture24(kWidth, kHeight, [](int x, int y) {
                     return std::uint32_t((x * 3) << 16 | (y * 4) << 8 | 0x90);
                 }));
    folder.WriteText("map.html", kPage);
    std::string why;
    std::optional<OpenedPage> page = ReadPage((folder.Path() / "map.html").string(), &why);
    ASSERT_TRUE(page) << why;
    StudioDocument doc;
    doc.Open(std::make_unique<PageStore>(std::move(*page), 0));
    ASSERT_EQ(doc.Areas().size(), 4u);
    const int circle = doc.IdAt(0), rect = doc.IdAt(1), poly = doc.IdAt(2), gone = doc.IdAt(3);
    ASSERT_TRUE(StudioEdits(doc).Move(rect, 6, 4));
    ASSERT_TRUE(StudioEdits(doc).MoveVertex(poly, 1, {44, 50}));
    ASSERT_TRUE(StudioEdits(doc).SetNoHref(circle, true));
    ASSERT_TRUE(StudioEdits(doc).Delete(gone));
    ASSERT_NE(StudioEdits(doc).AddCircle({62, 44}, 11, "four.html"), 0);
    ASSERT_NE(StudioEdits(doc).AddDefault(), 0);
    ASSERT_TRUE(StudioEdits(doc).SetHref(doc.IdAt(4), "sea.html"));
    std::string error;
    ASSERT_TRUE(doc.Save(&error)) << error;

    ProbeTarget target;
    target.map = "m";
    const ProbeResult got = ProbeInBrowser(folder.Path() / "map.html", target);
    ASSERT_EQ(got.error, "");
    EXPECT_EQ(got.shownWidth, kWidth);
    const HitMap ours = StudioHits(doc);
    EXPECT_EQ(HitDifferences(got.hits, ours), "") << "browser:\n"
                                                  << DrawHits(got.hits) << "studio:\n"
                                                  << DrawHits(ours);
    std::vector<bool> linked;
    for (const Area& area : doc.Areas()) linked.push_back(!area.IsNoHref());
    EXPECT_EQ(got.focusable, linked);
    // Every kind of area is in the map the browser read.
    ASSERT_EQ(doc.Areas().size(), 5u);
    EXPECT_EQ(doc.Areas()[4].shape, AreaShape::defaultArea);
}

}  // namespace
