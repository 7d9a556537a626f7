/*
 * Records which lines stand inverted on a view, so that inverting the same ones a second time
 * takes them off again.
 */
#include "shown_lines.h"

#include <algorithm>

#include "inverted_lines.h"
#include "platform/ui/window_dc.h"

void ShownLines::Toggle(CPoint from, CPoint to) {
    // A line without length inverts nothing.
    if (from == to) return;
    // Ends compare in order: A to B never cancels B to A.
    auto same = [&](const Line& l) { return l.from == from && l.to == to; };
    if (auto it = std::find_if(m_lines.begin(), m_lines.end(), same); it != m_lines.end())
        m_lines.erase(it);
    else
        m_lines.push_back({from, to});
}

void ShownLines::EraseAll(CWnd& view) {
    if (m_lines.empty()) return;
    CClientDC client(&view);
    for (const Line& l : m_lines) InvertLine(&client, l.from, l.to);
    m_lines.clear();
}
