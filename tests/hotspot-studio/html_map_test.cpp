// An image map in, through the document's history, and out again through
// hotspot-export's writers.
#include <gtest/gtest.h>

#include <QBuffer>
#include <cmath>

#include "hotspot-export/writers.h"
#include "hotspot-studio/area_shapes.h"
#include "hotspot-studio/html_map_import.h"
#include "hotspot-studio/studio_edits.h"
#include "hotspot-studio/studio_export.h"
#include "tests/hotspot-export/parsers.h"
#include "tests/support/script_href.h"
#include "tests/support/temp_folder.h"

namespace {

using Points = std::vector<CPoint>;

std::string Written(const std::function<void(HotspotWriter&)>& areas) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    auto writer = MakeHtmlWriter(buffer);
    writer->BeginPicture("pic.bmp", {});
    areas(*writer);
    writer->EndPicture();
    writer->Finish();
    return buffer.data().toStdString();
}

std::string Exported(const StudioDocument& doc, ExportFormat format) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(ExportPictureHotspots(doc, format, buffer));
    return buffer.data().toStdString();
}

struct HtmlMapTest : testing::Test {
    TempFolder folder;
    StudioDocument doc;
    void SetUp() override { doc.Open(folder.Path() / "pic.bmp"); }
};

TEST_F(HtmlMapTest, EveryAreaKindImportedAndExportedAgainIsTheSameMap) {
    // Rectangles and polygons as hotspot-export writes them, a circle and a
    // default area as a page may hold them.
    const std::string page = R"html(<html><body><img src="pic.bmp" usemap="#pic.bmp">
<map name="pic.bmp">
    <area shape="rect" coords="10,10,50,40" href="one.html" alt="one.html"/>
    <AREA SHAPE=poly COORDS="60,5, 84,77, 22,33" HREF='a&amp;b.html?x=&lt;1&gt;' alt="">
    <area shape="circle" coords="100,100,20" href="round.html" title="Round" target="_blank">
    <area shape="rect" coords="0,0,5,5" nohref="nohref" alt="javascript:alert(1)"/>
    <area shape="default" href="elsewhere.html">
</map></body></html>)html";
    const ImportedMap map = ImportHtmlMap(page, "pic.bmp");
    ASSERT_EQ(map.areas.size(), 5u);
    EXPECT_TRUE(map.notes.empty()) << map.notes[0];
    EXPECT_EQ(map.areas[2].shape, AreaShape::circle);
    EXPECT_EQ(map.areas[2].coords, (std::vector<std::int32_t>{100, 100, 20}));
    EXPECT_EQ(map.areas[2].Value("title"), "Round");
    EXPECT_EQ(map.areas[2].Value("target"), "_blank");
    EXPECT_EQ(map.areas[4].shape, AreaShape::defaultArea);
    EXPECT_EQ(map.areas[4].Href(), "elsewhere.html");

    std::vector<std::string> notes;
    ASSERT_EQ(StudioEdits(doc).ImportAreas(map.areas, &notes), 5);
    EXPECT_TRUE(notes.empty());
    const std::string expected = Written([&](HotspotWriter& w) {
        for (const Area& a : map.areas) w.Area(a);
    });
    const std::string once = Exported(doc, ExportFormat::html);
    EXPECT_EQ(once, expected);
    EXPECT_NE(once.find("shape=\"circle\" coords=\"100,100,20\""), std::string::npos) << once;

    // What the studio wrote, imported into a fresh picture, writes the same.
    StudioDocument again;
    TempFolder other;
    again.Open(other.Path() / "pic.bmp");
    ASSERT_EQ(StudioEdits(again).ImportAreas(ImportHtmlMap(once).areas, nullptr), 5);
    EXPECT_EQ(Exported(again, ExportFormat::html), once);
}

// Mend: an area without a link took its alt for one (a live link where the
// page had none), and nohref came back as href="".
TEST(HtmlMapImport, AnAreaWithoutALinkStaysWithoutOne) {
    const ImportedMap map =
        ImportHtmlMap(R"(<map><area shape="rect" coords="1,1,9,9" nohref alt="Home"><area coords="2,2,8,8" alt="Away"></map>)");
    ASSERT_EQ(map.areas.size(), 2u);
    for (const Area& a : map.areas) {
        EXPECT_TRUE(a.IsNoHref());
        EXPECT_FALSE(a.Find("href"));
    }
    EXPECT_TRUE(map.areas[0].Find("nohref"));
    EXPECT_EQ(map.areas[0].Value("alt"), "Home");
    EXPECT_EQ(map.areas[1].Value("alt"), "Away");
}

