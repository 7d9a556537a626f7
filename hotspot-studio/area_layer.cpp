/*
 * Paints the document's areas and whatever a gesture adds to them. PlacesToPaint gathers the
 * candidates for the exposed part, paint picks the shape to show for each (preview, moved or
 * stored) and PaintArea draws it. Handles, drafts and the snap mark follow in that order, so they
 * lie above the outlines. Gesture state is read from the public members and from the view at the
 * time of painting; nothing here changes the document.
 */
#include "area_layer.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>

namespace {
const QColor kOutline(255, 40, 40);
const QColor kSelectedOutline(40, 120, 255);
// Faint: a default area covers the picture, and the picture is what is looked at.
const QColor kDefaultOutline(255, 40, 40, 110);
const QColor kTestHighlight(255, 220, 0, 110);
const QColor kSnapMark(255, 0, 255);

QPolygonF ShapePolygon(const std::vector<CPoint>& points) {
    QPolygonF polygon;
    for (CPoint p : points) polygon << QPointF(p.x, p.y);
    return polygon;
}

// Straight from the coordinates, into a polygon kept for the next one:
// a paint of thousands makes no vector of points for each.
const QPolygonF& CoordsPolygon(const std::vector<std::int32_t>& coords) {
    // One polygon shared by every call: the reference returned holds the shape only until the next
    // call, so draw it before asking for another.
    static QPolygonF polygon;
    polygon.resize(qsizetype(coords.size() / 2));
    // A last coordinate without a partner is dropped: five numbers give two points.
    for (std::size_t k = 0; k + 1 < coords.size(); k += 2) polygon[qsizetype(k / 2)] = QPointF(coords[k], coords[k + 1]);
    return polygon;
}

// Worked out in doubles, so a large centre and radius cannot overflow an int.
QRectF CircleRect(const Circle& c) {
    const double r = c.radius;
    return QRectF(c.centre.x - r, c.centre.y - r, 2 * r, 2 * r);
}
}  // namespace

QRectF ShapeRect(const CRect& r) {
    const CRect n = r.NormalizeRect();
    return QRectF(QPointF(n.left, n.top), QPointF(n.right, n.bottom));
}

std::array<RectHandle, 8> RectHandles(const CRect& r) {
    const int mx = std::midpoint(r.left, r.right), my = std::midpoint(r.top, r.bottom);
    return {{{{r.left, r.top}, {true, true, false, false}},
             {{mx, r.top}, {false, true, false, false}},
             {{r.right, r.top}, {false, true, true, false}},
             {{r.right, my}, {false, false, true, false}},
             {{r.right, r.bottom}, {false, false, true, true}},
             {{mx, r.bottom}, {false, false, false, true}},
             {{r.left, r.bottom}, {true, false, false, true}},
             {{r.left, my}, {true, false, false, false}}}};
}

// Added in 64 bits and held at INT_MAX, so a circle near the end of the range keeps its handle on
// the right instead of wrapping round to a negative x.
CPoint RadiusHandle(const Circle& c) {
    const std::int64_t x = std::int64_t{c.centre.x} + c.radius;
    return {static_cast<int>(std::min<std::int64_t>(x, INT_MAX)), c.centre.y};
}

// The scene has to hear of the change while boundingRect still gives the old bounds; the other way
// round, its index would go stale.
void AreaLayer::SetBounds(const QRectF& bounds) {
    prepareGeometryChange();
    m_bounds = bounds;
}

// What paint tests against the exposed part. A default area is drawn as the picture's frame, so
// the picture stands in for its bounds.
QRectF AreaLayer::ShownBounds(const Area& area) const {
    return area.shape == AreaShape::defaultArea ? m_picture : ShapeRect(area.Bounds());
}

void AreaLayer::PaintArea(QPainter* painter, const Area& area, int id, bool selected) const {
    const bool isDefault = area.shape == AreaShape::defaultArea;
    QPen pen(selected ? kSelectedOutline : isDefault ? kDefaultOutline : kOutline);
    pen.setCosmetic(true);
    pen.setWidth(selected ? 2 : 1);
    if (isDefault && !selected) pen.setStyle(Qt::DashLine);
    painter->setPen(pen);
    painter->setBrush(id == highlighted ? QBrush(kTestHighlight) : Qt::NoBrush);
    switch (area.shape) {
        case AreaShape::rect:
            painter->drawRect(ShapeRect(RectOf(area)));
            break;
        case AreaShape::circle:
            painter->drawEllipse(CircleRect(CircleOf(area)));
            break;
        case AreaShape::poly:
            // Odd-even, so where a polygon crosses itself the doubly covered part stays unfilled
            // when highlighted.
            painter->drawPolygon(CoordsPolygon(area.coords), Qt::OddEvenFill);
            break;
        case AreaShape::defaultArea:
            painter->drawRect(m_picture);
            break;
    }
}

