/*
 * Fills the slots by linear probing that wraps at the table's end, and doubles the table before it
 * passes half full.
 */
#include "title_table.h"

#include <functional>

std::uint32_t TitleTable::Hash(std::string_view title) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(title));
}

void TitleTable::Place(const Slot& slot) {
    std::size_t i = slot.hash & Mask();
    while (m_slots[i].picture != 0) i = (i + 1) & Mask();
    m_slots[i] = slot;
}

// Never more than half full, so that a probe stops soon.
void TitleTable::Grow() {
    // Sizes run 64, 128, 256 and so on: Mask works only for a power of two.
    std::vector<Slot> old(std::max<std::size_t>(64, 2 * m_slots.size()));
    old.swap(m_slots);
    // The stored hash is enough to place a slot again, without its title.
    for (const Slot& slot : old)
        if (slot.picture != 0) Place(slot);
}

void TitleTable::Insert(std::string_view title, std::size_t picture) {
    if (2 * (m_used + 1) > m_slots.size()) Grow();
    Place({Hash(title), static_cast<std::uint32_t>(picture + 1)});
    ++m_used;
}
