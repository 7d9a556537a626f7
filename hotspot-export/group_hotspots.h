#pragma once
// The second read of a hotspot file: every indexed picture's hotspots, in
// file order, to the writer as they are read.
//
// A picture's hotspots may be spread among other pictures'. The first
// picture of a run is written while its records are read; hotspots of the
// pictures after it that the same read meets are held (HeldHotspots), up to
// `maxHeld` of them in `maxHeldBytes`, and written when it ends. Pictures
// that would not fit start the next read. So memory stays bounded whatever
// the file's size, and a file whose pictures lie together, or whose held
// hotspots fit, is read just once more.
#include <cstdint>

#include "picture_index.h"
#include "writers.h"

constexpr std::uint64_t kMaxHeldHotspots = std::uint64_t{1} << 22;
// About half a million hotspots of a site's links.
constexpr std::uint64_t kMaxHeldBytes = std::uint64_t{32} << 20;

struct GroupingCost {
    // Reads of the file, and the most hotspots held at once.
    unsigned passes = 0;
    std::uint64_t mostHeld = 0;
};

// Ends early when the writer fails.
GroupingCost WriteGroupedHotspots(RecordSource& source, const RecordKind& kind, const PictureIndex& index,
                                  HotspotWriter& writer, std::uint64_t maxHeld = kMaxHeldHotspots,
                                  std::uint64_t maxHeldBytes = kMaxHeldBytes);
