// A picture's size from its file's header alone, whatever the format: a
// file whose pixels are cut off or missing is sized as its header says, and
// what is no picture, or no regular file, has no size.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "suite/dib/picture_file.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/hostile_files.h"
#include "tests/support/qt_pictures.h"
#include "tests/support/temp_folder.h"

namespace {

using bmp_test::Bytes;

// Builds a BMP file. A negative height means rows stored from the top: -5 packs five rows in
// top-down order and goes into the header as -5. Without pixels the file ends after its headers
// and table, though the header still states the full size.
Bytes Bmp(std::uint32_t headerBytes, int width, int height, int bitsPerPixel, int colours, bool withPixels) {
    bmp_test::BmpSpec spec;
    spec.headerBytes = headerBytes;
    spec.width = width;
    spec.height = height;
    spec.bitsPerPixel = static_cast<std::uint16_t>(bitsPerPixel);
    spec.table = bmp_test::TestTable(colours);
    if (withPixels)
        spec.bits = bmp_test::PackRows(width, height < 0 ? -height : height, bitsPerPixel, height < 0,
                                       [](int x, int y) { return static_cast<std::uint32_t>(x + y) % 2; });
    return bmp_test::WriteBmp(spec);
}

// Keeps the first bytes of a copy. keep must not exceed the size, as resize would then append
// zeros instead of cutting.
Bytes Cut(Bytes bytes, std::size_t keep) {
    bytes.resize(keep);
    return bytes;
}

// A PNG's size stands in its first chunk, right after the signature.
constexpr std::size_t kPngSignatureAndHeader = 8 + 25;
// Used to cut inside a colour table: 14 + 40 + 100 leaves 25 of the 256 four-byte entries, and the
// file has no size. The cut at 2000 lies behind the whole table, which ends at 14 + 40 + 1024 =
// 1078, so only pixels are lost and the size stands.
constexpr std::size_t kBmpFileHeader = 14;

// The PNG cut 4 bytes short of its header's end still has width and height but lacks the chunk's
// checksum, and counts as no picture.
TEST(PictureSizeTest, EachFormatIsSizedFromItsHeaderAlone) {
    const struct {
        const char* name;
        Bytes bytes;
        std::optional<CSize> size;
    } rows[] = {
        {"BMP, 24 bits", Bmp(40, 30, 20, 24, 0, true), CSize{30, 20}},
        {"BMP, headers without pixels", Bmp(40, 8000, 8000, 24, 0, false), CSize{8000, 8000}},
        {"BMP, pixels cut off", Cut(Bmp(40, 300, 200, 8, 256, true), 2000), CSize{300, 200}},
        {"BMP, top-down rows", Bmp(40, 7, -5, 24, 0, true), CSize{7, 5}},
        {"BMP, 12-byte header", Bmp(12, 4, 3, 8, 256, true), CSize{4, 3}},
        {"BMP, 124-byte header", Bmp(124, 9, 6, 32, 0, true), CSize{9, 6}},
        {"BMP, colour table cut off", Cut(Bmp(40, 300, 200, 8, 256, true), kBmpFileHeader + 40 + 100), {}},
        {"BMP, no width", Bmp(40, 0, 20, 24, 0, true), {}},
        {"BMP mark, then nothing", Bytes{'B', 'M', 7, 0}, {}},
        {"PNG", QtPictureFile("PNG", 300, 200), CSize{300, 200}},
        {"PNG, no pixel data", PngWithoutPixels(QtPictureFile("PNG", 8000, 6000, true)), CSize{8000, 6000}},
        {"PNG, cut in its header", Cut(QtPictureFile("PNG", 300, 200), kPngSignatureAndHeader - 4), {}},
        {"JPEG", QtPictureFile("JPG", 70, 50), CSize{70, 50}},
        {"GIF", GifFile(90, 60), CSize{90, 60}},
        {"WebP", QtPictureFile("WEBP", 64, 40), CSize{64, 40}},
        {"PNG signature, then nothing", Cut(QtPictureFile("PNG", 3, 3), 8), {}},
        {"text", Bytes{'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}, {}},
        {"empty", Bytes{}, {}},
    };
    // Checked ahead of the rows so that a Qt without these formats is reported as such and not as
    // a wrong size.
    for (const char* format : {"JPG", "WEBP"})
        ASSERT_FALSE(QtPictureFile(format, 1, 1).empty()) << "Qt here cannot write " << format;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        // The name has no extension, so the format can only be told from the bytes.
        folder.Write("picture", row.bytes);
        EXPECT_EQ(ReadPictureSize("picture"), row.size);
    }
}

TEST(PictureSizeTest, WhatIsNoRegularFileHasNoSizeAndIsNeverWaitedOn) {
    TempFolder folder;
    const std::filesystem::path path = folder.Path() / "picture.bmp";
    for (Hostile kind :
         {Hostile::fifo, Hostile::folder, Hostile::devNull, Hostile::devZero, Hostile::socket}) {
        const int socket = MakeHostile(path, kind);
        // Must be in place before the read: opening a fifo for reading normally blocks until a
        // writer comes. Fired() staying false shows that the call returned on its own.
        FifoHangGuard guard(path);
        EXPECT_EQ(ReadPictureSize(path.string()), std::nullopt) << HostileName(kind);
        EXPECT_FALSE(guard.Fired()) << HostileName(kind);
        if (socket >= 0) ::close(socket);
    }
    EXPECT_EQ(ReadPictureSize((folder.Path() / "missing.bmp").string()), std::nullopt);
}

TEST(PictureSizeTest, OnlyAPlainNameInTheFolderIsLookedAt) {
    TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "data" / "sub");
    const Bytes picture = Bmp(40, 30, 20, 24, 0, true);
    // Every file that a refused name could reach is a real picture, so a missing size comes from
    // the refusal and not from a missing file.
    for (const char* at : {"outside.bmp", "data/sub/inside.bmp", "data/a..b.bmp", "data/...", "data/..x"})
        folder.Write(at, picture);
    const struct {
        std::string name;
        bool plain;
    } rows[] = {
        {"a..b.bmp", true},
        {"...", true},
        {"..x", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../outside.bmp", false},
        {"sub/inside.bmp", false},
        {(folder.Path() / "outside.bmp").string(), false},
        {std::string("a..b.bmp\0/x", 11), false},
    };
    // Joining an absolute name to this folder would drop the folder, so such names have to be
    // refused beforehand. The last name is 11 characters with a null inside: read as a C string it
    // would be a..b.bmp, which exists, so the check must cover the whole string.
    const std::filesystem::path data = folder.Path() / "data";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsPlainFileName(row.name), row.plain);
        EXPECT_EQ(ReadPictureSizeIn(data, row.name), row.plain ? std::optional(CSize{30, 20}) : std::nullopt);
    }
}

}  // namespace
