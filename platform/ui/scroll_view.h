#pragma once
// A view larger than its window: scroll bars appear when the document is
// bigger than the view, and drawing is shifted by the scroll position
// through the viewport origin.
#include <memory>

#include "view.h"

constexpr int MM_TEXT = 1;

class CScrollView : public CView {
   public:
    CScrollView();
    ~CScrollView() override;

    // Sizes in logical pixels; a zero page or line takes a tenth (or a
    // hundredth) of the total, as the framework does.
    void SetScrollSizes(int mapMode, CSize total, CSize page = {}, CSize line = {});
    CSize GetTotalSize() const { return m_total; }
    CPoint GetScrollPosition() const { return m_position; }
    void ScrollToPosition(CPoint position);
    // The part of the client area the scroll bars leave for drawing.
    CSize VisibleSize() const;
    bool HasScrollBar(bool vertical) const;

    void OnPrepareDC(CDC* dc) override;
    void OnSize(int cx, int cy) override;

   private:
    struct Bars;
    void UpdateBars();
    CPoint Clamped(CPoint p) const;

    CSize m_total{};
    CSize m_page{};
    CSize m_line{};
    CPoint m_position{};
    std::unique_ptr<Bars> m_bars;
};
