/*
 * Turns points, flag words and virtual keys into Qt events and hands them to a window's widget
 * with sendEvent, so the handlers have run by the time a call returns. The mouse helpers share
 * SendMouse and the key helpers share SendKeyTo. Paints are only posted by those handlers, so a
 * test calls PumpEvents before it looks at the picture with GrabWindow. MessageBoxRecorder takes
 * the place of the message box presenter while it lives, which lets code that asks a question run
 * on without a user.
 */
#include "test_seams.h"

#include <QCloseEvent>
#include <QExposeEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QTimer>
#include <QWidget>

#include "menu_resource.h"
#include "window_widget.h"
#include "wnd.h"

// Runs a fixed four rounds, since an event handled in one round may post more work, such as a
// resize that asks for a paint. A longer chain can still have work left when this returns.
void PumpEvents() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

namespace {
Qt::MouseButtons ButtonsOf(unsigned flags) {
    Qt::MouseButtons b;
    if (flags & MK_LBUTTON) b |= Qt::LeftButton;
    if (flags & MK_RBUTTON) b |= Qt::RightButton;
    return b;
}

Qt::KeyboardModifiers ModifiersOf(unsigned flags) {
    Qt::KeyboardModifiers m;
    if (flags & MK_SHIFT) m |= Qt::ShiftModifier;
    if (flags & MK_CONTROL) m |= Qt::ControlModifier;
    return m;
}

// Sends one mouse event at client point `p`; `flags` gives the buttons and keys held besides
// `button`. A window without a widget gets nothing.
void SendMouse(CWnd* wnd, QEvent::Type type, Qt::MouseButton button, CPoint p, unsigned flags) {
    if (!wnd || !wnd->Widget()) return;
    QWidget* w = wnd->Widget();
    QPointF local(p.x, p.y);
    QPointF global = w->mapToGlobal(local);
    Qt::MouseButtons buttons = ButtonsOf(flags);
    // Qt's button state is the one after the event: a left press with flags 0 arrives with the
    // left button down, and a left release loses it even if the flags hold MK_LBUTTON.
    if (type == QEvent::MouseButtonPress) buttons |= button;
    if (type == QEvent::MouseButtonRelease) buttons &= ~Qt::MouseButtons(button);
    QMouseEvent e(type, local, global, button, buttons, ModifiersOf(flags));
    QCoreApplication::sendEvent(w, &e);
}
}  // namespace

void SendLButtonDown(CWnd* wnd, CPoint p, unsigned flags) {
    SendMouse(wnd, QEvent::MouseButtonPress, Qt::LeftButton, p, flags);
}
void SendLButtonUp(CWnd* wnd, CPoint p, unsigned flags) {
    SendMouse(wnd, QEvent::MouseButtonRelease, Qt::LeftButton, p, flags);
}
void SendRButtonDown(CWnd* wnd, CPoint p, unsigned flags) {
    SendMouse(wnd, QEvent::MouseButtonPress, Qt::RightButton, p, flags);
}
void SendRButtonUp(CWnd* wnd, CPoint p, unsigned flags) {
    SendMouse(wnd, QEvent::MouseButtonRelease, Qt::RightButton, p, flags);
}
// No button changes in a move, so a drag is told by MK_LBUTTON or MK_RBUTTON in `flags`.
void SendMouseMove(CWnd* wnd, CPoint p, unsigned flags) {
    SendMouse(wnd, QEvent::MouseMove, Qt::NoButton, p, flags);
}

namespace {
// The target is a QPointer because the press may destroy the widget, as a key that closes a dialog
// does; the release is then not sent.
void SendKeyTo(QPointer<QWidget> target, unsigned vk, unsigned modifiers) {
    if (!target) return;
    int key = QtKeyFromVirtualKey(vk);
    Qt::KeyboardModifiers m;
    if (modifiers & FSHIFT) m |= Qt::ShiftModifier;
    if (modifiers & FCONTROL) m |= Qt::ControlModifier;
    if (modifiers & FALT) m |= Qt::AltModifier;
    // With Control or Alt the text stays empty, so WindowWidget finds no character to pass to
    // OnChar.
    QString text = (vk >= 0x20 && vk < 0x7F && !(modifiers & (FCONTROL | FALT)))
                       ? QString(QChar(static_cast<char16_t>(vk)))
                       : QString();
    QKeyEvent press(QEvent::KeyPress, key, m, text);
    QCoreApplication::sendEvent(target, &press);
    if (!target) return;
    QKeyEvent release(QEvent::KeyRelease, key, m, text);
    QCoreApplication::sendEvent(target, &release);
}
}  // namespace

void SendKey(CWnd* wnd, unsigned vk, unsigned modifiers) {
    if (wnd) SendKeyTo(wnd->Widget(), vk, modifiers);
}

