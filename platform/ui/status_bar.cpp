/*
 * Draws a status bar of text panes, some of which show the state of the Caps, Num and Scroll Lock
 * keys. SetIndicators builds the panes, and GetItemRect works out their places from the right edge
 * on each call, so a resize leaves no stale positions. A timer polls the keys through
 * UpdateIndicators, which redraws just the panes that changed, while OnPaint draws the whole bar
 * through the same DrawPane.
 */
#include "status_bar.h"

#include "key_lock_state.h"
#include "platform/core/resources.h"
#include "window_dc.h"

namespace {
constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kHighlight = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr unsigned kLockPollTimer = 0xE001;
constexpr unsigned kLockPollMilliseconds = 250;
constexpr int kBorder = 2;   // the top border and the gap around panes
constexpr int kPadding = 3;  // text inside its pane

// Gives 0 for an id that is no lock key; UpdateIndicators then keeps that pane off.
unsigned LockKeyOf(unsigned indicator) {
    switch (indicator) {
        case ID_INDICATOR_CAPS:
            return VK_CAPITAL;
        case ID_INDICATOR_NUM:
            return VK_NUMLOCK;
        case ID_INDICATOR_SCRL:
            return VK_SCROLL;
        default:
            return 0;
    }
}

int TextHeight() {
    // A one-pixel surface is enough to measure the font, so the height is known before the bar has
    // a window, as Create needs.
    Surface probe(1, 1);
    CDC dc(&probe, probe.Bounds());
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    return tm.tmHeight;
}

// A sunken box: shadow on the top and left, highlight on the bottom and right.
void DrawSunken(CDC& dc, const CRect& r) {
    dc.FillSolidRect({r.left, r.top, r.right, r.top + 1}, kShadow);
    dc.FillSolidRect({r.left, r.top, r.left + 1, r.bottom}, kShadow);
    dc.FillSolidRect({r.left, r.bottom - 1, r.right, r.bottom}, kHighlight);
    dc.FillSolidRect({r.right - 1, r.top, r.right, r.bottom}, kHighlight);
}
}  // namespace

bool CStatusBar::Create(CWnd* parent, unsigned long style, unsigned id) {
    SetBackgroundColor(kFace);
    CRect client;
    if (!parent) return false;
    parent->GetClientRect(&client);
    CRect rect{0, client.bottom - Height(), client.right, client.bottom};
    if (!CreateChild(parent, rect, id, style | WS_CHILD)) return false;
    SetTimer(kLockPollTimer, kLockPollMilliseconds);
    return true;
}

// Text 13 high gives 13 + 6 + 4 = 23.
int CStatusBar::Height() const { return TextHeight() + 2 * kPadding + 2 * kBorder; }

bool CStatusBar::SetIndicators(const unsigned* ids, int count) {
    if (!ids || count <= 0) return false;
    m_panes.clear();
    Surface probe(1, 1);
    CDC dc(&probe, probe.Bounds());
    for (int i = 0; i < count; ++i) {
        Pane pane;
        pane.id = ids[i];
        if (pane.id != ID_SEPARATOR) {
            pane.text = LoadResourceString(static_cast<int>(pane.id));
            // The last 2 are the sunken edge, one pixel on each side: text 30 wide makes a pane of
            // 38.
            pane.width = dc.GetTextExtent(pane.text).cx + 2 * kPadding + 2;
            // Starts off; UpdateIndicators below switches it on if its key is on.
            pane.on = false;
        }
        m_panes.push_back(pane);
    }
    UpdateIndicators();
    Invalidate(true);
    return true;
}

CRect CStatusBar::GetItemRect(int index) const {
    if (index < 0 || index >= GetCount()) return {};
    CRect client;
    GetClientRect(&client);
    int top = kBorder + 1;
    int bottom = client.bottom - kBorder + 1;
    // Indicators stand at the right; the stretching pane takes what is left.
    int right = client.right - kBorder;
    // In a bar 300 wide with three panes, the last two 38 wide, pane 2 spans 260 to 298, pane 1
    // spans 220 to 258, and pane 0 stretches from 2 to 218.
    for (int i = GetCount() - 1; i > index; --i) right -= m_panes[i].width + kBorder;
    int left = index == 0 ? kBorder : right - m_panes[index].width;
    // In a bar too narrow for its panes the first one shrinks to an empty rectangle, which
    // DrawPane skips.
    return {left, top, std::max(left, right), bottom};
}

bool CStatusBar::SetPaneText(int index, const std::string& text, bool update) {
    if (index < 0 || index >= GetCount()) return false;
    m_panes[index].text = text;
    CRect r = GetItemRect(index);
    // Drawn at once rather than at the next paint; DrawPane fills the background itself, so the
    // old text goes.
    if (update && IsWindow()) {
        CClientDC dc(this);
        DrawPane(dc, index);
    } else {
        InvalidateRect(&r, true);
    }
    return true;
}

std::string CStatusBar::GetPaneText(int index) const {
    return index >= 0 && index < GetCount() ? m_panes[index].text : std::string();
}

// Unlike GetPaneText, follows the rule of DrawPane: a pane that is off shows nothing.
std::string CStatusBar::GetShownText(int index) const {
    if (index < 0 || index >= GetCount()) return {};
    return m_panes[index].on ? m_panes[index].text : std::string();
}

void CStatusBar::UpdateIndicators() {
    for (int i = 0; i < GetCount(); ++i) {
        Pane& pane = m_panes[i];
        // A separator has no lock key, so the test below would switch it off and hide its text.
        if (pane.id == ID_SEPARATOR) continue;
        unsigned vk = LockKeyOf(pane.id);
        bool on = vk != 0 && IsKeyLockOn(vk);
        // The timer comes here four times a second; without this each tick would redraw the lock
        // panes.
        if (on == pane.on) continue;
        pane.on = on;
        if (IsWindow()) {
            CClientDC dc(this);
            DrawPane(dc, i);
        }
    }
}

void CStatusBar::DrawPane(CDC& dc, int index) const {
    CRect r = GetItemRect(index);
    if (r.IsRectEmpty()) return;
    dc.FillSolidRect(r, kFace);
    DrawSunken(dc, r);
    const Pane& pane = m_panes[index];
    if (!pane.on || pane.text.empty()) return;
    CRect inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    CRect oldClip = dc.GetDeviceClip();
    // Cuts long text at the pane's edge without drawing outside the area already being painted.
    // The old clip is put back because OnPaint uses one dc for all panes.
    dc.SetDeviceClip(inner.Intersect(oldClip));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kInk);
    // The first pane's text starts at the left; the others are centred.
    int x = index == 0 ? inner.left + kPadding
                       : inner.left + (inner.Width() - dc.GetTextExtent(pane.text).cx) / 2;
    dc.TextOut(x, inner.top + kPadding - 1, pane.text);
    dc.SetDeviceClip(oldClip);
}

void CStatusBar::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, kFace);
    // The top border between the view and the bar.
    dc.FillSolidRect({0, 0, client.right, 1}, kHighlight);
    for (int i = 0; i < GetCount(); ++i) DrawPane(dc, i);
}

void CStatusBar::OnTimer(unsigned id) {
    if (id == kLockPollTimer) UpdateIndicators();
}

// Panes are placed from the right edge, so a new width moves them and the whole bar is repainted.
void CStatusBar::OnSize(int, int) { Invalidate(true); }
