#pragma once
// A list box of text lines, in the order added unless it sorts.
#include <string>

#include "wnd.h"

constexpr unsigned long LBS_NOTIFY = 0x1;
constexpr unsigned long LBS_SORT = 0x2;
constexpr unsigned long LBS_NOINTEGRALHEIGHT = 0x100;
constexpr unsigned long WS_VSCROLL = 0x00200000;
constexpr unsigned long WS_BORDER = 0x00800000;
constexpr int LB_ERR = -1;

class CListBox : public CWnd {
   public:
    bool Create(unsigned long style, const CRect& rect, CWnd* parent, unsigned id);
    // The index of the new line.
    int AddString(const std::string& text);
    int GetCount() const;
    std::string GetText(int index) const;
    // LB_ERR when no line is selected.
    int GetCurSel() const;
    int SetCurSel(int index);
};