TEST_F(HtmlMapTest, AnImportIsOneStepOfTheHistory) {
    const ImportedMap map = ImportHtmlMap(
        R"(<map name="m"><area shape="rect" coords="1,1,9,9" href="a"><area shape="circ" coords="5,5,3"></map>)");
    ASSERT_EQ(StudioEdits(doc).ImportAreas(map.areas, nullptr), 2);
    EXPECT_EQ(doc.Areas().size(), 2u);
    EXPECT_EQ(doc.UndoStack().count(), 1);
    doc.UndoStack().undo();
    EXPECT_TRUE(doc.Areas().empty());
    EXPECT_FALSE(doc.IsModified());
}

// Only an area with no shape to draw is left out; one a record cannot hold
// (here 101 points) comes whole, and its save says what a record loses.
TEST(HtmlMapImport, AreasWithoutAShapeAreLeftOutWithANote) {
    std::string big = R"(<map><area shape="poly" coords=")";
    for (int i = 0; i < 101; ++i) big += std::to_string(i) + "," + std::to_string(i % 7) + ",";
    big +=
        R"("><area shape="rect" coords="5,5,5,9"><area shape="star" coords="1,2,3"><area shape="poly" coords="1,2,3,4"><area shape="circle" coords="5,5,0"></map>)";
    const ImportedMap map = ImportHtmlMap(big);
    ASSERT_EQ(map.areas.size(), 1u);
    EXPECT_EQ(map.areas[0].coords.size(), 202u);
    ASSERT_EQ(map.notes.size(), 4u);
    for (const std::string& note : map.notes) EXPECT_NE(note.find("left out"), std::string::npos) << note;
    EXPECT_NE(ImportHtmlMap("<p>no map</p>").notes.at(0).find("no <map>"), std::string::npos);
}

TEST(HtmlMapImport, TheNamedMapIsTakenWhenThereAreSeveral) {
    const std::string page = R"(<map name="a"><area coords="1,1,2,2" href="first"></map>
<!-- <map name="b"><area coords="0,0,1,1" href="commented"></map> -->
<map name="b"><area coords="3,3,4,4" href="second"></map>)";
    ASSERT_EQ(ImportHtmlMap(page, "b").areas.size(), 1u);
    EXPECT_EQ(ImportHtmlMap(page, "b").areas[0].Href(), "second");
    EXPECT_EQ(ImportHtmlMap(page, "c").areas.at(0).Href(), "first");
}

// Mend: the import read a <map> a script only writes out, a Latin-1 page's
// bytes as they were, and only five named references.
TEST(HtmlMapImport, ThePageIsReadInItsEncodingWithEveryReferenceAndNoMapInAScript) {
    const std::string page =
        "<meta charset=latin1><script>var s = '<map name=\"m\"><area coords=\"0,0,1,1\" href=\"s\"></map>';"
        "</script><map name=\"m\"><area coords=\"1,1,9,9\" href=\"caf\xE9&eacute;&hellip;.html\"></map>";
    const ImportedMap map = ImportHtmlMap(page, "m");
    ASSERT_EQ(map.areas.size(), 1u);
    EXPECT_EQ(map.areas[0].Href(), "caf\xC3\xA9\xC3\xA9\xE2\x80\xA6.html");
}

TEST(HtmlMapImport, CirclesOfAnySizeKeepToTheLimit) {
    for (int r : {1, 3, 20, 200, 5000}) {
        const Points p = CirclePolygon(0, 0, r);
        EXPECT_GE(p.size(), 3u) << r;
        EXPECT_LE(p.size(), 100u) << r;
    }
}

// A page may give any number; what comes in must be a shape the studio can
// measure, draw and nudge without its sums overflowing.
TEST(HtmlMapImport, HugeCoordinatesComeInAsShapesThatCanBeMeasured) {
    const long limit = 1L << 29;
    for (const char* area : {R"(shape=rect coords="-9999999999,-9999999999,9999999999,9999999999")",
                             R"(shape=rect coords="-2147483648,0,2147483647,1")",
                             R"(shape=circle coords="2147483647,-2147483648,2147483647")",
                             R"(shape=circle coords="1e300,-1e300,1e300")",
                             R"(shape=poly coords="-1e19,0,1e19,0,0,1e19")"}) {
        const ImportedMap map = ImportHtmlMap("<map><area " + std::string(area) + "></map>");
        ASSERT_EQ(map.areas.size(), 1u) << area;
        const Area& a = map.areas[0];
        Points corners = PointsOf(a);
        if (a.shape == AreaShape::rect) {
            EXPECT_GT(RectOf(a).Width(), 0) << area;
            EXPECT_GT(RectOf(a).Height(), 0) << area;
        }
        for (CPoint p : corners) {
            EXPECT_LE(std::labs(p.x), limit) << area;
            EXPECT_LE(std::labs(p.y), limit) << area;
        }
    }
}

