#pragma once
// Push buttons: a click sends the control's id to its parent as a command.
#include <string>

#include "wnd.h"

class CButton : public CWnd {
   public:
    bool Create(const std::string& caption, unsigned long style, const CRect& rect, CWnd* parent,
                unsigned id);
    // What a click with the mouse (or Space on the focused button) does.
    void Click();
    // The letter after '&' in the caption, in capitals; 0 when none.
    unsigned Mnemonic() const;
};

// A static control: text or the program's icon, drawn by the platform.
class CStatic : public CWnd {
   public:
    bool CreateText(const std::string& text, const CRect& rect, CWnd* parent, unsigned id);
    bool CreateIcon(int iconId, const CRect& rect, CWnd* parent, unsigned id);
};
