#include "suite/linkdialogs/record_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "suite/linkdialogs/link_list.h"
#include "tests/support/temp_folder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr unsigned kSize = 300;  // neither program's size: the code is the same for any

Bytes Rec(const std::string& name, const std::string& link) {
    Bytes b(kSize, 0);
    std::copy(name.begin(), name.end(), b.begin());
    std::copy(link.begin(), link.end(), b.begin() + 128);
    return b;
}

struct RecordFileTest : testing::Test {
    Bytes Contents() const {
        std::ifstream in(folder.Path() / "R.DAT", std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    void Write(std::initializer_list<Bytes> parts) const {
        Bytes all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        folder.Write("R.DAT", all);
    }
    std::vector<std::string> Lines(HotspotRecordFile& f, const std::string& title) {
        std::vector<LinkListLine> lines;
        ReadLinkList(f, title, lines);
        std::vector<std::string> texts;
        for (const auto& l : lines) texts.push_back(l.text + "@" + std::to_string(l.record));
        return texts;
    }
    TempFolder folder;
};

TEST_F(RecordFileTest, CreatesAMissingFileAndHoldsItForExclusiveUse) {
    HotspotRecordFile first(kSize);
    ASSERT_TRUE(first.Open("R.DAT", nullptr));
    EXPECT_EQ(first.RecordCount(), 0u);
    HotspotRecordFile second(kSize);
    CFileException why;
    EXPECT_FALSE(second.Open("R.DAT", &why));
    EXPECT_EQ(why.m_cause, CFileException::sharingViolation);
}

TEST_F(RecordFileTest, OnlyWholeRecordsCountAndNewOnesTakeTheFirstFreeElseTheNextWholeOffset) {
    Bytes torn = Rec("p", "torn");
    torn.resize(kSize - 1);
    Bytes deleted = Rec("p", "gone");
    std::copy(kDeletionMark, kDeletionMark + kDeletionMarkSize, deleted.begin());
    Write({Rec("p", "a"), deleted, Bytes(kSize, 0), torn});
    HotspotRecordFile f(kSize);
    ASSERT_TRUE(f.Open("R.DAT", nullptr));
    EXPECT_EQ(f.RecordCount(), 3u);
    EXPECT_EQ(Lines(f, "p"), std::vector<std::string>{"p: a@0"});
    EXPECT_EQ(f.SaveRecord(Rec("p", "b").data(), std::nullopt), 2u);
    EXPECT_EQ(f.SaveRecord(Rec("p", "c").data(), std::nullopt), 3u) << "over the torn piece, never after it";
    EXPECT_EQ(f.SaveRecord(Rec("p", "a2").data(), 0u), 0u);
    f.Flush();
    EXPECT_EQ(Contents().size(), 4 * kSize);
    EXPECT_EQ(Lines(f, "p"), (std::vector<std::string>{"p: a2@0", "p: b@2", "p: c@3"}));
    DeleteLinkRecord(f, 2);
    EXPECT_EQ(Lines(f, "p"), (std::vector<std::string>{"p: a2@0", "p: c@3"}));
    EXPECT_EQ(Contents().size(), 4 * kSize) << "a delete keeps the record's place";
}

TEST_F(RecordFileTest, DeletedRecordsMatchNoTitleNotEvenTwelveSpaces) {
    Bytes deleted = Rec("x", "gone");
    std::copy(kDeletionMark, kDeletionMark + kDeletionMarkSize, deleted.begin());
    Write({deleted, Rec("             ", "thirteen spaces")});
    HotspotRecordFile f(kSize);
    ASSERT_TRUE(f.Open("R.DAT", nullptr));
    EXPECT_TRUE(Lines(f, "            ").empty());
    EXPECT_EQ(Lines(f, "             "), std::vector<std::string>{"             : thirteen spaces@1"});
    EXPECT_TRUE(Lines(f, "").empty()) << "free and deleted records have no title";
}

}  // namespace
