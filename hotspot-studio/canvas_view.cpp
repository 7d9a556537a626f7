#include "canvas_view.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <QWheelEvent>
#include <climits>
#include <cmath>
#include <numeric>

namespace {
// How close, in screen pixels, the pointer must come to grab a vertex or handle.
constexpr double kGrabDistance = 6;
const QColor kOutline(255, 40, 40);
const QColor kSelectedOutline(40, 120, 255);
const QColor kTestHighlight(255, 220, 0, 110);
constexpr double kZoomStep = 1.4142135623730951;
// One notch of a wheel, in Qt's eighths of a degree.
constexpr int kWheelNotch = 120;
// Screen pixels kept between a hotspot brought into view and the view's edge.
constexpr int kViewMargin = 24;

// The middle of the screen pixel that holds p.
QPointF PixelCentre(QPointF p) { return {std::floor(p.x()) + 0.5, std::floor(p.y()) + 0.5}; }

// In doubles: the sides of a stored rectangle may lie 32 bits apart.
QRectF ShapeRect(const CRect& r) {
    const CRect n = r.NormalizeRect();
    return QRectF(QPointF(n.left, n.top), QPointF(n.right, n.bottom));
}

QPolygonF ShapePolygon(const std::vector<CPoint>& points) {
    QPolygonF polygon;
    for (CPoint p : points) polygon << QPointF(p.x, p.y);
    return polygon;
}

// How far beyond the picture the scene reaches for hotspots that lie
// outside it; one farther off is still listed and selected from the list.
constexpr double kSceneMargin = 65536;

int SceneInt(double v) { return static_cast<int>(std::clamp(v, double(INT_MIN), double(INT_MAX))); }
// The pixel a scene point lies in, and the corner between pixels nearest it.
CPoint PixelOf(QPointF p) { return {SceneInt(std::floor(p.x())), SceneInt(std::floor(p.y()))}; }
CPoint CornerOf(QPointF p) { return {SceneInt(std::round(p.x())), SceneInt(std::round(p.y()))}; }

CRect Ordered(CPoint a, CPoint b) { return CRect{a.x, a.y, b.x, b.y}.NormalizeRect(); }
}  // namespace

// Every hotspot in one item: a thousand of them cost one paint that skips
// what lies outside the exposed part.
class HotspotLayer : public QGraphicsItem {
   public:
    HotspotLayer(StudioDocument& doc, CanvasView& view) : m_doc(doc), m_view(view) {}
    void SetBounds(const QRectF& bounds) {
        prepareGeometryChange();
        m_bounds = bounds;
    }
    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

    // The hotspot as a gesture shows it before it becomes a change.
    std::optional<StudioHotspot> preview;
    std::optional<CRect> rubber;
    int highlighted = 0;

   private:
    void PaintHotspot(QPainter* painter, const StudioHotspot& h, bool selected) const;
    StudioDocument& m_doc;
    CanvasView& m_view;
    QRectF m_bounds;
};

void HotspotLayer::PaintHotspot(QPainter* painter, const StudioHotspot& h, bool selected) const {
    QPen pen(selected ? kSelectedOutline : kOutline);
    pen.setCosmetic(true);
    pen.setWidth(selected ? 2 : 1);
    painter->setPen(pen);
    painter->setBrush(h.id == highlighted ? QBrush(kTestHighlight) : Qt::NoBrush);
    if (h.kind == HotspotKind::rect)
        painter->drawRect(ShapeRect(h.Rect()));
    else
        painter->drawPolygon(ShapePolygon(h.Points()), Qt::OddEvenFill);
    if (!selected || m_view.CurrentTool() != Tool::select) return;
    // Handles keep their screen size whatever the zoom.
    const double half = 3 / m_view.Zoom();
    painter->setBrush(Qt::white);
    std::vector<CPoint> handles;
    if (h.kind == HotspotKind::poly) {
        handles = h.Points();
    } else {
        const CRect r = h.Bounds();
        const int mx = std::midpoint(r.left, r.right), my = std::midpoint(r.top, r.bottom);
        handles = {{r.left, r.top},     {mx, r.top},    {r.right, r.top},   {r.right, my},
                   {r.right, r.bottom}, {mx, r.bottom}, {r.left, r.bottom}, {r.left, my}};
    }
    for (CPoint p : handles) painter->drawRect(QRectF(p.x - half, p.y - half, 2 * half, 2 * half));
}

