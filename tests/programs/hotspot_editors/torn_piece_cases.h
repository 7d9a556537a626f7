#pragma once
// A save never loses the bytes after the last whole record of the data file.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/programs/hotspot_editors/editor_cases.h"

template <class T>
struct TornPieceTest : T {};
TYPED_TEST_SUITE_P(TornPieceTest);

// Mend: through a link to some other 300-byte file, a save overwrote its
// bytes after the last whole record without a word: in quorlin2 bytes 272
// to 299; in quorlin4, whose record is longer than the file, all of them.
TYPED_TEST_P(TornPieceTest, ThePieceAfterTheLastWholeRecordIsKeptBesideByteForByteAndSaidOnce) {
    using Bytes = typename TypeParam::Bytes;
    const std::string name = this->ids.linkFileName;
    const std::size_t record = this->ids.recordSize;
    Bytes other(300);
    for (std::size_t i = 0; i < other.size(); ++i) other[i] = static_cast<std::uint8_t>(1 + i % 251);
    const std::size_t whole = other.size() / record * record;
    this->folder.Write("other.bin", other);
    std::filesystem::create_symlink(this->folder.Path() / "other.bin", this->folder.Path() / name);
    this->StartWithPicture();
    this->boxes.Clear();
    this->MarkHotspot();
    this->SaveHotspot("first");
    ASSERT_EQ(this->boxes.Texts(),
              std::vector<std::string>{
                  "The file \"" + name + "\" ended in " + std::to_string(other.size() - whole) +
                  " bytes that are not a whole hotspot record. Saving writes over them, so "
                  "they were first copied to \"" +
                  name + ".torn\"."});
    EXPECT_EQ(this->boxes.Boxes()[0].owner, nullptr);
    EXPECT_EQ(this->FileBytes(name + ".torn"), Bytes(other.begin() + whole, other.end()));
    const Bytes file = this->FileBytes("other.bin");
    ASSERT_EQ(file.size(), whole + record);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + whole), Bytes(other.begin(), other.begin() + whole))
        << "the whole record before it is untouched";
    EXPECT_EQ(Bytes(file.begin() + whole, file.end()), this->MarkedRecord("pic.bmp", "first"));

    this->boxes.Clear();
    this->MarkHotspot();
    this->SaveHotspot("second");
    EXPECT_TRUE(this->boxes.Texts().empty()) << "told once";
    EXPECT_EQ(this->FileBytes("other.bin").size(), whole + 2 * record);
    EXPECT_FALSE(std::filesystem::exists(this->folder.Path() / (name + ".torn.2")));
}

REGISTER_TYPED_TEST_SUITE_P(TornPieceTest, ThePieceAfterTheLastWholeRecordIsKeptBesideByteForByteAndSaidOnce);
