// The studio's SVG export sizes the picture by the picture the window holds,
// whatever its format, and not by the file as it stands on the disk now; its
// areas go to hotspot-export's writers, in the format the dialog chose.
#include "hotspot-studio/studio_export.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <filesystem>
#include <fstream>

#include "editor_docs.h"
#include "hotspot-studio/studio_window.h"
#include "tests/hotspot-export/parsers.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/qt_pictures.h"
#include "tests/support/temp_folder.h"

namespace {

using Size = std::pair<std::int64_t, std::int64_t>;

TEST(StudioExportTest, AnSvgHasTheSizeOfThePictureTheWindowHolds) {
    const struct {
        const char* name;
        const char* format;  // nullptr: BMP
        // Written over the picture after it was opened: the window still
        // holds the one it opened.
        bool replacedOnDisk;
    } rows[] = {
        {"pic.bmp", nullptr, false}, {"pic.png", "PNG", false}, {"pic.jpg", "JPG", false},
        {"pic.bmp", nullptr, true},  {"pic.png", "PNG", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + (row.replacedOnDisk ? ", replaced on disk" : ""));
        TempFolder folder;
        const std::filesystem::path picture = folder.Path() / row.name;
        const auto write = [&](int width, int height) {
            folder.Write(row.name, row.format ? QtPictureFile(row.format, width, height)
                                              : bmp_test::Picture24(width, height, TestPictureColour));
        };
        write(200, 150);
        // Far inside the picture, so that the hotspots' extent is no answer.
        editors::Quorlin2Save(row.name, {10, 10, 50, 40}, "rect.html");
        StudioWindow window;
        window.tell = [](const QString& text) { ADD_FAILURE() << text.toStdString(); };
        ASSERT_TRUE(window.OpenPicture(QString::fromStdString(picture.string())));
        if (row.replacedOnDisk) write(64, 48);

        const std::filesystem::path out = folder.Path() / "out.svg";
        ASSERT_TRUE(window.ExportTo(QString::fromStdString(out.string()), ExportFormat::svg));
        std::ifstream in(out, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        const std::vector<SvgPic> pics = ParseSvg(QByteArray::fromStdString(text));
        ASSERT_EQ(pics.size(), 1u) << text;
        EXPECT_EQ(Size(pics[0].width, pics[0].height), Size(200, 150)) << text;
        EXPECT_EQ(pics[0].pic.title, row.name);
    }
}

}  // namespace

namespace {

// The dialog's filter decides unless the name's extension says JSON or SVG.
TEST(StudioExportTest, TheNameAndTheFilterChooseTheFormat) {
    const struct {
        const char* path;
        const char* filter;
        ExportFormat format;
    } rows[] = {
        {"out.html", "HTML (*.html)", ExportFormat::html},
        {"out.html", "Responsive HTML (*.html)", ExportFormat::responsive},
        {"out", "Responsive HTML (*.html)", ExportFormat::responsive},
        {"out.json", "Responsive HTML (*.html)", ExportFormat::json},
        {"out.svg", "HTML (*.html)", ExportFormat::svg},
        {"out.html", "JSON (*.json)", ExportFormat::json},
        {"out.txt", "SVG (*.svg)", ExportFormat::svg},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ExportFormatFor(row.path, row.filter), row.format) << row.path << " " << row.filter;
    for (const auto& row : rows) EXPECT_TRUE(ExportFilters().contains(row.filter)) << row.filter;
}

// A saved area is indexed by its record, a new one by its place; a map that
// shows the picture takes the window's size of it, else the areas' extent.
TEST(StudioExportTest, AreasAreIndexedByTheirRecordAndSizedByThePicture) {
    const std::vector<Area> areas = {
        {AreaShape::rect,
         {10, 10, 50, 40},
         {{"href", "saved.html"}, {"alt", "saved.html"}},
         RecordOrigin{HotspotKind::rect, 17, {}}},
        {AreaShape::circle, {60, 30, 9}, {{"href", "new.html"}, {"alt", "new.html"}}, {}},
    };
    QBuffer json;
    json.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ExportPictureAreas("pic.bmp", areas, ExportFormat::json, json));
    const Pics pics = ParseJson(json.data());
    ASSERT_EQ(pics.size(), 1u);
    ASSERT_EQ(pics[0].spots.size(), 2u);
    EXPECT_EQ(pics[0].spots[0].index, 17u);
    EXPECT_EQ(pics[0].spots[1].index, 1u);
    for (QSize picture : {QSize(200, 150), QSize()}) {
        QBuffer page;
        page.open(QIODevice::WriteOnly);
        ASSERT_TRUE(ExportPictureAreas("pic.bmp", areas, ExportFormat::responsive, page, picture));
        const std::vector<SvgPic> read = ParseResponsive(page.data());
        ASSERT_EQ(read.size(), 1u);
        // One past the circle's reach where the picture's size is not known.
        EXPECT_EQ(Size(read[0].width, read[0].height), picture.isEmpty() ? Size(70, 41) : Size(200, 150));
        ASSERT_EQ(read[0].pic.spots.size(), 2u);
        EXPECT_EQ(read[0].pic.spots[1].shape, "circle");
    }
}

}  // namespace
