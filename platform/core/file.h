#pragma once
// The classic file object: open, create, seek, read, write, flush to disk.
// Failures raise CFileException (or fill one, for the non-throwing Open).
// Only regular files open; the open itself never waits (a FIFO with no
// writer, a device).
#include <cstdint>
#include <string>

class CFileException {
   public:
    enum Cause {
        none,
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
        // Only regular files are read or written: a folder, FIFO, device or
        // socket under a data file's name would hang a read or keep nothing.
        isFolder,
        notRegularFile
    };
    CFileException() = default;
    CFileException(Cause cause, std::string path, int osError = 0)
        : m_cause(cause), m_strFileName(std::move(path)), m_lOsError(osError) {}

    // A sentence naming the file and the reason, for message boxes.
    std::string GetErrorMessage() const;
    static Cause CauseFromErrno(int err);

    Cause m_cause = none;
    std::string m_strFileName;
    int m_lOsError = 0;
};

// A program's own fixed line for a file it could not open, with the reason
// on a second line; a missing file is what the fixed line was written for,
// so it stands alone then.
std::string WithFileFailureReason(const std::string& line, const CFileException& error);

class CFile {
   public:
    enum OpenFlags : unsigned {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoTruncate = 0x2000,
        modeCreate = 0x1000,
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile() = default;
    // Opens at once; raises CFileException on failure.
    CFile(const std::string& path, unsigned flags);
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    bool Open(const std::string& path, unsigned flags, CFileException* error = nullptr);
    bool IsOpen() const { return m_fd >= 0; }
    const std::string& GetFilePath() const { return m_path; }
    // Whether the path still names the file held open: false once it was
    // deleted, renamed away or replaced by another.
    bool StillAtItsPath() const;

    std::int64_t Seek(std::int64_t offset, SeekPosition from);
    void SeekToBegin() { Seek(0, begin); }
    std::uint64_t GetPosition() const;
    std::uint64_t GetLength() const;
    // Returns the count read; fewer than asked means the end of the file.
    unsigned Read(void* buffer, unsigned count);
    // Reads from `offset` without moving the position, so that several
    // threads may read parts of one file at once; fewer than asked means
    // the end of the file.
    unsigned ReadAt(void* buffer, unsigned count, std::uint64_t offset) const;
    void Write(const void* buffer, unsigned count);
    // Pushes written data to the disk, not only to the system's cache.
    void Flush();
    void Close();
    // Closes without raising, whatever state the file is in.
    void Abort();

   private:
    [[noreturn]] void Throw(int err) const;
    unsigned ReadFully(void* buffer, unsigned count, const std::uint64_t* offset) const;
    int m_fd = -1;
    std::string m_path;
};
