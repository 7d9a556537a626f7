// Pattern and bit-block transfers with any ternary raster operation.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "dc.h"
#include "device_color.h"
#include "device_rect.h"
#include "pattern_fill.h"
#include "pixel_steps.h"
#include "platform/core/work_pool.h"
#include "rop.h"

namespace {

// Extents far off the surface must not overflow on their way to the clip.
CRect DeviceRect(long long x, long long y, long long width, long long height) {
    return gdi::ClampedRect(x, y, x + width, y + height);
}

}  // namespace

bool CDC::PatBlt(int x, int y, int width, int height, std::uint32_t rop) {
    if (!m_target) return false;
    const std::uint8_t table = gdi::RopTable(rop);
    if (gdi::RopUsesSource(table)) return false;
    long long left = x, top = y;
    if (width < 0) left += width;
    if (height < 0) top += height;
    const CRect area =
        DeviceRect(left + m_viewportOrg.x, top + m_viewportOrg.y, std::llabs(width), std::llabs(height))
            .Intersect(GetDeviceClip());
    gdi::PatternFill(*m_target, area, gdi::BrushPattern(*m_brush, m_textColor, m_bkColor, *m_target), table);
    return true;
}

bool CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, std::uint32_t rop) {
    if (!m_target) return false;
    const std::uint8_t table = gdi::RopTable(rop);
    if (!gdi::RopUsesSource(table)) return PatBlt(x, y, width, height, rop);
    if (!source || !source->m_target) return false;
    if (width <= 0 || height <= 0) return true;

    const Surface& src = *source->m_target;
    const long long dstX = static_cast<long long>(x) + m_viewportOrg.x;
    const long long dstY = static_cast<long long>(y) + m_viewportOrg.y;
    const long long srcX = static_cast<long long>(xSrc) + source->m_viewportOrg.x;
    const long long srcY = static_cast<long long>(ySrc) + source->m_viewportOrg.y;
    // Only pixels both surfaces hold take part: the source bounds, seen from
    // the destination, cut the area as the clip does.
    const CRect area = DeviceRect(dstX, dstY, width, height)
                           .Intersect(GetDeviceClip())
                           .Intersect(DeviceRect(dstX - srcX, dstY - srcY, src.Width(), src.Height()));
    if (area.IsRectEmpty()) return true;
    const int offX = static_cast<int>(srcX - dstX), offY = static_cast<int>(srcY - dstY);

    const auto pattern = gdi::BrushPattern(*m_brush, m_textColor, m_bkColor, *m_target);
    const gdi::RopRowFn row = gdi::ChooseRopRow(table);
    const bool convert = src.IsMonochrome() != m_target->IsMonochrome();
    const Pixel text = gdi::TargetPixel(m_textColor, *m_target);
    const Pixel back = gdi::TargetPixel(m_bkColor, *m_target);
    const COLORREF sourceBack = source->m_bkColor;
    // On one surface, rows run away from the rows they will overwrite; within
    // a row the row loop picks its direction.
    const bool sameSurface = &src == m_target;
    const bool bottomUp = sameSurface && offY < 0;
    gdi::CountPixelSteps(static_cast<std::uint64_t>(area.Width()) * area.Height());
    const auto rows = [&](int first, int end, Pixel* converted) {
        for (int i = first; i < end; ++i) {
            const int yy = bottomUp ? area.bottom - 1 - i : area.top + i;
            const Pixel* s = src.Row(yy + offY) + area.left + offX;
            if (convert) {
                gdi::ConvertSourceRow(s, converted, area.Width(), src.IsMonochrome(), text, back, sourceBack);
                s = converted;
            }
            row(table, m_target->Row(yy) + area.left, s, pattern.data() + (yy & 7) * 8, area.left & 7,
                area.Width());
        }
    };
    // Rows of two surfaces are independent: a large transfer shares them out
    // among the pool's threads. On one surface, the order above must hold.
    const auto rowCount = static_cast<std::size_t>(area.Height());
    const unsigned parts =
        sameSurface ? 1u : work::PartsFor(rowCount * static_cast<std::size_t>(area.Width()) * sizeof(Pixel), rowCount);
    // A converted row per part, made here: parts must not throw.
    std::vector<std::vector<Pixel>> converted(parts, std::vector<Pixel>(convert ? area.Width() : 0));
    work::RunParts(parts, [&](unsigned part) {
        rows(static_cast<int>(work::PartBegin(rowCount, parts, part)),
             static_cast<int>(work::PartBegin(rowCount, parts, part + 1)), converted[part].data());
    });
    return true;
}