// focusWidget names the child that last took the focus in this window, even while the window is
// not active. With no such child the key goes to the window itself.
void SendKeyToFocus(CWnd* topLevel, unsigned vk, unsigned modifiers) {
    if (!topLevel || !topLevel->Widget()) return;
    QWidget* focus = topLevel->Widget()->focusWidget();
    SendKeyTo(focus ? focus : topLevel->Widget(), vk, modifiers);
}

void ActivateWindow(CWnd* topLevel) {
    if (!topLevel || !topLevel->Widget()) return;
    topLevel->Widget()->activateWindow();
    PumpEvents();
}

CWnd* FocusedControl(CWnd* topLevel) {
    QWidget* focus = topLevel && topLevel->Widget() ? topLevel->Widget()->focusWidget() : nullptr;
    // Looks at direct children only. The first test keeps a child without a widget from matching
    // when nothing has the focus and `focus` is null.
    for (CWnd* child : topLevel ? topLevel->Children() : std::vector<CWnd*>{})
        if (child->Widget() && child->Widget() == focus) return child;
    return nullptr;
}

// The event goes to the native window, where WindowWidget's event filter sees it; there is none
// until Qt has created it, and then nothing is sent. The filter passes over the first exposure
// after a show.
void ExposeWindow(CWnd* topLevel, const CRect& rect) {
    QWindow* window = topLevel && topLevel->Widget() ? topLevel->Widget()->windowHandle() : nullptr;
    if (!window) return;
    QExposeEvent e(QRegion(rect.left, rect.top, rect.Width(), rect.Height()));
    QCoreApplication::sendEvent(window, &e);
}

// Returns false unless the child is a push button that is enabled and visible, so a test learns
// that a user could not have clicked it. The click runs its handlers at once and they may destroy
// the button, which is why it is not touched afterwards.
bool ClickControl(CWnd* parent, unsigned id) {
    CWnd* child = parent ? parent->GetDlgItem(id) : nullptr;
    auto* button = child ? qobject_cast<QPushButton*>(child->Widget()) : nullptr;
    if (!button || !button->isEnabled() || !button->isVisible()) return false;
    button->click();
    return true;
}

// Delivers only calls queued to the application object, which is where PostClose puts OnClose;
// queued paints stay queued. The widget may be gone on return.
void SendClose(CWnd* wnd) {
    if (!wnd || !wnd->Widget()) return;
    QCloseEvent e;
    QCoreApplication::sendEvent(wnd->Widget(), &e);
    // The window acts on it from the event loop, after the event.
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
}

// Calls the handler directly and leaves the timer's own schedule alone, so a real tick can still
// follow.
bool FireTimer(CWnd* wnd, unsigned id) {
    if (!wnd || !wnd->IsTimerRunning(id)) return false;
    wnd->OnTimer(id);
    return true;
}

// Takes what the surfaces hold now: a paint still queued is not run by this. The conversion to
// RGB32 makes each scan line readable as 32-bit pixels.
Surface GrabWindow(CWnd* wnd) {
    if (!wnd || !wnd->Widget()) return {};
    QImage image = wnd->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Surface s(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const Pixel*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) s.Set(x, y, row[x] | kOpaque);
    }
    return s;
}

// The presenter captures `this`, so the recorder must stay at its address. Each request is stored
// before events are pumped, which keeps a box raised meanwhile behind it in the list.
MessageBoxRecorder::MessageBoxRecorder(int answer) {
    m_previous = SetMessageBoxPresenter([this, answer](const MessageBoxRequest& r) {
        m_boxes.push_back(r);
        // A box runs the event loop while it is up: queued paints happen.
        PumpEvents();
        return answer;
    });
}

// Puts back the presenter found at construction, so nested recorders must end in reverse order.
MessageBoxRecorder::~MessageBoxRecorder() { SetMessageBoxPresenter(std::move(m_previous)); }

std::vector<std::string> MessageBoxRecorder::Texts() const {
    std::vector<std::string> texts;
    for (const auto& b : m_boxes) texts.push_back(b.text);
    return texts;
}

// The image borrows the surface's pixels without copying them; the surface must outlive it, as it
// does here.
bool SaveSurfacePng(const Surface& surface, const std::string& path) {
    QImage image(reinterpret_cast<const uchar*>(surface.Data()), surface.Width(), surface.Height(),
                 surface.Width() * 4, QImage::Format_RGB32);
    return image.save(QString::fromStdString(path), "PNG");
}

void SendWheel(CWnd* wnd, CPoint p, int delta, bool horizontal, unsigned flags) {
    if (!wnd || !wnd->Widget()) return;
    QWidget* w = wnd->Widget();
    const QPointF local(p.x, p.y);
    // Qt counts a tilt to the right as negative.
    const QPoint angle = horizontal ? QPoint(-delta, 0) : QPoint(0, delta);
    // A horizontal delta of 120 travels as an x angle of -120, which WindowWidget negates again,
    // so OnMouseHWheel gets 120.
    QWheelEvent e(local, w->mapToGlobal(local), QPoint(), angle, ButtonsOf(flags), ModifiersOf(flags),
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
}
