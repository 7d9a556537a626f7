#include "window_widget.h"

#include <QCloseEvent>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWindow>

#include "key_lock_state.h"
#include "key_state.h"
#include "menu_resource.h"
#include "wnd.h"

WindowWidget::WindowWidget(CWnd* owner, QWidget* parent) : QWidget(parent), m_owner(owner) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

WindowWidget::~WindowWidget() {
    if (m_owner) m_owner->WidgetGone();
}

QEvent::Type WindowWidget::PaintRequestType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// Paint requests queue behind input and timers, as paint messages do.
void WindowWidget::PostPaintRequest() {
    QCoreApplication::postEvent(this, new QEvent(PaintRequestType()), Qt::LowEventPriority);
}

bool WindowWidget::event(QEvent* e) {
    if (e->type() == PaintRequestType()) {
        if (m_owner) m_owner->DispatchPaint();
        return true;
    }
    return QWidget::event(e);
}

void WindowWidget::paintEvent(QPaintEvent* e) {
    QPainter painter(this);
    // Only shows the surface: the window's own paint runs from its queued
    // request, where a handler may safely open a message box.
    if (!m_owner) return;
    // A window that never drew shows its blank colour without making pixels.
    if (!m_owner->HasClientSurface())
        return painter.fillRect(e->rect(), QColor::fromRgb(m_owner->BlankPixel()));
    const Surface& s = m_owner->ClientSurface();
    if (s.Width() == 0 || s.Height() == 0) return;
    QImage image(reinterpret_cast<const uchar*>(s.Data()), s.Width(), s.Height(), s.Width() * 4,
                 QImage::Format_RGB32);
    painter.drawImage(e->rect().topLeft(), image, e->rect());
}

void WindowWidget::resizeEvent(QResizeEvent*) {
    if (m_owner) m_owner->ClientResized(width(), height());
}

static CPoint PointOf(const QMouseEvent* e) {
    QPoint p = e->position().toPoint();
    return {p.x(), p.y()};
}

void WindowWidget::mousePressEvent(QMouseEvent* e) {
    if (!m_owner) return;
    unsigned flags = MouseFlagsFromQt(e->buttons(), e->modifiers());
    if (e->button() == Qt::LeftButton) m_owner->OnLButtonDown(flags, PointOf(e));
    if (e->button() == Qt::RightButton) m_owner->OnRButtonDown(flags, PointOf(e));
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (!m_owner) return;
    unsigned flags = MouseFlagsFromQt(e->buttons(), e->modifiers());
    if (e->button() == Qt::LeftButton) m_owner->OnLButtonUp(flags, PointOf(e));
    if (e->button() == Qt::RightButton) m_owner->OnRButtonUp(flags, PointOf(e));
}

void WindowWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!m_owner) return;
    unsigned flags = MouseFlagsFromQt(e->buttons(), e->modifiers());
    if (e->button() == Qt::LeftButton) m_owner->OnLButtonDblClk(flags, PointOf(e));
    if (e->button() == Qt::RightButton) m_owner->OnRButtonDown(flags, PointOf(e));
}

void WindowWidget::mouseMoveEvent(QMouseEvent* e) {
    if (m_owner) m_owner->OnMouseMove(MouseFlagsFromQt(e->buttons(), e->modifiers()), PointOf(e));
}

// The accelerator modifiers of a key event.
static unsigned AcceleratorModifiers(Qt::KeyboardModifiers m) {
    unsigned flags = 0;
    if (m & Qt::ShiftModifier) flags |= FSHIFT;
    if (m & Qt::ControlModifier) flags |= FCONTROL;
    if (m & Qt::AltModifier) flags |= FALT;
    return flags;
}

void WindowWidget::wheelEvent(QWheelEvent* e) {
    if (!m_owner) return e->ignore();
    NoteInputModifiers(AcceleratorModifiers(e->modifiers()));
    const unsigned flags = MouseFlagsFromQt(e->buttons(), e->modifiers());
    const QPoint p = e->position().toPoint();
    // Qt turns a natural-scrolling setting into `inverted`; the delta already follows it.
    const QPoint delta = e->angleDelta();
    bool taken = false;
    if (delta.y() != 0) taken |= m_owner->OnMouseWheel(flags, static_cast<short>(delta.y()), {p.x(), p.y()});
    if (delta.x() != 0)
        taken |= m_owner->OnMouseHWheel(flags, static_cast<short>(-delta.x()), {p.x(), p.y()});
    if (!taken) e->ignore();
}

