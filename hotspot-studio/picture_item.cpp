/*
 * Draws the picture at the item's origin, one unit to a pixel, with the pixel grid from a set zoom
 * on. With the grid showing, paint first tries picture and grid in one go, and falls back to the
 * plain picture with lines over it.
 */
#include "picture_item.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

// Without this flag Qt passes the whole bounding rectangle as exposedRect, and paint could not
// keep the grid to the part that needs drawing.
PictureItem::PictureItem() { setFlag(QGraphicsItem::ItemUsesExtendedStyleOption); }

void PictureItem::SetPicture(const QImage& picture) {
    // Must come before m_picture changes, as boundingRect follows its size and the scene has to
    // know the old bounds.
    prepareGeometryChange();
    m_picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                  : QImage::Format_RGB32);
    update();
}

void PictureItem::SetGrid(double zoom, const QColor& ink, const QColor& under) {
    m_gridZoom = zoom;
    m_ink = ink;
    m_under = under;
    update();
}

QRectF PictureItem::boundingRect() const { return QRectF(0, 0, m_picture.width(), m_picture.height()); }

void PictureItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    const QRectF area = (option ? option->exposedRect : boundingRect()) & boundingRect();
    if (area.isEmpty()) return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    const bool grid = painter->transform().m11() >= m_gridZoom;
    if (grid && m_gridded.Draw(painter, m_picture, area, m_ink, m_under)) return;
    painter->drawImage(QPointF(0, 0), m_picture);
    if (grid) m_grid.Draw(painter, area, m_ink);
}
