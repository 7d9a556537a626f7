#pragma once
// What tests use to act as the user: real input through the platform's own
// event path, timer ticks on demand, and what the window shows.
#include <string>
#include <vector>

#include "message_box.h"
#include "platform/gdi/surface.h"

class CWnd;

// Delivers queued work (paints, posted events) as the message loop would.
void PumpEvents();

void SendLButtonDown(CWnd* wnd, CPoint point, unsigned flags = 0);
void SendLButtonUp(CWnd* wnd, CPoint point, unsigned flags = 0);
void SendRButtonDown(CWnd* wnd, CPoint point, unsigned flags = 0);
void SendRButtonUp(CWnd* wnd, CPoint point, unsigned flags = 0);
void SendMouseMove(CWnd* wnd, CPoint point, unsigned flags = 0);
// `modifiers` are accelerator flags: FSHIFT, FCONTROL, FALT.
void SendKey(CWnd* wnd, unsigned virtualKey, unsigned modifiers = 0);
// Makes the window the one the keyboard types into, as a click on it does.
void ActivateWindow(CWnd* topLevel);
// A key where the window's keyboard focus is, as the keyboard delivers it.
void SendKeyToFocus(CWnd* topLevel, unsigned virtualKey, unsigned modifiers = 0);
// The child control that has the window's keyboard focus, or nullptr.
CWnd* FocusedControl(CWnd* topLevel);
// The window system reporting part of a shown window as visible again.
void ExposeWindow(CWnd* topLevel, const CRect& rect);
// A click of the child control with this id, as the mouse makes it.
bool ClickControl(CWnd* parent, unsigned id);
// The close box of a top-level window.
void SendClose(CWnd* wnd);
// The tick of a running window timer; false when the timer is not running.
bool FireTimer(CWnd* wnd, unsigned id);
// The window as a user sees it, child controls included.
Surface GrabWindow(CWnd* wnd);

// Records every message box shown while it lives and answers them, after
// running the event loop as a box on screen does.
class MessageBoxRecorder {
   public:
    explicit MessageBoxRecorder(int answer = IDOK);
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    const std::vector<MessageBoxRequest>& Boxes() const { return m_boxes; }
    std::vector<std::string> Texts() const;
    void Clear() { m_boxes.clear(); }

   private:
    std::vector<MessageBoxRequest> m_boxes;
    MessageBoxPresenter m_previous;
};

// Writes a surface as a PNG file, to look at what a window showed.
bool SaveSurfacePng(const Surface& surface, const std::string& path);

// The mouse wheel over `point` (client coordinates): `delta` in the wheel's
// units, 120 a notch, positive away from the user; `horizontal` for the
// tilt wheel, positive to the right. `flags` as for mouse messages.
void SendWheel(CWnd* wnd, CPoint point, int delta, bool horizontal = false, unsigned flags = 0);
