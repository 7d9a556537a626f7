// One map of a web page edited through the document and saved into the
// page: every byte outside the map and every unchanged area as it was, the
// page read again after each save so that the next one lands right, and a
// page another program wrote since asked about first.
#include "hotspot-studio/page_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "hotspot-studio/area_shapes.h"
#include "hotspot-studio/studio_document.h"
#include "hotspot-studio/studio_edits.h"
#include "tests/support/temp_folder.h"

namespace {

const std::string kHead =
    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Two</title></head>\n<body>\n"
    "<p>First &amp; foremost</p>\n"
    "<img src=\"pic.bmp\" width=\"200\" height=\"100\" usemap=\"#first\" alt=\"\">\n"
    "<map name=\"first\">\n  <area shape=\"rect\" coords=\"0,0,10,10\" href=\"a.html\">\n</map>\n"
    "<img src='pic.bmp' usemap='#second'>\n";
const std::string kRect = "<AREA SHAPE=rect COORDS=\"10,10,50,40\" HREF=one.html ALT='One'>";
const std::string kCircle =
    "<AREA SHAPE=circle COORDS=\"100,50,20\" HREF=\"two.html\" title=\"Two &amp; more\">";
const std::string kPoly = "<AREA SHAPE=poly COORDS=\"120,10, 180,10, 150,60\" HREF=\"three.html\">";
const std::string kDefault = "<AREA SHAPE=default NOHREF>";
const std::string kMap = "<MAP NAME=second>\n    " + kRect + "\n    " + kCircle + "\n    " + kPoly +
                         "\n    " + kDefault + "\n</MAP>";
const std::string kTail = "\n<p>After the map: caf\xC3\xA9 &nbsp;</p>\n</body></html>\n";
const std::string kPage = kHead + kMap + kTail;

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct PageStoreTest : testing::Test {
    TempFolder folder;
    std::filesystem::path page = folder.Path() / "two.html";
    StudioDocument doc;
    std::vector<std::string> asked;
    bool overwrite = false;

    void SetUp() override { folder.WriteText("two.html", kPage); }
    // The page's map `map` opened in the document.
    void Open(std::size_t map = 1) {
        std::string why;
        std::optional<OpenedPage> opened = ReadPage(page.string(), &why);
        ASSERT_TRUE(opened) << why;
        auto store = std::make_unique<PageStore>(std::move(*opened), map);
        store->askToOverwrite = [this](const std::string& question) {
            asked.push_back(question);
            return overwrite;
        };
        doc.Open(std::move(store));
    }
    const PageStore& Store() { return dynamic_cast<const PageStore&>(*doc.Store()); }
    int Id(std::size_t index) { return doc.IdAt(index); }
    void Save() {
        std::string error;
        ASSERT_TRUE(doc.Save(&error)) << error;
        EXPECT_FALSE(doc.IsModified());
    }
    // The areas of the saved page's second map, read afresh.
    std::vector<Area> SavedAreas() {
        std::string why;
        std::optional<OpenedPage> again = ReadPage(page.string(), &why);
        EXPECT_TRUE(again) << why;
        return again && again->parsed.maps.size() == 2 ? again->parsed.maps[1].areas : std::vector<Area>{};
    }
};

// What the map holds as shapes and links, without where it came from.
std::vector<std::string> Shapes(const std::vector<Area>& areas) {
    std::vector<std::string> shapes;
    for (const Area& a : areas) {
        std::string text = ShapeName(a.shape);
        for (std::int32_t c : a.coords) text += " " + std::to_string(c);
        shapes.push_back(text + (a.IsNoHref() ? " nohref" : " " + a.Href()));
    }
    return shapes;
}

TEST_F(PageStoreTest, TheMapsAreasComeInWithTheirPlacesAndEverythingMayChange) {
    Open();
    EXPECT_EQ(doc.Title(), "two.html #second");
    ASSERT_EQ(doc.Areas().size(), 4u);
    EXPECT_EQ(Shapes(doc.Areas()),
              (std::vector<std::string>{"rect 10 10 50 40 one.html", "circle 100 50 20 two.html",
                                        "poly 120 10 180 10 150 60 three.html", "default nohref"}));
    EXPECT_EQ(doc.PlaceOf(Id(0)), "line 11");
    EXPECT_EQ(doc.PlaceOf(Id(3)), "line 14");
    EXPECT_EQ(doc.ReadOnlyNote(), "");
    EXPECT_EQ(doc.LinkLimit(), std::nullopt);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(doc.CanChange(Id(i))) << i;
    // More than any record holds, and a link longer than a record's.
    EXPECT_GT(doc.MostPoints(), 100'000u);
    const int added = StudioEdits(doc).AddCircle({30, 30}, 5, std::string(300, 'x') + ".html");
    ASSERT_NE(added, 0);
    EXPECT_EQ(doc.PlaceOf(added), "new");
}

// Mend: a second save used the origins of the first reading, whose spans
// the first save had moved; the circle was then written anew in place of
// being patched where it stands.
TEST_F(PageStoreTest, AMoveAnAddAndADeleteAreSavedIntoTheMapAloneAndASecondSaveLandsToo) {
    Open();
    const int circle = Id(1);
    ASSERT_TRUE(StudioEdits(doc).Move(Id(0), 100, 5));  // two digits longer
    ASSERT_NE(StudioEdits(doc).AddRectangle({5, 60, 25, 90}, "new.html"), 0);
    ASSERT_TRUE(StudioEdits(doc).Delete(Id(2)));
    Save();
    std::string saved = Read(page);
    EXPECT_EQ(saved.substr(0, kHead.size()), kHead);
    ASSERT_GE(saved.size(), kTail.size());
    EXPECT_EQ(saved.substr(saved.size() - kTail.size()), kTail);
    EXPECT_NE(saved.find("\n    " + kCircle + "\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\n    " + kDefault + "\n</MAP>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<AREA SHAPE=rect COORDS=\"110,15,150,45\" HREF=one.html ALT='One'>"),
              std::string::npos)
        << saved;
    EXPECT_EQ(saved.find("three.html"), std::string::npos) << saved;
    const std::vector<std::string> expected = {"rect 110 15 150 45 one.html", "circle 100 50 20 two.html",
                                               "rect 5 60 25 90 new.html", "default nohref"};
    EXPECT_EQ(Shapes(SavedAreas()), expected);
    EXPECT_EQ(doc.PlaceOf(doc.IdAt(2)), "line 13");

    ASSERT_TRUE(StudioEdits(doc).SetHref(circle, "two-b.html"));
    Save();
    saved = Read(page);
    EXPECT_NE(
        saved.find(
            "\n    <AREA SHAPE=circle COORDS=\"100,50,20\" HREF=\"two-b.html\" title=\"Two &amp; more\">\n"),
        std::string::npos)
        << saved;
    EXPECT_EQ(saved.substr(0, kHead.size()), kHead);
    EXPECT_EQ(saved.substr(saved.size() - kTail.size()), kTail);
    EXPECT_EQ(SavedAreas().size(), 4u);
}

// An area a step back brings back after a save holds an origin from before
// it, whose span is another area's now: it is written as a new one.
TEST_F(PageStoreTest, AnAreaBroughtBackAfterASaveIsWrittenAgainOnce) {
    Open();
    ASSERT_TRUE(StudioEdits(doc).Move(Id(0), 100, 0));
    ASSERT_TRUE(StudioEdits(doc).Delete(Id(1)));
    Save();
    doc.UndoStack().undo();  // the circle is back
    ASSERT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.PlaceOf(doc.IdAt(1)), "new");
    Save();
    EXPECT_EQ(Shapes(SavedAreas()),
              (std::vector<std::string>{"rect 110 10 150 40 one.html", "circle 100 50 20 two.html",
                                        "poly 120 10 180 10 150 60 three.html", "default nohref"}));
    doc.UndoStack().undo();  // the rectangle where it was
    Save();
    EXPECT_EQ(Read(page).substr(0, kHead.size()), kHead);
    EXPECT_NE(Read(page).find("<MAP NAME=second>\n    " + kRect + "\n"), std::string::npos) << Read(page);
}

TEST_F(PageStoreTest, APageAnotherProgramWroteIsAskedAboutAndNoLeavesItsBytes) {
    const std::string theirs = kHead + kMap + "\n<p>Written by another program</p>\n</body></html>\n";
    const struct {
        const char* name;
        bool changed;
        bool answer;
        bool saved;
        std::size_t questions;
    } rows[] = {
        {"not changed: no question", false, false, true, 0},
        {"changed, No", true, false, false, 1},
        {"changed, Yes", true, true, true, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        folder.WriteText("two.html", kPage);
        asked.clear();
        overwrite = row.answer;
        Open();
        ASSERT_TRUE(StudioEdits(doc).Move(Id(0), 1, 0));
        if (row.changed) folder.WriteText("two.html", theirs);
        std::string error;
        EXPECT_EQ(doc.Save(&error), row.saved);
        EXPECT_EQ(error, "");
        ASSERT_EQ(asked.size(), row.questions);
        if (!asked.empty()) {
            EXPECT_EQ(asked[0],
                      "The page was changed by another program since it was opened. Write over it?");
        }
        const std::string now = Read(page);
        if (row.saved) {
            EXPECT_NE(now.find("COORDS=\"11,10,51,40\""), std::string::npos) << now;
        } else {
            EXPECT_EQ(now, theirs);
        }
        EXPECT_EQ(doc.IsModified(), !row.saved);
    }
}

TEST_F(PageStoreTest, WithoutAnyoneToAskAChangedPageIsNotWritten) {
    std::string why;
    std::optional<OpenedPage> opened = ReadPage(page.string(), &why);
    ASSERT_TRUE(opened) << why;
    doc.Open(std::make_unique<PageStore>(std::move(*opened), 1));
    ASSERT_TRUE(StudioEdits(doc).Move(Id(0), 1, 0));
    folder.WriteText("two.html", "<p>gone</p>");
    std::string error;
    EXPECT_FALSE(doc.Save(&error));
    EXPECT_NE(error.find("Another program changed the page"), std::string::npos) << error;
    EXPECT_EQ(Read(page), "<p>gone</p>");
}

// A map cut short by the area limit cannot be rewritten: it is read-only
// from the start, and a save says so and writes nothing.
TEST_F(PageStoreTest, AMapNotReadWholeIsReadOnlyAndNotSaved) {
    OpenedPage opened;
    std::string why;
    ASSERT_TRUE(opened.file.Open(page.string(), &why)) << why;
    PageLimits few;
    few.areas = 3;
    std::optional<ParsedPage> parsed = ParsePage(opened.file.Bytes(), &why, few);
    ASSERT_TRUE(parsed) << why;
    opened.parsed = std::move(*parsed);
    doc.Open(std::make_unique<PageStore>(std::move(opened), 1));
    EXPECT_EQ(doc.ReadOnlyNote(), "read-only");
    EXPECT_FALSE(doc.CanChange(Id(0)));
    EXPECT_EQ(StudioEdits(doc).AddRectangle({1, 1, 5, 5}), 0);
    EXPECT_EQ(Read(page), kPage);
}

// A new map for a picture without one: nothing is written until the first
// save, which names the map in the picture's usemap.
TEST_F(PageStoreTest, ANewMapIsWrittenByTheFirstSaveAndEditedLikeAnyOther) {
    const std::string lone =
        "<html><body>\n<p>A</p>\n<img src=\"lone.png\" alt=\"Lone\">\n<p>B</p>\n</body></html>\n";
    folder.WriteText("two.html", lone);
    std::string why;
    std::optional<OpenedPage> opened = ReadPage(page.string(), &why);
    ASSERT_TRUE(opened) << why;
    const std::string name = NewMapName(opened->parsed, 0);
    EXPECT_EQ(name, "lone");
    doc.Open(std::make_unique<PageStore>(std::move(*opened), 0, name));
    EXPECT_EQ(doc.Title(), "two.html #lone");
    EXPECT_TRUE(doc.Areas().empty());
    const int rect = StudioEdits(doc).AddRectangle({1, 2, 30, 40}, "r.html");
    ASSERT_NE(rect, 0);
    EXPECT_EQ(Read(page), lone);
    Save();
    const std::string saved = Read(page);
    EXPECT_EQ(
        saved,
        "<html><body>\n<p>A</p>\n<img src=\"lone.png\" alt=\"Lone\" usemap=\"#lone\">\n<map name=\"lone\">\n"
        "  <area shape=\"rect\" coords=\"1,2,30,40\" href=\"r.html\" alt=\"r.html\">\n</map>\n"
        "<p>B</p>\n</body></html>\n");
    EXPECT_EQ(doc.PlaceOf(rect), "line 5");
    ASSERT_TRUE(StudioEdits(doc).Move(rect, 1, 0));
    Save();
    EXPECT_NE(Read(page).find("coords=\"2,2,31,40\""), std::string::npos) << Read(page);
}

// At the most areas the studio lists, a map may still change: one area
// moved and saved rewrites its own tag alone, every other byte as it was.
TEST_F(PageStoreTest, OneAreaOfTheMostAMapListsIsSavedByItsOwnTagAlone) {
    std::string big = "<img src=\"pic.bmp\" usemap=\"#m\">\n<map name=\"m\">\n";
    for (std::size_t i = 0; i < kMostPageAreas; ++i) {
        const std::string x = std::to_string(i % 4000);
        big += "  <area coords=\"" + x + ",1," + std::to_string(i % 4000 + 9) + ",9\" href=\"a" +
               std::to_string(i) + "\">\n";
    }
    big += "</map>\n";
    folder.WriteText("two.html", big);
    Open(0);
    ASSERT_EQ(doc.Areas().size(), kMostPageAreas);
    EXPECT_EQ(doc.ReadOnlyNote(), "");
    const std::size_t middle = kMostPageAreas / 2;
    EXPECT_EQ(doc.PlaceOf(Id(middle)), "line " + std::to_string(middle + 3));
    const PageOrigin o = std::get<PageOrigin>(doc.Areas()[middle].origin);
    ASSERT_EQ(big.substr(o.begin, o.end - o.begin), "<area coords=\"2000,1,2009,9\" href=\"a50000\">");
    ASSERT_TRUE(StudioEdits(doc).Move(Id(middle), 3, 0));
    Save();
    const std::string moved =
        big.substr(0, o.begin) + "<area coords=\"2003,1,2012,9\" href=\"a50000\">" + big.substr(o.end);
    const std::string saved = Read(page);
    // Not printed whole: some 4 MB each.
    const auto differ = std::mismatch(saved.begin(), saved.end(), moved.begin(), moved.end());
    EXPECT_EQ(saved.size(), moved.size());
    EXPECT_TRUE(differ.first == saved.end()) << "from byte " << differ.first - saved.begin() << ": "
                                             << saved.substr(std::size_t(differ.first - saved.begin()), 80);
    EXPECT_EQ(doc.PlaceOf(Id(middle)), "line " + std::to_string(middle + 3));
}

}  // namespace
