/*
 * Links a view to its frame and document: Create registers it with the document and the destructor
 * takes it off again. An update only invalidates the view; the paint that follows reaches OnDraw
 * by way of OnPrepareDC.
 */
#include "view.h"

#include "document.h"
#include "frame_wnd.h"
#include "window_dc.h"

CView::CView() = default;

CView::~CView() {
    // After DetachDocument the pointer is null and this is skipped.
    if (m_pDocument) m_pDocument->RemoveView(this);
}

bool CView::Create(CFrameWnd* parent, CDocument* document, const CRect& rect) {
    if (!CreateChild(parent, rect, AFX_IDW_PANE_FIRST, WS_CHILD | WS_VISIBLE)) return false;
    m_pDocument = document;
    if (document) document->AddView(this);
    return true;
}

CFrameWnd* CView::GetParentFrame() const { return dynamic_cast<CFrameWnd*>(GetParent()); }

void CView::OnPrepareDC(CDC*) {}

void CView::OnPaint() {
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0); }

void CView::OnUpdate(CView*, long) { Invalidate(true); }
