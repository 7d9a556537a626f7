/*
 * Opens, reads, writes and marks records of one hotspot file through m_file, placing each by its
 * number times the record size. SaveRecord ties the steps together: it takes the record being
 * edited or asks NewRecordNumber for a place, then writes. WriteRecord and MarkDeleted call
 * KeepTornPieceBefore ahead of their own seek, since that check may itself move the file position.
 * A torn piece is copied out at most once per object, and the account of it waits in m_keptPiece
 * until TakeKeptTornPiece hands it over.
 */
#include "record_file.h"

#include <cerrno>
#include <cstring>

#include "platform/core/file_copy.h"
#include "record_blocks.h"

const std::uint8_t kDeletionMark[kDeletionMarkSize] = {' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                                       ' ', ' ', ' ', ' ', ' ', 0};

namespace {
// Side files tried before giving up: far more than one folder ever needs.
constexpr unsigned kSideFileAttempts = 100;
}  // namespace

std::string TornPieceFileName(const std::string& dataFile, unsigned attempt) {
    std::string name = dataFile + ".torn";
    if (attempt > 0) {
        // Two steps: g++ 12 at -O3 warns falsely (-Wrestrict) on "literal" + string&&.
        name += '.';
        name += std::to_string(attempt + 1);
    }
    return name;
}

bool IsLiveRecord(const std::uint8_t* record) {
    return record[0] != 0 && std::memcmp(record, kDeletionMark, kDeletionMarkSize) != 0;
}

bool HotspotRecordFile::Open(const std::string& name, CFileException* error) {
    // Exclusive, so that a second copy of the program never interleaves its
    // writes with ours.
    const unsigned mode = CFile::modeReadWrite | CFile::shareExclusive;
    // The first try leaves out modeCreate so that only a missing file leads to creation; a file in
    // use is reported at once. On the second try modeNoTruncate keeps the contents of a file
    // another program creates in between.
    CFileException first;
    if (m_file.Open(name, mode, &first)) return true;
    if (first.m_cause != CFileException::fileNotFound) {
        if (error) *error = first;
        return false;
    }
    return m_file.Open(name, mode | CFile::modeCreate | CFile::modeNoTruncate, error);
}

void HotspotRecordFile::RenewAtItsPath() {
    // A copy of the path, because Open below reuses the m_file it comes from.
    const std::string name = m_file.GetFilePath();
    WriteCopyAt(m_file, name);
    CFileException error;
    if (!Open(name, &error)) throw error;
}

bool HotspotRecordFile::OpenForReading(const std::string& name, CFileException* error) {
    // Deny-write takes a shared lock, which an editor's exclusive one keeps
    // out: what is read is never half of a save.
    return m_file.Open(name, CFile::modeRead | CFile::shareDenyWrite, error);
}

std::uint32_t HotspotRecordFile::RecordCount() const {
    std::uint64_t count = m_file.GetLength() / m_recordSize;
    return count > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(count);
}

unsigned HotspotRecordFile::ReadRecord(std::uint32_t n, void* buffer, unsigned count) {
    if (count > m_recordSize) count = m_recordSize;
    m_file.Seek(Offset(n), CFile::begin);
    return m_file.Read(buffer, count);
}

void HotspotRecordFile::WriteRecord(std::uint32_t n, const void* record) {
    KeepTornPieceBefore(Offset(n), m_recordSize);
    m_file.Seek(Offset(n), CFile::begin);
    m_file.Write(record, m_recordSize);
}

// A block at a time: a read per record made a new record in a large file
// cost seconds.
std::uint32_t HotspotRecordFile::NewRecordNumber() {
    const std::uint32_t count = RecordCount();
    RecordBlockReader reader(m_file, m_recordSize);
    for (std::uint32_t n = 0; n < count; ++n) {
        const std::uint8_t* record = reader.Record(n);
        // A deleted record begins with a space, not zero, so its place is not handed out again.
        if (record && record[0] == 0) return n;
    }
    return count;
}

std::vector<std::uint32_t> HotspotRecordFile::NewRecordNumbers(std::size_t count) {
    std::vector<std::uint32_t> numbers;
    numbers.reserve(count);
    const std::uint32_t whole = RecordCount();
    RecordBlockReader reader(m_file, m_recordSize);
    for (std::uint32_t n = 0; n < whole && numbers.size() < count; ++n) {
        const std::uint8_t* record = reader.Record(n);
        if (record && record[0] == 0) numbers.push_back(n);
    }
    // With 5 whole records, of which 1 and 3 are free, a request for 4 gives 1, 3, 5, 6.
    for (std::uint32_t n = whole; numbers.size() < count; ++n) numbers.push_back(n);
    return numbers;
}

std::uint32_t HotspotRecordFile::SaveRecord(const void* record, std::optional<std::uint32_t> editing) {
    std::uint32_t n = editing ? *editing : NewRecordNumber();
    WriteRecord(n, record);
    return n;
}

void HotspotRecordFile::MarkDeleted(std::uint32_t n) {
    // Only the 13 mark bytes are written, so only they are tested against the torn piece; the rest
    // of the record stays as it was.
    KeepTornPieceBefore(Offset(n), kDeletionMarkSize);
    m_file.Seek(Offset(n), CFile::begin);
    m_file.Write(kDeletionMark, kDeletionMarkSize);
}

std::optional<KeptTornPiece> HotspotRecordFile::TakeKeptTornPiece() {
    std::optional<KeptTornPiece> kept;
    // Swapping with an empty optional clears the member; a plain move would leave it engaged, and
    // the piece would be reported again.
    kept.swap(m_keptPiece);
    return kept;
}

void HotspotRecordFile::KeepTornPieceBefore(std::int64_t offset, unsigned size) {
    if (m_tornPieceKept) return;
    const std::uint64_t length = m_file.GetLength();
    const unsigned torn = static_cast<unsigned>(length % m_recordSize);
    const std::uint64_t whole = length - torn;
    // At size 1060 a length of 2220 gives whole = 2120 and torn = 100: rewriting record 1 ends at
    // 2120 and passes, while writing record 2 reaches into the piece.
    if (torn == 0 || static_cast<std::uint64_t>(offset) + size <= whole) return;
    std::vector<std::uint8_t> bytes(torn);
    m_file.Seek(static_cast<std::int64_t>(whole), CFile::begin);
    if (m_file.Read(bytes.data(), torn) != torn)
        throw CFileException(CFileException::endOfFile, m_file.GetFilePath());
    // Raises when the piece cannot be kept: then nothing is written over it.
    const std::string side = WriteSideFile(bytes);
    // Set only after the side file is written, so a failed attempt is made again at the next write
    // that reaches the piece.
    m_tornPieceKept = true;
    m_keptPiece = KeptTornPiece{m_file.GetFilePath(), side, torn};
}

std::string HotspotRecordFile::WriteSideFile(const std::vector<std::uint8_t>& bytes) const {
    const unsigned mode =
        CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate | CFile::shareExclusive;
    for (unsigned attempt = 0; attempt < kSideFileAttempts; ++attempt) {
        const std::string name = TornPieceFileName(m_file.GetFilePath(), attempt);
        CFile side(name, mode);
        // An empty side file holds nothing to lose and is used; one with bytes sends the loop to
        // the next name.
        if (side.GetLength() > 0) continue;
        side.Write(bytes.data(), static_cast<unsigned>(bytes.size()));
        side.Flush();
        side.Close();
        return name;
    }
    throw CFileException(CFileException::generic,
                         TornPieceFileName(m_file.GetFilePath(), kSideFileAttempts - 1));
}
