#pragma once
// A single-line edit control with an optional length limit.
#include <string>

#include "wnd.h"

constexpr unsigned long ES_AUTOHSCROLL = 0x80;

class CEdit : public CWnd {
   public:
    bool Create(unsigned long style, const CRect& rect, CWnd* parent, unsigned id);
    // The control's text (not a caption); UTF-8.
    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;
    // At most `count` characters can be typed or set; 0 lifts the limit.
    // Counted in UTF-8 bytes, for text bound for a byte field, the limit
    // holds for what is typed or pasted; text set by the program is kept
    // whole, to be checked when it comes back.
    enum class LimitUnit { characters, utf8Bytes };
    void LimitText(int count, LimitUnit unit = LimitUnit::characters);
    int GetLimitText() const;
    void SetSel(int start, int end);
};
