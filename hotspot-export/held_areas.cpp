#include "held_areas.h"

#include <cstring>
#include <string_view>

namespace {
constexpr std::size_t kChunkBytes = 1 << 20;
// Chunks kept for the next picture.
constexpr std::size_t kKeptChunks = 4;
// Where an area lies: its chunk above, its offset in the chunk below.
constexpr unsigned kOffsetBits = 32;

std::size_t PackedBytes(const Area& area) {
    std::size_t bytes = 1 + 2 * sizeof(std::uint32_t) + area.coords.size() * sizeof(std::int32_t);
    for (const AreaAttribute& a : area.attributes)
        bytes += 1 + 2 * sizeof(std::uint32_t) + a.name.size() + a.value.size();
    return bytes;
}

std::uint8_t* Put(std::uint8_t* to, const void* from, std::size_t bytes) {
    if (bytes) std::memcpy(to, from, bytes);
    return to + bytes;
}
std::uint8_t* PutCount(std::uint8_t* to, std::size_t count) {
    const auto n = static_cast<std::uint32_t>(count);
    return Put(to, &n, sizeof n);
}
std::uint8_t* PutText(std::uint8_t* to, const std::string& text) {
    return Put(PutCount(to, text.size()), text.data(), text.size());
}

const std::uint8_t* TakeCount(const std::uint8_t* from, std::uint32_t& count) {
    std::memcpy(&count, from, sizeof count);
    return from + sizeof count;
}
const std::uint8_t* TakeText(const std::uint8_t* from, std::string& text) {
    std::uint32_t size = 0;
    from = TakeCount(from, size);
    text.assign(reinterpret_cast<const char*>(from), size);
    return from + size;
}
}  // namespace

void HeldAreas::Clear() {
    if (m_chunks.size() > kKeptChunks) m_chunks.resize(kKeptChunks);
    m_used = 0;
    m_filled = 0;
}

// A chunk is never moved, and an area never spans two: one larger than a
// chunk has a chunk of its own size.
std::uint8_t* HeldAreas::Room(std::size_t bytes) {
    if (m_used == 0 || m_filled + bytes > m_chunks[m_used - 1].size) {
        if (m_used == m_chunks.size() || m_chunks[m_used].size < bytes) {
            const std::size_t size = std::max(kChunkBytes, bytes);
            Chunk chunk{std::make_unique_for_overwrite<std::uint8_t[]>(size), size};
            if (m_used == m_chunks.size())
                m_chunks.push_back(std::move(chunk));
            else
                m_chunks[m_used] = std::move(chunk);
        }
        ++m_used;
        m_filled = 0;
    }
    std::uint8_t* room = m_chunks[m_used - 1].bytes.get() + m_filled;
    m_filled += bytes;
    return room;
}

std::uint64_t HeldAreas::Add(const Area& area) {
    const std::size_t bytes = PackedBytes(area);
    std::uint8_t* to = Room(bytes);
    const std::uint64_t at = (std::uint64_t{m_used - 1} << kOffsetBits) | (m_filled - bytes);
    *to++ = static_cast<std::uint8_t>(area.shape);
    to = PutCount(to, area.coords.size());
    to = Put(to, area.coords.data(), area.coords.size() * sizeof(std::int32_t));
    to = PutCount(to, area.attributes.size());
    for (const AreaAttribute& a : area.attributes) {
        *to++ = a.hasValue;
        to = PutText(PutText(to, a.name), a.value);
    }
    return at;
}

void HeldAreas::Get(std::uint64_t at, Area& area) const {
    const std::uint8_t* from =
        m_chunks[at >> kOffsetBits].bytes.get() + (at & ((std::uint64_t{1} << kOffsetBits) - 1));
    area.shape = static_cast<AreaShape>(*from++);
    std::uint32_t count = 0;
    from = TakeCount(from, count);
    area.coords.resize(count);
    if (count) std::memcpy(area.coords.data(), from, count * sizeof(std::int32_t));
    from += count * sizeof(std::int32_t);
    from = TakeCount(from, count);
    area.attributes.resize(count);
    for (AreaAttribute& a : area.attributes) {
        a.hasValue = *from++ != 0;
        from = TakeText(TakeText(from, a.name), a.value);
    }
    area.origin = {};
}