void HotspotLayer::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    const QRectF exposed = option ? option->exposedRect : m_bounds;
    for (const StudioHotspot& h : m_doc.Hotspots()) {
        const bool previewed = preview && preview->id == h.id;
        const StudioHotspot& shown = previewed ? *preview : h;
        const CRect b = shown.Bounds();
        if (!exposed.intersects(ShapeRect(b).adjusted(-1, -1, 1, 1))) continue;
        PaintHotspot(painter, shown, h.id == m_view.Selected());
    }
    QPen pen(kSelectedOutline, 1, Qt::DashLine);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    if (rubber) painter->drawRect(ShapeRect(*rubber));
    if (!m_view.Draft().empty()) painter->drawPolyline(ShapePolygon(m_view.Draft()));
}

CanvasView::CanvasView(StudioDocument& doc, QWidget* parent) : QGraphicsView(parent), m_doc(doc) {
    setScene(&m_scene);
    m_picture = new PictureItem;
    m_scene.addItem(m_picture);
    m_layer = new HotspotLayer(doc, *this);
    m_layer->setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
    m_scene.addItem(m_layer);
    // Zoom places its own anchor (ZoomKeeping); a resize, or scroll bars
    // that come and go, leave the top left corner where it is.
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    // The view scrolls over the scene and, after a zoom, beyond it: a scene
    // that grows (hotspots read in) widens the view's area too.
    connect(&m_scene, &QGraphicsScene::sceneRectChanged, this,
            [this](const QRectF& scene) { setSceneRect(sceneRect() | scene); });
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    const QColor around(90, 90, 90);
    setBackgroundBrush(around);
    m_picture->SetGrid(kGridZoom, QColor(0, 0, 0, 60), around);
}

void CanvasView::SetPicture(const QImage& picture) {
    m_picture->SetPicture(picture);
    const QRectF bounds = SceneBounds();
    m_layer->SetBounds(bounds);
    m_scene.setSceneRect(bounds);
    m_selected = 0;
    m_vertex = -1;
    m_draft.clear();
    m_drag = Drag::none;
    Refresh();
}

QRectF CanvasView::SceneBounds() const {
    // Hotspots may lie outside the picture; the scene reaches them too.
    const QRectF whole = m_picture->boundingRect();
    QRectF bounds = whole;
    for (const StudioHotspot& h : m_doc.Hotspots()) bounds |= ShapeRect(h.Bounds()).adjusted(0, 0, 1, 1);
    return bounds & whole.adjusted(-kSceneMargin, -kSceneMargin, kSceneMargin, kSceneMargin);
}

void CanvasView::HotspotsCameIn() {
    const QRectF bounds = SceneBounds();
    if (bounds != m_layer->boundingRect()) {
        m_layer->SetBounds(bounds);
        m_scene.setSceneRect(bounds);
    }
    m_layer->update();
}

void CanvasView::Refresh() {
    if (m_selected && !m_doc.Find(m_selected)) Select(0);
    m_layer->update();
}

void CanvasView::Select(int id) {
    if (id == m_selected) return;
    m_selected = id;
    m_vertex = -1;
    m_layer->update();
    if (onSelected) onSelected(id);
}

void CanvasView::SetTool(Tool tool) {
    m_tool = tool;
    m_draft.clear();
    m_drag = Drag::none;
    m_layer->preview.reset();
    m_layer->rubber.reset();
    m_layer->highlighted = 0;
    if (tool != Tool::test && onTestHit) onTestHit(0);
    setCursor(tool == Tool::select ? Qt::ArrowCursor
              : tool == Tool::test ? Qt::PointingHandCursor
                                   : Qt::CrossCursor);
    m_layer->update();
}

