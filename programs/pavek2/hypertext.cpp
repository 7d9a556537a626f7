/*
 * Builds the sample text and keeps the link table that a layout fills and a click searches. Each
 * layout starts with ClearLinks and then calls AddLink once per link; FindLink looks no further
 * than m_linkCount, so spare entries are never hit.
 */
#include "hypertext.h"

#include <array>

namespace {

constexpr int kSampleRepetitions = 12;
constexpr std::array<const char*, 5> kSamplePieces = {
    "This is the sample ##hypertext data. ",
    "It is used to test the ##links. ",
    "Click on a ##topic that is displayed in red. ",
    "You'll see a message box pop up with the ",
    "name of the ##topic displayed.\n\n",
};

}  // namespace

CHypertext::CHypertext() {
    for (int i = 0; i < kSampleRepetitions; ++i)
        for (const char* piece : kSamplePieces) m_text += piece;
}

void CHypertext::AddLink(const std::string& word, const CRect& rect) {
    const auto entry = static_cast<std::size_t>(m_linkCount);
    // The vectors grow only when no spare entry is left. The sample has 4 links per repetition, 48
    // in all, so later layouts overwrite the same 48 entries.
    if (entry == m_linkRects.size()) {
        m_linkRects.push_back(rect);
        m_linkWords.push_back(word);
    } else {
        m_linkRects[entry] = rect;
        m_linkWords[entry] = word;
    }
    ++m_linkCount;
}

std::string CHypertext::FindLink(CPoint point) const {
    for (int i = 0; i < m_linkCount; ++i)
        if (m_linkRects[static_cast<std::size_t>(i)].PtInRect(point))
            return m_linkWords[static_cast<std::size_t>(i)];
    return {};
}
