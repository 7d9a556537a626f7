// A picture of any format loaded for a window that shows it: BMP with the
// DIB library's pixels, the others with Qt's; what does not load says why
// and holds nothing, not even the block a BMP was read into.
#include <gtest/gtest.h>

#include <filesystem>

#include "suite/dib/picture_file.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/qt_pictures.h"
#include "tests/support/temp_folder.h"

namespace {

using bmp_test::Bytes;

Bytes HeaderOnlyBmp(int width, int height) {
    bmp_test::BmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.bitsPerPixel = 24;
    return bmp_test::WriteBmp(spec);
}

TEST(PictureShownTest, EachKindOfFileHasItsOutcomeAndHoldsOnlyWhatLoaded) {
    const struct {
        const char* name;
        Bytes bytes;  // empty: none
        bool folder;
        PictureLoad outcome;
        CFileException::Cause cause;
        bool reason;  // the platform's reason is given
        bool exactPixels;
    } rows[] = {
        {"BMP", bmp_test::Picture24(30, 20, TestPictureColour), false, PictureLoad::loaded,
         CFileException::none, false, true},
        {"PNG", QtPictureFile("PNG", 30, 20), false, PictureLoad::loaded, CFileException::none, false, true},
        {"JPEG", QtPictureFile("JPG", 30, 20), false, PictureLoad::loaded, CFileException::none, false,
         false},
        {"GIF", GifFile(30, 20), false, PictureLoad::loaded, CFileException::none, false, false},
        {"BMP without its pixels", HeaderOnlyBmp(30, 20), false, PictureLoad::notAPicture,
         CFileException::none, false, false},
        {"text", Bytes{'n', 'o', 'n', 'e'}, false, PictureLoad::notAPicture, CFileException::none, true,
         false},
        {"missing", {}, false, PictureLoad::cannotOpen, CFileException::fileNotFound, false, false},
        {"a folder", {}, true, PictureLoad::cannotOpen, CFileException::isFolder, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        if (!row.bytes.empty()) folder.Write("picture", row.bytes);
        if (row.folder) std::filesystem::create_directory(folder.Path() / "picture");
        const long blocks = MemLiveBlocks();
        // What the holder held before is let go, loaded or not.
        CImage image = ImageFromSurface(Surface(2, 2));
        const PictureLoadResult result = LoadShownPicture("picture", image);
        EXPECT_EQ(MemLiveBlocks(), blocks) << "a block is left behind";
        EXPECT_EQ(result.outcome, row.outcome);
        EXPECT_EQ(result.error.m_cause, row.cause);
        EXPECT_EQ(!result.reason.empty(), row.reason) << result.reason;
        if (row.outcome != PictureLoad::loaded) {
            EXPECT_TRUE(image.IsNull());
            continue;
        }
        ASSERT_FALSE(image.IsNull());
        EXPECT_EQ((CSize{image.GetWidth(), image.GetHeight()}), (CSize{30, 20}));
        EXPECT_EQ((CSize{result.width, result.height}), (CSize{30, 20}));
        if (!row.exactPixels) continue;
        for (CPoint p : {CPoint{0, 0}, CPoint{29, 0}, CPoint{13, 11}, CPoint{29, 19}}) {
            EXPECT_EQ(PixelOf(image, p.x, p.y), 0xFF000000u | TestPictureColour(p.x, p.y))
                << p.x << "," << p.y;
        }
    }
}

}  // namespace