double CanvasView::FitZoom() const {
    const QRectF r = m_scene.sceneRect();
    if (r.isEmpty()) return 1;
    const QSize area = viewport()->size();
    return std::min({area.width() / r.width(), area.height() / r.height(), 1.0});
}

void CanvasView::SetZoom(double zoom) { ZoomKeeping(zoom, std::nullopt); }

void CanvasView::ZoomKeeping(double zoom, std::optional<QPointF> at) {
    zoom = std::clamp(zoom, std::min(FitZoom(), 1.0), kMaxZoom);
    QPointF viewPos = at.value_or(PixelCentre(ViewCentre()));
    // A run of steps at one place keeps the point the first step found:
    // read again after each step, the scroll bars' rounding would add up.
    const QPointF now = viewportTransform().inverted().map(viewPos);
    if (!m_zoomAnchor || m_zoomAnchor->view != viewPos ||
        QLineF(now, m_zoomAnchor->scene).length() * Zoom() > 1)
        m_zoomAnchor = ZoomAnchor{viewPos, now};
    const QPointF anchor = m_zoomAnchor->scene;
    setTransform(QTransform::fromScale(zoom, zoom));
    // Scroll bars that come or go move the middle of the view: once more
    // about the new middle, with the bars as they then are.
    for (int pass = 0; pass < 2; ++pass) {
        PlaceAnchor(anchor, viewPos);
        if (at || PixelCentre(ViewCentre()) == viewPos) break;
        viewPos = PixelCentre(ViewCentre());
    }
    m_zoomAnchor->view = viewPos;
    m_layer->update();
    if (onPointer) onPointer(m_pointer ? std::optional(PixelAt(*m_pointer)) : std::nullopt);
}

void CanvasView::PlaceAnchor(QPointF anchor, QPointF viewPos) {
    const double zoom = Zoom();
    const QPointF offset = anchor * zoom - viewPos;
    // The view may scroll as far as the anchor needs, beyond the picture's
    // edge too.
    QRectF seen(offset / zoom, QSizeF(maximumViewportSize()) / zoom);
    for (int pass = 0; pass < 2; ++pass) {
        setSceneRect(m_scene.sceneRect() | seen);
        // Scroll bars that come or go resize the viewport now, not on the
        // next turn of the event loop, after the anchor was placed.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        horizontalScrollBar()->setValue(static_cast<int>(std::lround(offset.x())));
        verticalScrollBar()->setValue(static_cast<int>(std::lround(offset.y())));
        // An area no larger than the view Qt centres instead, rounding in
        // its own way: the area moves by the whole pixels that missed.
        const QPointF missed = viewportTransform().map(anchor) - viewPos;
        const QPointF shift(std::round(missed.x()), std::round(missed.y()));
        if (shift.isNull()) break;
        seen.translate(shift / zoom);
    }
}

void CanvasView::ZoomIn() { SetZoom(Zoom() * kZoomStep); }
void CanvasView::ZoomOut() { SetZoom(Zoom() / kZoomStep); }

void CanvasView::ZoomToFit() {
    // The whole picture, in the middle: no room beyond it to scroll to.
    setSceneRect(m_scene.sceneRect());
    setTransform(QTransform::fromScale(FitZoom(), FitZoom()));
    m_zoomAnchor.reset();
    m_layer->update();
    if (onPointer) onPointer(m_pointer ? std::optional(PixelAt(*m_pointer)) : std::nullopt);
}

void CanvasView::BringIntoView(int id) {
    const StudioHotspot* h = m_doc.Find(id);
    if (!h) return;
    const QRectF shape = ShapeRect(h->Bounds());
    const QSizeF room = QSizeF(maximumViewportSize()) - QSizeF(2 * kViewMargin, 2 * kViewMargin);
    const double fits = std::min(room.width() / shape.width(), room.height() / shape.height());
    if (Zoom() > fits) SetZoom(fits);
    ensureVisible(shape, kViewMargin, kViewMargin);
}

