#pragma once
// The first of the export's two reads of a hotspot file: which pictures it
// holds, in the order of their first hotspot, and where their hotspots lie.
// It keeps a few numbers per picture and nothing per record.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "record_source.h"

struct IndexedPicture {
    std::string title;
    // Its first and last record and how many live hotspots lie between.
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    std::uint64_t count = 0;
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

    std::optional<std::size_t> Find(const std::string& title) const;
    void Add(std::uint32_t n, const std::string& title, const Area& area);

   private:
    std::unordered_map<std::string, std::size_t> m_at;
};

// Reads every record once, in order. Only the pictures `picture` names, if
// given, are indexed; a damaged record is warned for whatever its picture,
// since a damaged name cannot say, a script link only in what is exported.
// `warn` gets "record N: what" lines.
PictureIndex IndexPictures(RecordSource& source, const RecordKind& kind,
                           const std::optional<std::string>& picture,
                           const std::function<void(const std::string&)>& warn);
