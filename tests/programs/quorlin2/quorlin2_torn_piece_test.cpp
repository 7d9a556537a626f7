// A save never loses the bytes after the last whole record of "IMAGLINK.DAT".
#include "quorlin2_fixture.h"

namespace q2test {
namespace {

// Saves hotspots through a symbolic link to a 300-byte file and checks what becomes of the bytes
// after its last whole record. StartWithPicture empties the message recorder once the picture is
// open, so later checks see only what saving says. SaveOne then drags a 10 by 10 rectangle and
// saves it.
struct TornPieceTest : Quorlin2Test {
    void StartWithPicture() {
        WritePicture("pic.bmp");
        Start();
        ASSERT_TRUE(Open("pic.bmp"));
        boxes.Clear();
    }
    void SaveOne(const std::string& link, CPoint at) {
        Drag(at, {at.x + 10, at.y + 10});
        SaveHotspot(link);
    }
};

// Mend: through a link to some other 300-byte file, a save overwrote its
// bytes 272 to 299 without a word.
TEST_F(TornPieceTest, ThePieceAfterTheLastWholeRecordIsKeptBesideByteForByteAndSaidOnce) {
    Bytes other(300);
    // No byte is zero, and the 28 checked ones run from 1 + 272 % 251 = 22 to 1 + 299 % 251 = 49,
    // so a copy taken from another offset would differ.
    for (std::size_t i = 0; i < other.size(); ++i) other[i] = static_cast<std::uint8_t>(1 + i % 251);
    folder.Write("other.bin", other);
    std::filesystem::create_symlink(folder.Path() / "other.bin", folder.Path() / kLinkFileName);
    StartWithPicture();
    SaveOne("first", {10, 10});
    ASSERT_EQ(boxes.Texts(),
              std::vector<std::string>{
                  "The file \"IMAGLINK.DAT\" ended in 28 bytes that are not a whole hotspot record. "
                  "Saving writes over them, so they were first copied to \"IMAGLINK.DAT.torn\"."});
    EXPECT_EQ(boxes.Boxes()[0].owner, nullptr);
    EXPECT_EQ(FileBytes("IMAGLINK.DAT.torn"), Bytes(other.begin() + 272, other.end()));
    const Bytes file = FileBytes("other.bin");
    ASSERT_EQ(file.size(), 2 * kRecordSize);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 272), Bytes(other.begin(), other.begin() + 272))
        << "the whole record before it is untouched";
    EXPECT_EQ(Bytes(file.begin() + 272, file.end()), Record("pic.bmp", "first", {10, 10, 20, 20}));

    boxes.Clear();
    SaveOne("second", {30, 30});
    EXPECT_TRUE(boxes.Texts().empty()) << "told once";
    // The first save left 2 * 272 = 544 bytes, a whole number of records, so this one has no piece
    // to set aside.
    EXPECT_EQ(FileBytes("other.bin").size(), 3 * kRecordSize);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "IMAGLINK.DAT.torn.2"));
}

}  // namespace
}  // namespace q2test
