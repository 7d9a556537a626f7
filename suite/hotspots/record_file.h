#pragma once
// A file of fixed-size hotspot records, held open for exclusive use: record
// n starts at n times the record size. Only whole records count: a trailing
// piece shorter than a record is never read as one, and an append lands on
// the next whole-record offset. Before the first write over such a piece,
// its bytes are copied to a side file beside the data file, so that nothing
// of a file the program did not write is lost. Every write is flushed to
// the disk by the caller with Flush. Read and write failures raise
// CFileException.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/file.h"

// Twelve spaces and a zero over the start of a record delete it for good.
constexpr unsigned kDeletionMarkSize = 13;
extern const std::uint8_t kDeletionMark[kDeletionMarkSize];

// Neither free (first byte zero) nor deleted; reads the first
// kDeletionMarkSize bytes of the record.
bool IsLiveRecord(const std::uint8_t* record);

// Where the bytes after the last whole record went before a save wrote over them.
struct KeptTornPiece {
    std::string dataFile;
    std::string sideFile;
    unsigned bytes = 0;
};

// Beside "NAME": "NAME.torn", else "NAME.torn.2" and on, never over an
// earlier one that holds bytes.
std::string TornPieceFileName(const std::string& dataFile, unsigned attempt);

class HotspotRecordFile {
   public:
    explicit HotspotRecordFile(unsigned recordSize) : m_recordSize(recordSize) {}

    // Opens `name` for reading and writing, creating it empty when missing;
    // false, with the cause, when it is in use or can be neither opened nor
    // created.
    bool Open(const std::string& name, CFileException* error);
    // Opens an existing file read-only, sharing it with readers only: false,
    // with the cause (sharingViolation while an editor holds it), otherwise.
    bool OpenForReading(const std::string& name, CFileException* error);
    bool IsOpen() const { return m_file.IsOpen(); }
    unsigned RecordSize() const { return m_recordSize; }
    const std::string& Name() const { return m_file.GetFilePath(); }
    // False once the file held was deleted or replaced under its name:
    // writing on would change a file nobody finds again.
    bool StillAtItsPath() const { return m_file.StillAtItsPath(); }
    // Writes every byte held into a new file under the name and holds that
    // one as Open does. Raises CFileException: when the copy cannot be made
    // the old file is still held, when the new one cannot be held none is.
    void RenewAtItsPath();

    // For reading its records a block at a time (RecordBlockReader).
    const CFile& File() const { return m_file; }

    std::uint32_t RecordCount() const;
    // The bytes after the last whole record: a torn record, if not zero.
    unsigned TrailingBytes() const { return static_cast<unsigned>(m_file.GetLength() % m_recordSize); }
    // Reads up to `count` bytes from the start of record n; returns the bytes read.
    unsigned ReadRecord(std::uint32_t n, void* buffer, unsigned count);
    void WriteRecord(std::uint32_t n, const void* record);
    // Where a new record goes: the first free record (first byte zero), else
    // the end of the whole records.
    std::uint32_t NewRecordNumber();
    // Where `count` new records go, each written before the next is placed:
    // the free records in order, then one after another past the last whole
    // one. One walk of the file, where asking NewRecordNumber each time
    // walked it again for every record.
    std::vector<std::uint32_t> NewRecordNumbers(std::size_t count);
    // In place when editing, else as a new record; returns its number.
    std::uint32_t SaveRecord(const void* record, std::optional<std::uint32_t> editing);
    void MarkDeleted(std::uint32_t n);
    void Flush() { m_file.Flush(); }
    // The torn piece kept since the last call, once.
    std::optional<KeptTornPiece> TakeKeptTornPiece();

   private:
    std::int64_t Offset(std::uint32_t n) const { return static_cast<std::int64_t>(n) * m_recordSize; }
    // Keeps the torn piece first when `size` bytes at `offset` reach into it.
    void KeepTornPieceBefore(std::int64_t offset, unsigned size);
    std::string WriteSideFile(const std::vector<std::uint8_t>& bytes) const;

    unsigned m_recordSize;
    CFile m_file;
    // Once kept, what follows the whole records is only ever our own writing.
    bool m_tornPieceKept = false;
    std::optional<KeptTornPiece> m_keptPiece;
};
