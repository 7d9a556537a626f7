#include "pixel_grid.h"

#include <QPainter>
#include <QPen>
#include <cmath>
#include <vector>

namespace {
QPen GridPen(const QColor& color) {
    QPen pen(color);
    pen.setCosmetic(true);
    return pen;
}

void VerticalLines(QPainter* painter, const QRectF& area) {
    for (int x = static_cast<int>(std::floor(area.left())); x <= area.right(); ++x)
        painter->drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
}

void HorizontalLines(QPainter* painter, const QRectF& area) {
    for (int y = static_cast<int>(std::floor(area.top())); y <= area.bottom(); ++y)
        painter->drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
}

// The device pixels `lines` set, drawn through `transform` moved by -origin,
// on a one-bit probe of `size`.
QImage& Probe(QImage& probe, QSize size, const QTransform& transform, QPoint origin,
              void (*lines)(QPainter*, const QRectF&), const QRectF& area) {
    if (probe.size() != size) {
        probe = QImage(size, QImage::Format_MonoLSB);
        probe.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    }
    probe.fill(0);
    QPainter p(&probe);
    p.setPen(GridPen(Qt::black));
    p.setTransform(transform * QTransform::fromTranslate(-origin.x(), -origin.y()));
    lines(&p, area);
    return probe;
}

bool Set(const QImage& probe, int x, int y) { return probe.pixelIndex(x, y) != 0; }

// The first (or last) pixel a line sets near `near`, in widget pixels; false
// when the line does not end within the probe.
bool End(QImage& probe, const QTransform& transform, QPoint near, bool alongX,
         void (*lines)(QPainter*, const QRectF&), const QRectF& area, int* at, bool first) {
    constexpr int kReach = 3, kLength = 2 * kReach + 1;
    const QPoint origin = alongX ? near - QPoint(kReach, 0) : near - QPoint(0, kReach);
    Probe(probe, alongX ? QSize(kLength, 1) : QSize(1, kLength), transform, origin, lines, area);
    int found = -1;
    for (int i = 0; i < kLength; ++i) {
        if (!Set(probe, alongX ? i : 0, alongX ? 0 : i)) continue;
        found = i;
        if (first) break;
    }
    // Set to the probe's edge: the line may go on beyond it.
    if (found < 0 || (first && found == 0) || (!first && found == kLength - 1)) return false;
    *at = (alongX ? origin.x() : origin.y()) + found;
    return true;
}

// Few enough rows that Qt blends a band on the painting thread.
constexpr int kBandRows = 48;

void Strip(QImage& strip, QSize size, QRgb premultiplied) {
    if (strip.size() != size) strip = QImage(size, QImage::Format_ARGB32_Premultiplied);
    strip.fill(premultiplied);
}
}  // namespace

void DrawGridLines(QPainter* painter, const QRectF& area, const QColor& color) {
    painter->save();
    painter->setPen(GridPen(color));
    VerticalLines(painter, area);
    HorizontalLines(painter, area);
    painter->restore();
}

bool PixelGrid::FindLines(const QTransform& t, const QRectF& area, GridLines* found) {
    std::vector<int>& columns = found->columns;
    std::vector<int>& rows = found->rows;
    columns.clear();
    rows.clear();
    if (area.isEmpty() || t.type() > QTransform::TxScale || t.m11() < 2 || t.m22() < 2) return false;
    // The first lines lie left of and above the area; all of them in widget
    // pixels, with some to spare each side.
    const QRectF lines(QPointF(std::floor(area.left()), std::floor(area.top())), area.bottomRight());
    const QRect span = t.mapRect(lines).toAlignedRect().adjusted(-2, -2, 2, 2);
    const int across = static_cast<int>(std::floor(area.right()) - std::floor(area.left())) + 1;
    const int down = static_cast<int>(std::floor(area.bottom()) - std::floor(area.top())) + 1;
    const int midY = span.center().y(), midX = span.center().x();

    // Which columns the vertical lines take, seen across one row in their middle.
    Probe(m_across, {span.width(), 1}, t, {span.left(), midY}, VerticalLines, area);
    for (int x = 0; x < span.width(); ++x)
        if (Set(m_across, x, 0)) columns.push_back(span.left() + x);
    Probe(m_down, {1, span.height()}, t, {midX, span.top()}, HorizontalLines, area);
    for (int y = 0; y < span.height(); ++y)
        if (Set(m_down, 0, y)) rows.push_back(span.top() + y);
    if (static_cast<int>(columns.size()) != across || static_cast<int>(rows.size()) != down) return false;
    // Where they start and end, seen at the ends of the first of each: a
    // probe along a whole line would be as many spans as the line itself.
    const QPointF start = t.map(area.topLeft()), end = t.map(area.bottomRight());
    return End(m_end, t, {columns.front(), static_cast<int>(std::floor(start.y()))}, false, VerticalLines, area,
               &found->top, true) &&
           End(m_end, t, {columns.front(), static_cast<int>(std::floor(end.y()))}, false, VerticalLines, area,
               &found->bottom, false) &&
           End(m_endAcross, t, {static_cast<int>(std::floor(start.x())), rows.front()}, true, HorizontalLines, area,
               &found->left, true) &&
           End(m_endAcross, t, {static_cast<int>(std::floor(end.x())), rows.front()}, true, HorizontalLines, area,
               &found->right, false);
}

void PixelGrid::Draw(QPainter* painter, const QRectF& area, const QColor& color) {
    if (painter->testRenderHint(QPainter::Antialiasing) || !FindLines(painter->transform(), area, &m_lines)) {
        DrawGridLines(painter, area, color);
        return;
    }
    const std::vector<int>& columns = m_lines.columns;
    const std::vector<int>& rows = m_lines.rows;
    const int top = m_lines.top, bottom = m_lines.bottom, left = m_lines.left, right = m_lines.right;
    const QRgb ink = qPremultiply(color.rgba());
    if (bottom < top || right < left) return;
    // The vertical lines go as bands of all columns at once, each band few
    // rows high: Qt hands a blend of many rows to its thread pool, and waking
    // it costs more than the blend. Transparent pixels leave the screen as it is.
    const int bandWidth = columns.back() - columns.front() + 1;
    const int bandHeight = std::min(kBandRows, bottom - top + 1);
    if (m_column.size() != QSize(bandWidth, bandHeight) || m_columnInk != ink || m_columnsAt != columns) {
        m_column = QImage(bandWidth, bandHeight, QImage::Format_ARGB32_Premultiplied);
        m_column.fill(Qt::transparent);
        for (int y = 0; y < bandHeight; ++y) {
            auto* line = reinterpret_cast<QRgb*>(m_column.scanLine(y));
            for (int x : columns) line[x - columns.front()] = ink;
        }
        m_columnInk = ink;
        m_columnsAt = columns;
    }
    Strip(m_row, {right - left + 1, 1}, ink);
    painter->save();
    painter->resetTransform();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Vertical lines first: where they cross, a pixel is blended twice, as lines are.
    for (int y = top; y <= bottom; y += bandHeight)
        painter->drawImage(QPoint(columns.front(), y), m_column, QRect(0, 0, bandWidth, std::min(bandHeight, bottom - y + 1)));
    for (int y : rows) painter->drawImage(QPoint(left, y), m_row);
    painter->restore();
}
