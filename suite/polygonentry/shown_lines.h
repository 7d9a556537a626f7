#pragma once
// The inverted lines a view now shows, each as it was drawn (a line drawn
// the other way round may cover other pixels). A paint can then take them
// all off the screen and put back whole what belongs there, where inverting
// blindly would leave pieces of what a covering window hid.
#include <vector>

#include "platform/gdi/geometry.h"

class CWnd;

class ShownLines {
   public:
    struct Line {
        CPoint from, to;
    };

    // The line was inverted on the screen: shown if it was not, else gone.
    void Toggle(CPoint from, CPoint to);
    bool Empty() const { return m_lines.empty(); }
    // Inverts every shown line on the view's client area; none is left.
    void EraseAll(CWnd& view);

   private:
    std::vector<Line> m_lines;
};
