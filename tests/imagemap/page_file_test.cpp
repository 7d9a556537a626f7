// A page's file: refused at once when it is no page, watched for changes
// by others, and written so that a failure leaves it as it was.
#include "imagemap/page_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/file_size_limit.h"
#include "tests/support/hostile_files.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Binary mode and a copy of the whole stream make the comparison exact to the byte. A file that
// cannot be opened reads as an empty string.
std::string Text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An existing file is cut to nothing and written again under the same inode. The stream is a
// temporary, so it is flushed and closed before the next statement looks at the file.
void WriteText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Counts the names directly in the folder, symbolic links included, without going into subfolders.
// The tests use it to see that a save left no helper file behind.
std::size_t Entries(const fs::path& folder) {
    return std::size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}));
}

bool Has(const std::string& text, const std::string& words) { return text.find(words) != std::string::npos; }

TEST(PageFileTest, WhatIsNoPageIsRefusedAtOnceWithTheReason) {
    TempFolder folder;
    const fs::path path = folder.Path() / "page.html";
    for (Hostile kind :
         {Hostile::fifo, Hostile::folder, Hostile::devNull, Hostile::devZero, Hostile::socket}) {
        // For some kinds a descriptor comes back that has to be closed at the end of the round; a
        // negative value means there is none.
        const int socket = MakeHostile(path, kind);
        // Opening a fifo for reading normally waits until someone opens it for writing. The guard
        // must therefore stand before Open is called, and the check below wants it never to have
        // been needed.
        FifoHangGuard guard(path);
        PageFile page;
        std::string why;
        EXPECT_FALSE(page.Open(path.string(), &why)) << HostileName(kind);
        EXPECT_TRUE(Has(why, HostileReason(kind))) << HostileName(kind) << ": " << why;
        EXPECT_FALSE(guard.Fired()) << HostileName(kind);
        if (socket >= 0) ::close(socket);
    }
    // The last hostile entry has to go first, as create_symlink fails when the name is taken.
    fs::remove_all(path);
    fs::create_symlink(folder.Path() / "gone.html", path);
    PageFile page;
    std::string why;
    EXPECT_FALSE(page.Open(path.string(), &why));
    EXPECT_TRUE(
        Has(why, "symbolic link to \"" + (folder.Path() / "gone.html").string() + "\", which is not there"))
        << why;
    // The same PageFile is asked again after a refusal, and a plain missing file gets another
    // sentence than a link whose target is missing.
    EXPECT_FALSE(page.Open((folder.Path() / "none.html").string(), &why));
    EXPECT_TRUE(Has(why, "was not found")) << why;
}

TEST(PageFileTest, AFileOver64MBIsRefusedUnread) {
    TempFolder folder;
    const fs::path big = folder.Path() / "big.html";
    // Sparse: no 64 MB are written.
    ::close(::open(big.c_str(), O_CREAT | O_WRONLY, 0600));
    // The length becomes 67,108,865 bytes, one more than 64 MB, so this is the smallest file that
    // must be refused.
    ASSERT_EQ(::truncate(big.c_str(), (off_t{64} << 20) + 1), 0);
    PageFile page;
    std::string why;
    EXPECT_FALSE(page.Open(big.string(), &why));
    EXPECT_TRUE(Has(why, "larger than 64 MB")) << why;
}

TEST(PageFileTest, AFileTheUserMayNotReadIsRefused) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads a file of any mode";
    TempFolder folder;
    PageFile page;
    std::string why;
    const fs::path locked = folder.Path() / "locked.html";
    // The text goes in before the mode is taken away, because afterwards an ordinary user could
    // not open the file for writing either.
    WriteText(locked, "<map></map>");
    ::chmod(locked.c_str(), 0);
    EXPECT_FALSE(page.Open(locked.string(), &why));
    EXPECT_TRUE(Has(why, "permission denied")) << why;
}

