/*
 * Packs areas one after another into heap chunks, moves the oldest chunks to a temporary file once
 * the memory cap is reached, and rebuilds an area from the place Add gave. Add measures an area
 * and takes just that much from Room, which opens chunks and triggers spills. Get goes through
 * BytesOf, which finds the chunk in memory or reads it into one shared buffer. Places hold only
 * until Clear, after which chunk numbers are used again.
 */
#include "held_areas.h"

#include <algorithm>
#include <cstring>
#include <unistd.h>
#include <string_view>

namespace {
// Chunks kept for the next picture.
constexpr std::size_t kKeptChunks = 4;
// Where an area lies: its chunk above, its offset in the chunk below.
constexpr unsigned kOffsetBits = 32;

// Must count exactly what Add writes, since Room reserves this and no more. A rectangle of four
// coordinates without attributes takes 1 + 8 + 16 = 25 bytes; an attribute named alt with the
// value Home adds 1 + 8 + 3 + 4 = 16.
std::size_t PackedBytes(const Area& area) {
    std::size_t bytes = 1 + 2 * sizeof(std::uint32_t) + area.coords.size() * sizeof(std::int32_t);
    for (const AreaAttribute& a : area.attributes)
        bytes += 1 + 2 * sizeof(std::uint32_t) + a.name.size() + a.value.size();
    return bytes;
}

std::uint8_t* Put(std::uint8_t* to, const void* from, std::size_t bytes) {
    // An empty vector may give a null pointer, which memcpy must not get even for zero bytes.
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
    // Copied, not read in place: texts of any length lie before it, so a count may be unaligned.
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

// At least one, or the first Room would try to spill a chunk that has no bytes yet.
HeldAreas::HeldAreas(std::size_t chunksInMemory) : m_inMemoryCap(std::max<std::size_t>(chunksInMemory, 1)) {}

HeldAreas::~HeldAreas() {
    if (m_file) std::fclose(m_file);
}

void HeldAreas::Clear() {
    if (m_chunks.size() > kKeptChunks) m_chunks.resize(kKeptChunks);
    for (Chunk& chunk : m_chunks) {
        chunk.filled = 0;
        chunk.fileAt = -1;
        if (!chunk.bytes) chunk.size = 0;
    }
    m_used = 0;
    m_oldestInMemory = 0;
    m_spilled = 0;
    // What one picture spilled is not kept on the disk for the rest.
    if (m_file && m_fileEnd > 0 && ftruncate(fileno(m_file), 0) != 0) {
        // A file that cannot be emptied is closed, which deletes it; the next spill makes another.
        std::fclose(m_file);
        m_file = nullptr;
    }
    m_fileEnd = 0;
    // Chunk numbers start again at 0, so a chunk read back earlier would pass for a new one.
    m_readBackChunk = SIZE_MAX;
    m_readBack = {};
}

// The oldest chunk in memory written to the file once as many as may be
// are in memory, its room handed back; none while there is room or when
// the file will not take it (the chunk then stays).
std::unique_ptr<std::uint8_t[]> HeldAreas::SpillOldest(std::size_t* size) {
    // With a cap of 16, chunk 0 goes when the seventeenth is opened. Even with a cap of 1 the
    // chunk that goes is finished, as Room calls this only when it starts another.
    if (m_used - m_oldestInMemory < m_inMemoryCap) return nullptr;
    if (!m_file && !(m_file = std::tmpfile())) return nullptr;
    Chunk& old = m_chunks[m_oldestInMemory];
    if (std::fseek(m_file, m_fileEnd, SEEK_SET) != 0 ||
        std::fwrite(old.bytes.get(), 1, old.filled, m_file) != old.filled)
        return nullptr;
    // Noted only after a whole write: a short one leaves m_fileEnd alone, and the next try writes
    // over it.
    old.fileAt = m_fileEnd;
    m_fileEnd += static_cast<long long>(old.filled);
    ++m_oldestInMemory;
    ++m_spilled;
    *size = old.size;
    // The null left behind is what sends BytesOf to the file.
    return std::move(old.bytes);
}

// A chunk is never moved while in memory, and an area never spans two: one
// larger than a chunk has a chunk of its own size.
std::uint8_t* HeldAreas::Room(std::size_t bytes) {
    if (m_used == 0 || m_chunks[m_used - 1].filled + bytes > m_chunks[m_used - 1].size) {
        // Done before a reference to a chunk is taken, as growing may move the Chunk records.
        if (m_used == m_chunks.size()) m_chunks.emplace_back();
        std::size_t freedSize = 0;
        std::unique_ptr<std::uint8_t[]> freed = SpillOldest(&freedSize);
        Chunk& next = m_chunks[m_used];
        if (!next.bytes || next.size < bytes) {
            if (freed && freedSize >= bytes) {
                next.bytes = std::move(freed);
                next.size = freedSize;
            } else {
                next.size = std::max(kChunkBytes, bytes);
                next.bytes = std::make_unique_for_overwrite<std::uint8_t[]>(next.size);
            }
        }
        next.filled = 0;
        next.fileAt = -1;
        ++m_used;
    }
    Chunk& chunk = m_chunks[m_used - 1];
    std::uint8_t* room = chunk.bytes.get() + chunk.filled;
    chunk.filled += bytes;
    return room;
}

const std::uint8_t* HeldAreas::BytesOf(std::size_t chunk) const {
    const Chunk& c = m_chunks[chunk];
    if (c.bytes) return c.bytes.get();
    if (m_readBackChunk != chunk) {
        // Unset first, so that a failed read is not taken for the chunk on the next call.
        m_readBackChunk = SIZE_MAX;
        m_readBack.resize(c.filled);
        if (c.fileAt < 0 || std::fseek(m_file, c.fileAt, SEEK_SET) != 0 ||
            std::fread(m_readBack.data(), 1, c.filled, m_file) != c.filled)
            return nullptr;
        m_readBackChunk = chunk;
    }
    return m_readBack.data();
}

std::uint64_t HeldAreas::Add(const Area& area) {
    const std::size_t bytes = PackedBytes(area);
    std::uint8_t* to = Room(bytes);
    // Room has already counted the area in `filled`, so its start is that less its bytes: 25 bytes
    // that bring chunk 1 to 100 give (1 << 32) | 75.
    const std::uint64_t at = (std::uint64_t{m_used - 1} << kOffsetBits) | (m_chunks[m_used - 1].filled - bytes);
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

bool HeldAreas::Get(std::uint64_t at, Area& area) const {
    const std::uint8_t* chunk = BytesOf(static_cast<std::size_t>(at >> kOffsetBits));
    if (!chunk) return false;
    const std::uint8_t* from = chunk + (at & ((std::uint64_t{1} << kOffsetBits) - 1));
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
    return true;
}
