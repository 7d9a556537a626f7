// Our exports in a real browser: headless Chromium loads a page holding a
// classic map or a responsive map of ours over a picture drawn by the test,
// and every pixel's area, as document.elementFromPoint names it, must be
// the one AreaAt gives for the same areas; the areas with a link, and they
// alone, must take the focus.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QProcess>

#include "area_list.h"
#include "hotspot-export/writers.h"
#include "hotspot-export/written_area.h"
#include "page_probe.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/temp_folder.h"

namespace {
constexpr int kWidth = 64;
constexpr int kHeight = 48;

Area Make(AreaShape shape, std::vector<std::int32_t> coords, const std::string& href,
          const std::string& alt) {
    Area area{shape, std::move(coords), {}, {}};
    if (href.empty())
        area.SetFlag("nohref");
    else
        area.Set("href", href);
    area.Set("alt", alt);
    return area;
}

// Every shape, overlapping one another: a rectangle given right to left
// over a circle, a triangle over a rectangle without a link over a circle,
// a script link's pentagon under the circle, a `default` with a rectangle
// after it. No polygon edge runs through a pixel's centre, where browsers
// may part on which side it lies. One `default` alone here; a second has
// a test of its own.
const std::vector<Area>& Areas() {
    static const std::vector<Area> areas = {
        Make(AreaShape::rect, {28, 20, 4, 4}, "zero.html", "zero"),
        Make(AreaShape::circle, {24, 18, 10}, "one.html", "one"),
        Make(AreaShape::poly, {30, 6, 58, 12, 41, 34}, "two.html", "two"),
        Make(AreaShape::rect, {40, 20, 60, 44}, "", "three"),
        Make(AreaShape::poly, {7, 24, 22, 26, 14, 31, 26, 44, 2, 40}, "javascript:alert(4)", "four"),
        Make(AreaShape::defaultArea, {}, "five.html", "five"),
        Make(AreaShape::rect, {50, 0, 64, 6}, "six.html", "six"),
        Make(AreaShape::circle, {52, 40, 6}, "seven.html", "seven"),
    };
    return areas;
}

std::string Exported(std::unique_ptr<HotspotWriter> (*make)(QIODevice&)) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const std::unique_ptr<HotspotWriter> writer = make(buffer);
    writer->BeginPicture("pic.bmp", {kWidth, kHeight});
    for (const Area& area : Areas()) writer->Area(area);
    writer->EndPicture();
    writer->Finish();
    return buffer.data().toStdString();
}

std::string Page(const std::string& body) {
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>map</title></head>\n"
           "<body style=\"margin:10px\">\n" +
           body + "</body></html>\n";
}

struct BrowserHitsTest : testing::Test {
    TempFolder folder;
    void SetUp() override {
        folder.Write("pic.bmp", bmp_test::Picture24(kWidth, kHeight, [](int x, int y) {
                         return std::uint32_t((x * 4) << 16 | (y * 5) << 8 | 0x80);
                     }));
    }
};

void ExpectHitsAsAreaAt(const ProbeResult& got) {
    ASSERT_EQ(got.error, "");
    const HitMap ours = OurHits(Areas(), kWidth, kHeight, 1);
    EXPECT_EQ(HitDifferences(got.hits, ours), "") << "browser:\n"
                                                  << DrawHits(got.hits) << "AreaAt:\n"
                                                  << DrawHits(ours);
    std::vector<bool> linked;
    for (const Area& area : Areas()) linked.push_back(TextsOf(area).link != nullptr);
    EXPECT_EQ(got.focusable, linked);
}

TEST_F(BrowserHitsTest, AClassicMapIsHitAsAreaAtHitsIt) {
    folder.WriteText("classic.html",
                     Page("<img src=\"pic.bmp\" usemap=\"#pic.bmp\" width=\"64\" height=\"48\" alt=\"\">\n" +
                          Exported(MakeHtmlWriter)));
    ProbeTarget target;
    target.map = "pic.bmp";
    const ProbeResult got = ProbeInBrowser(folder.Path() / "classic.html", target);
    ExpectHitsAsAreaAt(got);
    EXPECT_EQ(got.shownWidth, kWidth);
}

