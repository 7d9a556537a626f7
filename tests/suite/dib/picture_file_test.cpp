// Loading a picture file with its palette: what each kind of file comes to,
// and that nothing is held when nothing loaded.
#include "suite/dib/picture_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/bmp_writer.h"
#include "tests/support/temp_folder.h"

namespace {

using bmp_test::Bytes;

// Builds a 5 by 3 picture file with the given number of table colours. The pixels alternate
// between 0 and 1, so two colours are enough for every index to lie inside the table.
Bytes Picture(int bitsPerPixel, int colours) {
    bmp_test::BmpSpec spec;
    spec.width = 5;
    spec.height = 3;
    spec.bitsPerPixel = static_cast<std::uint16_t>(bitsPerPixel);
    spec.colorsUsed = static_cast<std::uint32_t>(colours);
    spec.table = bmp_test::TestTable(colours);
    spec.bits = bmp_test::PackRows(5, 3, bitsPerPixel, false, [](int x, int y) { return (x + y) % 2; });
    return WriteBmp(spec);
}

TEST(PictureFileTest, EachKindOfFileHasItsOutcomeAndHoldsOnlyWhatLoaded) {
    struct Row {
        const char* name;
        Bytes bytes;  // empty: no file
        bool folder;
        PictureLoad outcome;
        CFileException::Cause cause;
        bool picture;
        // 0 differs from -1: a picture without a table leaves a palette object that has no
        // entries, and a file that gives no picture leaves the pointer null.
        int paletteEntries;  // -1: no palette object
    };
    const Row rows[] = {
        {"8 bits with a table", Picture(8, 2), false, PictureLoad::loaded, CFileException::none, true, 2},
        {"24 bits, no table", Picture(24, 0), false, PictureLoad::paletteFailed, CFileException::none, true,
         0},
        {"missing", {}, false, PictureLoad::cannotOpen, CFileException::fileNotFound, false, -1},
        {"a folder", {}, true, PictureLoad::cannotOpen, CFileException::isFolder, false, -1},
        {"not a picture", Bytes{'G', 'I', 'F', '8', '9', 'a'}, false, PictureLoad::notAPicture,
         CFileException::none, false, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        // Empty bytes write nothing, which serves both the missing file and the folder that takes
        // the file's name on the next line.
        if (!row.bytes.empty()) folder.Write("p.bmp", row.bytes);
        if (row.folder) std::filesystem::create_directory(folder.Path() / "p.bmp");
        // Taken before the holder gets its 64-byte block, so that the old block is not part of the
        // baseline.
        const long before = MemLiveBlocks();
        {
            // What the holders held before is let go, loaded or not.
            OwnedBlock dib(MemAlloc(64));
            // Starts as a real object, so a null pointer after the call shows that the loader
            // reset it.
            auto palette = std::make_unique<CPalette>();
            const PictureLoadResult r =
                LoadPictureFile("p.bmp", CFile::modeRead | CFile::shareDenyWrite, dib, palette);
            EXPECT_EQ(r.outcome, row.outcome);
            EXPECT_EQ(r.error.m_cause, row.cause);
            EXPECT_EQ(dib != nullptr, row.picture);
            // With a picture the count is one above the baseline. Had the old 64-byte block
            // stayed, it would be two above, or one above where nothing loaded.
            EXPECT_EQ(MemLiveBlocks(), before + (row.picture ? 1 : 0)) << "only the picture's block is held";
            if (row.picture) {
                EXPECT_EQ(r.width, 5);
                EXPECT_EQ(r.height, 3);
            }
            ASSERT_EQ(palette != nullptr, row.paletteEntries >= 0);
            if (palette) {
                EXPECT_EQ(palette->GetEntryCount(), row.paletteEntries);
            }
        }
        // Checked outside the inner scope, once the holder has been destroyed.
        EXPECT_EQ(MemLiveBlocks(), before) << "the holder frees the block";
    }
}

}  // namespace
