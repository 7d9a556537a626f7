#pragma once
// A view: the child window of a frame that shows its document.
#include "cmd_target.h"
#include "wnd.h"

class CDocument;
class CFrameWnd;

class CView : public CWnd, public CCmdTarget {
   public:
    CView();
    ~CView() override;

    bool Create(CFrameWnd* parent, CDocument* document, const CRect& rect);
    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const;

    // Draws the document; OnPaint calls it with a prepared paint context.
    virtual void OnDraw(CDC* dc) = 0;
    virtual void OnPrepareDC(CDC* dc);
    void OnPaint() override;
    virtual void OnInitialUpdate();
    // The document changed: by default the whole view is repainted.
    virtual void OnUpdate(CView* sender, long hint);

    void DetachDocument() { m_pDocument = nullptr; }

   protected:
    CDocument* m_pDocument = nullptr;
};