TEST(PageFileTest, AChangeOnDiskIsToldByTheBytesNotTheClock) {
    TempFolder folder;
    const fs::path path = folder.Path() / "page.html";
    const struct {
        const char* what;
        // Plain function pointers are enough because the lambdas capture nothing; each gets the
        // path as its argument.
        void (*change)(const fs::path&);
        bool changed;
    } rows[] = {
        {"untouched", [](const fs::path&) {}, false},
        {"same size, other bytes", [](const fs::path& p) { WriteText(p, "<map name=b>"); }, true},
        {"longer", [](const fs::path& p) { std::ofstream(p, std::ios::app) << "x"; }, true},
        {"only touched",
         [](const fs::path& p) {
             // An hour ahead is well beyond the grain of any file system's clock, so the time
             // surely differs while the bytes do not.
             fs::last_write_time(p, fs::file_time_type::clock::now() + std::chrono::hours(1));
         },
         false},
        {"replaced by the same bytes",
         [](const fs::path& p) {
             // The rename puts another inode under the name. It must still count as unchanged, so
             // neither the inode nor the time may decide.
             WriteText(p.string() + ".new", "<map name=a>");
             fs::rename(p.string() + ".new", p);
         },
         false},
        {"removed", [](const fs::path& p) { fs::remove(p); }, true},
        {"a folder now",
         [](const fs::path& p) {
             fs::remove(p);
             fs::create_directory(p);
         },
         true},
    };
    for (const auto& row : rows) {
        // The row before may have left another file, nothing at all or a folder under this name;
        // remove_all copes with each of them.
        fs::remove_all(path);
        WriteText(path, "<map name=a>");
        PageFile page;
        std::string why;
        ASSERT_TRUE(page.Open(path.string(), &why)) << why;
        row.change(path);
        EXPECT_EQ(page.ChangedOnDisk(), row.changed) << row.what;
    }
}

TEST(PageFileTest, ASaveIsRememberedAndWritesThroughALinkKeepingThePermissions) {
    TempFolder folder;
    const fs::path target = folder.Path() / "real.html", link = folder.Path() / "page.html";
    WriteText(target, "old");
    ::chmod(target.c_str(), 0640);
    // A relative target is looked up from the folder the link is in, not from the working
    // directory.
    fs::create_symlink("real.html", link);
    PageFile page;
    std::string why;
    ASSERT_TRUE(page.Open(link.string(), &why)) << why;
    // Replacing the link's own name would leave a regular file there and the old text in
    // real.html, so the save has to go to the file the link leads to.
    ASSERT_TRUE(page.Save("new page", &why)) << why;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Text(target), "new page");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
    // After a save the page compares the disk with what it wrote itself, so its own save is not
    // taken for someone else's change.
    EXPECT_FALSE(page.ChangedOnDisk());
    EXPECT_EQ(page.Bytes(), "new page");
    WriteText(target, "by another");
    EXPECT_TRUE(page.ChangedOnDisk());
    // The two names are the link and its target.
    EXPECT_EQ(Entries(folder.Path()), 2u);
}

TEST(PageFileTest, ANewPageIsWrittenAtItsPathAndIsThatFileFromThen) {
    TempFolder folder;
    const fs::path path = folder.Path() / "new.html", fifo = folder.Path() / "fifo.html";
    MakeHostile(fifo, Hostile::fifo);
    FifoHangGuard guard(fifo);
    PageFile page;
    std::string why;
    // Writing to a fifo without a reader would wait just as reading does, so SaveAs must see what
    // stands at the path before it opens it. A refusal leaves the page without a path.
    EXPECT_FALSE(page.SaveAs(fifo.string(), "<map>", &why));
    EXPECT_TRUE(Has(why, "is not a regular file")) << why;
    EXPECT_TRUE(page.Path().empty());
    ASSERT_TRUE(page.SaveAs(path.string(), "<map>", &why)) << why;
    EXPECT_EQ(Text(path), "<map>");
    EXPECT_EQ(page.Path(), path.string());
    EXPECT_FALSE(page.ChangedOnDisk());
    EXPECT_FALSE(guard.Fired());
}

TEST(PageFileTest, AHardLinkedPageIsWrittenInPlaceSoItsNamesStayOneFile) {
    TempFolder folder;
    const fs::path a = folder.Path() / "a.html", b = folder.Path() / "b.html";
    WriteText(a, "old content");
    fs::create_hard_link(a, b);
    // The structure starts out zeroed, so a stat that fails gives inode 0 rather than a stray
    // value.
    const auto inode = [](const fs::path& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st.st_ino;
    };
    const ino_t before = inode(a);
    PageFile page;
    std::string why;
    ASSERT_TRUE(page.Open(a.string(), &why)) << why;
    // Renaming a new file over one name would leave the other with the old text, so both names
    // must keep the one inode. The new text is also shorter: written over "old content" without
    // cutting the file, it would leave "new content".
    ASSERT_TRUE(page.Save("new", &why)) << why;
    EXPECT_EQ(Text(b), "new");
    EXPECT_EQ(inode(a), before);
    EXPECT_EQ(fs::hard_link_count(a), 2u);
    EXPECT_EQ(Entries(folder.Path()), 2u) << "the copy of the old content is gone";
    EXPECT_FALSE(page.ChangedOnDisk());
}

