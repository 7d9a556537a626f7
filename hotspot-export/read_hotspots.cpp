#include "read_hotspots.h"

#include <map>
#include <vector>

#include "suite/linkdialogs/record_file.h"
#include "suite/linkdialogs/record_text.h"

namespace {
std::string OpenError(const std::string& path, const CFileException& e) {
    if (e.m_cause == CFileException::sharingViolation)
        return path + " is in use by a hotspot editor; close the editor and try again";
    return e.GetErrorMessage();
}

void ReadRecords(HotspotRecordFile& file, const RecordFormat& format,
                 const std::optional<std::string>& picture, HotspotExport& out) {
    // Titles too long for a field were saved cut, so they are matched cut.
    const std::optional<std::string> wanted =
        picture ? std::optional(CutToRecordText(*picture)) : std::nullopt;
    std::map<std::string, std::size_t> pictureAt;
    std::vector<std::uint8_t> record(format.recordSize);
    const std::uint32_t count = file.RecordCount();
    for (std::uint32_t n = 0; n < count; ++n) {
        const unsigned got = file.ReadRecord(n, record.data(), format.recordSize);
        if (got < format.recordSize) {
            out.damaged.push_back("record " + std::to_string(n) + ": torn, " + std::to_string(got) + " of " +
                                  std::to_string(format.recordSize) + " bytes");
            return;
        }
        if (!IsLiveRecord(record.data())) continue;
        DecodedRecord decoded = format.decode(record.data());
        if (!decoded.damage.empty()) {
            out.damaged.push_back("record " + std::to_string(n) + ": " + decoded.damage);
            continue;
        }
        if (wanted && decoded.picture != *wanted) continue;
        decoded.hotspot.index = n;
        auto [at, added] = pictureAt.try_emplace(decoded.picture, out.pictures.size());
        if (added) out.pictures.push_back({decoded.picture, {}});
        out.pictures[at->second].hotspots.push_back(std::move(decoded.hotspot));
    }
    if (const unsigned tail = file.TrailingBytes())
        out.damaged.push_back("record " + std::to_string(count) + ": torn, " + std::to_string(tail) + " of " +
                              std::to_string(format.recordSize) + " bytes");
}
}  // namespace

ReadOutcome ReadHotspots(const std::string& path, const RecordFormat& format,
                         const std::optional<std::string>& picture) {
    ReadOutcome outcome;
    HotspotRecordFile file(format.recordSize);
    CFileException error;
    if (!file.OpenForReading(path, &error)) {
        outcome.error = OpenError(path, error);
        return outcome;
    }
    try {
        ReadRecords(file, format, picture, outcome.data);
    } catch (const CFileException& e) {
        outcome.error = e.GetErrorMessage();
    }
    return outcome;
}
