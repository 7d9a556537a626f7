#pragma once
// Windows: a client surface that persists between paints ("the screen" of
// the window), messages delivered as virtual handlers, and the classic
// window operations. The Qt side lives in window_widget.cpp.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/color.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/surface.h"
#include "platform/ui/constants.h"

class CDC;
class QWidget;
class WindowWidget;
struct IconResource;

class CWnd {
   public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // A top-level window whose client area is `clientSize`; the caption and
    // frame are added outside it.
    bool CreateTopLevel(const std::string& caption, CSize clientSize, bool dialogFrame);
    // A child window of `parent`, placed at `rect` in its client coordinates.
    bool CreateChild(CWnd* parent, const CRect& rect, unsigned id, unsigned long style);
    bool DestroyWindow();
    bool IsWindow() const { return m_qwidget != nullptr; }

    // Message handlers.
    virtual void OnPaint();
    virtual bool OnEraseBkgnd(CDC* dc);
    virtual void OnLButtonDown(unsigned flags, CPoint point);
    virtual void OnLButtonUp(unsigned flags, CPoint point);
    virtual void OnLButtonDblClk(unsigned flags, CPoint point);
    virtual void OnRButtonDown(unsigned flags, CPoint point);
    virtual void OnRButtonUp(unsigned flags, CPoint point);
    virtual void OnMouseMove(unsigned flags, CPoint point);
    // The wheel turned by `delta` (120 a notch, positive away from the user,
    // or to the right) over `point` in client coordinates; true when taken,
    // else the parent window is offered it.
    virtual bool OnMouseWheel(unsigned flags, short delta, CPoint point);
    virtual bool OnMouseHWheel(unsigned flags, short delta, CPoint point);
    virtual void OnKeyDown(unsigned nChar, unsigned repeatCount, unsigned flags);
    // Runs before OnKeyDown; true when the key was taken (dialogs take Enter
    // and Esc there).
    virtual bool PreTranslateKeyDown(unsigned nChar);
    // Offered every key press in this window or its children, with the
    // modifiers (FSHIFT, FCONTROL, FALT), before anything else; true when it
    // was an accelerator.
    virtual bool TranslateAccelerator(unsigned virtualKey, unsigned modifiers);
    virtual void OnKeyUp(unsigned nChar, unsigned repeatCount, unsigned flags);
    virtual void OnChar(unsigned nChar, unsigned repeatCount, unsigned flags);
    virtual void OnTimer(unsigned id);
    // A command from a menu, an accelerator or a child control; true when handled.
    virtual bool OnCommand(unsigned id);
    virtual void OnSize(int cx, int cy);
    virtual void OnDestroy();
    // The user asked to close the window (the close box).
    virtual void OnClose();
    // Used while the minimised window is dragged; 0 means none.
    virtual const IconResource* OnQueryDragIcon();

    // Invalidation: the region collects until the next paint, which comes
    // after input and timers, as on the classic platform.
    void Invalidate(bool erase = true);
    void InvalidateRect(const CRect* rect, bool erase = true);
    // Runs a pending paint now.
    void UpdateWindow();
    // Runs `call` from the event loop once the event being delivered now is
    // done, as a posted message; dropped when the window is destroyed first.
    void PostCall(std::function<void()> call);
    // The close box's request, posted: the window is never destroyed inside
    // the event (a menu's key or click) that asked for it.
    void PostClose();
    void PostCommand(unsigned id);
    bool HasPendingPaint() const { return !m_invalid.IsRectEmpty(); }
    CRect PendingPaintRect() const { return m_invalid; }

