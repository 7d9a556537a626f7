/*
 * Places the marked-up words on lines, draws them and records where each link landed. Measuring
 * uses the font selected in the context, so the caller selects it before either function runs.
 */
#include "hypertext_layout.h"

#include "markup.h"

std::vector<PlacedWord> LayOutHypertext(const CDC& dc, std::string_view text, int width) {
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    const int lineHeight = tm.tmHeight + tm.tmExternalLeading;
    std::vector<PlacedWord> words;
    int x = kLeftMargin;
    int y = kTopMargin;
    while (const auto word = NextWord(text)) {
        const MarkedWord marked = ApplyMarkup(*word);
        // The break comes before the word that held the newline. "displayed.\n\n" is cut into
        // "displayed.", "\n" and "\n", so y moves down two lines and two empty words are placed.
        if (marked.breaksLine) {
            x = kLeftMargin;
            y += lineHeight;
        }
        std::string shown(marked.text);
        const CSize extent = dc.GetTextExtent(shown);
        // At width 200, a word 50 wide at x = 160 would end at 210, so it starts the next line at
        // x = 10.
        if (x + extent.cx > width) {
            x = kLeftMargin;
            y += lineHeight;
        }
        words.push_back({std::move(shown), marked.isLink, {x, y, x + extent.cx, y + extent.cy}});
        x += extent.cx;
    }
    return words;
}

void DrawHypertext(CDC& dc, CHypertext& hypertext, int width) {
    hypertext.ClearLinks();
    for (const PlacedWord& word : LayOutHypertext(dc, hypertext.GetText(), width)) {
        if (!word.isLink) {
            dc.TextOut(word.rect.left, word.rect.top, word.text);
            continue;
        }
        const COLORREF previous = dc.SetTextColor(kLinkColor);
        dc.TextOut(word.rect.left, word.rect.top, word.text);
        dc.SetTextColor(previous);
        hypertext.AddLink(word.text, word.rect);
    }
}
