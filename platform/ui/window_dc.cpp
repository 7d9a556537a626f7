/*
 * Lets drawing go to a window's client surface and asks the widget to show the result when the
 * context is destroyed.
 */
#include "window_dc.h"

#include "wnd.h"

namespace {
Surface* SurfaceOf(CWnd* wnd) { return wnd ? &wnd->ClientSurface() : nullptr; }
}  // namespace

CPaintDC::CPaintDC(CWnd* wnd) : CDC(SurfaceOf(wnd), {}), m_wnd(wnd) {
    if (!wnd) return;
    m_paint = wnd->TakeInvalidRect(&m_erased);
    // The clip must be set before the erase, because OnEraseBkgnd fills the clip box.
    SetDeviceClip(m_paint);
    if (m_erased) wnd->OnEraseBkgnd(this);
}

CPaintDC::~CPaintDC() {
    if (m_wnd) m_wnd->Show(m_paint);
}

CClientDC::CClientDC(CWnd* wnd)
    : CDC(SurfaceOf(wnd), wnd ? wnd->ClientSurface().Bounds() : CRect{}), m_wnd(wnd) {}

CClientDC::~CClientDC() {
    if (m_wnd) m_wnd->Show(m_wnd->ClientSurface().Bounds());
}