// Alt, Alt with a key and F10 belong to the menu and the window system.
static bool IsSystemKey(unsigned vk, Qt::KeyboardModifiers m) {
    return vk == VK_MENU || vk == VK_F1 + 9 || (m & Qt::AltModifier);
}

void WindowWidget::keyPressEvent(QKeyEvent* e) {
    if (!m_owner) return;
    unsigned vk = VirtualKeyFromQt(e->key());
    if (vk && !e->isAutoRepeat()) NoteKeyPressed(vk);
    // The frame around this window translates accelerators first.
    if (vk) {
        unsigned modifiers = AcceleratorModifiers(e->modifiers());
        NoteInputModifiers(modifiers);
        for (CWnd* w = m_owner; w; w = w->GetParent())
            if (w->TranslateAccelerator(vk, modifiers)) return;
    }
    if (IsSystemKey(vk, e->modifiers())) return e->ignore();
    if (vk && m_owner->PreTranslateKeyDown(vk)) return;
    if (vk) m_owner->OnKeyDown(vk, 1, e->isAutoRepeat() ? 0x4000 : 0);
    const QString text = e->text();
    if (m_owner && !text.isEmpty() && text.at(0).unicode() >= 0x20)
        m_owner->OnChar(text.at(0).unicode(), 1, 0);
}

void WindowWidget::keyReleaseEvent(QKeyEvent* e) {
    if (!m_owner) return;
    unsigned vk = VirtualKeyFromQt(e->key());
    if (IsSystemKey(vk, e->modifiers())) return e->ignore();
    if (vk) m_owner->OnKeyUp(vk, 1, 0xC000);
}

void WindowWidget::closeEvent(QCloseEvent* e) {
    // The window decides, after this event: dialogs end with Cancel, frames
    // ask their document and may destroy this widget.
    e->ignore();
    if (m_owner) m_owner->PostClose();
}

void WindowWidget::showEvent(QShowEvent*) {
    if (!m_owner) return;
    if (isWindow() && windowHandle()) {
        if (m_watchedWindow != windowHandle()) windowHandle()->installEventFilter(this);
        m_watchedWindow = windowHandle();
        m_exposedOnce = false;
    }
    m_owner->Shown();
}

namespace {
// How long the window system may take to report an uncover the platform
// already repainted; a window manager unmaps the frame in its own time.
constexpr qint64 kOwnUncoverReportMs = 1000;
}  // namespace

void WindowWidget::UncoveredByOwnWindow(const QRect& rect) {
    m_ownUncover = rect;
    m_ownUncoverAge.start();
}

// The first exposure after showing is the one the show already painted;
// every later one uncovers what another window or the minimised state hid.
bool WindowWidget::eventFilter(QObject* watched, QEvent* e) {
    if (watched != m_watchedWindow || e->type() != QEvent::Expose || !m_owner) return false;
    auto* window = static_cast<QWindow*>(watched);
    if (!window->isExposed()) return false;
    if (!m_exposedOnce) {
        m_exposedOnce = true;
        return false;
    }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const QRect r = static_cast<QExposeEvent*>(e)->region().boundingRect();
#pragma GCC diagnostic pop
    // Qt shows the surface again for it all the same; only the program's
    // second paint of that part is spared.
    if (!m_ownUncover.isEmpty() && m_ownUncoverAge.elapsed() < kOwnUncoverReportMs && m_ownUncover.contains(r))
        return false;
    m_ownUncover = {};
    m_owner->Exposed({r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    return false;
}

unsigned MouseFlagsFromQt(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    unsigned flags = 0;
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

namespace {
struct KeyPair {
    int qt;
    unsigned vk;
};
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK},
    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_ScrollLock, VK_SCROLL},
};
}  // namespace

unsigned VirtualKeyFromQt(int key) {
    for (const auto& k : kKeys)
        if (k.qt == key) return k.vk;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + (key - Qt::Key_F1);
    if (key > 0 && key < 0x80) return static_cast<unsigned>(key);
    return 0;
}

int QtKeyFromVirtualKey(unsigned vk) {
    for (const auto& k : kKeys)
        if (k.vk == vk) return k.qt;
    if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + static_cast<int>(vk - 'A');
    if (vk >= '0' && vk <= '9') return Qt::Key_0 + static_cast<int>(vk - '0');
    if (vk >= VK_F1 && vk < VK_F1 + 12) return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    return static_cast<int>(vk);
}
