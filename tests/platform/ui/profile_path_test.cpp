// The profile looked at before QSettings may open it is the very file that
// QSettings opens: a FIFO there is found and named by the path QSettings
// gives, and the list is read without QSettings ever touching it.
#include <gtest/gtest.h>

#include <QSettings>
#include <cstdlib>

#include "platform/ui/app.h"
#include "platform/ui/recent_file_list.h"
#include "tests/support/profile_states.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace profile_test;

std::string QSettingsFileName() {
    // Nothing is there yet, so this one opens nothing.
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, "multimedia-suite",
                             QString::fromStdString(AfxGetAppName()));
    return settings.fileName().toStdString();
}

// The lines a read of the list gives with a FIFO at `path`; a FIFO opened
// is let go by the watch, so a missed check fails instead of hanging.
std::vector<std::string> LinesOfAReadWithAFifoAt(const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    if (::mkfifo(path.c_str(), 0600) != 0) return {std::string("mkfifo: ") + std::strerror(errno)};
    FifoWatch watch({path});
    StderrCapture err;
    CRecentFileList list(4);
    list.ReadList();
    std::vector<std::string> lines = err.LinesWith("default settings are used");
    if (watch.Opened() != 0) lines.push_back("the FIFO was opened");
    return lines;
}

std::vector<std::string> Expected(const std::string& path) {
    return {AfxGetAppName() + ": the profile " + path +
            " is a FIFO, not a regular file; default settings are used and nothing is saved"};
}

struct FolderCase {
    const char* name;
    // The folder given to SetProfileFolder, from the test's own (the current folder).
    std::string (*folder)(const fs::path& root);
};

void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

const FolderCase kFolders[] = {
    {"Absolute", [](const fs::path& root) { return (root / "profile").string(); }},
    {"TrailingSlash", [](const fs::path& root) { return (root / "profile").string() + "/"; }},
    {"Relative", [](const fs::path&) { return std::string("profile"); }},
    {"DotDotAfterAFolderNotThere",
     [](const fs::path& root) { return (root / "profile" / "none" / "..").string(); }},
    {"DoubleSlash", [](const fs::path& root) { return root.string() + "//profile"; }},
};

struct ProfilePathTest : testing::TestWithParam<FolderCase> {
    TempFolder folder;
};

TEST_P(ProfilePathTest, TheProfileCheckedIsTheFileQSettingsOpens) {
    SetProfileFolder(GetParam().folder(folder.Path()));
    const std::string path = QSettingsFileName();
    EXPECT_EQ(LinesOfAReadWithAFifoAt(path), Expected(path));
}

INSTANTIATE_TEST_SUITE_P(Profile, ProfilePathTest, testing::ValuesIn(kFolders),
                         [](const auto& info) { return std::string(info.param.name); });

// Without SetProfileFolder, as the programs run: only a process where no
// test has set a folder shows where QSettings looks then.
TEST(ProfileDefaultPathTest, TheProfileCheckedIsTheFileQSettingsOpens) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            int code = 1;
            {
                TempFolder folder;
                const std::string config = (folder.Path() / "config").string();
                ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
                const std::string path = QSettingsFileName();
                // No FIFO is ever made in a real configuration folder.
                const std::vector<std::string> lines = path.starts_with(config + "/")
                                                           ? LinesOfAReadWithAFifoAt(path)
                                                           : std::vector<std::string>{"not in " + config};
                code = lines == Expected(path) ? 0 : 1;
                for (const auto& line : lines)
                    std::fprintf(stderr, "QSettings: %s\n%s\n", path.c_str(), line.c_str());
            }
            std::fflush(stderr);
            std::_Exit(code);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace

namespace {

// QSettings by organisation and program also reads the organisation's file
// beside the program's folder; the programs read their own file alone, so a
// FIFO there is never opened.
TEST(ProfileFallbackTest, OnlyTheProgramsOwnProfileIsRead) {
    TempFolder folder;
    SetProfileFolder((folder.Path() / "profile").string());
    const fs::path fallback = folder.Path() / "profile" / "multimedia-suite.ini";
    fs::create_directories(fallback.parent_path());
    ASSERT_EQ(::mkfifo(fallback.c_str(), 0600), 0) << std::strerror(errno);
    FifoWatch watch({fallback});
    CRecentFileList list(4);
    list.ReadList();
    list.Add((folder.Path() / "a.bmp").string());
    list.WriteList();
    EXPECT_EQ(watch.Opened(), 0) << "the organisation's file was opened";
    CRecentFileList again(4);
    again.ReadList();
    EXPECT_EQ(again.Entries().size(), 1u) << "the program's own profile is written and read";
}

}  // namespace
