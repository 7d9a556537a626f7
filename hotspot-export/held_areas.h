#pragma once
// Areas held whole until their picture ends (the responsive map draws them
// last first): each packed into a few bytes of its own in chunks, not as
// an Area of vectors and strings. A picture may have millions of areas:
// past a few chunks the oldest go to an unnamed temporary file, and come
// back a chunk at a time as the areas are read, newest first.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "imagemap/area.h"

class HeldAreas {
   public:
    static constexpr std::size_t kChunkBytes = 1 << 20;
    // At most this many chunks in memory, besides the one read back.
    explicit HeldAreas(std::size_t chunksInMemory = 16);
    ~HeldAreas();
    HeldAreas(const HeldAreas&) = delete;
    HeldAreas& operator=(const HeldAreas&) = delete;

    // Forgets what is held, keeping a little room for the next picture.
    void Clear();
    // Holds the area's shape, coordinates and attributes, not its origin;
    // gives where it lies.
    std::uint64_t Add(const Area& area);
    // The area held at `at`, made in `area` (its origin left empty); false
    // when the temporary file would not give it back.
    bool Get(std::uint64_t at, Area& area) const;
    // How many chunks went to the temporary file since the last Clear.
    std::size_t Spilled() const { return m_spilled; }

   private:
    struct Chunk {
        std::unique_ptr<std::uint8_t[]> bytes;  // none while in the file
        std::size_t size = 0;
        std::size_t filled = 0;
        long long fileAt = -1;
    };
    std::uint8_t* Room(std::size_t bytes);
    std::unique_ptr<std::uint8_t[]> SpillOldest(std::size_t* size);
    const std::uint8_t* BytesOf(std::size_t chunk) const;

    std::size_t m_inMemoryCap;
    std::vector<Chunk> m_chunks;
    std::size_t m_used = 0;          // chunks in use
    std::size_t m_oldestInMemory = 0;
    std::size_t m_spilled = 0;
    long long m_fileEnd = 0;
    std::FILE* m_file = nullptr;
    // The one chunk read back from the file.
    mutable std::vector<std::uint8_t> m_readBack;
    mutable std::size_t m_readBackChunk = SIZE_MAX;
};
