/*
 * Deals pictures into buckets laid end to end in one buffer, packs hotspots into them as they
 * come, and hands each picture's back as one stretch. MakeRoom fixes the buckets from the index's
 * byte counts, and Hold then appends to a bucket whichever of its pictures the hotspot belongs to.
 * Stretch sorts a bucket when one of its pictures is first asked for, so everything for that
 * bucket must be held by then. One sorted bucket is kept at a time, which is why pictures are best
 * asked for in order.
 */
#include "held_hotspots.h"

#include <cstring>

#include "decode_record.h"

namespace {
// Small enough that a bucket and its scratch stay in the cache while it is
// sorted; a single picture larger than this has a bucket of its own, which
// needs no sorting.
constexpr std::uint64_t kBucketBytes = 256 * 1024;

struct Header {
    std::uint32_t record;
    // Its picture's place in the room.
    std::uint32_t picture;
    std::uint16_t numbers;
    std::uint16_t linkBytes;
};

// Must agree with Bytes, by which room is measured: four numbers and a link of 10 bytes take 12 +
// 16 + 10 = 38.
std::uint64_t EntryBytes(const Header& header) {
    return sizeof(Header) + header.numbers * sizeof(std::int32_t) + header.linkBytes;
}

Header HeaderAt(const std::uint8_t* entry) {
    Header header;
    std::memcpy(&header, entry, sizeof header);
    return header;
}
}  // namespace

std::uint64_t HeldHotspots::Bytes(const Area& area) {
    return sizeof(Header) + area.coords.size() * sizeof(std::int32_t) + RecordAreaLink(area).size();
}

void HeldHotspots::AddToBucket(std::size_t at, std::uint64_t bytes) {
    Bucket* last = m_buckets.empty() ? nullptr : &m_buckets.back();
    // Three pictures of 100 KiB make two buckets: the first two fill 200 KiB, and the third would
    // pass 256. Pictures are not split, so a larger one stretches its own bucket.
    if (!last || (last->limit - last->begin) + bytes > kBucketBytes) {
        const std::uint64_t begin = last ? last->limit : 0;
        last = &m_buckets.emplace_back(Bucket{begin, begin, begin, at, 0});
    }
    last->limit += bytes;
    ++last->count;
    m_bucketOf.push_back(static_cast<std::uint32_t>(m_buckets.size() - 1));
}

void HeldHotspots::MakeRoom(const std::vector<IndexedPicture>& pictures, std::size_t first, std::size_t end) {
    m_buckets.clear();
    m_bucketOf.clear();
    for (std::size_t k = first; k < end; ++k) AddToBucket(k - first, pictures[k].heldBytes);
    const std::uint64_t total = m_buckets.empty() ? 0 : m_buckets.back().limit;
    if (total > m_room) {
        m_bytes = std::make_unique_for_overwrite<std::uint8_t[]>(total);
        m_room = total;
    }
    // No bucket has this number, so the first Stretch of a shared bucket cannot take an earlier
    // room's sort for its own.
    m_sortedBucket = m_buckets.size();
}

bool HeldHotspots::Hold(std::size_t at, std::uint32_t n, const Area& area) {
    Bucket& bucket = m_buckets[m_bucketOf[at]];
    const std::string_view link = RecordAreaLink(area);
    const Header header{n, static_cast<std::uint32_t>(at), static_cast<std::uint16_t>(area.coords.size()),
                        static_cast<std::uint16_t>(link.size())};
    // The header keeps both sizes in 16 bits; one that changed in the narrowing is refused, since
    // the entry could not be walked past. Room is checked for the bucket as a whole, not for each
    // picture.
    if (header.numbers != area.coords.size() || header.linkBytes != link.size() ||
        bucket.end + EntryBytes(header) > bucket.limit)
        return false;
    std::uint8_t* to = m_bytes.get() + bucket.end;
    std::memcpy(to, &header, sizeof header);
    to += sizeof header;
    std::memcpy(to, area.coords.data(), area.coords.size() * sizeof(std::int32_t));
    to += area.coords.size() * sizeof(std::int32_t);
    std::memcpy(to, link.data(), link.size());
    bucket.end += EntryBytes(header);
    return true;
}

// A stable counting sort of the bucket's entries by picture.
void HeldHotspots::Sort(std::size_t b) {
    const Bucket& bucket = m_buckets[b];
    const std::uint8_t* const from = m_bytes.get() + bucket.begin;
    const std::uint8_t* const to = m_bytes.get() + bucket.end;
    // Sizes are summed one slot up, so that the running sum turns them into starts. Entries of 30,
    // 40 and 30 bytes for pictures 0, 1 and 0 give 0, 60, 100, and are copied to 0, 60 and 30.
    m_at.assign(bucket.count + 1, 0);
    for (const std::uint8_t* entry = from; entry < to; entry += EntryBytes(HeaderAt(entry)))
        m_at[HeaderAt(entry).picture - bucket.first + 1] += EntryBytes(HeaderAt(entry));
    for (std::size_t k = 1; k <= bucket.count; ++k) m_at[k] += m_at[k - 1];
    m_sorted.resize(bucket.end - bucket.begin);
    m_next.assign(m_at.begin(), m_at.end() - 1);
    for (const std::uint8_t* entry = from; entry < to;) {
        const Header header = HeaderAt(entry);
        std::uint64_t& place = m_next[header.picture - bucket.first];
        std::memcpy(m_sorted.data() + place, entry, EntryBytes(header));
        place += EntryBytes(header);
        entry += EntryBytes(header);
    }
    m_sortedBucket = b;
}

HeldHotspots::Span HeldHotspots::Stretch(std::size_t at) {
    const std::size_t b = m_bucketOf[at];
    const Bucket& bucket = m_buckets[b];
    // A lone picture's entries already lie together in file order, so they are given from the
    // buffer itself.
    if (bucket.count == 1) return {m_bytes.get() + bucket.begin, m_bytes.get() + bucket.end};
    if (m_sortedBucket != b) Sort(b);
    const std::size_t k = at - bucket.first;
    return {m_sorted.data() + m_at[k], m_sorted.data() + m_at[k + 1]};
}

// Returns where the next entry starts, which is how Give steps through a stretch.
const std::uint8_t* HeldHotspots::Unpack(const std::uint8_t* entry, HotspotKind kind, Area& area) {
    const Header header = HeaderAt(entry);
    const std::uint8_t* from = entry + sizeof header;
    area.coords.resize(header.numbers);
    std::memcpy(area.coords.data(), from, header.numbers * sizeof(std::int32_t));
    from += header.numbers * sizeof(std::int32_t);
    SetRecordArea(kind, std::string_view(reinterpret_cast<const char*>(from), header.linkBytes),
                  header.record, area);
    return from + header.linkBytes;
}