QPoint CanvasView::ViewCentre() const { return viewport()->rect().center(); }

CPoint CanvasView::PixelAt(QPoint viewPos) const {
    const QPointF p = mapToScene(viewPos);
    return PixelOf(p);
}

bool CanvasView::Near(QPointF p, CPoint q) const {
    return std::hypot(p.x() - q.x, p.y() - q.y) * Zoom() <= kGrabDistance;
}

void CanvasView::StartSelectGesture(QPointF scenePos, Qt::KeyboardModifiers modifiers) {
    const CPoint pixel = PixelOf(scenePos);
    // Corners and edges are points between pixels: round to the nearest.
    const CPoint corner = CornerOf(scenePos);
    m_dragStart = m_dragNow = corner;
    if (const StudioHotspot* h = m_doc.Find(m_selected)) {
        const bool grabbed =
            h->kind == HotspotKind::poly ? GrabPolygon(*h, scenePos, corner, modifiers) : GrabHandle(*h, scenePos);
        if (grabbed) return;
    }
    const int hit = m_doc.HitTest(pixel);
    Select(hit);
    if (hit) m_drag = Drag::move;
}

// A vertex of the selected polygon (Ctrl deletes it), or a new one on an
// edge, dragged at once; false when the press is near neither.
bool CanvasView::GrabPolygon(const StudioHotspot& h, QPointF scenePos, CPoint corner,
                             Qt::KeyboardModifiers modifiers) {
    const std::vector<CPoint> points = h.Points();
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        if (!Near(scenePos, points[i])) continue;
        m_vertex = i;
        if (modifiers & Qt::ControlModifier) {
            m_doc.DeleteVertex(h.id, i);
            m_vertex = -1;
            return true;
        }
        m_drag = Drag::vertex;
        return true;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CPoint a = points[i], b = points[(i + 1) % points.size()];
        const QLineF edge(a.x, a.y, b.x, b.y);
        const QPointF d = edge.p2() - edge.p1();
        const double len2 = d.x() * d.x() + d.y() * d.y();
        if (len2 == 0) continue;
        const double t = std::clamp(QPointF::dotProduct(scenePos - edge.p1(), d) / len2, 0.0, 1.0);
        const QPointF foot = edge.p1() + t * d;
        if (QLineF(foot, scenePos).length() * Zoom() > kGrabDistance / 2) continue;
        if (m_doc.InsertVertex(h.id, static_cast<int>(i) + 1, corner)) {
            m_vertex = static_cast<int>(i) + 1;
            m_drag = Drag::vertex;
        }
        return true;
    }
    return false;
}

// One of the eight handles of the selected rectangle; false when none is near.
bool CanvasView::GrabHandle(const StudioHotspot& h, QPointF scenePos) {
    const CRect r = h.Bounds();
    const int mx = std::midpoint(r.left, r.right), my = std::midpoint(r.top, r.bottom);
    const struct {
        CPoint at;
        std::array<bool, 4> edges;
    } handles[] = {{{r.left, r.top}, {true, true, false, false}},
                   {{mx, r.top}, {false, true, false, false}},
                   {{r.right, r.top}, {false, true, true, false}},
                   {{r.right, my}, {false, false, true, false}},
                   {{r.right, r.bottom}, {false, false, true, true}},
                   {{mx, r.bottom}, {false, false, false, true}},
                   {{r.left, r.bottom}, {true, false, false, true}},
                   {{r.left, my}, {true, false, false, false}}};
    for (const auto& handle : handles) {
        if (!Near(scenePos, handle.at)) continue;
        m_edges = handle.edges;
        m_drag = Drag::handle;
        return true;
    }
    return false;
}