// A second `default` is no fallback: Chromium hits it in its place, over
// the whole picture, hiding the circle after it; AreaAt does the same.
TEST_F(BrowserHitsTest, ASecondDefaultIsHitInItsPlace) {
    const std::vector<Area> areas = {Make(AreaShape::defaultArea, {}, "sea.html", "sea"),
                                     Make(AreaShape::rect, {4, 4, 30, 30}, "a.html", "a"),
                                     Make(AreaShape::defaultArea, {}, "land.html", "land"),
                                     Make(AreaShape::circle, {48, 24, 10}, "hidden.html", "hidden")};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const std::unique_ptr<HotspotWriter> writer = MakeHtmlWriter(buffer);
    writer->BeginPicture("pic.bmp", {kWidth, kHeight});
    for (const Area& area : areas) writer->Area(area);
    writer->EndPicture();
    writer->Finish();
    folder.WriteText("twice.html", Page("<img src=\"pic.bmp\" usemap=\"#pic.bmp\" width=\"64\" height=\"48\" "
                                        "alt=\"\">\n" + buffer.data().toStdString()));
    ProbeTarget target;
    target.map = "pic.bmp";
    const ProbeResult got = ProbeInBrowser(folder.Path() / "twice.html", target);
    ASSERT_EQ(got.error, "");
    const HitMap ours = OurHits(areas, kWidth, kHeight, 1);
    EXPECT_EQ(HitDifferences(got.hits, ours), "") << "browser:\n" << DrawHits(got.hits) << "AreaAt:\n" << DrawHits(ours);
}

// At the picture's size and squeezed by its container to half of it: the
// areas follow the image.
TEST_F(BrowserHitsTest, AResponsiveMapIsHitAsAreaAtHitsItAtAnySize) {
    const struct {
        const char* name;
        int container;  // 0: none
        double shownWidth;
    } rows[] = {{"at the picture's size", 0, kWidth}, {"at half its width", kWidth / 2, kWidth / 2.0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string map = Exported(MakeResponsiveWriter);
        const std::string body =
            row.container ? "<div style=\"width:" + std::to_string(row.container) + "px\">" + map + "</div>\n"
                          : map;
        folder.WriteText("responsive.html", Page(body));
        const ProbeResult got = ProbeInBrowser(folder.Path() / "responsive.html", {});
        ExpectHitsAsAreaAt(got);
        EXPECT_EQ(got.shownWidth, row.shownWidth);
        EXPECT_EQ(got.shownHeight, row.shownWidth * kHeight / kWidth);
    }
}

// The tool another check points at a saved page: it agrees with the right
// areas and names where a wrong list parts from the page.
TEST_F(BrowserHitsTest, TheToolTellsARightListFromAWrongOne) {
    folder.WriteText("classic.html",
                     Page("<img src=\"pic.bmp\" usemap=\"#m\" width=\"64\" height=\"48\" alt=\"\">\n"
                          "<map name=\"m\"><area shape=\"circle\" coords=\"20,20,8\" href=\"a\">"
                          "<area shape=\"rect\" coords=\"10,10,40,30\" nohref></map>\n"));
    const struct {
        const char* name;
        const char* areas;
        int exit;
        const char* says;
    } rows[] = {
        {"right", "circle 20,20,8\nrect 10,10,40,30 nohref  # under the circle\n", 0,
         "3072 points, as AreaAt hits them"},
        {"in the wrong order", "rect 10,10,40,30 nohref\ncircle 20,20,8\n", 1,
         "the browser hits area 1, AreaAt area 0"},
        {"a link where there is none", "circle 20,20,8\nrect 10,10,40,30\n", 1, "area 1 takes no focus"},
        {"not a list", "oval 1,2,3\n", 2, "line 1: no shape \"oval\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        folder.WriteText("areas.txt", row.areas);
        QProcess tool;
        tool.setWorkingDirectory(QString::fromStdString(folder.Path().string()));
        tool.start(BROWSER_HITS_PATH, {"classic.html", "--map", "m", "areas.txt"});
        ASSERT_TRUE(tool.waitForFinished(90000));
        const std::string said = (tool.readAllStandardOutput() + tool.readAllStandardError()).toStdString();
        EXPECT_EQ(tool.exitCode(), row.exit) << said;
        EXPECT_NE(said.find(row.says), std::string::npos) << said;
    }
}
}  // namespace
