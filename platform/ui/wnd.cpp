/*
 * Carries a classic window on top of a Qt widget, with the client pixels in a surface of its own.
 * Invalidations gather in one rectangle and post one paint request; DispatchPaint answers it with
 * OnPaint, whose context draws on the surface, and Show has the widget copy that to the screen.
 * Windows created here have both m_widget and m_qwidget, while an attached control has only
 * m_qwidget and draws itself. The C++ object and the widget can end in either order, so each side
 * clears its pointer to the other.
 */
#include "wnd.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <map>

#include "icon.h"
#include "message_box.h"
#include "metrics.h"
#include "platform/core/resources.h"
#include "platform/gdi/dc.h"
#include "window_dc.h"
#include "window_widget.h"

// A window's timers by id. They have no Qt parent, so CWnd deletes them itself.
struct TimerSet {
    std::map<unsigned, QTimer*> timers;
};

namespace {
// The one window that has the mouse capture. It is not owned, so a window that goes away must
// clear it.
CWnd* g_capture = nullptr;

// The classic minimum tracking size: a caption with its buttons.
constexpr CSize kMinTrackSize{112, 27};
}  // namespace

CWnd::CWnd() : m_timers(std::make_unique<TimerSet>()) {}

// Children are not deleted, only cut loose, so that their own destructors do not call RemoveChild
// on a dead parent. Detach comes before the delete because the widget's destructor would otherwise
// call back into this object.
CWnd::~CWnd() {
    if (g_capture == this) g_capture = nullptr;
    for (auto& [id, timer] : m_timers->timers) delete timer;
    m_timers->timers.clear();
    if (m_parent) m_parent->RemoveChild(this);
    for (CWnd* child : m_children) child->m_parent = nullptr;
    if (m_widget) m_widget->Detach();
    delete m_qwidget;
}

