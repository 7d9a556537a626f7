#pragma once
// What a user may find under the name an export is told to write, each in
// a folder of its own, and what must be there once the export has run or
// been refused. The device is one the test makes in its own folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

enum class OutputState { fifo, deviceLink, folder, fileLink, mode0640, failingWrite };

inline const char* OutputStateName(OutputState state) {
    switch (state) {
        case OutputState::fifo:
            return "fifo";
        case OutputState::deviceLink:
            return "device-link";
        case OutputState::folder:
            return "folder";
        case OutputState::fileLink:
            return "file-link";
        case OutputState::mode0640:
            return "mode-0640";
        case OutputState::failingWrite:
            return "failing-write";
    }
    return "?";
}

// Held by every output that exists as a file before the export.
inline const std::string kPreviousOutput = "<p>what the last export wrote, to be kept or replaced</p>\n";
// Under any export's length, so that failingWrite's writes fail part way.
constexpr unsigned kFailingWriteBytes = 16;
// The numbers of the null device: what an export wrote to it would vanish
// with success.
inline const dev_t kNullDevice = makedev(1, 3);

inline std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Makes `state` in its own folder inside `folder`; returns the output's
// path. failingWrite needs a FileSizeLimit of kFailingWriteBytes around the
// export.
inline std::filesystem::path MakeOutputState(const std::filesystem::path& folder, OutputState state) {
    const std::filesystem::path own = folder / OutputStateName(state);
    std::filesystem::create_directory(own);
    const std::filesystem::path out = own / "out.html";
    switch (state) {
        case OutputState::fifo:
            EXPECT_EQ(::mkfifo(out.c_str(), 0600), 0) << std::strerror(errno);
            break;
        case OutputState::deviceLink:
            EXPECT_EQ(::mknod((own / "device").c_str(), S_IFCHR | 0600, kNullDevice), 0)
                << std::strerror(errno);
            std::filesystem::create_symlink("device", out);
            break;
        case OutputState::folder:
            std::filesystem::create_directory(out);
            break;
        case OutputState::fileLink:
            std::ofstream(own / "page.html", std::ios::binary) << kPreviousOutput;
            std::filesystem::create_symlink("page.html", out);
            break;
        case OutputState::mode0640:
        case OutputState::failingWrite:
            std::ofstream(out, std::ios::binary) << kPreviousOutput;
            if (state == OutputState::mode0640) ::chmod(out.c_str(), 0640);
            break;
    }
    return out;
}

// What the export must have left: `written` in a file it took, the state as
// made where it refused or failed, and no temporary beside either.
inline void ExpectOutputAfter(const std::filesystem::path& out, OutputState state,
                              const std::string& written) {
    namespace fs = std::filesystem;
    const fs::path own = out.parent_path();
    struct stat st {};
    ASSERT_EQ(::lstat(out.c_str(), &st), 0) << out;
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(own))
        names.insert(entry.path().filename());
    std::set<std::string> expected = {"out.html"};
    switch (state) {
        case OutputState::fifo:
            EXPECT_TRUE(S_ISFIFO(st.st_mode));
            break;
        case OutputState::deviceLink: {
            EXPECT_TRUE(S_ISLNK(st.st_mode));
            EXPECT_EQ(fs::read_symlink(out), "device");
            struct stat device {};
            ASSERT_EQ(::lstat((own / "device").c_str(), &device), 0);
            EXPECT_TRUE(S_ISCHR(device.st_mode));
            EXPECT_EQ(device.st_rdev, kNullDevice);
            EXPECT_EQ(device.st_mode & 07777, 0600u);
            expected.insert("device");
            break;
        }
        case OutputState::folder:
            EXPECT_TRUE(S_ISDIR(st.st_mode));
            EXPECT_TRUE(fs::is_empty(out));
            break;
        case OutputState::fileLink:
            EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays";
            EXPECT_EQ(fs::read_symlink(out), "page.html");
            EXPECT_EQ(FileText(own / "page.html"), written) << "its target replaced";
            expected.insert("page.html");
            break;
        case OutputState::mode0640:
            EXPECT_TRUE(S_ISREG(st.st_mode));
            EXPECT_EQ(st.st_mode & 07777, 0640u);
            EXPECT_EQ(FileText(out), written);
            break;
        case OutputState::failingWrite:
            EXPECT_EQ(FileText(out), kPreviousOutput) << "the previous output, byte for byte";
            break;
    }
    EXPECT_EQ(names, expected) << "nothing left beside";
}
