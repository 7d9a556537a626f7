#include "file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace {
constexpr unsigned kCopyBlock = 1u << 20;

[[noreturn]] void Fail(const std::string& path, int err) {
    throw CFileException(CFileException::CauseFromErrno(err), path, err);
}

void WriteAll(int fd, const std::uint8_t* bytes, std::size_t count, const std::string& path) {
    while (count > 0) {
        const ssize_t n = ::write(fd, bytes, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) Fail(path, n < 0 ? errno : ENOSPC);
        bytes += n;
        count -= static_cast<std::size_t>(n);
    }
}

// The mode a plain new file gets under the user's umask.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}
}  // namespace

namespace {
void CopyInto(int fd, const CFile& from, const std::string& path) {
    std::vector<std::uint8_t> block(kCopyBlock);
    const std::uint64_t length = from.GetLength();
    for (std::uint64_t at = 0; at < length;) {
        const unsigned got = from.ReadAt(block.data(), kCopyBlock, at);
        if (got == 0) break;
        WriteAll(fd, block.data(), got, path);
        at += got;
    }
    if (::fchmod(fd, NewFileMode()) != 0 || ::fsync(fd) != 0) Fail(path, errno);
}
}  // namespace

void WriteCopyAt(const CFile& from, const std::string& path) {
    std::string beside = path + ".XXXXXX";
    const int fd = ::mkstemp(beside.data());
    if (fd < 0) Fail(path, errno);
    try {
        CopyInto(fd, from, path);
    } catch (...) {
        ::close(fd);
        ::unlink(beside.c_str());
        throw;
    }
    if (::close(fd) != 0 || ::rename(beside.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(beside.c_str());
        Fail(path, err);
    }
    // The rename itself is on the disk once the folder is.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}
