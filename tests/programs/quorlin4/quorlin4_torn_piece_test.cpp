// A save never loses the bytes after the last whole record of "POLYHOTS.DAT".
#include "quorlin4_fixture.h"

namespace q4test {
namespace {

// Mend: through a link to some other 300-byte file, the first save
// overwrote all of it without a word: shorter than one record, the whole
// file is a torn piece.
TEST_F(Quorlin4Test, AFileShorterThanARecordIsKeptBesideWholeBeforeTheFirstSaveAndThatIsSaidOnce) {
    Bytes other(300);
    for (std::size_t i = 0; i < other.size(); ++i) other[i] = static_cast<std::uint8_t>(1 + i % 251);
    folder.Write("other.bin", other);
    std::filesystem::create_symlink(folder.Path() / "other.bin", folder.Path() / kLinkFileName);
    StartWithPicture();
    boxes.Clear();
    EnterPolygon(kSquare);
    SaveHotspot("first");
    ASSERT_EQ(boxes.Texts(), std::vector<std::string>{
                                 "The file \"POLYHOTS.DAT\" ended in 300 bytes that are not a whole hotspot "
                                 "record. Saving writes over them, so they were first copied to "
                                 "\"POLYHOTS.DAT.torn\"."});
    EXPECT_EQ(FileBytes("POLYHOTS.DAT.torn"), other);
    EXPECT_EQ(FileBytes("other.bin"), Record("pic.bmp", "first", kSquare));

    boxes.Clear();
    EnterPolygon(kSquare);
    SaveHotspot("second");
    EXPECT_TRUE(boxes.Texts().empty()) << "told once";
    EXPECT_EQ(FileBytes("other.bin").size(), 2 * kRecordSize);
}

}  // namespace
}  // namespace q4test
