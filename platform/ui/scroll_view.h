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
    // The keys and the wheel move as the scroll bars do: arrows by a line,
    // Page Up and Down by a page, Home and End to the left and right edge,
    // with Ctrl to the top and bottom; a wheel notch by the desktop's
    // number of lines. A view with keys of its own passes the rest here.
    void OnKeyDown(unsigned nChar, unsigned repeatCount, unsigned flags) override;
    bool OnMouseWheel(unsigned flags, short delta, CPoint point) override;
    bool OnMouseHWheel(unsigned flags, short delta, CPoint point) override;

   private:
    struct Bars;
    void UpdateBars();
    CPoint Clamped(CPoint p) const;
    // Whole lines in the wheel turns so far; a smooth wheel's small steps add up.
    int WheelLines(int& pending, short delta) const;

    CSize m_total{};
    CSize m_page{};
    CSize m_line{};
    CPoint m_position{};
    int m_wheelPending = 0;
    int m_hwheelPending = 0;
    std::unique_ptr<Bars> m_bars;
};
