#pragma once
// The picture at grid zoom with the grid over it, made in one pass.
#include <QColor>
#include <QImage>
#include <QRectF>
#include <vector>

#include "pixel_grid.h"

class QPainter;

// Drawn by Qt, a zoomed picture and then its grid cost two passes over the
// view, the second a blend of every line pixel. Here each picture row is
// made once at its device width, grid columns blended in, and copied down
// its device rows; one untransformed draw puts the frame on the screen.
// Which source pixel lands on which device pixel is read from Qt's own
// drawing of an index row and column, so the pixels are the same as Qt's.
class GriddedPicture {
   public:
    // `picture` through the painter's transform over `area` (scene, within
    // the picture), with PixelGrid's grid in `ink` over it; `under` is the
    // solid colour beneath, where a line lies just outside the picture.
    // False, with nothing drawn, where the same pixels cannot be had: an
    // opaque RGB32 picture and a transform that only scales are needed.
    bool Draw(QPainter* painter, const QImage& picture, const QRectF& area, const QColor& ink, const QColor& under);

   private:
    bool Indexes(const QTransform& t, const QImage& picture, const QRect& span, QPoint inside);
    QRect LayFrame(const QRect& span);
    void PaintFrame(QPainter* painter, const QImage& picture, const QRect& frame, const QRect& span, QRgb inkPixel,
                    QRgb underPixel);

    PixelGrid m_grid;
    GridLines m_lines;
    QSize m_indexedSize;
    QImage m_rowIndex;     // one row, pixel k holds k + 1
    QImage m_columnIndex;  // one column, pixel k holds k + 1
    QImage m_alongX;  // probes
    QImage m_alongY;
    std::vector<int> m_sourceX;  // per device column of the span, -1 outside
    std::vector<int> m_sourceY;
    struct Run {
        int start, length, source;
    };
    std::vector<Run> m_runs;    // frame columns of one source column each
    std::vector<int> m_lineX;   // frame columns of the vertical lines
    std::vector<unsigned char> m_lineY;
    std::vector<QRgb> m_row;     // a source row made, vertical lines in
    std::vector<QRgb> m_across;  // the same under a line across
    QImage m_frame;
};
