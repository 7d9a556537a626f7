#include "read_hotspots.h"

#include <algorithm>
#include <vector>

#include "decode_record.h"
#include "script_link.h"
#include "suite/hotspots/record_text.h"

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
    std::vector<std::uint8_t> record(kind.recordSize);
    const unsigned got = source.ReadRecord(n, record.data(), kind.recordSize);
    if (got < kind.recordSize) {
        out.kind = ExportRecord::Kind::torn;
        out.damage = "torn, " + std::to_string(got) + " of " + std::to_string(kind.recordSize) + " bytes";
        return out;
    }
    if (!IsLiveRecord(record.data())) return out;
    DecodedRecord decoded = DecodeForExport(kind, record.data());
    if (!decoded.damage.empty()) {
        out.kind = ExportRecord::Kind::damaged;
        out.damage = std::move(decoded.damage);
        return out;
    }
    out.kind = ExportRecord::Kind::hotspot;
    out.picture = std::move(decoded.picture);
    out.hotspot = std::move(decoded.hotspot);
    out.hotspot.index = n;
    out.hotspot.scriptLink = ScriptScheme(out.hotspot.link).has_value();
    return out;
}
