/*
 * Shows six buttons as bars that grow when clicked. LayOutBars sets the rectangles, the limit and
 * the step from the client size once; each click then goes through OnCommand to GrowBar, which
 * changes the stored rectangle and moves the button to it.
 */
#include "tressald_dlg.h"

#include <new>

CTressaldDlg::CTressaldDlg(CWnd* parent) : CShellDialog(parent) {}

CTressaldDlg::~CTressaldDlg() { DeleteBars(); }

bool CTressaldDlg::OnInitDialog() {
    CShellDialog::OnInitDialog();
    CenterWindow();
    LayOutBars();
    return true;
}

// Thirteen units across: a margin, then six bars each followed by a gap;
// what the division leaves widens the right margin.
void CTressaldDlg::LayOutBars() {
    CRect client;
    GetClientRect(&client);
    int w = client.right - client.left;
    int h = client.bottom - client.top;
    // A width of 270 gives u = 20: bars at 20 to 40, 60 to 80 and so on up to 240, with 30 left on
    // the right.
    int u = w / 13;
    int top = h / 2;
    int bottom = static_cast<int>(h * 0.9);
    for (int i = 0; i < kBarCount; ++i) {
        CRect rect{(2 * i + 1) * u, top, (2 * i + 2) * u, bottom};
        m_barRect[i] = rect;
        m_pBar[i] = new (std::nothrow) CButton;
        if (!m_pBar[i]) continue;  // a bar that cannot be made is left out
        m_pBar[i]->Create("", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, rect, this, kFirstBarId + i);
    }
    m_maxHeight = static_cast<int>(h * 0.8);
    m_step = static_cast<int>(h * 0.1);
}

void CTressaldDlg::OnPaint() {
    if (PaintIconIfMinimised()) return;
    CShellDialog::OnPaint();
}

bool CTressaldDlg::OnCommand(unsigned id) {
    if (id >= kFirstBarId && id < kFirstBarId + kBarCount) {
        GrowBar(static_cast<int>(id - kFirstBarId));
        return true;
    }
    return CShellDialog::OnCommand(id);
}

void CTressaldDlg::GrowBar(int i) {
    CRect& r = m_barRect[i];
    // At height 200 a bar starts 80 high and grows by 20 up to 160; the next click empties it
    // first, so it comes back as 20.
    if (r.bottom - r.top >= m_maxHeight) r.top = r.bottom;
    r.top -= m_step;
    if (m_pBar[i])
        m_pBar[i]->SetWindowPos(nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER);
}

void CTressaldDlg::OnDestroy() {
    CShellDialog::OnDestroy();
    DeleteBars();
}

void CTressaldDlg::DeleteBars() {
    for (auto& bar : m_pBar) {
        delete bar;
        // Cleared because both OnDestroy and the destructor come through here; the second pass
        // then deletes only nulls.
        bar = nullptr;
    }
}
