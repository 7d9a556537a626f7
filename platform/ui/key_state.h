#pragma once
// Whether Shift, Ctrl or Alt (VK_SHIFT, VK_CONTROL, VK_MENU) was held when
// the input event being handled was made, as the classic GetKeyState says
// it: negative while held, 0 otherwise. A key handler asks this for its
// modifiers; the window system's state now may already differ.
short GetKeyState(int virtualKey);
// The platform notes the modifiers of each input event before its handlers
// run, as accelerator flags (FSHIFT, FCONTROL, FALT).
void NoteInputModifiers(unsigned modifiers);
