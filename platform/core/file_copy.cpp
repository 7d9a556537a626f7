/*
 * Copies a file in blocks of up to 1 MB, writing each out in full before reading the next. Only
 * the final Commit moves the bytes onto the path; a throw before it lets the ReplacingFile's
 * destructor remove them.
 */
#include "file_copy.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <vector>

#include "replacing_file.h"

namespace {
constexpr unsigned kCopyBlock = 1u << 20;

// 0, or why not all of it was written.
int WriteAll(int fd, const std::uint8_t* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t n = ::write(fd, bytes, count);
        if (n < 0 && errno == EINTR) continue;
        // A write that takes nothing sets no errno; it is reported as a full disk, since retrying
        // might never end.
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        bytes += n;
        count -= static_cast<std::size_t>(n);
    }
    return 0;
}
}  // namespace

void WriteCopyAt(const CFile& from, const std::string& path) {
    ReplacingFile out;
    CFileException error;
    if (!out.Open(path, &error)) throw error;
    std::vector<std::uint8_t> block(kCopyBlock);
    const std::uint64_t length = from.GetLength();
    for (std::uint64_t at = 0; at < length;) {
        const unsigned got = from.ReadAt(block.data(), kCopyBlock, at);
        if (got == 0) break;
        if (const int err = WriteAll(out.Descriptor(), block.data(), got))
            throw CFileException(CFileException::CauseFromErrno(err), path, err);
        at += got;
    }
    if (!out.Commit(&error)) throw error;
}
