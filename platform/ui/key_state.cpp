/*
 * Keeps the modifiers last noted and answers GetKeyState from them; any key but the three
 * modifiers gives 0.
 */
#include "key_state.h"

#include "constants.h"
#include "menu_resource.h"

namespace {
unsigned g_modifiers = 0;
}  // namespace

short GetKeyState(int virtualKey) {
    unsigned flag = 0;
    switch (virtualKey) {
        case VK_SHIFT:
            flag = FSHIFT;
            break;
        case VK_CONTROL:
            flag = FCONTROL;
            break;
        case VK_MENU:
            flag = FALT;
            break;
        default:
            return 0;
    }
    // 0x8000 sets the sign bit of a 16-bit short, giving -32768.
    return (g_modifiers & flag) ? static_cast<short>(0x8000) : 0;
}

void NoteInputModifiers(unsigned modifiers) { g_modifiers = modifiers; }
