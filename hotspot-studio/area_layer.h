#pragma once
// Every area of the document in one scene item: a thousand of them cost one
// paint that skips what lies outside the exposed part. Drawn last to first,
// so that the first in the list, the one a browser follows, lies on top; a
// `default` area is a faint frame around the picture.
#include <QGraphicsItem>
#include <array>
#include <optional>

#include "area_shapes.h"
#include "selection.h"
#include "studio_document.h"

// What the layer shows besides the areas, as the view it lies in has it.
class AreaLayerView {
   public:
    virtual double Zoom() const = 0;
    // The polygon being drawn, its corners so far.
    virtual const std::vector<CPoint>& Draft() const = 0;
    virtual const AreaSelection& Selection() const = 0;
    // Whether the selected area shows the handles that reshape it.
    virtual bool ShowsHandles() const = 0;

   protected:
    ~AreaLayerView() = default;
};

// A handle of a rectangle and the edges (left, top, right, bottom) it drags.
struct RectHandle {
    CPoint at;
    std::array<bool, 4> edges;
};
std::array<RectHandle, 8> RectHandles(const CRect& ordered);
// The one handle of a circle, on its right, that drags its radius.
CPoint RadiusHandle(const Circle& circle);

class AreaLayer : public QGraphicsItem {
   public:
    AreaLayer(const StudioDocument& doc, const AreaLayerView& view) : m_doc(doc), m_view(view) {}
    void SetBounds(const QRectF& bounds);
    void SetPicture(const QRectF& picture) { m_picture = picture; }
    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override;

    // The area as a gesture shows it before it becomes a change.
    struct Preview {
        int id;
        Area area;
    };
    std::optional<Preview> preview;
    // A rectangle or a circle being drawn.
    std::optional<CRect> rubber;
    std::optional<Circle> circle;
    // The selected areas as a move drags them, by so far.
    std::optional<CPoint> movingBy;
    // Where a snapped point landed.
    std::optional<CPoint> snapMark;
    int highlighted = 0;

   private:
    void PaintArea(QPainter* painter, const Area& area, int id, bool selected) const;
    void PaintHandles(QPainter* painter, const Area& area) const;
    void PaintDrafts(QPainter* painter) const;
    void PaintSnapMark(QPainter* painter) const;
    QRectF ShownBounds(const Area& area) const;
    std::vector<std::size_t> PlacesToPaint(const QRectF& exposed) const;

    const StudioDocument& m_doc;
    const AreaLayerView& m_view;
    QRectF m_bounds;
    QRectF m_picture;
};

// In doubles: the sides of a stored rectangle may lie 32 bits apart.
QRectF ShapeRect(const CRect& r);