// Makes the widget but does not show it; false if the window already has one. A dialog frame gets
// a fixed size.
bool CWnd::CreateTopLevel(const std::string& caption, CSize clientSize, bool dialogFrame) {
    if (m_qwidget) return false;
    m_topLevel = true;
    m_widget = new WindowWidget(this, nullptr);
    m_qwidget = m_widget;
    Qt::WindowFlags flags =
        dialogFrame ? (Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
                    : Qt::Window;
    m_widget->setWindowFlags(flags);
    m_widget->setWindowTitle(QString::fromStdString(caption));
    // Surface and widget take the same bounded size, so a resize event reporting that size finds
    // nothing changed in ClientResized and does not call OnSize.
    clientSize = BoundedClientSize(clientSize);
    ResetSurface(clientSize);
    if (dialogFrame)
        m_widget->setFixedSize(clientSize.cx, clientSize.cy);
    else
        m_widget->resize(clientSize.cx, clientSize.cy);
    Invalidate(true);
    return true;
}

// Fails if this window already has a widget or the parent has none. `rect` is in the parent's
// client coordinates, and a negative width or height counts as 0 for the surface.
bool CWnd::CreateChild(CWnd* parent, const CRect& rect, unsigned id, unsigned long style) {
    if (m_qwidget || !parent || !parent->m_qwidget) return false;
    m_widget = new WindowWidget(this, parent->m_qwidget);
    m_qwidget = m_widget;
    m_parent = parent;
    m_id = id;
    m_style = style;
    parent->AddChild(this);
    ResetSurface({std::max(rect.Width(), 0), std::max(rect.Height(), 0)});
    m_widget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    if (style & WS_VISIBLE) m_widget->show();
    Invalidate(true);
    return true;
}

// Adopts a ready-made Qt control. m_widget stays null, which is how the paint code knows to leave
// the control alone.
void CWnd::AttachControlWidget(QWidget* widget, CWnd* parent, unsigned id, unsigned long style) {
    m_qwidget = widget;
    m_parent = parent;
    m_id = id;
    m_style = style;
    parent->AddChild(this);
    // Qt deletes a control along with its parent widget; clearing the pointer here keeps the
    // destructor from deleting it a second time.
    QObject::connect(widget, &QObject::destroyed, [this] { m_qwidget = nullptr; });
    widget->setEnabled(!(style & WS_DISABLED));
    // Only tab stops are reached with Tab; a click still focuses a control.
    if (!(style & WS_TABSTOP) && (widget->focusPolicy() & Qt::TabFocus))
        widget->setFocusPolicy(Qt::ClickFocus);
    parent->ControlAttached(widget);
    if (style & WS_VISIBLE) widget->show();
}

void CWnd::ControlAttached(QWidget*) {}

// Drops the pixels and notes only size and colour. The memory is taken when ClientSurface is first
// called, so a window that never draws needs none.
void CWnd::ResetSurface(CSize size) {
    m_clientSize = size;
    m_surface = Surface();
    m_surfaceMade = false;
    m_unmadeFill = PixelFromColorRef(m_background);
}

Surface& CWnd::ClientSurface() {
    return const_cast<Surface&>(static_cast<const CWnd*>(this)->ClientSurface());
}

// Makes the pixels on first use, in the colour noted in m_unmadeFill and not in a background set
// since then.
const Surface& CWnd::ClientSurface() const {
    if (!m_surfaceMade) {
        m_surface = Surface(m_clientSize.cx, m_clientSize.cy, m_unmadeFill);
        m_surfaceMade = true;
    }
    return m_surface;
}

void CWnd::AddChild(CWnd* child) { m_children.push_back(child); }

void CWnd::RemoveChild(CWnd* child) {
    m_children.erase(std::remove(m_children.begin(), m_children.end(), child), m_children.end());
}

// Ends the widget but not the CWnd, which also stays in its parent's child list. OnDestroy runs
// first, while the widget still exists; a second call returns false.
bool CWnd::DestroyWindow() {
    if (!m_qwidget) return false;
    OnDestroy();
    for (auto& [id, timer] : m_timers->timers) delete timer;
    m_timers->timers.clear();
    // Must come before m_qwidget is cleared, since ReleaseCapture needs it to give up Qt's mouse
    // grab.
    if (g_capture == this) ReleaseCapture();
    if (m_widget) m_widget->Detach();
    QWidget* widget = m_qwidget;
    // Both pointers are cleared before the delete, so code that runs during it already sees a
    // window without a widget.
    m_widget = nullptr;
    m_qwidget = nullptr;
    delete widget;
    return true;
}

// Called by the widget's destructor when Qt deletes it, for example with its parent, so that it is
// not deleted twice.
void CWnd::WidgetGone() {
    m_widget = nullptr;
    m_qwidget = nullptr;
}

// The context does the work though its body is empty: it takes the invalid area, erases it if
// asked and shows it at the end.
void CWnd::OnPaint() { CPaintDC dc(this); }

bool CWnd::OnEraseBkgnd(CDC* dc) {
    dc->FillSolidRect(dc->GetClipBox(), m_background);
    return true;
}

void CWnd::OnLButtonDown(unsigned, CPoint) {}
void CWnd::OnLButtonUp(unsigned, CPoint) {}
// A double click counts as a second press unless a window handles it, so quick clicking loses no
// click.
void CWnd::OnLButtonDblClk(unsigned flags, CPoint point) { OnLButtonDown(flags, point); }
void CWnd::OnRButtonDown(unsigned, CPoint) {}
void CWnd::OnRButtonUp(unsigned, CPoint) {}
void CWnd::OnMouseMove(unsigned, CPoint) {}
// False makes the widget ignore the event, and Qt then offers the wheel to the parent widget.
bool CWnd::OnMouseWheel(unsigned, short, CPoint) { return false; }
bool CWnd::OnMouseHWheel(unsigned, short, CPoint) { return false; }
void CWnd::OnKeyDown(unsigned, unsigned, unsigned) {}
bool CWnd::PreTranslateKeyDown(unsigned) { return false; }
bool CWnd::TranslateAccelerator(unsigned, unsigned) { return false; }
void CWnd::OnKeyUp(unsigned, unsigned, unsigned) {}
void CWnd::OnChar(unsigned, unsigned, unsigned) {}
void CWnd::OnTimer(unsigned) {}
bool CWnd::OnCommand(unsigned) { return false; }
void CWnd::OnSize(int, int) {}
void CWnd::OnDestroy() {}
void CWnd::OnClose() { DestroyWindow(); }
const IconResource* CWnd::OnQueryDragIcon() { return nullptr; }

void CWnd::Invalidate(bool erase) { InvalidateRect(nullptr, erase); }

// A null `rect` means the whole client area; a part outside it is cut off, and if nothing is left
// no paint is queued.
void CWnd::InvalidateRect(const CRect* rect, bool erase) {
    const CRect bounds{0, 0, m_clientSize.cx, m_clientSize.cy};
    CRect r = rect ? rect->Intersect(bounds) : bounds;
    if (r.IsRectEmpty()) return;
    // One rectangle has to cover all requests: {0,0,10,10} and {90,90,100,100} become
    // {0,0,100,100}. An erase asked for once holds for the whole of it until the next paint.
    m_invalid = m_invalid.Union(r);
    m_eraseRequested = m_eraseRequested || erase;
    SchedulePaint();
}

// Keeps at most one request posted per DispatchPaint, so a run of invalidations ends in a single
// paint.
void CWnd::SchedulePaint() {
    if (m_paintScheduled || !m_widget) return;
    m_paintScheduled = true;
    m_widget->PostPaintRequest();
}

// Paints now instead of from the queue. The request already posted later finds nothing invalid,
// unless more was added since.
void CWnd::UpdateWindow() {
    if (HasPendingPaint()) DispatchPaint();
}

void CWnd::PostCall(std::function<void()> call) {
    if (!m_qwidget) return;
    // The destructor deletes the widget, so a live widget means that the window captured by the
    // call is alive too. If it has gone by then, the call is dropped.
    QPointer<QWidget> alive(m_qwidget);
    // Delivered to the application object, not to a widget that the call
    // may destroy; the window's widget dies with the window.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [alive, call = std::move(call)] {
            if (alive) call();
        },
        Qt::QueuedConnection);
}

