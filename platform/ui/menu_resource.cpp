/*
 * Keeps menus and accelerator tables in two process-wide maps by id, filled by the Register
 * functions and read by the Find functions, and looks up the commands and prompts that go with
 * them.
 */
#include "menu_resource.h"

#include <map>

#include "platform/core/resources.h"

namespace {
// Built on first use, so a registration made during static initialisation finds it ready.
std::map<unsigned, MenuResource>& menus() {
    static std::map<unsigned, MenuResource> m;
    return m;
}
std::map<unsigned, std::vector<Accelerator>>& accelerators() {
    static std::map<unsigned, std::vector<Accelerator>> a;
    return a;
}
}  // namespace

void RegisterMenu(MenuResource menu) {
    unsigned id = menu.id;
    // A second menu with the same id replaces the first in place.
    menus()[id] = std::move(menu);
}

const MenuResource* FindMenu(unsigned id) {
    auto it = menus().find(id);
    return it == menus().end() ? nullptr : &it->second;
}

void RegisterAccelerators(unsigned id, std::vector<Accelerator> table) {
    accelerators()[id] = std::move(table);
}

const std::vector<Accelerator>* FindAccelerators(unsigned id) {
    auto it = accelerators().find(id);
    return it == accelerators().end() ? nullptr : &it->second;
}

unsigned TranslateAcceleratorKey(const std::vector<Accelerator>& table, unsigned key, unsigned modifiers) {
    for (const auto& a : table)
        if (a.key == key && a.modifiers == modifiers) return a.command;
    return 0;
}

std::string CommandPrompt(unsigned id) {
    std::string text = LoadResourceString(static_cast<int>(id));
    // Without a newline find gives npos, and substr keeps the whole string.
    return text.substr(0, text.find('\n'));
}
