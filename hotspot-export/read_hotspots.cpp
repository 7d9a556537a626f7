#include "read_hotspots.h"

#include <algorithm>
#include <array>

#include "decode_record.h"
#include "suite/hotspots/polygon_record.h"
#include "suite/hotspots/record_text.h"
#include "suite/hotspots/rect_record.h"

namespace {
constexpr unsigned kLargestRecordSize = std::max(rect_hotspots::kRecordSize, polygon_hotspots::kRecordSize);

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
    recordSize = std::min(recordSize, m_blocks.RecordSize());
    if (const std::uint8_t* held = m_blocks.Record(n)) {
        std::copy_n(held, recordSize, record);
        return recordSize;
    }
    // Not whole in the file: the editors' own read says how much there is.
    return m_file.ReadRecord(n, record, recordSize);
}

ExportRecord ReadForExport(RecordSource& source, const RecordKind& kind, std::uint32_t n) {
    ExportRecord out;
    // On the stack: both reads take every record, a million at a time.
    std::array<std::uint8_t, kLargestRecordSize> record;
    // A kind larger than the buffer would read as torn, never past it.
    const unsigned got =
        source.ReadRecord(n, record.data(), std::min<unsigned>(kind.recordSize, record.size()));
    if (got < kind.recordSize) {
        out.kind = ExportRecord::Kind::torn;
        out.damage = "torn, " + std::to_string(got) + " of " + std::to_string(kind.recordSize) + " bytes";
        return out;
    }
    if (!IsLiveRecord(record.data())) return out;
    DecodedRecord decoded = DecodeForExport(kind, record.data(), n);
    if (!decoded.area) {
        out.kind = ExportRecord::Kind::damaged;
        out.damage = std::move(decoded.damage);
        return out;
    }
    out.kind = ExportRecord::Kind::hotspot;
    out.picture = std::move(decoded.picture);
    out.area = std::move(*decoded.area);
    return out;
}
