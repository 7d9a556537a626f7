/*
 * Checks how HotspotRecordFile treats a file of fixed-size records: exclusive opening, counting,
 * the place a save takes, deletion, and the partial record left at the end. The fixture writes raw
 * bytes to R.DAT in a temp folder, the record file is then opened on them, and results are read
 * back either as list lines or as bytes from disk. The tests open by bare name but look under the
 * folder's path, so they rely on that folder being the working one. A record file holds R.DAT
 * while it is open, which decides the order of steps in tests that use it twice.
 */
#include "suite/hotspots/record_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "suite/linkdialogs/link_list.h"
#include "tests/support/temp_folder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
// It has to exceed 128, because Rec puts the link text at that offset; 172 bytes remain for the
// link.
constexpr unsigned kSize = 300;  // neither program's size: the code is the same for any

// The name starts at byte 0 and the link at byte 128. The zeros around them end both texts, so a
// name must stay under 128 bytes and a link under 172.
Bytes Rec(const std::string& name, const std::string& link) {
    Bytes b(kSize, 0);
    std::copy(name.begin(), name.end(), b.begin());
    std::copy(link.begin(), link.end(), b.begin() + 128);
    return b;
}

struct RecordFileTest : testing::Test {
    // Reads through a stream of its own, so a test flushes its open record file before it compares
    // newly saved bytes.
    Bytes Contents() const {
        std::ifstream in(folder.Path() / "R.DAT", std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // Parts are joined without padding, so a part shorter than kSize has to come last or it shifts
    // the records behind it.
    void Write(std::initializer_list<Bytes> parts) const {
        Bytes all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        folder.Write("R.DAT", all);
    }
    // Adds the record number to the text, as in "p: a@0", so a comparison also shows which place
    // in the file a line came from.
    std::vector<std::string> Lines(HotspotRecordFile& f, const std::string& title) {
        std::vector<LinkListLine> lines;
        ReadLinkList(f, title, lines);
        std::vector<std::string> texts;
        for (const auto& l : lines) texts.push_back(l.text + "@" + std::to_string(l.record));
        return texts;
    }
    TempFolder folder;
};

// `first` has to stay open while `second` tries, because its hold on the file is what causes the
// sharing violation.
TEST_F(RecordFileTest, CreatesAMissingFileAndHoldsItForExclusiveUse) {
    HotspotRecordFile first(kSize);
    ASSERT_TRUE(first.Open("R.DAT", nullptr));
    EXPECT_EQ(first.RecordCount(), 0u);
    HotspotRecordFile second(kSize);
    CFileException why;
    EXPECT_FALSE(second.Open("R.DAT", &why));
    EXPECT_EQ(why.m_cause, CFileException::sharingViolation);
}

// The file starts with record 0 in use, 1 deleted, 2 all zeros, and then 299 stray bytes. That is
// 1199 bytes, and 1199 / 300 gives three whole records.
TEST_F(RecordFileTest, OnlyWholeRecordsCountAndNewOnesTakeTheFirstFreeElseTheNextWholeOffset) {
    Bytes torn = Rec("p", "torn");
    torn.resize(kSize - 1);
    Bytes deleted = Rec("p", "gone");
    // The mark goes over the start of the name; the link text stays in the record.
    std::copy(kDeletionMark, kDeletionMark + kDeletionMarkSize, deleted.begin());
    Write({Rec("p", "a"), deleted, Bytes(kSize, 0), torn});
    HotspotRecordFile f(kSize);
    ASSERT_TRUE(f.Open("R.DAT", nullptr));
    EXPECT_EQ(f.RecordCount(), 3u);
    EXPECT_EQ(Lines(f, "p"), std::vector<std::string>{"p: a@0"});
    // Record 1 is passed over although it is deleted: an all-zero record counts as free, a marked
    // one does not.
    EXPECT_EQ(f.SaveRecord(Rec("p", "b").data(), std::nullopt), 2u);
    EXPECT_EQ(f.SaveRecord(Rec("p", "c").data(), std::nullopt), 3u) << "over the torn piece, never after it";
    EXPECT_EQ(f.SaveRecord(Rec("p", "a2").data(), 0u), 0u);
    f.Flush();
    // Record 3 starts at byte 900, so its 300 bytes cover the 299 stray ones and the file ends at
    // 1200.
    EXPECT_EQ(Contents().size(), 4 * kSize);
    EXPECT_EQ(Lines(f, "p"), (std::vector<std::string>{"p: a2@0", "p: b@2", "p: c@3"}));
    DeleteLinkRecord(f, 2);
    EXPECT_EQ(Lines(f, "p"), (std::vector<std::string>{"p: a2@0", "p: c@3"}));
    EXPECT_EQ(Contents().size(), 4 * kSize) << "a delete keeps the record's place";
}

// The step of 7 shares no factor with 256, so values repeat only after 256 bytes and a shifted
// copy would not compare equal.
Bytes Piece(unsigned size, std::uint8_t seed) {
    Bytes b(size);
    for (unsigned i = 0; i < size; ++i) b[i] = static_cast<std::uint8_t>(seed + 7 * i);
    return b;
}

// A file that cannot be opened reads as empty bytes.
Bytes FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Mend: a save wrote over the bytes after the last whole record, unsaid.
TEST_F(RecordFileTest, ATornPieceIsKeptInItsSideFileBeforeTheFirstWriteOverItAndOnlyThen) {
    const Bytes torn = Piece(kSize - 28, 3);
    // `editing` goes to SaveRecord as the record to replace, empty for a new one; `kept` tells
    // whether that first save has to reach the torn piece.
    struct Row {
        const char* name;
        std::vector<Bytes> file;
        std::optional<std::uint32_t> editing;
        bool kept;
    };
    const Row rows[] = {
        {"an append over the piece", {Rec("p", "a"), torn}, std::nullopt, true},
        {"a file that is only a torn piece", {torn}, std::nullopt, true},
        {"a free record before the piece takes the save", {Bytes(kSize, 0), torn}, std::nullopt, false},
        {"an edit in place", {Rec("p", "a"), torn}, 0u, false},
        {"no torn piece", {Rec("p", "a")}, std::nullopt, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A side file left by the row before would push this row's copy to another name.
        folder.Remove("R.DAT.torn");
        Bytes before;
        for (const auto& p : row.file) before.insert(before.end(), p.begin(), p.end());
        folder.Write("R.DAT", before);
        HotspotRecordFile f(kSize);
        ASSERT_TRUE(f.Open("R.DAT", nullptr));
        const std::uint32_t n = f.SaveRecord(Rec("p", "new").data(), row.editing);
        f.Flush();
        // Taking the report also clears it, so the check after the second save sees that save
        // alone.
        const std::optional<KeptTornPiece> kept = f.TakeKeptTornPiece();
        ASSERT_EQ(kept.has_value(), row.kept);
        if (row.kept) {
            EXPECT_EQ(kept->dataFile, "R.DAT");
            EXPECT_EQ(kept->sideFile, "R.DAT.torn");
            EXPECT_EQ(kept->bytes, torn.size());
            EXPECT_EQ(FileBytes(folder.Path() / "R.DAT.torn"), torn);
        } else {
            EXPECT_FALSE(std::filesystem::exists(folder.Path() / "R.DAT.torn"));
        }
        // The size has just a lower bound, since a save into record 0 leaves the 272 torn bytes
        // behind it.
        Bytes after = Contents();
        ASSERT_GE(after.size(), (n + 1) * kSize);
        EXPECT_EQ(Bytes(after.begin() + n * kSize, after.begin() + (n + 1) * kSize), Rec("p", "new"));
        // The next append reaches the piece if the first save did not.
        folder.Remove("R.DAT.torn");
        f.SaveRecord(Rec("p", "more").data(), std::nullopt);
        // In the free-record row 572 % 300 is 272 and nothing was kept yet. Record 0 is now in
        // use, so this append goes to byte 300 and meets the piece.
        const bool tornLeft = before.size() % kSize != 0 && !row.kept;
        EXPECT_EQ(f.TakeKeptTornPiece().has_value(), tornLeft) << "kept once, when first reached";
        EXPECT_EQ(std::filesystem::exists(folder.Path() / "R.DAT.torn"), tornLeft);
    }
}

TEST_F(RecordFileTest, AnEarlierSideFileIsNeverWrittenOverAndOneThatCannotBeMadeStopsTheWrite) {
    const Bytes torn = Piece(100, 9);
    Write({Rec("p", "a"), torn});
    folder.WriteText("R.DAT.torn", "earlier");
    {
        // The block closes the record file, and with it the hold on R.DAT, before the file is
        // written anew below.
        HotspotRecordFile f(kSize);
        ASSERT_TRUE(f.Open("R.DAT", nullptr));
        f.SaveRecord(Rec("p", "b").data(), std::nullopt);
        EXPECT_EQ(f.TakeKeptTornPiece()->sideFile, "R.DAT.torn.2");
    }
    EXPECT_EQ(FileBytes(folder.Path() / "R.DAT.torn"), (Bytes{'e', 'a', 'r', 'l', 'i', 'e', 'r'}));
    EXPECT_EQ(FileBytes(folder.Path() / "R.DAT.torn.2"), torn);

    Write({Rec("p", "a"), torn});
    folder.Remove("R.DAT.torn");
    // A folder under the side file's name stops the copy, where an ordinary file would have moved
    // it to the next number.
    std::filesystem::create_directory(folder.Path() / "R.DAT.torn");
    HotspotRecordFile f(kSize);
    ASSERT_TRUE(f.Open("R.DAT", nullptr));
    try {
        f.SaveRecord(Rec("p", "b").data(), std::nullopt);
        FAIL() << "wrote over a piece it could not keep";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.GetErrorMessage(), "The file \"R.DAT.torn\" is a folder.");
    }
    // The refused save must leave the record and the 100 bytes behind it as they were.
    EXPECT_EQ(Contents(), [&] {
        Bytes b = Rec("p", "a");
        b.insert(b.end(), torn.begin(), torn.end());
        return b;
    }());
    EXPECT_FALSE(f.TakeKeptTornPiece().has_value());
}

// The live title has thirteen spaces and the first lookup twelve, so a match on the beginning of a
// title would show up here.
TEST_F(RecordFileTest, DeletedRecordsMatchNoTitleNotEvenTwelveSpaces) {
    Bytes deleted = Rec("x", "gone");
    std::copy(kDeletionMark, kDeletionMark + kDeletionMarkSize, deleted.begin());
    Write({deleted, Rec("             ", "thirteen spaces")});
    HotspotRecordFile f(kSize);
    ASSERT_TRUE(f.Open("R.DAT", nullptr));
    EXPECT_TRUE(Lines(f, "            ").empty());
    // The deleted record still counts as number 0, so the live one is listed as 1.
    EXPECT_EQ(Lines(f, "             "), std::vector<std::string>{"             : thirteen spaces@1"});
    EXPECT_TRUE(Lines(f, "").empty()) << "free and deleted records have no title";
}

}  // namespace
