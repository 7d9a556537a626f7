#pragma once
// What a program may find at its profile's path, made in a test's own
// folder, and what must hold after a run: everything but a regular file is
// left as it was, and a line on standard error says why, once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace profile_test {

namespace fs = std::filesystem;

inline std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The profile of `appName` under `root`, where the program is pointed, and a
// folder beside it that links may lead to.
struct ProfilePlace {
    ProfilePlace(const fs::path& root, const std::string& appName)
        : profile(root / "profile" / "multimedia-suite" / (appName + ".ini")), elsewhere(root / "elsewhere") {
        fs::create_directories(profile.parent_path());
        fs::create_directories(elsewhere);
    }
    fs::path profile;
    fs::path elsewhere;
    // An entry the profiles below hold, which only a readable regular file gives.
    std::string oldEntry = "/pictures/old.bmp";
    std::string Text() const {
        return "[Other]\nkept=yes\n\n[Recent%20File%20List]\nFile1=" + oldEntry + "\n";
    }
};

inline void MakeFifo(const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0) << std::strerror(errno); }
// A null device of the test's own: no device of the system is ever touched.
inline void MakeDevice(const fs::path& at) {
    ASSERT_EQ(::mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0)
        << "a device node of the test's own needs root: " << std::strerror(errno);
}
inline void MakeSocket(const fs::path& at) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(at.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, at.c_str());
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    ::close(fd);
}
inline void Link(const fs::path& to, const fs::path& at) { fs::create_symlink(to, at); }

struct ProfileState {
    const char* name;
    void (*make)(const ProfilePlace&);
    // What the line on standard error calls it; null: no line, a usable profile.
    const char* says;
    // Root reads every file: the run drops that power for this one.
    bool asOrdinaryUser = false;
};

inline const ProfileState kProfileStates[] = {
    {"Fifo", [](const ProfilePlace& p) { MakeFifo(p.profile); }, "is a FIFO, not a regular file"},
    {"Device", [](const ProfilePlace& p) { MakeDevice(p.profile); }, "is a device, not a regular file"},
    {"Folder", [](const ProfilePlace& p) { fs::create_directory(p.profile); },
     "is a folder, not a regular file"},
    {"Socket", [](const ProfilePlace& p) { MakeSocket(p.profile); }, "is a socket, not a regular file"},
    {"DanglingLink", [](const ProfilePlace& p) { Link(p.elsewhere / "gone.ini", p.profile); },
     "is a symbolic link to {elsewhere}/gone.ini, which does not exist"},
    {"UnreadableFile",
     [](const ProfilePlace& p) {
         std::ofstream(p.profile) << p.Text();
         fs::permissions(p.profile, fs::perms::none);
     },
     "cannot be read (Permission denied)", true},
    {"LinkToFifo",
     [](const ProfilePlace& p) {
         MakeFifo(p.elsewhere / "fifo");
         Link(p.elsewhere / "fifo", p.profile);
     },
     "is a symbolic link to {elsewhere}/fifo, which is a FIFO, not a regular file"},
    {"LinkToRegularFile",
     [](const ProfilePlace& p) {
         std::ofstream(p.elsewhere / "real.ini") << p.Text();
         Link(p.elsewhere / "real.ini", p.profile);
     },
     nullptr},
    {"LinkToDevice",
     [](const ProfilePlace& p) {
         MakeDevice(p.elsewhere / "null");
         Link(p.elsewhere / "null", p.profile);
     },
     "is a symbolic link to {elsewhere}/null, which is a device, not a regular file"},
};

inline std::string NameOf(const testing::TestParamInfo<ProfileState>& info) { return info.param.name; }
inline void PrintTo(const ProfileState& state, std::ostream* out) { *out << state.name; }

// The line a state must give, with the test's folders put in.
inline std::string Says(const ProfileState& state, const ProfilePlace& place) {
    std::string says = state.says;
    const std::string mark = "{elsewhere}";
    if (size_t at = says.find(mark); at != std::string::npos) says.replace(at, mark.size(), place.elsewhere);
    return says;
}

// What lies at a path and what it leads to, down to the inode.
struct PathState {
    bool link = false;
    std::string linkText;
    bool exists = false;
    ino_t inode = 0;
    mode_t mode = 0;
    dev_t device = 0;
    // A file's bytes, a folder's names.
    std::string content;
    bool operator==(const PathState&) const = default;
};

inline PathState StateOf(const fs::path& path) {
    PathState s;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        s.link = true;
        s.linkText = fs::read_symlink(path).string();
    }
    if (::stat(path.c_str(), &st) != 0) return s;
    s.exists = true;
    s.inode = st.st_ino;
    s.mode = st.st_mode;
    s.device = st.st_rdev;
    if (S_ISREG(st.st_mode)) s.content = FileText(path);
    if (S_ISDIR(st.st_mode))
        for (const auto& entry : fs::directory_iterator(path))
            s.content += entry.path().filename().string() + "\n";
    return s;
}

inline std::ostream& operator<<(std::ostream& out, const PathState& s) {
    return out << (s.link ? "link to " + s.linkText + ", " : std::string()) << (s.exists ? "" : "nothing, ")
               << "inode " << s.inode << ", mode " << std::oct << s.mode << std::dec << ", device "
               << s.device << ", content \"" << s.content << "\"";
}

