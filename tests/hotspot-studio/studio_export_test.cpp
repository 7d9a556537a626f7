// The studio's SVG export sizes the picture by the picture the window holds,
// whatever its format, and not by the file as it stands on the disk now.
#include <gtest/gtest.h>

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
