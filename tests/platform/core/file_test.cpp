/*
 * Tries CFile on real files: positions and lengths, sharing between two openers, names that lead
 * to something other than a regular file, and the text a failure carries. The tests make a
 * TempFolder before they open bare names such as "data.bin", because those names are resolved
 * inside it. A failed Open returns false and fills the CFileException it was handed, while the
 * constructor throws one. WithFileFailureReason then joins such an exception to a fixed line of
 * text.
 */
#include "platform/core/file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/support/hostile_files.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(FileTest, WriteSeekReadAndLength) {
    TempFolder folder;
    CFile f("data.bin", CFile::modeCreate | CFile::modeReadWrite);
    f.Write("abcdef", 6);
    f.Flush();
    EXPECT_EQ(f.GetLength(), 6u);
    f.Seek(2, CFile::begin);
    // Zeroed and longer than what is read: the four bytes from offset 2 to the end leave zeros
    // behind them, which end the string compared below.
    char buffer[8] = {};
    EXPECT_EQ(f.Read(buffer, 8), 4u) << "a short read returns what was there";
    EXPECT_EQ(std::string(buffer), "cdef");
    EXPECT_EQ(f.Read(buffer, 8), 0u);
    // Four bytes past the end. The single byte written at offset 10 makes the length 11, with the
    // gap at offsets 6 to 9 counted in.
    f.Seek(10, CFile::begin);
    f.Write("z", 1);
    EXPECT_EQ(f.GetLength(), 11u);
}

TEST(FileTest, ExclusiveAndDenyWriteKeepOtherOpenersOut) {
    TempFolder folder;
    folder.WriteText("shared.dat", "x");
    struct Row {
        unsigned first, second;
        bool secondOpens;
    };
    // Two openers get along only when both just read and deny no more than writing. A reader that
    // denies writing still turns away an exclusive opener.
    const Row rows[] = {
        {CFile::modeReadWrite | CFile::shareExclusive, CFile::modeReadWrite | CFile::shareExclusive, false},
        {CFile::modeReadWrite | CFile::shareExclusive, CFile::modeRead | CFile::shareDenyWrite, false},
        {CFile::modeRead | CFile::shareDenyWrite, CFile::modeRead | CFile::shareDenyWrite, true},
        {CFile::modeRead | CFile::shareDenyWrite, CFile::modeReadWrite | CFile::shareExclusive, false},
    };
    for (const auto& row : rows) {
        // Both files live for one round only, so a hold from one row does not reach the next.
        CFile first;
        ASSERT_TRUE(first.Open("shared.dat", row.first));
        CFile second;
        CFileException error;
        EXPECT_EQ(second.Open("shared.dat", row.second, &error), row.secondOpens);
        if (!row.secondOpens) {
            EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
        }
    }
}

// A save opens its file with create and truncate: while another holds the
// file, the open is refused and what the file holds stays.
TEST(FileTest, ARefusedCreateLeavesAHeldFileWhole) {
    TempFolder folder;
    folder.WriteText("held.dat", "records");
    // An exclusive hold and one that only denies writing must each stop the save.
    for (unsigned share : {CFile::shareExclusive, CFile::shareDenyWrite}) {
        CFile holder;
        ASSERT_TRUE(holder.Open("held.dat", CFile::modeRead | share));
        CFile saver;
        CFileException error;
        EXPECT_FALSE(saver.Open("held.dat", CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive, &error));
        EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
        // All seven bytes of "records" are still there, so the sharing check has to come before
        // the file is emptied.
        EXPECT_EQ(std::filesystem::file_size(folder.Path() / "held.dat"), 7u) << share;
    }
    // The holders ended with their rounds of the loop, so the same open now succeeds and
    // truncates.
    CFile saver;
    ASSERT_TRUE(saver.Open("held.dat", CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive));
    EXPECT_EQ(saver.GetLength(), 0u) << "once free, create still empties the file";
}

TEST(FileTest, FailuresNameTheFileAndTheReason) {
    TempFolder folder;
    try {
        // The constructor has no result to return, so this failure can only come as an exception.
        CFile f("missing.bmp", CFile::modeRead);
        FAIL() << "opened a missing file";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
        EXPECT_EQ(e.GetErrorMessage(), "The file \"missing.bmp\" was not found.");
    }
    CFile dir;
    CFileException error;
    EXPECT_FALSE(dir.Open(folder.Path().string(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::isFolder) << "a folder was once reported as permission denied";
}

// Mend: a FIFO under the name once held the open for good, and a device took
// every write and kept nothing.
TEST(FileTest, OnlyRegularFilesOpenAndNothingElseHoldsTheOpen) {
    TempFolder folder;
    // Creating modes are among these, with and without truncation, as they must not replace or
    // empty what is not a regular file.
    const unsigned modes[] = {
        CFile::modeRead | CFile::shareDenyWrite,
        CFile::modeReadWrite | CFile::shareExclusive,
        CFile::modeWrite | CFile::modeCreate | CFile::shareExclusive,
        CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate | CFile::shareExclusive,
    };
    struct Row {
        Hostile kind;
        CFileException::Cause cause;
    };
    // The cause none marks the rows that must open: an empty or damaged file is still a regular
    // one, and its content is no concern of Open.
    const Row rows[] = {
        {Hostile::fifo, CFileException::notRegularFile},
        {Hostile::folder, CFileException::isFolder},
        {Hostile::devNull, CFileException::notRegularFile},
        {Hostile::devZero, CFileException::notRegularFile},
        {Hostile::socket, CFileException::notRegularFile},
        {Hostile::empty, CFileException::none},
        {Hostile::damaged, CFileException::none},
    };
    const auto path = folder.Path() / "DATA.DAT";
    for (const auto& row : rows) {
        for (unsigned mode : modes) {
            SCOPED_TRACE(std::string(HostileName(row.kind)) + ", mode " + std::to_string(mode));
            // Made afresh for every mode, since a creating mode may have emptied the file of the
            // round before. For a socket the descriptor is kept until the end of the round.
            int socket = MakeHostile(path, row.kind);
            // Set up before the open, so that a FIFO that blocks it shows as a fired guard and not
            // as a hung test.
            FifoHangGuard guard(path);
            CFile file;
            CFileException error;
            const bool opened = file.Open("DATA.DAT", mode, &error);
            EXPECT_EQ(opened, row.cause == CFileException::none);
            if (!opened) {
                EXPECT_EQ(error.m_cause, row.cause);
                EXPECT_EQ(error.GetErrorMessage(), "The file \"DATA.DAT\" " + HostileReason(row.kind) + ".");
            }
            EXPECT_FALSE(guard.Fired());
            file.Abort();
            if (socket >= 0) ::close(socket);
        }
    }
}

TEST(FileTest, AFixedLineGetsTheReasonBelowItUnlessTheFileIsOnlyMissing) {
    EXPECT_EQ(WithFileFailureReason("Could not open.", CFileException(CFileException::fileNotFound, "A.BMP")),
              "Could not open.");
    // A folder under the name is worth telling, so its reason follows on a second line; for a
    // missing file the fixed line stays alone.
    EXPECT_EQ(WithFileFailureReason("Could not open.", CFileException(CFileException::isFolder, "A.BMP")),
              "Could not open.\nThe file \"A.BMP\" is a folder.");
}

}  // namespace