// A page's link that starts with a byte-order mark is, to a browser, a
// relative link: imported and exported again it keeps every character, so
// that no written link starts with a script scheme. References that spell
// the scheme itself make a script link, kept as text alone.
TEST_F(HtmlMapTest, ALinkKeepsItsByteOrderMarkFromImportToEveryExport) {
    const struct {
        const char* href;  // as the page spells it
        const char* link;  // as a browser reads it
        bool linked;
    } rows[] = {
        {"\xEF\xBB\xBFjavascript:alert(1)", "\xEF\xBB\xBFjavascript:alert(1)", true},
        {"&#xFEFF;javascript:alert(2)", "\xEF\xBB\xBFjavascript:alert(2)", true},
        {"&#xfeff;JavaScript:alert(3)", "\xEF\xBB\xBFJavaScript:alert(3)", true},
        {"&#65279;VBSCRIPT:msgbox(4)", "\xEF\xBB\xBFVBSCRIPT:msgbox(4)", true},
        {"&#xFEFF;&#xFEFF;javascript:alert(5)", "\xEF\xBB\xBF\xEF\xBB\xBFjavascript:alert(5)", true},
        {" &#x9;&#xFEFF;javascript:alert(6)", " \t\xEF\xBB\xBFjavascript:alert(6)", true},
        {"&#x6A;ava&#x0A;script:alert(7)", "java\nscript:alert(7)", false},
        {" &#x20;DaTa:text/html,x", "  DaTa:text/html,x", false},
    };
    std::string page = "<map name=\"pic.bmp\">";
    // The alt as the editors' records give it, the link again.
    for (const auto& row : rows)
        page += std::string("<area coords=\"1,1,9,9\" href=\"") + row.href + "\" alt=\"" + row.href + "\">";
    ASSERT_EQ(StudioEdits(doc).ImportAreas(ImportHtmlMap(page + "</map>").areas, nullptr), int(std::size(rows)));

    const struct {
        ExportFormat format;
        const char* name;
        Pics (*read)(const QByteArray&);
    } forms[] = {{ExportFormat::html, "html", ParseHtml},
                 {ExportFormat::svg, "svg",
                  [](const QByteArray& text) {
                      Pics pics;
                      for (const SvgPic& pic : ParseSvg(text)) pics.push_back(pic.pic);
                      return pics;
                  }},
                 {ExportFormat::json, "json", ParseJson}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        const Pics pics = form.read(QByteArray::fromStdString(Exported(doc, form.format)));
        ASSERT_EQ(pics.size(), 1u);
        ASSERT_EQ(pics[0].spots.size(), std::size(rows));
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            const auto& spot = pics[0].spots[i];
            SCOPED_TRACE(testing::PrintToString(spot.link));
            EXPECT_EQ(spot.link, rows[i].link);
            EXPECT_EQ(spot.linked, rows[i].linked);
            EXPECT_FALSE(spot.linked && BrowserRunsScript(spot.link));
        }
    }
}

TEST_F(HtmlMapTest, JsonAndSvgComeFromTheExportsWriters) {
    StudioEdits(doc).AddRectangle({50, 40, 10, 10}, "r.html");
    const std::string json = Exported(doc, ExportFormat::json);
    EXPECT_NE(json.find(R"({"index": 0, "shape": "rect", "coords": [10, 10, 50, 40], "link": "r.html"})"),
              std::string::npos)
        << json;
    const std::string svg = Exported(doc, ExportFormat::svg);
    EXPECT_NE(svg.find(R"(<rect x="10" y="10" width="40" height="30")"), std::string::npos) << svg;
    // One past the largest coordinates, as hotspot-export reckons a
    // picture whose size it does not know.
    EXPECT_NE(svg.find(R"(width="51" height="41" viewBox="0 0 51 41")"), std::string::npos)
        << "no picture size: the hotspots' extent";
}

}  // namespace
