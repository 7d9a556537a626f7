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
    // At most `chars` characters can be typed or set; 0 lifts the limit.
    void LimitText(int chars);
    int GetLimitText() const;
    void SetSel(int start, int end);
};
