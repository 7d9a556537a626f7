#include "group_hotspots.h"

#include <algorithm>
#include <vector>

namespace {
struct Run {
    std::size_t first = 0;
    std::size_t end = 0;
    std::uint32_t lastRecord = 0;
};

// The picture at `first` and as many after it as fit within maxHeld.
Run NextRun(const std::vector<IndexedPicture>& pictures, std::size_t first, std::uint64_t maxHeld) {
    Run run{first, first + 1, pictures[first].last};
    std::uint64_t held = 0;
    while (run.end < pictures.size() && held + pictures[run.end].count <= maxHeld) {
        held += pictures[run.end].count;
        run.lastRecord = std::max(run.lastRecord, pictures[run.end].last);
        ++run.end;
    }
    return run;
}

void WritePicture(HotspotWriter& writer, const IndexedPicture& picture, const std::vector<Area>& areas) {
    writer.BeginPicture(picture.title, picture.Size());
    for (const Area& area : areas) writer.Area(area);
    writer.EndPicture();
}
}  // namespace

GroupingCost WriteGroupedHotspots(RecordSource& source, const RecordKind& kind, const PictureIndex& index,
                                  HotspotWriter& writer, std::uint64_t maxHeld) {
    const std::vector<IndexedPicture>& pictures = index.pictures;
    GroupingCost cost;
    std::vector<std::vector<Area>> held;
    for (std::size_t first = 0; first < pictures.size() && !writer.Failed();) {
        const Run run = NextRun(pictures, first, maxHeld);
        held.assign(run.end - run.first - 1, {});
        std::uint64_t holding = 0;
        ++cost.passes;
        writer.BeginPicture(pictures[first].title, pictures[first].Size());
        const std::uint32_t end = run.lastRecord + 1;
        for (std::uint32_t n = source.FirstMaybeLive(pictures[first].first, end); n < end && !writer.Failed();
             n = source.FirstMaybeLive(n + 1, end)) {
            ExportRecord record = ReadForExport(source, kind, n);
            if (record.kind == ExportRecord::Kind::torn) break;
            if (record.kind != ExportRecord::Kind::hotspot) continue;
            const std::optional<std::size_t> at = index.Find(record.picture);
            if (!at || *at < run.first || *at >= run.end) continue;
            if (*at == run.first) {
                writer.Area(record.area);
            } else {
                held[*at - run.first - 1].push_back(std::move(record.area));
                cost.mostHeld = std::max(cost.mostHeld, ++holding);
            }
        }
        writer.EndPicture();
        for (std::size_t k = run.first + 1; k < run.end; ++k)
            WritePicture(writer, pictures[k], held[k - run.first - 1]);
        first = run.end;
    }
    writer.Finish();
    return cost;
}
