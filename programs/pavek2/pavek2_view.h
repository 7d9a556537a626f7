#pragma once
// The view of the hypertext viewer: the text laid out anew with word wrap
// on every repaint, links in red; a click on a link names its word.
#include "pavek2_doc.h"
#include "platform/gdi/font.h"
#include "platform/ui/scroll_view.h"

class CPavek2View : public CScrollView {
   public:
    CPavek2Doc* GetDocument() const { return dynamic_cast<CPavek2Doc*>(CView::GetDocument()); }

    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    // The whole page is laid out again at the new width, as the classic
    // view's redraw-on-resize class style would have it.
    void OnSize(int cx, int cy) override;

   private:
    CFont m_font;
};