// Whether the page has a second name: saved in place or through a new file.
struct Linking {
    const char* what;
    // When true, the page gets the second name other.html in the same folder, so two entries
    // rather than one are expected there after a save.
    bool hardLinked;
};
constexpr Linking kLinkings[] = {{"one name", false}, {"two hard links", true}};

TEST(PageFileTest, AWriteThatFailsOnAFullDiskLeavesThePageAsItWas) {
    for (const Linking& linking : kLinkings) {
        SCOPED_TRACE(linking.what);
        TempFolder folder;
        const fs::path path = folder.Path() / "page.html";
        const std::string old(1000, 'o');
        WriteText(path, old);
        if (linking.hardLinked) fs::create_hard_link(path, folder.Path() / "other.html");
        PageFile page;
        std::string why;
        ASSERT_TRUE(page.Open(path.string(), &why)) << why;
        {
            // The old 1000 bytes fit under the limit and the new 300,000 do not, so the write
            // breaks off on the way. The block ends the limit before the checks below and before
            // the next round writes its own files.
            FileSizeLimit limit(100000);
            ASSERT_TRUE(limit.IsSet());
            EXPECT_FALSE(page.Save(std::string(300000, 'n'), &why));
        }
        EXPECT_TRUE(Has(why, path.string())) << why;
        // For the hard-linked page this asks more than leaving the file alone: it is written in
        // place, so the old bytes must be there again after the failure.
        EXPECT_EQ(Text(path), old);
        EXPECT_EQ(Entries(folder.Path()), linking.hardLinked ? 2u : 1u) << "nothing left beside it";
        // The bytes held in memory move on only when a save succeeds, so they still match the disk
        // and no change is reported.
        EXPECT_EQ(page.Bytes(), old);
        EXPECT_FALSE(page.ChangedOnDisk());
    }
}

// A folder nothing can be added to, even by root: its mode, and where the
// user is root, the file system's immutable flag.
class LockedFolder {
   public:
    explicit LockedFolder(const fs::path& folder) : m_folder(folder) {
        ::chmod(folder.c_str(), 0555);
        // For an ordinary user the mode alone is enough. Root passes this check whatever the mode
        // says and goes on to the immutable flag.
        if (::access(folder.c_str(), W_OK) != 0) {
            m_locked = true;
            return;
        }
        m_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        // The flags are read first and written back with one bit added, so the folder keeps the
        // others. Where the file system has no such flags or the right to set them is missing,
        // m_locked stays false and the caller can skip.
        if (m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            m_locked = ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    // The flag has to go before the mode is set back, since an immutable folder refuses a change
    // of mode too. Without this the temporary folder could not be emptied or removed.
    ~LockedFolder() {
        int flags = 0;
        if (m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
        }
        if (m_fd >= 0) ::close(m_fd);
        ::chmod(m_folder.c_str(), 0755);
    }
    bool Locked() const { return m_locked; }

   private:
    fs::path m_folder;
    // Stays -1 where the mode alone locks the folder; otherwise it is kept open so that the
    // destructor can reach the flags.
    int m_fd = -1;
    bool m_locked = false;
};

TEST(PageFileTest, AFolderThatTakesNoNewFileLeavesThePageAsItWas) {
    for (const Linking& linking : kLinkings) {
        SCOPED_TRACE(linking.what);
        TempFolder folder;
        const fs::path path = folder.Path() / "page.html";
        WriteText(path, "old");
        if (linking.hardLinked) fs::create_hard_link(path, folder.Path() / "other.html");
        PageFile page;
        std::string why;
        ASSERT_TRUE(page.Open(path.string(), &why)) << why;
        {
            // Declared in an inner block so that the lock is lifted before the folder is counted
            // and removed. The skip below returns from the whole test, and the destructors still
            // run.
            LockedFolder locked(folder.Path());
            if (!locked.Locked()) GTEST_SKIP() << "this file system cannot lock a folder";
            // The lock does not stop writing into a file that already exists. The hard-linked page
            // must be left alone all the same, because the copy of its old content cannot be made.
            EXPECT_FALSE(page.Save("new", &why));
        }
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(Text(path), "old");
        EXPECT_EQ(Entries(folder.Path()), linking.hardLinked ? 2u : 1u);
    }
}

}  // namespace
