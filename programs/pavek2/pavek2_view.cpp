#include "pavek2_view.h"

#include "hypertext_font.h"
#include "hypertext_layout.h"

namespace {
constexpr int kPageWidthMargin = 20;
constexpr int kPagesOfText = 4;
}  // namespace

void CPavek2View::OnInitialUpdate() {
    CScrollView::OnInitialUpdate();
    // The page keeps the size of the first window, whatever New, Open or a
    // resize do later.
    if (GetTotalSize() != CSize{}) return;
    CRect client;
    GetClientRect(&client);
    SetScrollSizes(MM_TEXT, {client.Width() - kPageWidthMargin, kPagesOfText * client.Height()});
}

void CPavek2View::OnDraw(CDC* dc) {
    CPavek2Doc* doc = GetDocument();
    if (!doc) return;
    // Made once: finding the face's pixel size and measuring its words is
    // work that every repaint would otherwise do again.
    if (!m_font.IsCreated()) CreateHypertextFont(m_font);
    CFont* oldFont = dc->SelectObject(&m_font);
    // The client width less what the scroll bars take of it.
    DrawHypertext(*dc, *doc, VisibleSize().cx);
    dc->SelectObject(oldFont);
}

void CPavek2View::OnSize(int cx, int cy) {
    CScrollView::OnSize(cx, cy);
    Invalidate(true);
}

void CPavek2View::OnLButtonDown(unsigned flags, CPoint point) {
    if (CPavek2Doc* doc = GetDocument()) {
        const CPoint scroll = GetScrollPosition();
        const std::string word = doc->FindLink({point.x + scroll.x, point.y + scroll.y});
        if (!word.empty()) MessageBox("You clicked on the hyperlink '" + word + "'.");
    }
    CScrollView::OnLButtonDown(flags, point);
}
