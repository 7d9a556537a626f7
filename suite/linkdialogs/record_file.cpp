#include "record_file.h"

#include <cerrno>
#include <cstring>

const std::uint8_t kDeletionMark[kDeletionMarkSize] = {' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                                       ' ', ' ', ' ', ' ', ' ', 0};

namespace {
// The first bytes of a record tell whether it is free.
constexpr unsigned kProbeBytes = 8;
}  // namespace

bool IsLiveRecord(const std::uint8_t* record) {
    return record[0] != 0 && std::memcmp(record, kDeletionMark, kDeletionMarkSize) != 0;
}

bool HotspotRecordFile::Open(const std::string& name, CFileException* error) {
    // Exclusive, so that a second copy of the program never interleaves its
    // writes with ours.
    const unsigned mode = CFile::modeReadWrite | CFile::shareExclusive;
    CFileException first;
    if (m_file.Open(name, mode, &first)) return true;
    if (first.m_cause != CFileException::fileNotFound) {
        if (error) *error = first;
        return false;
    }
    return m_file.Open(name, mode | CFile::modeCreate | CFile::modeNoTruncate, error);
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
    m_file.Seek(Offset(n), CFile::begin);
    m_file.Write(record, m_recordSize);
}

std::uint32_t HotspotRecordFile::NewRecordNumber() {
    const std::uint32_t count = RecordCount();
    for (std::uint32_t n = 0; n < count; ++n) {
        std::uint8_t probe[kProbeBytes] = {};
        if (ReadRecord(n, probe, kProbeBytes) > 0 && probe[0] == 0) return n;
    }
    return count;
}

std::uint32_t HotspotRecordFile::SaveRecord(const void* record, std::optional<std::uint32_t> editing) {
    std::uint32_t n = editing ? *editing : NewRecordNumber();
    WriteRecord(n, record);
    return n;
}

void HotspotRecordFile::MarkDeleted(std::uint32_t n) {
    m_file.Seek(Offset(n), CFile::begin);
    m_file.Write(kDeletionMark, kDeletionMarkSize);
}
