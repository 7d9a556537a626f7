#pragma once
// The hotspots a read meets of the pictures after the one it writes, held
// until that one ends: each as its record's number, coordinates and link
// and no more, in one buffer sized by the first read, so that holding
// allocates nothing per hotspot or per picture.
//
// Written where each picture's hotspots will be read back, every hotspot
// would land somewhere else in tens of megabytes and wait on memory. So the
// pictures are dealt into buckets of a few hundred kilobytes, each filled
// in file order; a bucket is put in picture order, in a scratch of its size
// that stays in the cache, only when its pictures are written.
#include <cstdint>
#include <memory>
#include <vector>

#include "imagemap/area.h"
#include "picture_index.h"
#include "suite/hotspots/record_kind.h"

class HeldHotspots {
   public:
    // The room a record's area takes (one DecodeRecordArea made).
    static std::uint64_t Bytes(const Area& area);

    // Room for the pictures [first, end) of the index, emptied.
    void MakeRoom(const std::vector<IndexedPicture>& pictures, std::size_t first, std::size_t end);
    // Holds record n's area for picture `at` of the room; false where the
    // first read found less of it (the file changed in between).
    bool Hold(std::size_t at, std::uint32_t n, const Area& area);
    // Picture `at`'s areas in the order held, each made in `area`; the
    // pictures are asked for in order.
    template <class Take>
    void Give(std::size_t at, HotspotKind kind, Area& area, Take take) {
        const auto [from, to] = Stretch(at);
        for (const std::uint8_t* entry = from; entry < to;) {
            entry = Unpack(entry, kind, area);
            take(area);
        }
    }

   private:
    struct Bucket {
        std::uint64_t begin = 0;
        std::uint64_t end = 0;
        std::uint64_t limit = 0;
        // Its pictures, [first, first + count) of the room.
        std::size_t first = 0;
        std::size_t count = 0;
    };
    struct Span {
        const std::uint8_t* from;
        const std::uint8_t* to;
    };
    void AddToBucket(std::size_t at, std::uint64_t bytes);
    Span Stretch(std::size_t at);
    void Sort(std::size_t bucket);
    static const std::uint8_t* Unpack(const std::uint8_t* entry, HotspotKind kind, Area& area);

    std::unique_ptr<std::uint8_t[]> m_bytes;
    std::uint64_t m_room = 0;
    std::vector<Bucket> m_buckets;
    std::vector<std::uint32_t> m_bucketOf;
    // The bucket last sorted, and where each of its pictures lies there.
    std::vector<std::uint8_t> m_sorted;
    std::size_t m_sortedBucket = 0;
    std::vector<std::uint64_t> m_at;
    std::vector<std::uint64_t> m_next;
};
