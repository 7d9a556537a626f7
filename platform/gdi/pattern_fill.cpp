/*
 * Runs one row function, chosen from the table, over each row of the area; an area starting at
 * (10, 9) begins at pattern row 1, column 2. The source is null, so the table must ignore it.
 */
#include "pattern_fill.h"

#include "pixel_steps.h"
#include "rop.h"

namespace gdi {

void PatternFill(Surface& target, const CRect& area, const std::array<Pixel, 64>& pattern,
                 std::uint8_t table) {
    if (area.IsRectEmpty()) return;
    const RopRowFn row = ChooseRopRow(table);
    CountPixelSteps(static_cast<std::uint64_t>(area.Width()) * area.Height());
    for (int y = area.top; y < area.bottom; ++y)
        row(table, target.Row(y) + area.left, nullptr, pattern.data() + (y & 7) * 8, area.left & 7,
            area.Width());
}

}  // namespace gdi
