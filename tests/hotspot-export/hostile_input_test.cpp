// hotspot-export given something under the data file's name that is no
// regular file: it says what, and never waits on it.
#include <gtest/gtest.h>

#include <QProcess>

#include "tests/support/hostile_files.h"
#include "tests/support/temp_folder.h"

namespace {

// Runs the real program once for each row, with a different thing under the same name. The exit
// code is 2 when the file itself is refused, 1 when a record was left out and 0 for an empty file.
TEST(HotspotExportHostileInputTest, WhatIsNoRegularFileIsRefusedWithItsReason) {
    struct Row {
        Hostile kind;
        int exit;
        std::string error;  // the one line on standard error, if any
    };
    const Row rows[] = {
        {Hostile::fifo, 2, "hotspot-export: The file \"IMAGLINK.DAT\" is not a regular file."},
        {Hostile::folder, 2, "hotspot-export: The file \"IMAGLINK.DAT\" is a folder."},
        {Hostile::devNull, 2, "hotspot-export: The file \"IMAGLINK.DAT\" is not a regular file."},
        {Hostile::devZero, 2, "hotspot-export: The file \"IMAGLINK.DAT\" is not a regular file."},
        {Hostile::socket, 2, "hotspot-export: The file \"IMAGLINK.DAT\" is not a regular file."},
        {Hostile::empty, 0, ""},
        {Hostile::damaged, 1, "hotspot-export: IMAGLINK.DAT: record 0: torn, 10 of 272 bytes; left out"},
    };
    TempFolder folder;
    for (const auto& row : rows) {
        SCOPED_TRACE(HostileName(row.kind));
        // A descriptor of zero or more has to stay open while the program runs, and is closed at
        // the end of the row.
        int socket = MakeHostile(folder.Path() / "IMAGLINK.DAT", row.kind);
        FifoHangGuard guard(folder.Path() / "IMAGLINK.DAT");
        QProcess process;
        // The program is given the bare file name, so its messages carry that name and not the
        // temporary folder's path.
        process.setWorkingDirectory(QString::fromStdString(folder.Path().string()));
        process.start(HOTSPOT_EXPORT_PATH, {"IMAGLINK.DAT"});
        // A program that hangs, or never starts, ends the test here.
        ASSERT_TRUE(process.waitForFinished(30000)) << "did not finish";
        EXPECT_FALSE(guard.Fired());
        EXPECT_EQ(process.exitCode(), row.exit);
        const std::string error = process.readAllStandardError().trimmed().toStdString();
        EXPECT_EQ(error, row.error);
        if (socket >= 0) ::close(socket);
    }
}

}  // namespace
