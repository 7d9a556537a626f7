#include "frame_wnd.h"

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "app.h"
#include "doc_template.h"
#include "document.h"
#include "frame_menu.h"
#include "icon.h"
#include "key_lock_state.h"
#include "platform/core/resources.h"
#include "status_bar.h"
#include "view.h"

namespace {
// The view's size in a new frame: the framework's default window.
constexpr CSize kDefaultViewSize{640, 480};

bool IsLockKey(unsigned vk) { return vk == VK_CAPITAL || vk == VK_NUMLOCK || vk == VK_SCROLL; }

// Shown as part of its frame, whether or not the frame itself is shown yet.
bool IsShownInFrame(const CWnd* wnd) { return wnd && wnd->Widget() && !wnd->Widget()->isHidden(); }
}  // namespace

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() {
    m_pView.reset();
    m_menuBar.reset();
}

CFrameWnd* AfxGetMainFrame() {
    CWinApp* app = AfxGetApp();
    return app ? dynamic_cast<CFrameWnd*>(app->m_pMainWnd) : nullptr;
}

bool CFrameWnd::LoadFrame(unsigned id, CCreateContext* context) {
    m_nIDResource = id;
    std::string templateString = LoadResourceString(static_cast<int>(id));
    m_strTitle = templateString.substr(0, templateString.find('\n'));
    if (m_strTitle.empty()) m_strTitle = AfxGetAppName();
    if (HasResourceString(AFX_IDS_IDLEMESSAGE)) m_idleMessage = LoadResourceString(AFX_IDS_IDLEMESSAGE);
    if (!CreateTopLevel(m_strTitle, kDefaultViewSize, false)) return false;
    if (const MenuResource* menu = FindMenu(id)) m_menuBar = std::make_unique<FrameMenuBar>(this, *menu);
    m_pAccelerators = FindAccelerators(id);
    SetIcon(LoadIcon(static_cast<int>(id)));
    if (OnCreate(context) == -1) {
        DestroyWindow();
        return false;
    }
    // The view gets the default size; menu and status bar come on top of it.
    CStatusBar* bar = GetMessageBar();
    int extra = MenuBarHeight() + (bar ? bar->Height() : 0);
    CSize nc = NonClientSize();
    SetWindowPos(nullptr, 0, 0, kDefaultViewSize.cx + nc.cx, kDefaultViewSize.cy + extra + nc.cy,
                 SWP_NOMOVE | SWP_NOZORDER);
    RecalcLayout();
    SetIdleMessage();
    return true;
}

int CFrameWnd::OnCreate(CCreateContext* context) {
    if (!context || !context->m_newView) return 0;
    m_pView = context->m_newView();
    if (!m_pView) return -1;
    CRect rect;
    GetClientRect(&rect);
    rect.top = MenuBarHeight();
    return m_pView->Create(this, context->m_pCurrentDoc, rect) ? 0 : -1;
}

CDocument* CFrameWnd::GetActiveDocument() const { return m_pView ? m_pView->GetDocument() : nullptr; }

CStatusBar* CFrameWnd::GetMessageBar() const {
    return dynamic_cast<CStatusBar*>(GetDlgItem(AFX_IDW_STATUS_BAR));
}

void CFrameWnd::SetMessageText(const std::string& text) {
    if (CStatusBar* bar = GetMessageBar()) bar->SetPaneText(0, text);
}

int CFrameWnd::MenuBarHeight() const { return m_menuBar ? m_menuBar->Height() : 0; }

// The menu bar is part of the frame, not of what its dialogs are placed in.
CPoint CFrameWnd::ClientOriginOnScreen() const {
    CPoint p = CWnd::ClientOriginOnScreen();
    return {p.x, p.y + MenuBarHeight()};
}

