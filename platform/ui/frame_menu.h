#pragma once
// The frame's menu bar, built from the menu resource. Enabling comes from
// the frame's command route right before a popup opens; a highlighted item
// shows its prompt in the status bar.
#include <memory>
#include <string>
#include <vector>

#include "menu_resource.h"

class CFrameWnd;

struct MenuItemState {
    unsigned id = 0;
    std::string text;
    bool separator = false;
    bool enabled = false;
    bool checked = false;
};

class FrameMenuBar {
   public:
    FrameMenuBar(CFrameWnd* frame, const MenuResource& menu);
    ~FrameMenuBar();
    FrameMenuBar(const FrameMenuBar&) = delete;
    FrameMenuBar& operator=(const FrameMenuBar&) = delete;

    int Height() const;
    void SetWidth(int width);

    // What a user does with the menu: open a popup (its items as shown),
    // highlight an item, close it, choose an item (false when disabled).
    std::vector<std::string> PopupTitles() const;
    std::vector<MenuItemState> OpenPopup(int index);
    bool HighlightItem(int index, unsigned id);
    void ClosePopup(int index);
    bool ChooseItem(unsigned id);
    // Opens popup `index` as the menu bar does and delivers a key press to
    // the open popup (a mnemonic letter chooses its item); false when the
    // popup did not open.
    bool PressKeyInPopup(int index, unsigned virtualKey);

   private:
    struct Impl;
    std::unique_ptr<Impl> m;
};
