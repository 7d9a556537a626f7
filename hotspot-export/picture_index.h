#pragma once
// The first of the export's two reads of a hotspot file: which pictures it
// holds, in the order of their first hotspot, and where their hotspots lie.
// It keeps a few numbers per picture and nothing per record.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record_source.h"
#include "title_table.h"

// Up to this many records, the first read notes each one's picture (4 bytes
// a record), so that the second need not read titles; a larger file is read
// by its titles again, and memory stays bounded whatever its size.
constexpr std::uint32_t kMaxPlacedRecords = 1 << 22;
constexpr std::uint32_t kUnplaced = ~std::uint32_t{0};

struct IndexedPicture {
    std::string title;
    // Its first and last record and how many live hotspots lie between.
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    std::uint64_t count = 0;
    // The room its hotspots take when held for later (HeldHotspots).
    std::uint64_t heldBytes = 0;
    HotspotExtent extent;
    // The picture file's own size, where a form that shows pictures knows it.
    std::optional<PictureSize> own;
    // The size it is written with.
    PictureSize Size() const { return extent.SizeOr(own); }
};

struct PictureIndex {
    std::vector<IndexedPicture> pictures;
    // Damaged records and script links, each warned for once.
    std::uint64_t warnings = 0;
    // By record number, the picture each record's hotspot was found on, else
    // kUnplaced; empty for a file of more than kMaxPlacedRecords.
    std::vector<std::uint32_t> placed;

    std::optional<std::size_t> Find(std::string_view title) const;
    // The pictures stacked top to bottom, as an SVG shows them.
    PictureSize Stacked() const;
    // Asks for where Find will look, ahead of the look-up.
    void Prefetch(std::string_view title) const { m_titles.Prefetch(title); }
    void Add(std::uint32_t n, const std::string& title, const Area& area);

   private:
    TitleTable m_titles;
};

// Reads every record once, in order. Only the pictures `picture` names, if
// given, are indexed; a damaged record is warned for whatever its picture,
// since a damaged name cannot say, a script link only in what is exported.
// `warn` gets "record N: what" lines. A file of more than `maxPlaced`
// records is indexed without `placed`.
PictureIndex IndexPictures(RecordSource& source, const RecordKind& kind,
                           const std::optional<std::string>& picture,
                           const std::function<void(const std::string&)>& warn,
                           std::uint32_t maxPlaced = kMaxPlacedRecords);
