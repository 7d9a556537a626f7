#pragma once
// Points and whether they hit, for one rectangle and one polygon: the
// editors' tests and the studio's run the same rows, where the editors'
// hit test and the studio's (a browser's) agree.
#include <vector>

#include "platform/gdi/geometry.h"

namespace hit_table {

struct Row {
    CPoint p;
    bool hit;
};

// Dragged from (10, 10) to (50, 40): left and top edges in, right and bottom out.
inline const CRect kRect{10, 10, 50, 40};
inline const std::vector<Row> kRectRows = {
    {{10, 10}, true},  {{49, 39}, true}, {{10, 39}, true}, {{30, 25}, true},  {{50, 20}, false},
    {{20, 40}, false}, {{9, 20}, false}, {{20, 9}, false}, {{50, 40}, false},
};

// A five-pointed star drawn in one line: its middle is enclosed twice, so
// the even-odd rule leaves it out.
inline const std::vector<CPoint> kStar = {{60, 5}, {84, 77}, {22, 33}, {98, 33}, {36, 77}};
inline const std::vector<Row> kStarRows = {
    {{60, 15}, true},  {{90, 35}, true}, {{40, 70}, true},  {{80, 70}, true},
    {{60, 45}, false}, {{5, 5}, false},  {{60, 80}, false}, {{99, 33}, false},
};

}  // namespace hit_table
