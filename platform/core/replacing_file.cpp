#include "replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <utility>

namespace {
// As many links as the system follows before it says ELOOP.
constexpr int kMostLinks = 40;
// Names already taken beside the target are passed over, up to this many.
constexpr int kNameAttempts = 100;

// Where a chain of links ends, whether a file is there yet or not: the
// file replaced, so that the links themselves stay.
std::filesystem::path LinkTarget(std::filesystem::path path) {
    std::error_code error;
    for (int hop = 0; hop < kMostLinks && std::filesystem::is_symlink(path, error); ++hop) {
        const std::filesystem::path next = std::filesystem::read_symlink(path, error);
        if (error) break;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

// Hidden, and in the target's own folder: a rename never crosses file systems.
std::string TemporaryName(const std::filesystem::path& target) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
    // Appended piece by piece: g++ 12 at -O3 warns of an overlap in "." + string.
    std::string name = ".";
    name += target.filename().string();
    name += '.';
    name += suffix;
    return (target.parent_path() / name).string();
}

// So that the new name outlives a crash as the new bytes do. The file is in
// place by now, so a failure here has nothing left to undo.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

ReplacingFile::~ReplacingFile() { Discard(); }

void ReplacingFile::Discard() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
    m_temporary.clear();
}

bool ReplacingFile::Fail(int err, CFileException* error) {
    Discard();
    if (error) *error = CFileException(CFileException::CauseFromErrno(err), m_path, err);
    return false;
}

bool ReplacingFile::Open(const std::string& path, CFileException* error) {
    Discard();
    m_path = path;
    // The suite's file object looks at the type first and opens without
    // waiting, which also tells whether the file may be written at all.
    CFile probe;
    CFileException refused;
    struct stat existing {};
    bool exists = false;
    if (probe.Open(path, CFile::modeWrite, &refused)) {
        probe.Abort();
        exists = ::stat(path.c_str(), &existing) == 0;
    } else if (refused.m_cause != CFileException::fileNotFound) {
        if (error) *error = refused;
        return false;
    }
    const std::filesystem::path target = LinkTarget(path);
    m_target = target.string();
    // A new file gets what the umask gives any new file; an existing one's
    // mode is set below, and until then no one else may read it.
    for (int attempt = 0; attempt < kNameAttempts && m_fd < 0; ++attempt) {
        const std::string name = TemporaryName(target);
        m_fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, exists ? 0600 : 0666);
        if (m_fd >= 0)
            m_temporary = name;
        else if (errno != EEXIST)
            break;
    }
    if (m_fd < 0) return Fail(errno, error);
    if (exists) {
        // The owner as well where the system lets us; the mode after it,
        // since a change of owner may clear some of its bits.
        if ((existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) &&
            ::fchown(m_fd, existing.st_uid, existing.st_gid) != 0) {
            // Not ours to give away: the file stays ours.
        }
        if (::fchmod(m_fd, existing.st_mode & 07777) != 0) return Fail(errno, error);
    }
    return true;
}

bool ReplacingFile::Commit(CFileException* error) {
    if (m_fd < 0) return Fail(EBADF, error);
    // On disk before the name moves: a failure shows now, while the old
    // file still stands.
    if (::fsync(m_fd) != 0 && errno != EINVAL) return Fail(errno, error);
    if (::close(std::exchange(m_fd, -1)) != 0) return Fail(errno, error);
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) return Fail(errno, error);
    m_temporary.clear();
    SyncFolder(std::filesystem::path(m_target).parent_path());
    return true;
}
