#pragma once
// Word wrap of the marked-up text in the font selected into a context, and
// its drawing, which also fills the link table with what it drew.
#include <string>
#include <string_view>
#include <vector>

#include "hypertext.h"
#include "platform/gdi/color.h"
#include "platform/gdi/dc.h"

constexpr int kLeftMargin = 10;
constexpr int kTopMargin = 10;
constexpr COLORREF kLinkColor = RGB(200, 0, 0);

struct PlacedWord {
    std::string text;
    bool isLink = false;
    CRect rect;  // page coordinates: x, y, x + cx, y + cy
};

// Every word of `text` in order, placed from (10, 10) with lines wrapped at
// `width`. A word never splits: one wider than the line stands alone.
std::vector<PlacedWord> LayOutHypertext(const CDC& dc, std::string_view text, int width);

// Lays the document's text out, draws it and rebuilds its link table, so
// the links always match what was drawn last.
void DrawHypertext(CDC& dc, CHypertext& hypertext, int width);
