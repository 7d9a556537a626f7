/*
 * Builds the index of pictures in one pass over the records. IndexPictures reads one record ahead
 * and hands each to Indexing, which warns about damage, drops pictures not asked for and passes
 * the rest to PictureIndex::Add. Add finds a title's entry through m_titles, whose numbers are
 * positions in pictures, so entries may be added at the end but not reordered or removed.
 */
#include "picture_index.h"

#include <algorithm>

#include "held_hotspots.h"
#include "suite/hotspots/record_text.h"
#include "written_area.h"

std::optional<std::size_t> PictureIndex::Find(std::string_view title) const {
    return m_titles.Find(title, [&](std::size_t k) -> std::string_view { return pictures[k].title; });
}

// The widest width and the summed heights: 100x50 above 80x70 gives 100x120.
PictureSize PictureIndex::Stacked() const {
    PictureSize total;
    for (const IndexedPicture& picture : pictures) {
        total.width = std::max(total.width, picture.Size().width);
        total.height += picture.Size().height;
    }
    return total;
}

// Relies on records coming in ascending order: a title's first call fixes `first`, and each later
// one moves `last`.
void PictureIndex::Add(std::uint32_t n, const std::string& title, const Area& area) {
    std::optional<std::size_t> at = Find(title);
    if (!at) {
        // The size before the push is the new entry's position, which the table has to hold.
        at = pictures.size();
        m_titles.Insert(title, *at);
        pictures.push_back({title, n, n, 0, 0, {}, {}});
    }
    IndexedPicture& picture = pictures[*at];
    picture.last = n;
    ++picture.count;
    picture.heldBytes += HeldHotspots::Bytes(area);
    picture.extent.Add(area);
    if (n < placed.size()) placed[n] = static_cast<std::uint32_t>(*at);
}

namespace {
std::string RecordName(std::uint32_t n) { return "record " + std::to_string(n); }

// Keeps references to warn and index, so it must not outlive the call that made it.
class Indexing {
   public:
    Indexing(const std::optional<std::string>& picture, const std::function<void(const std::string&)>& warn,
             PictureIndex& index)
        // Titles too long for a field were saved cut, so they are matched cut.
        : m_wanted(picture ? std::optional(CutToRecordText(*picture)) : std::nullopt),
          m_warn(warn),
          m_index(index) {}
    void Warn(std::uint32_t n, const std::string& what) {
        ++m_index.warnings;
        m_warn(RecordName(n) + ": " + what);
    }
    // False where the file ends inside the record.
    bool Take(std::uint32_t n, const ExportRecord& record);

   private:
    const std::optional<std::string> m_wanted;
    const std::function<void(const std::string&)>& m_warn;
    PictureIndex& m_index;
};

bool Indexing::Take(std::uint32_t n, const ExportRecord& record) {
    switch (record.kind) {
        case ExportRecord::Kind::skipped:
            return true;
        case ExportRecord::Kind::torn:
            Warn(n, record.damage + "; left out");
            return false;
        case ExportRecord::Kind::damaged:
            Warn(n, record.damage + "; left out");
            return true;
        case ExportRecord::Kind::hotspot:
            break;
    }
    if (m_wanted && record.picture != *m_wanted) return true;
    // The warning does not stop the hotspot: it is still indexed, and its area is not changed
    // here.
    if (const std::optional<std::string> scheme = ScriptSchemeOf(record.area))
        Warn(n, "the link's scheme \"" + *scheme + ":\" can run script; exported without the link");
    m_index.Add(n, record.picture, record.area);
    return true;
}
}  // namespace

PictureIndex IndexPictures(RecordSource& source, const RecordKind& kind,
                           const std::optional<std::string>& picture,
                           const std::function<void(const std::string&)>& warn, std::uint32_t maxPlaced) {
    PictureIndex index;
    Indexing indexing(picture, warn, index);
    const std::uint32_t count = source.RecordCount();
    // Records that are skipped, damaged or of a picture not asked for keep kUnplaced.
    if (count <= maxPlaced) index.placed.assign(count, kUnplaced);
    // Two buffers take turns: `at` is the record being taken and `at ^ 1` the one read ahead, so
    // that reading the next cannot overwrite the current.
    ExportRecord records[2];
    std::uint32_t n = source.FirstMaybeLive(0, count);
    if (n < count) ReadForExport(source, kind, n, records[0]);
    for (std::size_t at = 0; n < count; at ^= 1) {
        // The next record is read, and its title looked for, while this one
        // is taken: among many pictures, a look-up waits on memory.
        const std::uint32_t next = source.FirstMaybeLive(n + 1, count);
        if (next < count) {
            ReadForExport(source, kind, next, records[at ^ 1]);
            index.Prefetch(records[at ^ 1].picture);
        }
        // A torn record ends the pass with n still below count, which keeps the tail check below
        // from warning a second time.
        if (!indexing.Take(n, records[at])) break;
        n = next;
    }
    // The tail follows the last whole record and so bears the number count: after 5 whole records,
    // numbered from 0, it is record 5.
    if (n >= count)
        if (const unsigned tail = source.TrailingBytes())
            indexing.Warn(count, "torn, " + std::to_string(tail) + " of " + std::to_string(kind.recordSize) +
                                     " bytes; left out");
    // The room a hundred thousand pictures' growth left over is held while
    // the second read holds hotspots.
    index.pictures.shrink_to_fit();
    return index;
}