bool CFrameWnd::OnCmdMsg(unsigned id, CCmdUI* ui) {
    if (m_pView && m_pView->OnCmdMsg(id, ui)) return true;
    if (CDocument* doc = GetActiveDocument(); doc && doc->OnCmdMsg(id, ui)) return true;
    if (id == ID_APP_EXIT) {
        if (ui)
            ui->Enable(true);
        else
            PostClose();
        return true;
    }
    if (id == ID_VIEW_STATUS_BAR && GetMessageBar()) {
        CStatusBar* bar = GetMessageBar();
        if (ui) {
            ui->Enable(true);
            ui->SetCheck(IsShownInFrame(bar) ? 1 : 0);
        } else {
            bar->ShowWindow(IsShownInFrame(bar) ? SW_HIDE : SW_SHOW);
            RecalcLayout();
        }
        return true;
    }
    if (CWinApp* app = AfxGetApp(); app && app->OnCmdMsg(id, ui)) return true;
    return false;
}

bool CFrameWnd::OnCommand(unsigned id) { return OnCmdMsg(id, nullptr); }

bool CFrameWnd::IsCommandEnabled(unsigned id) {
    CCmdUI ui(id);
    return OnCmdMsg(id, &ui) && ui.IsEnabled();
}

bool CFrameWnd::TranslateAccelerator(unsigned virtualKey, unsigned modifiers) {
    if (IsLockKey(virtualKey))
        if (CStatusBar* bar = GetMessageBar()) bar->UpdateIndicators();
    if (!m_pAccelerators) return false;
    unsigned id = TranslateAcceleratorKey(*m_pAccelerators, virtualKey, modifiers);
    if (id == 0) return false;
    // A disabled command still takes its key, as a grayed menu item would.
    if (IsCommandEnabled(id)) OnCommand(id);
    return true;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, bool makeVisible) {
    if (m_pView) m_pView->OnInitialUpdate();
    OnUpdateFrameTitle();
    if (makeVisible) {
        ShowWindow(SW_SHOW);
        if (m_pView) m_pView->SetFocus();
    }
}

void CFrameWnd::OnUpdateFrameTitle() {
    CDocument* doc = GetActiveDocument();
    SetWindowText(doc && !doc->GetTitle().empty() ? doc->GetTitle() + " - " + m_strTitle : m_strTitle);
}

void CFrameWnd::RecalcLayout() {
    CRect client;
    GetClientRect(&client);
    int top = MenuBarHeight();
    if (m_menuBar) m_menuBar->SetWidth(client.Width());
    int bottom = client.bottom;
    if (CStatusBar* bar = GetMessageBar(); bar && IsShownInFrame(bar)) {
        bottom -= bar->Height();
        bar->SetWindowPos(nullptr, 0, bottom, client.Width(), bar->Height(), SWP_NOZORDER);
    }
    if (m_pView && m_pView->IsWindow())
        m_pView->SetWindowPos(nullptr, 0, top, client.Width(), std::max(bottom - top, 0), SWP_NOZORDER);
}

// The frame clips its children, as frames do on the classic desktop: where
// they lie nothing of its own shows, so a paint wholly under them draws
// nothing, and a frame covered from the start never makes its pixels.
void CFrameWnd::OnPaint() {
    if (ChildrenCover(PendingPaintRect())) return;
    CWnd::OnPaint();
}

bool CFrameWnd::ChildrenCover(const CRect& rect) const {
    std::vector<CRect> bands;
    if (MenuBarHeight() > 0) bands.push_back({rect.left, 0, rect.right, MenuBarHeight()});
    for (const CWnd* child : Children()) {
        if (!IsShownInFrame(child)) continue;
        const QRect g = child->Widget()->geometry();
        // Only bands across the whole rectangle count; the layout makes them so.
        if (g.left() <= rect.left && g.left() + g.width() >= rect.right)
            bands.push_back({rect.left, g.top(), rect.right, g.top() + g.height()});
    }
    std::sort(bands.begin(), bands.end(), [](const CRect& a, const CRect& b) { return a.top < b.top; });
    int y = rect.top;
    for (const CRect& band : bands)
        if (band.top <= y && band.bottom > y) y = band.bottom;
    return y >= rect.bottom;
}

void CFrameWnd::OnSize(int, int) { RecalcLayout(); }

void CFrameWnd::OnClose() {
    if (CDocument* doc = GetActiveDocument(); doc && !doc->SaveModified()) return;
    DestroyWindow();
}

void CFrameWnd::OnDestroy() {
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        // The main window gone, the program ends. Not quit(): that asks every
        // window to close again, and ours answer through the event loop.
        QCoreApplication::exit(0);
    }
}