void CWnd::PostClose() {
    PostCall([this] { OnClose(); });
}

void CWnd::PostCommand(unsigned id) {
    PostCall([this, id] { OnCommand(id); });
}

void CWnd::DispatchPaint() {
    // Cleared before the early returns: a hidden window keeps its invalid area, and the Invalidate
    // from Shown must be able to post a new request.
    m_paintScheduled = false;
    if (m_invalid.IsRectEmpty() || !m_qwidget) return;
    // Kept for the paint that showing the window brings.
    if (!m_qwidget->isVisible()) return;
    OnPaint();
    // A handler that never began a paint must not be asked again and again.
    m_invalid = {};
    m_eraseRequested = false;
}

// Hands the area over and clears it, so a second context in the same paint gets an empty one.
CRect CWnd::TakeInvalidRect(bool* erase) {
    CRect r = m_invalid;
    *erase = m_eraseRequested;
    m_invalid = {};
    m_eraseRequested = false;
    return r;
}

void CWnd::Shown() { Invalidate(true); }

// Invalidates `rect` here and the part of it that falls on each child window, moved into that
// child's coordinates. With {50,50,100,100} and a child of 20 by 30 at (60,40), the shared part is
// {60,50,80,70} and the child gets {0,10,20,30}.
void CWnd::Exposed(const CRect& rect) {
    if (!m_qwidget || !m_qwidget->isVisible()) return;
    InvalidateRect(&rect, true);
    for (CWnd* child : m_children) {
        if (!child->m_widget) continue;  // controls are drawn by the platform
        QPoint origin = child->m_qwidget->mapTo(m_qwidget, QPoint(0, 0));
        CRect part = rect.Intersect({origin.x(), origin.y(), origin.x() + child->m_clientSize.cx,
                                     origin.y() + child->m_clientSize.cy});
        if (part.IsRectEmpty()) continue;
        child->Exposed(part.Offset(-origin.x(), -origin.y()));
    }
}

