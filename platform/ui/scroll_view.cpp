/*
 * Scrolls a view over a document that may be larger than its client area. The shared state is
 * m_position, the document point at the client's top left corner. Keys, wheel and bars all end in
 * ScrollToPosition, which clamps it, moves the bars and repaints, and OnPrepareDC turns it into
 * the drawing origin. SetScrollSizes and OnSize go through UpdateBars, which refits the bars and
 * pulls the position back into range.
 */
#include "scroll_view.h"

#include <QGuiApplication>
#include <QScrollBar>
#include <QStyleHints>
#include <algorithm>

#include "constants.h"
#include "key_state.h"
#include "platform/gdi/dc.h"

struct CScrollView::Bars {
    QScrollBar* vertical = nullptr;
    QScrollBar* horizontal = nullptr;
};

namespace {
// Measured on a throw-away bar, so it follows the current style and needs a running QApplication.
int BarThickness() { return QScrollBar(Qt::Vertical).sizeHint().width(); }
constexpr int kWheelDelta = 120;  // one notch
// Far enough to reach an end from anywhere; Clamped stops it there.
constexpr int kFar = 1 << 30;
}  // namespace

CScrollView::CScrollView() : m_bars(std::make_unique<Bars>()) {}
CScrollView::~CScrollView() = default;

void CScrollView::SetScrollSizes(int, CSize total, CSize page, CSize line) {
    m_total = {std::max(total.cx, 0), std::max(total.cy, 0)};
    // A total height of 500 gives a page of 50 and a line of 5; the line is at least 1, so that an
    // arrow key still moves a small document.
    m_page = {page.cx > 0 ? page.cx : m_total.cx / 10, page.cy > 0 ? page.cy : m_total.cy / 10};
    m_line = {line.cx > 0 ? line.cx : std::max(m_total.cx / 100, 1),
              line.cy > 0 ? line.cy : std::max(m_total.cy / 100, 1)};
    UpdateBars();
}

CSize CScrollView::VisibleSize() const {
    CRect client;
    GetClientRect(&client);
    int w = client.Width();
    int h = client.Height();
    const int t = BarThickness();
    // Each bar takes room from the other axis, so one can bring in the other. With a client of 100
    // x 100, bars 16 thick and a total of 90 x 120, the vertical bar leaves a width of 84; 90 no
    // longer fits, the horizontal bar comes too, and 84 x 84 is left.
    bool v = m_total.cy > h;
    if (v) w -= t;
    bool hz = m_total.cx > w;
    if (hz) {
        h -= t;
        if (!v && m_total.cy > h) w -= t;
    }
    return {std::max(w, 0), std::max(h, 0)};
}

bool CScrollView::HasScrollBar(bool vertical) const {
    CSize visible = VisibleSize();
    return vertical ? m_total.cy > visible.cy : m_total.cx > visible.cx;
}

CPoint CScrollView::Clamped(CPoint p) const {
    // A document smaller than the view has 0 as its only position; without the inner max,
    // std::clamp would get an upper bound below the lower one, which is undefined.
    CSize visible = VisibleSize();
    return {std::clamp(p.x, 0, std::max(m_total.cx - visible.cx, 0)),
            std::clamp(p.y, 0, std::max(m_total.cy - visible.cy, 0))};
}

void CScrollView::ScrollToPosition(CPoint position) {
    CPoint p = Clamped(position);
    if (p == m_position) return;
    // Set before the bars move: setValue calls back here through valueChanged, and the comparison
    // above then ends the round trip.
    m_position = p;
    if (m_bars->vertical) m_bars->vertical->setValue(p.y);
    if (m_bars->horizontal) m_bars->horizontal->setValue(p.x);
    Invalidate(true);
}

void CScrollView::OnPrepareDC(CDC* dc) {
    CView::OnPrepareDC(dc);
    dc->SetViewportOrg({-m_position.x, -m_position.y});
}

