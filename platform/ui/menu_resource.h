#pragma once
// Menus and accelerator tables held as data, by resource id.
#include <string>
#include <vector>

#include "constants.h"

// ID_FILE_MRU_FILE1 is the placeholder the framework fills with the
// recent-file list, of this many slots.
constexpr unsigned kRecentFileSlots = 4;

struct MenuItem {
    enum Kind { Command, Separator, Popup };
    Kind kind = Command;
    unsigned id = 0;
    std::string text;  // "\t" separates the shortcut text
    bool grayed = false;
    std::vector<MenuItem> items;  // a popup's items

    static MenuItem Item(unsigned id, std::string text) { return {Command, id, std::move(text), false, {}}; }
    static MenuItem Line() { return {Separator, 0, {}, false, {}}; }
    static MenuItem Sub(std::string text, std::vector<MenuItem> items) {
        return {Popup, 0, std::move(text), false, std::move(items)};
    }
};

struct MenuResource {
    unsigned id = 0;
    std::vector<MenuItem> popups;
};

// Accelerator modifier flags, the classic values.
enum AcceleratorFlags : unsigned { FSHIFT = 0x04, FCONTROL = 0x08, FALT = 0x10 };

struct Accelerator {
    unsigned key = 0;  // virtual key
    unsigned modifiers = 0;
    unsigned command = 0;
};

void RegisterMenu(MenuResource menu);
const MenuResource* FindMenu(unsigned id);
void RegisterAccelerators(unsigned id, std::vector<Accelerator> table);
const std::vector<Accelerator>* FindAccelerators(unsigned id);
// The command of `key` with exactly these modifiers; 0 when there is none.
unsigned TranslateAcceleratorKey(const std::vector<Accelerator>& table, unsigned key, unsigned modifiers);
// The status-bar prompt of a command: its string up to the first "\n".
std::string CommandPrompt(unsigned id);
