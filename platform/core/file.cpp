#include "file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

CFileException::Cause CFileException::CauseFromErrno(int err) {
    switch (err) {
        case ENOENT:
            return fileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return badPath;
        case EMFILE:
        case ENFILE:
            return tooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            return accessDenied;
        case EWOULDBLOCK:
            return sharingViolation;
        case ENOSPC:
        case EDQUOT:
            return diskFull;
        case EIO:
            return hardIO;
        case ESPIPE:
        case EINVAL:
            return badSeek;
        default:
            return generic;
    }
}

std::string CFileException::GetErrorMessage() const {
    std::string reason;
    switch (m_cause) {
        case fileNotFound:
            reason = "was not found";
            break;
        case badPath:
            reason = "has an invalid path";
            break;
        case tooManyOpenFiles:
            reason = "could not be opened: too many open files";
            break;
        case accessDenied:
            reason = "cannot be accessed: permission denied";
            break;
        case sharingViolation:
            reason = "is in use by another program";
            break;
        case diskFull:
            reason = "could not be written: the disk is full";
            break;
        case hardIO:
            reason = "could not be read or written: input/output error";
            break;
        case endOfFile:
            reason = "ended unexpectedly";
            break;
        case badSeek:
            reason = "could not be positioned";
            break;
        default:
            reason = m_lOsError ? std::string("failed: ") + std::strerror(m_lOsError) : "could not be used";
    }
    return "The file \"" + m_strFileName + "\" " + reason + ".";
}

CFile::CFile(const std::string& path, unsigned flags) {
    CFileException error;
    if (!Open(path, flags, &error)) throw error;
}

CFile::~CFile() { Abort(); }

bool CFile::Open(const std::string& path, unsigned flags, CFileException* error) {
    Abort();
    int oflags = O_CLOEXEC;
    switch (flags & 0x3) {
        case modeWrite:
            oflags |= O_WRONLY;
            break;
        case modeReadWrite:
            oflags |= O_RDWR;
            break;
        default:
            oflags |= O_RDONLY;
            break;
    }
    if (flags & modeCreate) {
        oflags |= O_CREAT;
        if (!(flags & modeNoTruncate)) oflags |= O_TRUNC;
    }
    int fd = ::open(path.c_str(), oflags, 0666);
    int err = errno;
    if (fd >= 0) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            ::close(fd);
            fd = -1;
            err = EISDIR;
        }
    }
    if (fd >= 0) {
        // Share modes become advisory locks between the suite's own programs:
        // exclusive and deny-write holders keep every other locker out.
        unsigned share = flags & 0x70;
        int lockOp = 0;
        if (share == shareExclusive || share == shareDenyRead) lockOp = LOCK_EX;
        if (share == shareDenyWrite) lockOp = (flags & 0x3) ? LOCK_EX : LOCK_SH;
        if (share == shareDenyNone && (flags & 0x3)) lockOp = LOCK_SH;
        if (lockOp && ::flock(fd, lockOp | LOCK_NB) != 0) {
            err = EWOULDBLOCK;
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0) {
        if (error) *error = CFileException(CFileException::CauseFromErrno(err), path, err);
        return false;
    }
    m_fd = fd;
    m_path = path;
    return true;
}

void CFile::Throw(int err) const { throw CFileException(CFileException::CauseFromErrno(err), m_path, err); }

std::int64_t CFile::Seek(std::int64_t offset, SeekPosition from) {
    int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : SEEK_END;
    off_t pos = ::lseek(m_fd, static_cast<off_t>(offset), whence);
    if (pos < 0) Throw(errno);
    return pos;
}

std::uint64_t CFile::GetPosition() const {
    off_t pos = ::lseek(m_fd, 0, SEEK_CUR);
    if (pos < 0) Throw(errno);
    return static_cast<std::uint64_t>(pos);
}

std::uint64_t CFile::GetLength() const {
    struct stat st {};
    if (::fstat(m_fd, &st) != 0) Throw(errno);
    return static_cast<std::uint64_t>(st.st_size);
}

unsigned CFile::Read(void* buffer, unsigned count) {
    auto* out = static_cast<char*>(buffer);
    unsigned done = 0;
    while (done < count) {
        ssize_t n = ::read(m_fd, out + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Throw(errno);
        }
        if (n == 0) break;
        done += static_cast<unsigned>(n);
    }
    return done;
}

void CFile::Write(const void* buffer, unsigned count) {
    const auto* in = static_cast<const char*>(buffer);
    unsigned done = 0;
    while (done < count) {
        ssize_t n = ::write(m_fd, in + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Throw(errno);
        }
        if (n == 0) Throw(ENOSPC);
        done += static_cast<unsigned>(n);
    }
}

void CFile::Flush() {
    if (m_fd < 0) return;
    if (::fsync(m_fd) != 0 && errno != EINVAL) Throw(errno);
}

void CFile::Close() {
    if (m_fd < 0) return;
    int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) Throw(errno);
}

void CFile::Abort() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}