void CScrollView::OnSize(int, int) { UpdateBars(); }

void CScrollView::OnKeyDown(unsigned nChar, unsigned repeatCount, unsigned flags) {
    const bool control = GetKeyState(VK_CONTROL) < 0;
    CPoint to = m_position;
    switch (nChar) {
        case VK_UP:
            to.y -= m_line.cy;
            break;
        case VK_DOWN:
            to.y += m_line.cy;
            break;
        case VK_LEFT:
            to.x -= m_line.cx;
            break;
        case VK_RIGHT:
            to.x += m_line.cx;
            break;
        case VK_PRIOR:
            to.y -= m_page.cy;
            break;
        case VK_NEXT:
            to.y += m_page.cy;
            break;
        case VK_HOME:
            (control ? to.y : to.x) = -kFar;
            break;
        case VK_END:
            (control ? to.y : to.x) = kFar;
            break;
        default:
            return CView::OnKeyDown(nChar, repeatCount, flags);
    }
    ScrollToPosition(to);
}

int CScrollView::WheelLines(int& pending, short delta) const {
    // Counts in parts of a line, 120 to each. At 3 lines a notch, a step of 30 adds 90 and gives
    // no line; the next makes 180, which gives one line and leaves 60.
    pending += delta * QGuiApplication::styleHints()->wheelScrollLines();
    const int lines = pending / kWheelDelta;
    pending -= lines * kWheelDelta;
    return lines;
}

bool CScrollView::OnMouseWheel(unsigned, short delta, CPoint) {
    if (!HasScrollBar(true)) return false;
    // Away from the user shows what is above.
    ScrollToPosition({m_position.x, m_position.y - WheelLines(m_wheelPending, delta) * m_line.cy});
    return true;
}

bool CScrollView::OnMouseHWheel(unsigned, short delta, CPoint) {
    if (!HasScrollBar(false)) return false;
    ScrollToPosition({m_position.x + WheelLines(m_hwheelPending, delta) * m_line.cx, m_position.y});
    return true;
}

void CScrollView::UpdateBars() {
    // Sizes may be set before the window exists; they are kept, and a later call makes the bars.
    if (!Widget()) return;
    if (!m_bars->vertical) {
        // The parent widget owns the bars; Bars only points to them.
        m_bars->vertical = new QScrollBar(Qt::Vertical, Widget());
        m_bars->horizontal = new QScrollBar(Qt::Horizontal, Widget());
        QObject::connect(m_bars->vertical, &QScrollBar::valueChanged, [this](int v) {
            ScrollToPosition({m_position.x, v});
        });
        QObject::connect(m_bars->horizontal, &QScrollBar::valueChanged, [this](int v) {
            ScrollToPosition({v, m_position.y});
        });
    }
    CSize visible = VisibleSize();
    const int t = BarThickness();
    struct Axis {
        QScrollBar* bar;
        bool shown;
        int total, visible, page, line;
    };
    const Axis axes[] = {
        {m_bars->vertical, HasScrollBar(true), m_total.cy, visible.cy, m_page.cy, m_line.cy},
        {m_bars->horizontal, HasScrollBar(false), m_total.cx, visible.cx, m_page.cx, m_line.cx},
    };
    for (const Axis& a : axes) {
        a.bar->setVisible(a.shown);
        // A shrinking range can change the bar's value and so call ScrollToPosition from inside
        // this loop.
        a.bar->setRange(0, std::max(a.total - a.visible, 0));
        a.bar->setPageStep(std::max(a.page, 1));
        a.bar->setSingleStep(std::max(a.line, 1));
    }
    // Each bar stops where the other begins, which leaves the corner between them free.
    m_bars->vertical->setGeometry(visible.cx, 0, t, visible.cy);
    m_bars->horizontal->setGeometry(0, visible.cy, visible.cx, t);
    CPoint p = Clamped(m_position);
    if (p != m_position) {
        m_position = p;
        Invalidate(true);
    }
}