// Asks Qt to copy the surface to the screen later; it does not lead to OnPaint.
void CWnd::Show(const CRect& rect) {
    if (m_widget && !rect.IsRectEmpty()) m_widget->update(rect.left, rect.top, rect.Width(), rect.Height());
}

// Reached both from the widget's resize event and directly from SetWindowPos. Whichever comes
// second finds the size unchanged and returns, so OnSize runs once per change.
void CWnd::ClientResized(int cx, int cy) {
    if (cx == m_clientSize.cx && cy == m_clientSize.cy) return;
    int oldW = m_clientSize.cx;
    int oldH = m_clientSize.cy;
    const Pixel fill = PixelFromColorRef(m_background);
    // Pixels never made all hold one colour; while the new strips would take
    // the same one, the surface need not exist yet to be resized.
    if (m_surfaceMade || fill != m_unmadeFill) ClientSurface().Resize(cx, cy, fill);
    m_clientSize = {std::max(cx, 0), std::max(cy, 0)};
    // Size and surface are already the new ones here, so the handler can lay out children by them.
    OnSize(cx, cy);
    // Uncovered strips need painting; the classic frame repaints them erased.
    CRect right{oldW, 0, cx, cy};
    // From 100 by 80 to 120 by 80 only {100,0,120,80} is repainted. To 120 by 90 the strips are
    // {100,0,120,90} and {0,80,120,90}, and the one rectangle covering both is the whole client
    // area.
    CRect bottom{0, oldH, cx, cy};
    InvalidateRect(&right, true);
    InvalidateRect(&bottom, true);
}

void CWnd::GetClientRect(CRect* rect) const { *rect = {0, 0, m_clientSize.cx, m_clientSize.cy}; }

