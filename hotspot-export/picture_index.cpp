#include "picture_index.h"

#include "suite/hotspots/record_text.h"
#include "written_area.h"

std::optional<std::size_t> PictureIndex::Find(const std::string& title) const {
    const auto at = m_at.find(title);
    if (at == m_at.end()) return std::nullopt;
    return at->second;
}

void PictureIndex::Add(std::uint32_t n, const std::string& title, const Area& area) {
    auto [at, added] = m_at.try_emplace(title, pictures.size());
    if (added) pictures.push_back({title, n, n, 0, {}, {}});
    IndexedPicture& picture = pictures[at->second];
    picture.last = n;
    ++picture.count;
    picture.extent.Add(area);
}

namespace {
std::string RecordName(std::uint32_t n) { return "record " + std::to_string(n); }
}  // namespace

PictureIndex IndexPictures(RecordSource& source, const RecordKind& kind,
                           const std::optional<std::string>& picture,
                           const std::function<void(const std::string&)>& warn) {
    // Titles too long for a field were saved cut, so they are matched cut.
    const std::optional<std::string> wanted =
        picture ? std::optional(CutToRecordText(*picture)) : std::nullopt;
    PictureIndex index;
    auto warnFor = [&](std::uint32_t n, const std::string& what) {
        ++index.warnings;
        warn(RecordName(n) + ": " + what);
    };
    const std::uint32_t count = source.RecordCount();
    for (std::uint32_t n = source.FirstMaybeLive(0, count); n < count;
         n = source.FirstMaybeLive(n + 1, count)) {
        const ExportRecord record = ReadForExport(source, kind, n);
        switch (record.kind) {
            case ExportRecord::Kind::skipped:
                continue;
            case ExportRecord::Kind::torn:
                warnFor(n, record.damage + "; left out");
                return index;
            case ExportRecord::Kind::damaged:
                warnFor(n, record.damage + "; left out");
                continue;
            case ExportRecord::Kind::hotspot:
                break;
        }
        if (wanted && record.picture != *wanted) continue;
        if (const std::optional<std::string> scheme = ScriptSchemeOf(record.area))
            warnFor(n, "the link's scheme \"" + *scheme + ":\" can run script; exported without the link");
        index.Add(n, record.picture, record.area);
    }
    if (const unsigned tail = source.TrailingBytes())
        warnFor(count, "torn, " + std::to_string(tail) + " of " + std::to_string(kind.recordSize) +
                           " bytes; left out");
    return index;
}
