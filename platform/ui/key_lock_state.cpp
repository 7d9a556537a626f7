/*
 * Answers lock key questions from the X11 keyboard indicators when they can be read, and otherwise
 * from three flags that NoteKeyPressed flips. The flags are kept up even while X11 answers, so
 * IsKeyLockOn can fall back to them at any call.
 */
#include "key_lock_state.h"

#include <QGuiApplication>

#include "constants.h"

#ifdef SUITE_HAVE_XKB
#include <QtGui/qguiapplication_platform.h>
// X11 headers define names that clash with ours; keep them last.
#include <X11/XKBlib.h>
#endif

namespace {
bool g_caps = false;
bool g_num = false;
bool g_scroll = false;

bool* TrackedStateOf(unsigned vk) {
    switch (vk) {
        case VK_CAPITAL:
            return &g_caps;
        case VK_NUMLOCK:
            return &g_num;
        case VK_SCROLL:
            return &g_scroll;
        default:
            return nullptr;
    }
}

#ifdef SUITE_HAVE_XKB
Display* X11Display() {
    // On any Qt platform but xcb there is no X display to ask, so the tracked flags decide.
    if (!qGuiApp || QGuiApplication::platformName() != "xcb") return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// The keyboard's own indicator, by its X name; -1 when it cannot be asked.
int AskX11(unsigned vk) {
    Display* display = X11Display();
    if (!display) return -1;
    const char* name = vk == VK_CAPITAL ? "Caps Lock" : vk == VK_NUMLOCK ? "Num Lock" : "Scroll Lock";
    // True asks only for an atom that already exists; 0 means the server knows no such name.
    Atom atom = XInternAtom(display, name, True);
    if (atom == 0) return -1;
    Bool state = False;
    if (!XkbGetNamedIndicator(display, atom, nullptr, &state, nullptr, nullptr)) return -1;
    return state ? 1 : 0;
}
#else
int AskX11(unsigned) { return -1; }
#endif
}  // namespace

// Caps Lock stands for all three keys here.
bool KeyLockStateIsAsked() { return AskX11(VK_CAPITAL) >= 0; }

bool IsKeyLockOn(unsigned vk) {
    bool* tracked = TrackedStateOf(vk);
    if (!tracked) return false;
    int asked = AskX11(vk);
    return asked >= 0 ? asked == 1 : *tracked;
}

void NoteKeyPressed(unsigned vk) {
    if (bool* tracked = TrackedStateOf(vk)) *tracked = !*tracked;
}
