// Whether a held file is still the one under its name, and a copy of it
// written under that name whole or not at all.
#include "platform/core/file_copy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace {

// Reads in binary, so bytes are compared as they are. A file that cannot be opened gives an empty
// string.
std::string Text(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Empties an existing file and writes into it. The temporary stream closes at the end of the
// statement, so the bytes are in the file before the next step.
void WriteText(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

TEST(FileCopyTest, AHeldFileIsAtItsPathUntilDeletedRenamedOrReplaced) {
    TempFolder folder;
    const std::filesystem::path path = folder.Path() / "HELD.DAT";
    struct Row {
        const char* what;
        void (*change)(const std::filesystem::path&);
        bool still;
    } rows[] = {
        {"untouched", [](const std::filesystem::path&) {}, true},
        {"written to by name", [](const std::filesystem::path& p) { std::ofstream(p, std::ios::app) << "x"; },
         true},
        {"deleted", [](const std::filesystem::path& p) { std::filesystem::remove(p); }, false},
        {"renamed", [](const std::filesystem::path& p) { std::filesystem::rename(p, p.string() + ".old"); },
         false},
        {"replaced",
         [](const std::filesystem::path& p) {
             // The new file is prepared under another name and moved over the old one, so the path
             // still exists but leads to a different file.
             WriteText(p.string() + ".new", "other");
             std::filesystem::rename(p.string() + ".new", p);
         },
         false},
    };
    for (const Row& row : rows) {
        // Each row may have removed or moved the file, so it is written anew before it is opened.
        WriteText(path, "held");
        CFile file;
        ASSERT_TRUE(file.Open(path.string(), CFile::modeReadWrite)) << row.what;
        row.change(path);
        EXPECT_EQ(file.StillAtItsPath(), row.still) << row.what;
    }
}

TEST(FileCopyTest, TheCopyReplacesWhatIsAtThePathOnlyWhenAllOfItIsWritten) {
    TempFolder folder;
    const std::filesystem::path held = folder.Path() / "HELD.DAT";
    const std::filesystem::path path = folder.Path() / "NEW.DAT";
    // Far more than the 1000 bytes allowed below, so the first copy must fail partway.
    const std::string bytes(300000, 'r');
    WriteText(held, bytes);
    CFile file;
    ASSERT_TRUE(file.Open(held.string(), CFile::modeRead));

    WriteText(path, "what a stranger left");
    {
        // The limit lasts only for this block and has to be gone before the second copy.
        FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.IsSet());
        EXPECT_THROW(WriteCopyAt(file, path.string()), CFileException);
    }
    EXPECT_EQ(Text(path), "what a stranger left");
    // The two entries are HELD.DAT and NEW.DAT; a leftover temporary would make three.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2)
        << "no temporary left";

    // The same open file is copied again, so the failed attempt must not cost the second one any
    // of its bytes.
    WriteCopyAt(file, path.string());
    EXPECT_EQ(Text(path), bytes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

}  // namespace
