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
            return accessDenied;
        case EISDIR:
            return isFolder;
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
        case isFolder:
            reason = "is a folder";
            break;
        case notRegularFile:
            reason = "is not a regular file";
            break;
        default:
            reason = m_lOsError ? std::string("failed: ") + std::strerror(m_lOsError) : "could not be used";
    }
    return "The file \"" + m_strFileName + "\" " + reason + ".";
}

std::string WithFileFailureReason(const std::string& line, const CFileException& error) {
    if (error.m_cause == CFileException::fileNotFound || error.m_cause == CFileException::none) return line;
    return line + "\n" + error.GetErrorMessage();
}

CFile::CFile(const std::string& path, unsigned flags) {
    CFileException error;
    if (!Open(path, flags, &error)) throw error;
}

CFile::~CFile() { Abort(); }

namespace {
// What keeps a file of this type out: 0 for a regular file.
CFileException::Cause CauseOfType(mode_t mode) {
    if (S_ISREG(mode)) return CFileException::none;
    return S_ISDIR(mode) ? CFileException::isFolder : CFileException::notRegularFile;
}

int SystemOpenFlags(unsigned flags) {
    // Non-blocking, so that a FIFO or a device under the name cannot hold
    // the open; the type is checked before any read or write.
    int oflags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    switch (flags & 0x3) {
        case CFile::modeWrite:
            oflags |= O_WRONLY;
            break;
        case CFile::modeReadWrite:
            oflags |= O_RDWR;
            break;
        default:
            oflags |= O_RDONLY;
            break;
    }
    // Never O_TRUNC: a file another holds must come through a refused open
    // whole; it is emptied once its type and the lock allow (RefusalOfOpened).
    if (flags & CFile::modeCreate) oflags |= O_CREAT;
    return oflags;
}

int LockOperation(unsigned flags) {
    // Share modes become advisory locks between the suite's own programs:
    // exclusive and deny-write holders keep every other locker out.
    unsigned share = flags & 0x70;
    if (share == CFile::shareExclusive || share == CFile::shareDenyRead) return LOCK_EX;
    if (share == CFile::shareDenyWrite) return (flags & 0x3) ? LOCK_EX : LOCK_SH;
    if (share == CFile::shareDenyNone && (flags & 0x3)) return LOCK_SH;
    return 0;
}
// Why an opened file may not be used: its type, or another holder's lock;
// else it is emptied, if the mode asks for that.
// Blocking again from here on, as reads and writes expect.
CFileException::Cause RefusalOfOpened(int fd, unsigned flags, int* err) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        *err = errno;
        return CFileException::CauseFromErrno(*err);
    }
    if (CFileException::Cause type = CauseOfType(st.st_mode); type != CFileException::none) return type;
    int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        *err = errno;
        return CFileException::CauseFromErrno(*err);
    }
    int lockOp = LockOperation(flags);
    if (lockOp && ::flock(fd, lockOp | LOCK_NB) != 0) {
        *err = EWOULDBLOCK;
        return CFileException::sharingViolation;
    }
    if ((flags & CFile::modeCreate) && !(flags & CFile::modeNoTruncate) && ::ftruncate(fd, 0) != 0) {
        *err = errno;
        return CFileException::CauseFromErrno(*err);
    }
    return CFileException::none;
}
}  // namespace

bool CFile::Open(const std::string& path, unsigned flags, CFileException* error) {
    Abort();
    CFileException::Cause cause = CFileException::none;
    int err = 0;
    // A look before the open spares a device the side effects of opening it.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) cause = CauseOfType(st.st_mode);
    int fd = -1;
    if (cause == CFileException::none) {
        fd = ::open(path.c_str(), SystemOpenFlags(flags), 0666);
        err = errno;
        if (fd < 0) {
            cause = CFileException::CauseFromErrno(err);
            // ENXIO and the like: a socket, or something swapped in since the look.
            if (::stat(path.c_str(), &st) == 0 && CauseOfType(st.st_mode) != CFileException::none)
                cause = CauseOfType(st.st_mode);
        }
    }
    if (fd >= 0) {
        cause = RefusalOfOpened(fd, flags, &err);
        if (cause != CFileException::none) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0) {
        if (cause == CFileException::isFolder || cause == CFileException::notRegularFile) err = 0;
        if (error) *error = CFileException(cause, path, err);
        return false;
    }
    m_fd = fd;
    m_path = path;
    return true;
}

bool CFile::StillAtItsPath() const {
    struct stat held {};
    struct stat named {};
    if (m_fd < 0 || ::fstat(m_fd, &held) != 0 || ::stat(m_path.c_str(), &named) != 0) return false;
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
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

// Reads until `count` bytes or the end of the file, across interruptions;
// from the file's position, or from `offset` when one is given.
unsigned CFile::ReadFully(void* buffer, unsigned count, const std::uint64_t* offset) const {
    auto* out = static_cast<char*>(buffer);
    unsigned done = 0;
    while (done < count) {
        ssize_t n = offset ? ::pread(m_fd, out + done, count - done, static_cast<off_t>(*offset + done))
                           : ::read(m_fd, out + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Throw(errno);
        }
        if (n == 0) break;
        done += static_cast<unsigned>(n);
    }
    return done;
}

unsigned CFile::Read(void* buffer, unsigned count) { return ReadFully(buffer, count, nullptr); }

unsigned CFile::ReadAt(void* buffer, unsigned count, std::uint64_t offset) const {
    return ReadFully(buffer, count, &offset);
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
