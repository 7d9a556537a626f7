#include "read_hotspots.h"

#include <vector>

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

ExportRecord ReadForExport(RecordSource& source, const RecordFormat& format, std::uint32_t n) {
    ExportRecord out;
    std::vector<std::uint8_t> record(format.recordSize);
    const unsigned got = source.ReadRecord(n, record.data(), format.recordSize);
    if (got < format.recordSize) {
        out.kind = ExportRecord::Kind::torn;
        out.damage = "torn, " + std::to_string(got) + " of " + std::to_string(format.recordSize) + " bytes";
        return out;
    }
    if (!IsLiveRecord(record.data())) return out;
    DecodedRecord decoded = format.decode(record.data());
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
