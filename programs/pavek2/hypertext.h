#pragma once
// The built-in text and the table of links its last layout placed: the
// document's data, kept apart from the framework so it can be used alone.
#include <string>
#include <vector>

#include "platform/gdi/geometry.h"

class CHypertext {
   public:
    // The sample text, five pieces twelve times over.
    CHypertext();
    explicit CHypertext(std::string text) : m_text(std::move(text)) {}

    std::string GetText() const { return m_text; }

    void ClearLinks() { m_linkCount = 0; }
    // Entries follow the order of the words in the text.
    void AddLink(const std::string& word, const CRect& rect);
    // The word of the first link whose rectangle holds the page point, or "".
    std::string FindLink(CPoint point) const;
    int GetLinkCount() const { return m_linkCount; }

   private:
    std::string m_text;
    // The tables grow as a text needs; entries from m_linkCount on are spare,
    // kept so that the layout of every repaint reuses them.
    std::vector<CRect> m_linkRects;
    std::vector<std::string> m_linkWords;
    int m_linkCount = 0;
};
