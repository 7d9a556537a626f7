#pragma once
// Whether Caps Lock, Num Lock and Scroll Lock are on (VK_CAPITAL,
// VK_NUMLOCK, VK_SCROLL). On X11 the keyboard is asked; elsewhere Qt gives
// no way to ask, so the state follows the lock keys pressed in the program,
// starting from off.
bool IsKeyLockOn(unsigned virtualKey);
// Every key press the program's windows see passes here.
void NoteKeyPressed(unsigned virtualKey);
// Whether the state comes from the keyboard itself.
bool KeyLockStateIsAsked();