// A polygon gets a handle per corner, a circle one, a rectangle eight; a default area leaves the
// list empty, as it has no shape to drag.
void AreaLayer::PaintHandles(QPainter* painter, const Area& area) const {
    std::vector<CPoint> handles;
    if (area.shape == AreaShape::poly) {
        handles = PointsOf(area);
    } else if (area.shape == AreaShape::circle) {
        handles = {RadiusHandle(CircleOf(area))};
    } else if (area.shape == AreaShape::rect) {
        for (const RectHandle& h : RectHandles(RectOf(area).NormalizeRect())) handles.push_back(h.at);
    }
    // Handles keep their screen size whatever the zoom.
    const double half = 3 / m_view.Zoom();
    QPen pen(kSelectedOutline);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::white);
    // At zoom 2 half is 1.5, so the square is 3 picture units wide and 6 pixels on the screen.
    for (CPoint p : handles) painter->drawRect(QRectF(p.x - half, p.y - half, 2 * half, 2 * half));
}

void AreaLayer::PaintDrafts(QPainter* painter) const {
    QPen pen(kSelectedOutline, 1, Qt::DashLine);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    if (rubber) painter->drawRect(ShapeRect(*rubber));
    if (circle && circle->radius > 0) painter->drawEllipse(CircleRect(*circle));
    // An open line, not a polygon: the draft has no closing side yet.
    if (!m_view.Draft().empty()) painter->drawPolyline(ShapePolygon(m_view.Draft()));
}

void AreaLayer::PaintSnapMark(QPainter* painter) const {
    if (!snapMark) return;
    // A diamond of a few screen pixels, whatever the zoom.
    const double r = 5 / m_view.Zoom();
    const QPointF at(snapMark->x, snapMark->y);
    QPen pen(kSnapMark, 2);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPolygon(
        QPolygonF({at + QPointF(0, -r), at + QPointF(r, 0), at + QPointF(0, r), at + QPointF(-r, 0)}));
}

// The places of the areas that may show in exposed, last first: those the
// document finds there, and those a gesture shows elsewhere.
std::vector<std::size_t> AreaLayer::PlacesToPaint(const QRectF& exposed) const {
    // Rounded outwards and widened by 2, as pens reach past the shapes. An exposed span from 10.2
    // to 20.5 becomes pixels 10 to 20, then 8 to 22, with both ends included as AreasMeeting gets
    // them.
    const QRect r = exposed.toAlignedRect().adjusted(-2, -2, 2, 2);
    std::vector<int> ids = m_doc.AreasMeeting(CRect{r.left(), r.top(), r.right(), r.bottom()});
    if (movingBy) ids.insert(ids.end(), m_view.Selection().Ids().begin(), m_view.Selection().Ids().end());
    if (preview) ids.push_back(preview->id);
    // Added even when its outline lies outside the exposed part: paint takes the handles from this
    // area, and they stick out past the outline.
    if (m_view.Selection().Single()) ids.push_back(m_view.Selection().Single());
    std::vector<std::size_t> places;
    places.reserve(ids.size());
    for (int id : ids)
        if (const std::optional<std::size_t> at = m_doc.IndexOf(id)) places.push_back(*at);
    // Ids can come more than once, from the query and from the lines above. Sorting brings equal
    // places together for unique, and the descending order draws the first area of the list last,
    // on top.
    std::sort(places.begin(), places.end(), std::greater<>());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

void AreaLayer::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    const QRectF exposed = option ? option->exposedRect : m_bounds;
    const std::vector<Area>& areas = m_doc.Areas();
    // A copy: a moved area lives only as long as its turn of the loop.
    std::optional<Area> selected;
    for (const std::size_t i : PlacesToPaint(exposed)) {
        const int id = m_doc.IdAt(i);
        const bool chosen = m_view.Selection().Contains(id);
        const std::optional<Area> moved =
            chosen && movingBy ? Moved(areas[i], movingBy->x, movingBy->y) : std::nullopt;
        // A preview wins over a move, and a move over the stored area. If Moved gives none, the
        // stored area is shown.
        const Area& shown = preview && preview->id == id ? preview->area : moved ? *moved : areas[i];
        // Before the test that skips, so that handles are painted even if the outline itself is
        // not.
        if (id == m_view.Selection().Single()) selected = shown;
        // The extra unit makes room for the pen and gives a flat shape some extent; QRectF finds
        // no intersection with a rectangle of zero width or height.
        if (!exposed.intersects(ShownBounds(shown).adjusted(-1, -1, 1, 1))) continue;
        PaintArea(painter, shown, id, chosen);
    }
    // Over every outline, so that no area drawn above hides them.
    if (selected && m_view.ShowsHandles()) PaintHandles(painter, *selected);
    PaintDrafts(painter);
    PaintSnapMark(painter);
}
