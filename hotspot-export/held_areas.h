#pragma once
// Areas held whole until their picture ends (the responsive map draws them
// last first): each packed into a few bytes of its own in chunks that are
// never moved, not as an Area of vectors and strings. A picture may have a
// million areas; as Areas they took twice the room and an allocation each.
#include <cstdint>
#include <memory>
#include <vector>

#include "imagemap/area.h"

class HeldAreas {
   public:
    // Forgets what is held, keeping a little room for the next picture.
    void Clear();
    // Holds the area's shape, coordinates and attributes, not its origin;
    // gives where it lies.
    std::uint64_t Add(const Area& area);
    // The area held at `at`, made in `area` (its origin left empty).
    void Get(std::uint64_t at, Area& area) const;

   private:
    struct Chunk {
        std::unique_ptr<std::uint8_t[]> bytes;
        std::size_t size = 0;
    };
    std::uint8_t* Room(std::size_t bytes);

    std::vector<Chunk> m_chunks;
    std::size_t m_used = 0;    // chunks in use
    std::size_t m_filled = 0;  // bytes in the last of them
};