void CanvasView::UpdatePreview() {
    m_layer->preview.reset();
    const StudioHotspot* h = m_doc.Find(m_selected);
    if (!h) return;
    StudioHotspot shown = *h;
    const int dx = m_dragNow.x - m_dragStart.x, dy = m_dragNow.y - m_dragStart.y;
    if (m_drag == Drag::move) {
        // A move the document would refuse shows the shape where it stays.
        if (std::optional<StoredRecord> moved = h->MovedBytes(dx, dy)) shown.bytes = std::move(*moved);
    } else if (m_drag == Drag::vertex) {
        std::vector<CPoint> points = h->Points();
        if (m_vertex >= 0 && m_vertex < static_cast<int>(points.size())) points[m_vertex] = m_dragNow;
        SetRecordPoints(shown.bytes, points);
    } else if (m_drag == Drag::handle) {
        CRect r = h->Bounds();
        if (m_edges[0]) r.left = m_dragNow.x;
        if (m_edges[1]) r.top = m_dragNow.y;
        if (m_edges[2]) r.right = m_dragNow.x;
        if (m_edges[3]) r.bottom = m_dragNow.y;
        SetRecordRect(shown.bytes, r);
    } else {
        return;
    }
    m_layer->preview = shown;
}

void CanvasView::FinishGesture() {
    const Drag drag = m_drag;
    m_drag = Drag::none;
    m_layer->preview.reset();
    const int dx = m_dragNow.x - m_dragStart.x, dy = m_dragNow.y - m_dragStart.y;
    const StudioHotspot* h = m_doc.Find(m_selected);
    if (drag == Drag::move && h) {
        m_doc.Move(h->id, dx, dy);
    } else if (drag == Drag::vertex && h) {
        m_doc.MoveVertex(h->id, m_vertex, m_dragNow);
    } else if (drag == Drag::handle && h) {
        CRect r = h->Bounds();
        if (m_edges[0]) r.left = m_dragNow.x;
        if (m_edges[1]) r.top = m_dragNow.y;
        if (m_edges[2]) r.right = m_dragNow.x;
        if (m_edges[3]) r.bottom = m_dragNow.y;
        m_doc.SetRect(h->id, r);
    } else if (drag == Drag::rubber) {
        m_layer->rubber.reset();
        if (int id = m_doc.AddRectangle(Ordered(m_dragStart, m_dragNow))) Select(id);
    }
    m_layer->update();
}

void CanvasView::ClosePolygon() {
    std::vector<CPoint> points = m_draft;
    m_draft.clear();
    if (int id = m_doc.AddPolygon(points)) Select(id);
    m_layer->update();
}

void CanvasView::mousePressEvent(QMouseEvent* e) {
    setFocus();
    if (e->button() == Qt::MiddleButton || (e->button() == Qt::LeftButton && m_spaceDown)) {
        m_drag = Drag::pan;
        m_panFrom = e->pos();
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    const QPointF scenePos = mapToScene(e->pos());
    const CPoint corner = CornerOf(scenePos);
    switch (m_tool) {
        case Tool::select:
            StartSelectGesture(scenePos, e->modifiers());
            break;
        case Tool::rectangle:
            m_drag = Drag::rubber;
            m_dragStart = m_dragNow = corner;
            m_layer->rubber = Ordered(corner, corner);
            break;
        case Tool::polygon:
            if (m_draft.size() >= kPolygonMinPoints && Near(scenePos, m_draft.front())) {
                ClosePolygon();
                break;
            }
            m_draft.push_back(corner);
            if (m_draft.size() == kPolygonMaxPoints) ClosePolygon();
            break;
        case Tool::test:
            break;
    }
    m_layer->update();
}

void CanvasView::mouseMoveEvent(QMouseEvent* e) {
    const CPoint pixel = PixelAt(e->pos());
    const QPointF scenePos = mapToScene(e->pos());
    m_pointer = e->pos();
    if (onPointer) onPointer(pixel);
    if (m_drag == Drag::pan) {
        const QPoint delta = e->pos() - m_panFrom;
        m_panFrom = e->pos();
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - delta.y());
        return;
    }
    if (m_tool == Tool::test) {
        const int hit = m_doc.HitTest(pixel);
        if (hit != m_testHit) {
            m_testHit = m_layer->highlighted = hit;
            m_layer->update();
            if (onTestHit) onTestHit(hit);
        }
        return;
    }
    if (m_drag == Drag::none) {
        if (!m_draft.empty()) m_layer->update();
        return;
    }
    m_dragNow = CornerOf(scenePos);
    if (m_drag == Drag::rubber)
        m_layer->rubber = Ordered(m_dragStart, m_dragNow);
    else
        UpdatePreview();
    m_layer->update();
}