// Limits a client size. For a top-level window the least is the minimum outer size less the frame
// and the most is the screen area; a child is only kept from going negative.
CSize CWnd::BoundedClientSize(CSize wanted) const {
    if (!m_topLevel) return {std::max(wanted.cx, 0), std::max(wanted.cy, 0)};
    CSize nc = NonClientSize();
    CSize most{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    CSize least{kMinTrackSize.cx - nc.cx, kMinTrackSize.cy - nc.cy};
    // std::clamp needs its upper bound not below the lower one, hence the inner max for a very
    // small screen.
    return {std::clamp(wanted.cx, least.cx, std::max(most.cx, least.cx)),
            std::clamp(wanted.cy, least.cy, std::max(most.cy, least.cy))};
}

// Worked out from the fixed metrics, not from the frame the window manager really draws.
CSize CWnd::NonClientSize() const {
    if (!m_topLevel) return {0, 0};
    return {2 * kFrameBorder, kCaptionHeight + 2 * kFrameBorder};
}

// A top-level window answers with m_outerPos, which SetWindowPos records, and the computed frame
// size; a child asks Qt for its place on screen.
void CWnd::GetWindowRect(CRect* rect) const {
    CSize nc = NonClientSize();
    CPoint origin = m_outerPos;
    if (!m_topLevel && m_qwidget) {
        QPoint p = m_qwidget->mapToGlobal(QPoint(0, 0));
        origin = {p.x(), p.y()};
    }
    *rect = {origin.x, origin.y, origin.x + m_clientSize.cx + nc.cx, origin.y + m_clientSize.cy + nc.cy};
}

CPoint CWnd::ClientOriginOnScreen() const {
    if (!m_qwidget) return {};
    QPoint p = m_qwidget->mapToGlobal(QPoint(0, 0));
    return {p.x(), p.y()};
}

// `cx` and `cy` are outer sizes, so the frame is taken off before the client is sized. The window
// to insert after is ignored, and of the flags only SWP_NOSIZE, SWP_NOMOVE and SWP_SHOWWINDOW are
// looked at.
bool CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, unsigned flags) {
    if (!m_qwidget) return false;
    CSize nc = NonClientSize();
    if (!(flags & SWP_NOSIZE)) {
        CSize client = BoundedClientSize({cx - nc.cx, cy - nc.cy});
        int w = client.cx;
        int h = client.cy;
        // Equal minimum and maximum mark a fixed-size window, which a plain resize could not
        // change.
        if (m_topLevel && m_qwidget->minimumSize() == m_qwidget->maximumSize())
            m_qwidget->setFixedSize(w, h);
        else
            m_qwidget->resize(w, h);
        // Qt holds back the resize event of a hidden widget; calling this directly makes the new
        // size and OnSize take effect before the return.
        ClientResized(w, h);
    }
    if (!(flags & SWP_NOMOVE)) {
        if (m_topLevel) {
            m_outerPos = {x, y};
            m_qwidget->move(x, y);
        } else {
            m_qwidget->move(x, y);
        }
    }
    if (flags & SWP_SHOWWINDOW) m_qwidget->show();
    return true;
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
    CRect outer;
    GetWindowRect(&outer);
    CRect area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    CWnd* owner = alternateOwner ? alternateOwner : (m_topLevel ? GetOwner() : m_parent);
    // An owner that is hidden or minimised gives no useful place, so the screen area is kept.
    if (owner && owner->IsWindowVisible() && !owner->IsIconic()) owner->GetWindowRect(&area);
    // An outer size of 200 by 100 in the area {100,100,500,400} lands at (200,200).
    CPoint at{area.left + (area.Width() - outer.Width()) / 2,
              area.top + (area.Height() - outer.Height()) / 2};
    if (m_topLevel) at = KeepOnScreen(at, {outer.Width(), outer.Height()});
    SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// On a screen 800 wide, a window of 300 asked for at x 700 goes to 500. One of 1000 would go to
// -200 and is held at 0.
CPoint KeepOnScreen(CPoint at, CSize outer) {
    int cx = GetSystemMetrics(SM_CXSCREEN);
    int cy = GetSystemMetrics(SM_CYSCREEN);
    // The caption stays reachable when the window is larger than the screen.
    return {std::max(std::min(at.x, cx - outer.cx), 0), std::max(std::min(at.y, cy - outer.cy), 0)};
}

bool CWnd::IsIconic() const { return m_qwidget && m_qwidget->isMinimized(); }

// Returns whether the window was visible before, not whether the command worked. A command not
// listed here shows the window.
bool CWnd::ShowWindow(int command) {
    if (!m_qwidget) return false;
    bool wasVisible = m_qwidget->isVisible();
    switch (command) {
        case SW_HIDE:
            m_qwidget->hide();
            break;
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
            m_qwidget->showMinimized();
            break;
        case SW_RESTORE:
            m_qwidget->showNormal();
            break;
        default:
            m_qwidget->show();
            break;
    }
    return wasVisible;
}

bool CWnd::IsWindowVisible() const { return m_qwidget && m_qwidget->isVisible(); }

void CWnd::SetWindowText(const std::string& text) {
    if (m_qwidget) m_qwidget->setWindowTitle(QString::fromStdString(text));
}

std::string CWnd::GetWindowText() const {
    return m_qwidget ? m_qwidget->windowTitle().toStdString() : std::string();
}

// Returns whether the window was disabled before the call. The focus is moved first, because Qt
// would pass it on by itself once the control is disabled.
bool CWnd::EnableWindow(bool enable) {
    if (!m_qwidget) return false;
    bool wasDisabled = !m_qwidget->isEnabled();
    // The focus stays off the other controls, as on the classic desktop:
    // the window itself keeps it rather than the next button in line.
    if (!enable && !m_topLevel && m_qwidget->hasFocus()) m_qwidget->window()->setFocus(Qt::OtherFocusReason);
    m_qwidget->setEnabled(enable);
    return wasDisabled;
}

bool CWnd::IsWindowEnabled() const { return m_qwidget && m_qwidget->isEnabled(); }

void CWnd::SetFocus() {
    if (m_qwidget) m_qwidget->setFocus(Qt::OtherFocusReason);
}

// Qt can grab the mouse only for a visible widget; a hidden window is still recorded as the
// capture holder.
CWnd* CWnd::SetCapture() {
    CWnd* previous = g_capture;
    g_capture = this;
    if (m_qwidget && m_qwidget->isVisible()) m_qwidget->grabMouse();
    return previous;
}

// Releases whichever window has the capture, not just this one.
bool CWnd::ReleaseCapture() {
    if (g_capture && g_capture->m_qwidget && g_capture->m_qwidget->isVisible())
        g_capture->m_qwidget->releaseMouse();
    g_capture = nullptr;
    return true;
}

CWnd* CWnd::GetCapture() { return g_capture; }

unsigned CWnd::SetTimer(unsigned id, unsigned milliseconds) {
    if (!m_qwidget) return 0;
    // A reference into the map: a new id starts as null and is filled in below, while a known id
    // keeps its timer and connection and only restarts with the new period.
    QTimer*& timer = m_timers->timers[id];
    if (!timer) {
        timer = new QTimer();
        QObject::connect(timer, &QTimer::timeout, [this, id] { OnTimer(id); });
    }
    timer->start(static_cast<int>(milliseconds));
    return id;
}

bool CWnd::KillTimer(unsigned id) {
    auto it = m_timers->timers.find(id);
    if (it == m_timers->timers.end()) return false;
    // KillTimer may be called from the timer's own tick, where deleting it at once would pull it
    // from under Qt. stop() prevents another tick until the deletion happens.
    it->second->deleteLater();
    it->second->stop();
    m_timers->timers.erase(it);
    return true;
}

bool CWnd::IsTimerRunning(unsigned id) const {
    auto it = m_timers->timers.find(id);
    return it != m_timers->timers.end() && it->second->isActive();
}

unsigned CWnd::TimerPeriod(unsigned id) const {
    auto it = m_timers->timers.find(id);
    return it == m_timers->timers.end() ? 0 : static_cast<unsigned>(it->second->interval());
}

// Searches direct children only; with a repeated id the one added first wins.
CWnd* CWnd::GetDlgItem(unsigned id) const {
    for (CWnd* child : m_children)
        if (child->m_id == id) return child;
    return nullptr;
}

int CWnd::MessageBox(const std::string& text, const char* caption, unsigned type) {
    MessageBoxRequest request;
    request.owner = this;
    request.text = text;
    request.caption = caption ? caption : kDefaultMessageBoxCaption;
    request.type = type;
    return ShowMessageBox(request);
}

// Handles two messages and answers 0 to the rest.
long CWnd::SendMessage(unsigned message, unsigned long wParam, long) {
    switch (message) {
        case WM_ICONERASEBKGND: {
            // wParam carries the paint context, as on the classic platform.
            auto* dc = reinterpret_cast<CDC*>(wParam);
            if (dc) OnEraseBkgnd(dc);
            return 1;
        }
        case WM_COMMAND:
            // The low 16 bits carry the command id, so 0x18003 gives 0x8003. The result is 0 when
            // the command was handled and 1 when not.
            return OnCommand(static_cast<unsigned>(wParam & 0xFFFF)) ? 0 : 1;
        default:
            return 0;
    }
}

void CWnd::SetIcon(const IconResource* icon) {
    if (m_qwidget && icon) m_qwidget->setWindowIcon(QIconFromResource(*icon));
}

// The screen size is the area left free by taskbars and the like, or 800 by 600 without a screen.
// Unknown metrics give 0.
int GetSystemMetrics(int metric) {
    switch (metric) {
        case SM_CXSCREEN:
        case SM_CYSCREEN: {
            QScreen* screen = QGuiApplication::primaryScreen();
            QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
            return metric == SM_CXSCREEN ? area.width() : area.height();
        }
        case SM_CYCAPTION:
            return kCaptionHeight;
        case SM_CXBORDER:
        case SM_CYBORDER:
            return 1;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME:
        case SM_CXFRAME:
        case SM_CYFRAME:
            return kFrameBorder;
        case SM_CXICON:
        case SM_CYICON:
            return kIconSize;
        default:
            return 0;
    }
}
