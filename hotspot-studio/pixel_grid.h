#pragma once
// The lines between picture pixels at high zoom.
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QTransform>
#include <vector>

class QPainter;

// In device pixels: the columns of the vertical lines floor(left) ..
// floor(right) of an area, left to right, the rows of the horizontal ones,
// top to bottom, and the first and last row (column) each line sets.
struct GridLines {
    std::vector<int> columns, rows;
    int top = 0, bottom = 0, left = 0, right = 0;
};

// One line per pixel edge within `area` (scene coordinates), drawn as
// cosmetic one-pixel lines through the painter's transform.
void DrawGridLines(QPainter* painter, const QRectF& area, const QColor& color);

// The same pixels as DrawGridLines. Drawn line by line, every line is
// hundreds of one-pixel spans, and the raster engine hands each large batch
// of spans to its thread pool: at 32 x the waking and waiting took most of
// a frame. So the lines are found once on one-bit probes, where no pool is
// used, and blended as premultiplied strips, which take the plain path.
class PixelGrid {
   public:
    void Draw(QPainter* painter, const QRectF& area, const QColor& color);
    // Where DrawGridLines through `t` sets its pixels; false when the lines
    // cannot be told apart, or `t` is more than a scale.
    bool FindLines(const QTransform& t, const QRectF& area, GridLines* found);

   private:
    QImage m_across;
    QImage m_down;
    QImage m_end;
    QImage m_endAcross;
    QImage m_column;  // a band of every vertical line
    QRgb m_columnInk = 0;
    std::vector<int> m_columnsAt;
    QImage m_row;
    GridLines m_lines;
};
