#include "profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
// As many links as the kernel follows in one path.
constexpr int kMaxLinks = 40;

// Where the profile's links end, and what is there.
struct Resolved {
    std::string target;
    bool viaLink = false;
    bool exists = false;
    struct stat st {};
    std::optional<std::string> problem;
};

const char* KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISSOCK(mode)) return "a socket";
    return "something else";
}

std::string NotRegular(const std::string& path, const Resolved& r, mode_t mode) {
    if (r.viaLink)
        return "the profile " + path + " is a symbolic link to " + r.target + ", which is " + KindOf(mode) +
               ", not a regular file";
    return "the profile " + path + " is " + KindOf(mode) + ", not a regular file";
}

std::string Failed(const std::string& path, const char* what, int err) {
    return "the profile " + path + " cannot be " + what + " (" + std::strerror(err) + ")";
}

Resolved Resolve(const std::string& path) {
    Resolved r;
    r.target = path;
    for (int links = 0;; ++links) {
        if (::lstat(r.target.c_str(), &r.st) != 0) {
            // Not made yet, unless a link promised it.
            if (errno == ENOENT && r.viaLink)
                r.problem =
                    "the profile " + path + " is a symbolic link to " + r.target + ", which does not exist";
            else if (errno != ENOENT)
                r.problem = Failed(path, "read", errno);
            return r;
        }
        if (!S_ISLNK(r.st.st_mode)) break;
        std::error_code error;
        fs::path to = fs::read_symlink(r.target, error);
        if (links == kMaxLinks) error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
        if (error) {
            r.problem = Failed(path, "read", error.value());
            return r;
        }
        // Not normalised: ".." after a linked folder is the link target's parent.
        r.target = to.is_absolute() ? to.string() : (fs::path(r.target).parent_path() / to).string();
        r.viaLink = true;
    }
    r.exists = true;
    if (!S_ISREG(r.st.st_mode)) r.problem = NotRegular(path, r, r.st.st_mode);
    return r;
}
}  // namespace

std::optional<std::string> ProfileProblem(const std::string& path) {
    const Resolved r = Resolve(path);
    if (r.problem || !r.exists) return r.problem;
    // Opened, not asked with access(), which answers for the real user and
    // root's permitted powers rather than for the effective ones.
    const int fd = ::open(r.target.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Failed(path, "read", errno);
    struct stat st {};
    const int err = ::fstat(fd, &st) == 0 ? 0 : errno;
    ::close(fd);
    if (err) return Failed(path, "read", err);
    // Something else may have taken the checked file's place.
    if (!S_ISREG(st.st_mode)) return NotRegular(path, r, st.st_mode);
    return std::nullopt;
}
