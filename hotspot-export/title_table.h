#pragma once
// The pictures of an index by title, open addressed: a slot holds a
// picture's number and its title's hash, so that a look-up costs a cache
// miss or two where std::unordered_map's nodes cost four or five, and 16
// bytes a picture where they cost a hundred. The first read looks up every
// record's title among as many as a hundred thousand pictures.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TitleTable {
   public:
    // The picture titled so, `titleOf` giving each picture's title.
    template <class TitleOf>
    std::optional<std::size_t> Find(std::string_view title, TitleOf titleOf) const {
        if (m_slots.empty()) return std::nullopt;
        const std::uint32_t hash = Hash(title);
        for (std::size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            const Slot& slot = m_slots[i];
            if (slot.picture == 0) return std::nullopt;
            if (slot.hash == hash && titleOf(slot.picture - 1) == title) return slot.picture - 1;
        }
    }
    // Brings the title's first slot into the cache.
    void Prefetch(std::string_view title) const {
        if (!m_slots.empty()) __builtin_prefetch(&m_slots[Hash(title) & Mask()]);
    }
    // A title not yet in the table.
    void Insert(std::string_view title, std::size_t picture);

   private:
    struct Slot {
        // Where the slot lies in its low bits, and most titles told apart.
        std::uint32_t hash = 0;
        // One past the picture's number; 0 for an empty slot.
        std::uint32_t picture = 0;
    };
    static std::uint32_t Hash(std::string_view title);
    std::size_t Mask() const { return m_slots.size() - 1; }
    void Place(const Slot& slot);
    void Grow();

    std::vector<Slot> m_slots;
    std::size_t m_used = 0;
};
