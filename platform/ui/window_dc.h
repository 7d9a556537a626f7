#pragma once
// Device contexts on a window's client surface: the paint context of a paint
// handler (clipped to what needs painting) and the client context of drawing
// outside a paint (shows at once).
#include "platform/gdi/dc.h"

class CWnd;

class CPaintDC : public CDC {
   public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;
    const CRect& PaintRect() const { return m_paint; }

   private:
    CWnd* m_wnd;
    CRect m_paint;
    bool m_erased = false;
};

class CClientDC : public CDC {
   public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;

   private:
    CWnd* m_wnd;
};
