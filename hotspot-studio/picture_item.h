#pragma once
// The picture on the canvas, and from grid zoom on the pixel grid over it.
#include <QColor>
#include <QGraphicsItem>
#include <QImage>

#include "gridded_picture.h"
#include "pixel_grid.h"

class PictureItem : public QGraphicsItem {
   public:
    PictureItem();
    // Kept as the screen takes it, so that no draw converts it again.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return m_picture; }
    // The grid shows from `zoom` on, in `ink`; `under` is the solid colour
    // around the picture.
    void SetGrid(double zoom, const QColor& ink, const QColor& under);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

   private:
    QImage m_picture;
    double m_gridZoom = 8;
    QColor m_ink;
    QColor m_under;
    GriddedPicture m_gridded;
    PixelGrid m_grid;
};