// Opens every FIFO it is given for writing, again and again, while it lives:
// a reader blocked in its open is let go, and counted, so that a program
// that opens one fails the test instead of hanging it.
class FifoWatch {
   public:
    explicit FifoWatch(std::vector<fs::path> paths) {
        struct stat st {};
        for (const auto& p : paths)
            if (::lstat(p.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) m_fifos.push_back(p);
        m_thread = std::thread([this] {
            while (!m_stop) {
                for (const auto& p : m_fifos) {
                    int fd = ::open(p.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    struct stat opened {};
                    if (fd >= 0 && ::fstat(fd, &opened) == 0 && S_ISFIFO(opened.st_mode)) ++m_opened;
                    if (fd >= 0) ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~FifoWatch() {
        m_stop = true;
        m_thread.join();
    }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;
    // Times a reader had a FIFO open.
    int Opened() const { return m_opened; }

   private:
    std::vector<fs::path> m_fifos;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_opened{0};
    std::thread m_thread;
};

// Counts the opens of a device or folder (or of one a link leads to) while
// it lives; a FIFO is the watch above's, whose own opens would count here.
class OpenWatch {
   public:
    explicit OpenWatch(const fs::path& path) {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 ||
            !(S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISDIR(st.st_mode)))
            return;
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        EXPECT_GE(::inotify_add_watch(m_fd, path.c_str(), IN_OPEN), 0) << std::strerror(errno);
    }
    ~OpenWatch() {
        if (m_fd >= 0) ::close(m_fd);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;
    int Opened() {
        alignas(inotify_event) char events[4096];
        for (ssize_t n; m_fd >= 0 && (n = ::read(m_fd, events, sizeof events)) > 0;) {
            for (char* at = events; at < events + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // A folder's own opens; a name is that of a file in it.
                if (event->len == 0) ++m_opened;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return m_opened;
    }

   private:
    int m_fd = -1;
    int m_opened = 0;
};

// Standard error goes to a file of its own while it lives.
class StderrCapture {
   public:
    StderrCapture() : m_file(std::tmpfile()) {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(fileno(m_file), STDERR_FILENO);
    }
    ~StderrCapture() {
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        std::fclose(m_file);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    // The lines that name `text`.
    std::vector<std::string> LinesWith(const std::string& text) const {
        std::fflush(stderr);
        std::string all(static_cast<size_t>(::lseek(fileno(m_file), 0, SEEK_END)), '\0');
        ssize_t n = ::pread(fileno(m_file), all.data(), all.size(), 0);
        all.resize(n > 0 ? static_cast<size_t>(n) : 0);
        std::vector<std::string> lines;
        std::istringstream in(all);
        for (std::string line; std::getline(in, line);)
            if (line.find(text) != std::string::npos) lines.push_back(line);
        return lines;
    }

   private:
    std::FILE* m_file;
    int m_saved = -1;
};

// The calling thread reads and writes as an ordinary user while it lives:
// root's power to pass over a file's permissions is dropped, then restored.
class WithoutPermissionOverride {
   public:
    explicit WithoutPermissionOverride(bool drop) {
        if (!drop) return;
        if (::syscall(SYS_capget, &m_header, m_saved) != 0) {
            ADD_FAILURE() << "capget: " << std::strerror(errno);
            return;
        }
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_dropped = ::syscall(SYS_capset, &m_header, lowered) == 0;
        if (!m_dropped) ADD_FAILURE() << "capset: " << std::strerror(errno);
    }
    ~WithoutPermissionOverride() {
        if (m_dropped) ::syscall(SYS_capset, &m_header, m_saved);
    }
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

   private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
};

// Around one run of a program, from its start to the save of its settings.
struct ProfileRun {
    ProfileRun(const ProfileState& state, const ProfilePlace& place)
        : watch({place.profile, place.elsewhere / "fifo"}),
          opens(place.profile),
          user(state.asOrdinaryUser) {}
    // Times a special file was opened.
    int Opened() { return watch.Opened() + opens.Opened(); }
    FifoWatch watch;
    OpenWatch opens;
    StderrCapture err;
    WithoutPermissionOverride user;
};

// After the run: what was there is as it was and the run said why once, or,
// through a link to a regular file, the link is kept and its file replaced
// by one holding `newEntry` before the old entry and the other section.
inline void ExpectProfileKept(const ProfileState& state, const ProfilePlace& place, const PathState& before,
                              const std::vector<std::string>& lines, int opens, const std::string& appName,
                              const std::string& newEntry) {
    EXPECT_EQ(opens, 0) << "it was opened (a FIFO hangs its reader there)";
    if (!state.says) {
        EXPECT_TRUE(lines.empty()) << (lines.empty() ? "" : lines.front());
        const PathState after = StateOf(place.profile);
        EXPECT_TRUE(after.link);
        EXPECT_EQ(after.linkText, before.linkText);
        EXPECT_TRUE(S_ISREG(after.mode));
        EXPECT_EQ(FileText(place.elsewhere / "real.ini"),
                  "[Other]\nkept=yes\n\n[Recent%20File%20List]\nFile1=" + newEntry +
                      "\nFile2=" + place.oldEntry + "\n");
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(place.elsewhere)) names.push_back(e.path().filename());
        EXPECT_EQ(names, std::vector<std::string>{"real.ini"}) << "nothing is left beside the file";
        return;
    }
    EXPECT_EQ(StateOf(place.profile), before);
    ASSERT_EQ(lines.size(), 1u) << "one line on standard error names the profile";
    EXPECT_EQ(lines[0], appName + ": the profile " + place.profile.string() + " " + Says(state, place) +
                            "; default settings are used and nothing is saved");
}

}  // namespace profile_test
