/*
 * Builds the framework's frame first and then, if the constructor was told to, the status bar
 * inside it; either failing makes OnCreate return -1.
 */
#include "main_frame.h"

namespace {
constexpr unsigned kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
}

CMainFrame::CMainFrame(bool withStatusBar) : m_withStatusBar(withStatusBar) {}

int CMainFrame::OnCreate(CCreateContext* context) {
    if (CFrameWnd::OnCreate(context) == -1) return -1;
    if (!m_withStatusBar) return 0;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, 4)) return -1;
    return 0;
}