    void GetClientRect(CRect* rect) const;
    // Outer rectangle in screen coordinates, caption and frame included.
    void GetWindowRect(CRect* rect) const;
    // Where the client area's top left corner lies on the screen.
    virtual CPoint ClientOriginOnScreen() const;
    // Outer position and size, as SetWindowPos on the classic platform.
    bool SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, unsigned flags);
    void CenterWindow(CWnd* alternateOwner = nullptr);
    bool IsIconic() const;
    bool ShowWindow(int command);
    bool IsWindowVisible() const;
    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;
    bool EnableWindow(bool enable = true);
    bool IsWindowEnabled() const;
    void SetFocus();

    CWnd* SetCapture();
    static bool ReleaseCapture();
    static CWnd* GetCapture();

    unsigned SetTimer(unsigned id, unsigned milliseconds);
    bool KillTimer(unsigned id);
    bool IsTimerRunning(unsigned id) const;
    unsigned TimerPeriod(unsigned id) const;

    CWnd* GetParent() const { return m_parent; }
    // The window a top-level window belongs to and stays above; none here.
    virtual CWnd* GetOwner() const { return nullptr; }
    CWnd* GetDlgItem(unsigned id) const;
    // Child windows in the order they were made.
    const std::vector<CWnd*>& Children() const { return m_children; }
    unsigned GetDlgCtrlID() const { return m_id; }
    unsigned long GetStyle() const { return m_style; }

    // A box owned by this window; without a caption of its own it has the
    // platform's default caption.
    int MessageBox(const std::string& text, const char* caption = nullptr, unsigned type = MB_OK);
    long SendMessage(unsigned message, unsigned long wParam = 0, long lParam = 0);

    void SetBackgroundColor(COLORREF color) { m_background = color; }
    COLORREF GetBackgroundColor() const { return m_background; }
    // The pixels are made on first use, at the size the window has then: a
    // frame that grows by its menu and status bar before it is shown makes
    // each surface once, not once and again at the new size.
    Surface& ClientSurface();
    const Surface& ClientSurface() const;
    // Whether the pixels exist yet; until then every one is BlankPixel().
    bool HasClientSurface() const { return m_surfaceMade; }
    Pixel BlankPixel() const { return m_unmadeFill; }
    void SetIcon(const IconResource* icon);

    // Called by the platform.
    QWidget* Widget() const { return m_qwidget; }
    // Children register themselves so that GetDlgItem finds them.
    void AddChild(CWnd* child);
    void RemoveChild(CWnd* child);
    void DispatchPaint();
    // The window system showed the window, or uncovered part of it (client
    // coordinates of the top-level window): both need painting afresh.
    void Shown();
    void Exposed(const CRect& rect);
    void ClientResized(int cx, int cy);
    void WidgetGone();
    CRect TakeInvalidRect(bool* erase);
    void Show(const CRect& deviceRect);

   protected:
    // The frame's nominal thickness: caption and borders around the client.
    virtual CSize NonClientSize() const;
    // A control was made on this window; dialogs watch its keys.
    virtual void ControlAttached(QWidget* control);
    unsigned long m_style = 0;

   protected:
    friend class WindowWidget;
    friend class CButton;
    void SchedulePaint();
    // The client size a top-level window may have on this screen.
    CSize BoundedClientSize(CSize wanted) const;

    // Controls have a widget of their own kind: then m_widget is null.
    void AttachControlWidget(QWidget* widget, CWnd* parent, unsigned id, unsigned long style);
    WindowWidget* m_widget = nullptr;
    QWidget* m_qwidget = nullptr;
    CWnd* m_parent = nullptr;
    std::vector<CWnd*> m_children;
    unsigned m_id = 0;
    bool m_topLevel = false;
    bool m_paintScheduled = false;
    void ResetSurface(CSize size);
    CSize m_clientSize{};
    mutable Surface m_surface;
    mutable bool m_surfaceMade = false;
    // What the pixels not made yet hold: the background at the window's creation.
    Pixel m_unmadeFill = 0;
    COLORREF m_background = RGB(255, 255, 255);
    CRect m_invalid{};
    bool m_eraseRequested = false;
    CPoint m_outerPos{};
    std::unique_ptr<struct TimerSet> m_timers;
};

// A top-level window's position moved so that the whole window lies on the
// screen where it fits.
CPoint KeepOnScreen(CPoint at, CSize outer);
