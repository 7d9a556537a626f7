/*
 * Opens a hotspot file and turns its records, by number, into ExportRecords. ReadForExport gets
 * the bytes through RecordBytes, which prefers those the source holds and falls back to
 * ReadRecord, then judges them in order: torn, free or deleted, damaged, sound. Open must have
 * succeeded before FileRecordSource is asked for records.
 */
#include "read_hotspots.h"

#include <algorithm>

#include "decode_record.h"
#include "suite/hotspots/polygon_record.h"
#include "suite/hotspots/record_text.h"
#include "suite/hotspots/rect_record.h"

namespace {
std::string OpenError(const std::string& path, const CFileException& e) {
    if (e.m_cause == CFileException::sharingViolation)
        return path + " is in use by a hotspot editor; close the editor and try again";
    return e.GetErrorMessage();
}
}  // namespace

std::string FileRecordSource::Open(const std::string& path) {
    CFileException error;
    if (!m_file.OpenForReading(path, &error)) return OpenError(path, error);
    return {};
}

unsigned FileRecordSource::ReadRecord(std::uint32_t n, std::uint8_t* record, unsigned recordSize) {
    // A held record has no more bytes than the blocks' record size, so the copy stops there.
    recordSize = std::min(recordSize, m_blocks.RecordSize());
    if (const std::uint8_t* held = m_blocks.Record(n)) {
        std::copy_n(held, recordSize, record);
        return recordSize;
    }
    // Not whole in the file: the editors' own read says how much there is.
    return m_file.ReadRecord(n, record, recordSize);
}

const std::uint8_t* RecordBytes(RecordSource& source, const RecordKind& kind, std::uint32_t n,
                                RecordBuffer& room, unsigned& got) {
    // Straight from the block: a copy per record is a third of a read's time.
    if (const std::uint8_t* held = source.HeldRecord(n, kind.recordSize)) {
        got = kind.recordSize;
        return held;
    }
    got = source.ReadRecord(n, room.data(), std::min<unsigned>(kind.recordSize, room.size()));
    return got < kind.recordSize ? nullptr : room.data();
}

void ReadForExport(RecordSource& source, const RecordKind& kind, std::uint32_t n, ExportRecord& into) {
    // The storage is reused, so kind and damage are reset first; picture and area keep the former
    // record's values when this one is skipped or torn.
    into.kind = ExportRecord::Kind::skipped;
    into.damage.clear();
    RecordBuffer room;
    unsigned got = 0;
    const std::uint8_t* record = RecordBytes(source, kind, n, room, got);
    if (!record) {
        into.kind = ExportRecord::Kind::torn;
        into.damage = "torn, " + std::to_string(got) + " of " + std::to_string(kind.recordSize) + " bytes";
        return;
    }
    // Asked before decoding, so that a free or deleted record is passed over in silence, not
    // reported as damaged.
    if (!IsLiveRecord(record)) return;
    into.picture = ReadRecordText(record + kPictureNameOffset);
    if (!DecodeRecordArea(kind, record, n, into.area, &into.damage)) {
        into.kind = ExportRecord::Kind::damaged;
        return;
    }
    into.kind = ExportRecord::Kind::hotspot;
}