void CanvasView::mouseReleaseEvent(QMouseEvent* e) {
    if (m_drag == Drag::pan && (e->button() == Qt::MiddleButton || e->button() == Qt::LeftButton)) {
        m_drag = Drag::none;
        SetTool(m_tool);
        return;
    }
    if (e->button() == Qt::LeftButton && m_drag != Drag::none) FinishGesture();
}

void CanvasView::mouseDoubleClickEvent(QMouseEvent* e) {
    // The press of a double click has added its point already.
    if (m_tool == Tool::polygon && e->button() == Qt::LeftButton) {
        if (m_draft.size() > kPolygonMinPoints && m_draft.back() == m_draft[m_draft.size() - 2])
            m_draft.pop_back();
        if (m_draft.size() >= kPolygonMinPoints) ClosePolygon();
        return;
    }
    mousePressEvent(e);
}

void CanvasView::wheelEvent(QWheelEvent* e) {
    if (!(e->modifiers() & Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(e);
        return;
    }
    e->accept();
    // A fine wheel or a touchpad turns a part of a notch at a time: the
    // parts add up to steps, and a turn the other way starts afresh.
    const int delta = e->angleDelta().y();
    if ((delta > 0 && m_wheelRest < 0) || (delta < 0 && m_wheelRest > 0)) m_wheelRest = 0;
    m_wheelRest += delta;
    const int steps = m_wheelRest / kWheelNotch;
    if (steps == 0) return;
    m_wheelRest -= steps * kWheelNotch;
    ZoomKeeping(Zoom() * std::pow(kZoomStep, steps), PixelCentre(e->position()));
}

bool CanvasView::viewportEvent(QEvent* e) {
    // A pinch, where the platform reports one.
    if (e->type() == QEvent::NativeGesture) {
        const auto* gesture = static_cast<QNativeGestureEvent*>(e);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            ZoomKeeping(Zoom() * (1 + gesture->value()), PixelCentre(gesture->position()));
            return true;
        }
    }
    return QGraphicsView::viewportEvent(e);
}

void CanvasView::keyPressEvent(QKeyEvent* e) {
    const int step = (e->modifiers() & Qt::ShiftModifier) ? 10 : 1;
    switch (e->key()) {
        case Qt::Key_Space:
            if (!e->isAutoRepeat()) {
                m_spaceDown = true;
                setCursor(Qt::OpenHandCursor);
            }
            return;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: {
            if (!m_selected) break;
            const int dx = e->key() == Qt::Key_Left ? -step : e->key() == Qt::Key_Right ? step : 0;
            const int dy = e->key() == Qt::Key_Up ? -step : e->key() == Qt::Key_Down ? step : 0;
            m_doc.Move(m_selected, dx, dy);
            return;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_tool == Tool::polygon && m_draft.size() >= kPolygonMinPoints) {
                ClosePolygon();
                return;
            }
            break;
        case Qt::Key_Backspace:
            if (m_tool == Tool::polygon && !m_draft.empty()) {
                m_draft.pop_back();
                m_layer->update();
                return;
            }
            break;
        case Qt::Key_Escape:
            if (!m_draft.empty() || m_drag != Drag::none) {
                m_draft.clear();
                m_drag = Drag::none;
                m_layer->preview.reset();
                m_layer->rubber.reset();
                m_layer->update();
                return;
            }
            Select(0);
            return;
        default:
            break;
    }
    QGraphicsView::keyPressEvent(e);
}

void CanvasView::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        m_spaceDown = false;
        if (m_drag != Drag::pan) SetTool(m_tool);
        return;
    }
    QGraphicsView::keyReleaseEvent(e);
}
