// The clipboard's two forms of areas: the studio's own, which must give
// back every byte of every attribute, and the HTML text, which a page's
// parser must read as the same areas; and where a paste lands.
#include "hotspot-studio/area_clipboard.h"

#include <gtest/gtest.h>

#include "hotspot-studio/area_shapes.h"

namespace {

Area Make(AreaShape shape, std::vector<std::int32_t> coords, std::vector<AreaAttribute> attributes) {
    Area area;
    area.shape = shape;
    area.coords = std::move(coords);
    area.attributes = std::move(attributes);
    return area;
}

const std::vector<Area> kAreas = {
    Make(AreaShape::rect, {10, -20, INT32_MAX, INT32_MIN},
         {{"href", "a b%20c.html", true}, {"alt", "", true}}),
    Make(AreaShape::circle, {5, 6, 7},
         {{"HREF", "x\"y<z>&amp;", true}, {"title", "line\nbreak\ttab", true}, {"nohref", "", false}}),
    // Bytes a record may hold that are not UTF-8, and a name as a page wrote it.
    Make(AreaShape::poly, {0, 0, 9, 0, 9, 9}, {{"data-Odd", std::string("\xff\x00\x80 %", 5), true}}),
    Make(AreaShape::defaultArea, {}, {{"href", "rest.html", true}}),
};

TEST(AreaClipboardTest, TheStudiosOwnFormGivesBackEveryAreaByteForByte) {
    const std::optional<std::vector<Area>> back = DecodeAreas(EncodeAreas(kAreas));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), kAreas.size());
    for (std::size_t i = 0; i < kAreas.size(); ++i) EXPECT_TRUE(SameContent((*back)[i], kAreas[i])) << i;
    EXPECT_EQ(DecodeAreas(EncodeAreas({})), std::vector<Area>{});
}

TEST(AreaClipboardTest, AnythingButTheWholeOwnFormIsRefused) {
    const std::string good = EncodeAreas(kAreas);
    const struct {
        const char* name;
        std::string text;
    } rows[] = {
        {"empty", ""},
        {"another heading", "hotspot-studio areas 2\n"},
        {"cut short", good.substr(0, good.size() - 1)},
        {"an attribute before any area", "hotspot-studio areas 1\n= href a\n"},
        {"a shape by another name", "hotspot-studio areas 1\narea rectangle 1 2 3 4\n"},
        {"a number past 32 bits", "hotspot-studio areas 1\narea rect 1 2 3 2147483648\n"},
        {"not a number", "hotspot-studio areas 1\narea rect 1 2 3 4x\n"},
        {"a broken escape", "hotspot-studio areas 1\narea rect 1 2 3 4\n= href a%4\n"},
        {"a nameless attribute", "hotspot-studio areas 1\narea rect 1 2 3 4\n! \n"},
        {"a line of another kind", "hotspot-studio areas 1\narea rect 1 2 3 4\nhref a\n"},
    };
    for (const auto& row : rows) EXPECT_FALSE(DecodeAreas(row.text)) << row.name;
}

TEST(AreaClipboardTest, AreaTextIsOneEscapedTagALineInTheAttributesOrder) {
    EXPECT_EQ(
        AreaTags({kAreas[0], kAreas[1], kAreas[3]}),
        "<area shape=\"rect\" coords=\"10,-20,2147483647,-2147483648\" href=\"a b%20c.html\" alt=\"\">\n"
        "<area shape=\"circle\" coords=\"5,6,7\" HREF=\"x&quot;y&lt;z>&amp;amp;\" "
        "title=\"line&#10;break\ttab\" "
        "nohref>\n"
        "<area shape=\"default\" href=\"rest.html\">\n");
}

// What the text form says, a page's parser reads back (the importer keeps
// what the records hold: the shape, and the link as href and alt).
TEST(AreaClipboardTest, AreaTextPastesBackAsTheSameShapesAndLinks) {
    const Area tricky = Make(AreaShape::rect, {1, 2, 30, 40}, {{"href", "q?a=1&b=\"2\"<3>", true}});
    const Area corner = Make(AreaShape::poly, {0, 0, 9, 0, 9, 9}, {{"nohref", "", false}});
    const ImportedMap map = AreasFromText(AreaTags({tricky, corner}));
    ASSERT_EQ(map.areas.size(), 2u) << (map.notes.empty() ? "" : map.notes[0]);
    EXPECT_EQ(map.areas[0].coords, tricky.coords);
    EXPECT_EQ(LinkOf(map.areas[0]), "q?a=1&b=\"2\"<3>");
    EXPECT_EQ(map.areas[1].shape, AreaShape::poly);
    EXPECT_EQ(map.areas[1].coords, corner.coords);
    // A NUL byte is no page's text: nothing comes of it.
    EXPECT_TRUE(AreasFromText(AreaTags({kAreas[2]})).areas.empty());
    // Inside a map, copied with it.
    const ImportedMap inMap =
        AreasFromText("<p><map name=m><area coords=\"0,0,5,5\" href=\"in.html\"></map>");
    ASSERT_EQ(inMap.areas.size(), 1u);
    EXPECT_EQ(LinkOf(inMap.areas[0]), "in.html");
}

TEST(AreaClipboardTest, TheMimeDataHoldsBothFormsAndTheOwnOneWins) {
    const std::unique_ptr<QMimeData> data = MimeDataFor({kAreas[1]});
    EXPECT_TRUE(data->hasFormat(kAreasMimeType));
    EXPECT_TRUE(data->text().startsWith("<area shape=\"circle\""));
    const std::optional<ImportedMap> back = AreasFromMimeData(*data);
    ASSERT_TRUE(back);
    // A circle, which the text form's importer would make a polygon of.
    ASSERT_EQ(back->areas.size(), 1u);
    EXPECT_TRUE(SameContent(back->areas[0], kAreas[1]));

    QMimeData words;
    words.setText("no areas here, only an <article>");
    EXPECT_FALSE(HoldsAreas(words));
    EXPECT_FALSE(AreasFromMimeData(words));
    QMimeData tag;
    tag.setText("<AREA coords=\"0,0,4,4\" href=\"x.html\">");
    EXPECT_TRUE(HoldsAreas(tag));
    ASSERT_TRUE(AreasFromMimeData(tag));
    EXPECT_EQ(AreasFromMimeData(tag)->areas.size(), 1u);
}

TEST(AreaClipboardTest, APasteLandsAStepOnButInsideThePicture) {
    const QSize picture(200, 150);
    const struct {
        const char* name;
        OutlineBox group;
        int step;
        CPoint by;
    } rows[] = {
        {"room for the step", {10, 10, 50, 40}, 10, {10, 10}},
        {"near the right and bottom edges", {170, 135, 195, 145}, 10, {5, 5}},
        {"at the edges already", {150, 100, 200, 150}, 20, {0, 0}},
        {"outside, to the left and above", {-40, -30, -10, -5}, 10, {40, 30}},
        {"outside, to the right and below", {300, 200, 320, 230}, 10, {-120, -80}},
        {"wider and taller than the picture", {-5, 20, 250, 200}, 10, {5, -20}},
    };
    for (const auto& row : rows) EXPECT_EQ(PasteOffset(row.group, picture, row.step), row.by) << row.name;
    EXPECT_EQ(PasteOffset({10, 10, 50, 40}, QSize(), 10), (CPoint{10, 10})) << "no picture: the step alone";
}

}  // namespace
