#include "canvas_view.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <climits>
#include <cmath>
#include <numeric>

#include "area_layer.h"
#include "arrange.h"
#include "studio_edits.h"

namespace {
// How close, in screen pixels, the pointer must come to grab a vertex or handle.
constexpr double kGrabDistance = 6;
constexpr double kZoomStep = 1.4142135623730951;
// One notch of a wheel, in Qt's eighths of a degree.
constexpr int kWheelNotch = 120;
// Screen pixels kept between a hotspot brought into view and the view's edge.
constexpr int kViewMargin = 24;

// The middle of the screen pixel that holds p.
QPointF PixelCentre(QPointF p) { return {std::floor(p.x()) + 0.5, std::floor(p.y()) + 0.5}; }

// How far beyond the picture the scene reaches for hotspots that lie
// outside it; one farther off is still listed and selected from the list.
constexpr double kSceneMargin = 65536;

int SceneInt(double v) { return static_cast<int>(std::clamp(v, double(INT_MIN), double(INT_MAX))); }
// The pixel a scene point lies in, and the corner between pixels nearest it.
CPoint PixelOf(QPointF p) { return {SceneInt(std::floor(p.x())), SceneInt(std::floor(p.y()))}; }
CPoint CornerOf(QPointF p) { return {SceneInt(std::round(p.x())), SceneInt(std::round(p.y()))}; }

CRect Ordered(CPoint a, CPoint b) { return CRect{a.x, a.y, b.x, b.y}.NormalizeRect(); }
}  // namespace

CanvasView::CanvasView(StudioDocument& doc, QWidget* parent)
    : QGraphicsView(parent), m_doc(doc), m_selection(doc) {
    setScene(&m_scene);
    m_picture = new PictureItem;
    m_scene.addItem(m_picture);
    m_layer = new AreaLayer(doc, *this);
    m_layer->setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
    m_scene.addItem(m_layer);
    m_selection.onChanged = [this] {
        m_vertex = -1;
        m_layer->update();
        if (onSelected) onSelected(Selected());
    };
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
    m_layer->SetPicture(m_picture->boundingRect());
    const QRectF bounds = SceneBounds();
    m_layer->SetBounds(bounds);
    m_scene.setSceneRect(bounds);
    m_selection.Clear();
    m_vertex = -1;
    m_draft.clear();
    m_drag = Drag::none;
    Refresh();
}

QRectF CanvasView::SceneBounds() const {
    // Areas may lie outside the picture; the scene reaches them too.
    const QRectF whole = m_picture->boundingRect();
    QRectF bounds = whole;
    for (const Area& area : m_doc.Areas())
        if (area.shape != AreaShape::defaultArea) bounds |= ShapeRect(area.Bounds()).adjusted(0, 0, 1, 1);
    return bounds & whole.adjusted(-kSceneMargin, -kSceneMargin, kSceneMargin, kSceneMargin);
}

void CanvasView::AreasCameIn() {
    // Those before came in earlier: the bounds hold them already, and
    // what they cover is drawn.
    QRectF came;
    const std::vector<Area>& areas = m_doc.Areas();
    for (std::size_t i = m_doc.CameInFrom(); i < areas.size(); ++i)
        if (areas[i].shape != AreaShape::defaultArea)
            came |= ShapeRect(areas[i].Bounds()).adjusted(0, 0, 1, 1);
    const QRectF whole = m_picture->boundingRect();
    const QRectF bounds = (m_layer->boundingRect() | came) &
                          whole.adjusted(-kSceneMargin, -kSceneMargin, kSceneMargin, kSceneMargin);
    if (bounds != m_layer->boundingRect()) {
        m_layer->SetBounds(bounds);
        m_scene.setSceneRect(bounds);
        return m_layer->update();
    }
    const double margin = 8 / Zoom();
    if (!came.isEmpty()) m_layer->update(came.adjusted(-margin, -margin, margin, margin));
}

void CanvasView::Refresh() {
    m_selection.Follow();
    m_layer->update();
}

void CanvasView::Refresh(const StudioDocument::Touched& touched) {
    // Areas that came or went may take selected ones with them.
    if (touched.rows) m_selection.Follow();
    if (touched.all || touched.everywhere) return m_layer->update();
    // Outlines and the handles round their points reach a few screen
    // pixels beyond the bounds.
    const double margin = 8 / Zoom();
    for (const CRect& r : touched.bounds)
        m_layer->update(ShapeRect(r).adjusted(-margin, -margin, margin, margin));
}

void CanvasView::SetTool(Tool tool) {
    m_tool = tool;
    // A gesture of the tool before ends with it, its previews too.
    CancelGesture();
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

void CanvasView::BringIntoView(int id) { BringIntoView(std::vector<int>{id}); }

void CanvasView::BringIntoView(const std::vector<int>& ids) {
    QRectF shape;
    for (int id : ids)
        if (const Area* area = m_doc.Find(id))
            shape |=
                area->shape == AreaShape::defaultArea ? m_picture->boundingRect() : ShapeRect(area->Bounds());
    if (shape.isNull()) return;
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
    const int single = Selected();
    if (const Area* area = m_doc.Find(single)) {
        const bool grabbed = area->shape == AreaShape::poly
                                 ? GrabPolygon(single, *area, scenePos, corner, modifiers)
                             : area->shape == AreaShape::circle ? GrabRadius(*area, scenePos)
                                                                : GrabHandle(*area, scenePos);
        if (grabbed) {
            if (m_snap.on) m_targets = TargetsOf(m_doc, {single});
            return;
        }
    }
    const int hit = m_doc.HitTest(pixel);
    const Area* area = m_doc.Find(hit);
    const bool adding = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    // A default area lies under every press on no other: a drag from it is a band.
    if (!area || area->shape == AreaShape::defaultArea) {
        if (!adding) m_selection.Set(hit);
        StartBand(corner, adding ? m_selection.Ids() : std::vector<int>{});
        return;
    }
    if (adding) {
        m_selection.Toggle(hit);
        return;
    }
    if (!m_selection.Contains(hit)) m_selection.Set(hit);
    StartMove();
}

void CanvasView::StartBand(CPoint corner, std::vector<int> base) {
    m_drag = Drag::band;
    m_bandBase = std::move(base);
    m_layer->rubber = Ordered(corner, corner);
}

void CanvasView::StartMove() {
    m_drag = Drag::move;
    m_moveBy = {0, 0};
    if (!m_snap.on) return;
    const std::vector<int>& ids = m_selection.Ids();
    m_targets = TargetsOf(m_doc, ids);
    // The group's top left corner first: the one the grid takes.
    m_moving.clear();
    if (const std::optional<OutlineBox> box = OutlineOf(m_doc, ids))
        m_moving.push_back({static_cast<int>(box->left), static_cast<int>(box->top)});
    for (int id : ids)
        if (const Area* area = m_doc.Find(id)) {
            const std::vector<CPoint> points = SnapPointsOf(*area);
            m_moving.insert(m_moving.end(), points.begin(), points.end());
        }
}

void CanvasView::FinishBand() {
    m_layer->rubber.reset();
    // A click without a drag keeps what the press selected.
    if (m_dragNow == m_dragStart) return;
    std::vector<int> ids = m_bandBase;
    const std::vector<int> inside = Enclosed(m_doc, Ordered(m_dragStart, m_dragNow));
    ids.insert(ids.end(), inside.begin(), inside.end());
    m_selection.Set(std::move(ids));
}

CPoint CanvasView::SnappedCorner(QPointF scenePos) {
    const Snapped snapped = SnapPoint(scenePos, m_snap, m_targets, kGrabDistance / Zoom());
    m_layer->snapMark = snapped.snapped ? std::optional(snapped.at) : std::nullopt;
    return snapped.at;
}

void CanvasView::Nudge(int dx, int dy) {
    StudioEdits(m_doc).NudgeAreas(MovedBy(m_doc, m_selection.Ids(), dx, dy), m_selection.Serial());
}

// A vertex of the selected polygon (Ctrl deletes it), or a new one on an
// edge, dragged at once; false when the press is near neither.
bool CanvasView::GrabPolygon(int id, const Area& area, QPointF scenePos, CPoint corner,
                             Qt::KeyboardModifiers modifiers) {
    const std::vector<CPoint> points = PointsOf(area);
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        if (!Near(scenePos, points[std::size_t(i)])) continue;
        m_vertex = i;
        if (modifiers & Qt::ControlModifier) {
            StudioEdits(m_doc).DeleteVertex(id, i);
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
        if (StudioEdits(m_doc).InsertVertex(id, static_cast<int>(i) + 1, corner)) {
            m_vertex = static_cast<int>(i) + 1;
            m_drag = Drag::vertex;
        }
        return true;
    }
    return false;
}

// One of the eight handles of the selected rectangle; false when none is near.
bool CanvasView::GrabHandle(const Area& area, QPointF scenePos) {
    if (area.shape != AreaShape::rect) return false;
    for (const RectHandle& handle : RectHandles(RectOf(area).NormalizeRect())) {
        if (!Near(scenePos, handle.at)) continue;
        m_edges = handle.edges;
        m_drag = Drag::handle;
        return true;
    }
    return false;
}

// The handle on the selected circle's right; false when it is not near.
bool CanvasView::GrabRadius(const Area& area, QPointF scenePos) {
    const Circle circle = CircleOf(area);
    if (!Near(scenePos, RadiusHandle(circle))) return false;
    m_radiusNow = circle.radius;
    m_drag = Drag::radius;
    return true;
}

std::optional<Area> CanvasView::Dragged(const Area& area) const {
    Area shown = area;
    switch (m_drag) {
        case Drag::move:
            return Moved(area, m_dragNow.x - m_dragStart.x, m_dragNow.y - m_dragStart.y);
        case Drag::vertex: {
            std::vector<CPoint> points = PointsOf(area);
            if (m_vertex < 0 || m_vertex >= static_cast<int>(points.size())) return std::nullopt;
            points[std::size_t(m_vertex)] = m_dragNow;
            SetPointsOf(shown, points);
            return shown;
        }
        case Drag::handle: {
            CRect r = RectOf(area).NormalizeRect();
            if (m_edges[0]) r.left = m_dragNow.x;
            if (m_edges[1]) r.top = m_dragNow.y;
            if (m_edges[2]) r.right = m_dragNow.x;
            if (m_edges[3]) r.bottom = m_dragNow.y;
            SetRectOf(shown, r);
            return shown;
        }
        case Drag::radius:
            SetCircleOf(shown, {CircleOf(area).centre, m_radiusNow});
            return shown;
        default:
            return std::nullopt;
    }
}

void CanvasView::UpdatePreview() {
    m_layer->preview.reset();
    const int single = Selected();
    const Area* area = m_doc.Find(single);
    // A change the document would refuse shows the shape where it stays.
    if (std::optional<Area> shown = area ? Dragged(*area) : std::nullopt)
        m_layer->preview = AreaLayer::Preview{single, std::move(*shown)};
}

void CanvasView::FinishGesture() {
    const int single = Selected();
    const std::optional<Area> dragged = m_doc.Find(single) ? Dragged(*m_doc.Find(single)) : std::nullopt;
    const Drag drag = m_drag;
    m_drag = Drag::none;
    m_layer->preview.reset();
    m_layer->movingBy.reset();
    m_layer->snapMark.reset();
    if (drag == Drag::move) {
        StudioEdits(m_doc).ChangeAreas(MovedBy(m_doc, m_selection.Ids(), m_moveBy.x, m_moveBy.y), "Move");
    } else if (drag == Drag::band) {
        FinishBand();
    } else if (drag == Drag::vertex) {
        StudioEdits(m_doc).MoveVertex(single, m_vertex, m_dragNow);
    } else if (drag == Drag::handle && dragged) {
        StudioEdits(m_doc).SetRect(single, RectOf(*dragged));
    } else if (drag == Drag::radius && dragged) {
        const Circle circle = CircleOf(*dragged);
        StudioEdits(m_doc).SetCircle(single, circle.centre, circle.radius);
    } else if (drag == Drag::rubber) {
        m_layer->rubber.reset();
        if (int id = StudioEdits(m_doc).AddRectangle(Ordered(m_dragStart, m_dragNow))) Select(id);
    } else if (drag == Drag::circle) {
        m_layer->circle.reset();
        if (int id = StudioEdits(m_doc).AddCircle(m_dragStart, m_radiusNow)) Select(id);
    } else if (drag == Drag::trace) {
        m_draft.clear();
        QString note;
        if (int id = m_tracing.Finish(m_doc, &note)) Select(id);
        if (onNote) onNote(note);
    }
    m_layer->update();
}

void CanvasView::CancelGesture() {
    m_draft.clear();
    m_tracing.Cancel();
    m_drag = Drag::none;
    m_layer->preview.reset();
    m_layer->rubber.reset();
    m_layer->circle.reset();
    m_layer->movingBy.reset();
    m_layer->snapMark.reset();
    m_layer->update();
}

void CanvasView::ClosePolygon() {
    std::vector<CPoint> points = m_draft;
    m_draft.clear();
    m_layer->snapMark.reset();
    if (int id = StudioEdits(m_doc).AddPolygon(points)) Select(id);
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
    if (m_tool == Tool::select)
        StartSelectGesture(scenePos, e->modifiers());
    else
        StartDrawing(scenePos);
    m_layer->update();
}

// The press of a drawing tool: a rectangle's or a circle's drag starts, a
// polygon's corner is set.
void CanvasView::StartDrawing(QPointF scenePos) {
    if (m_snap.on) m_targets = TargetsOf(m_doc, {});
    const CPoint corner = SnappedCorner(scenePos);
    switch (m_tool) {
        case Tool::rectangle:
            m_drag = Drag::rubber;
            m_dragStart = m_dragNow = corner;
            m_layer->rubber = Ordered(corner, corner);
            break;
        case Tool::circle:
            m_drag = Drag::circle;
            m_dragStart = m_dragNow = corner;
            m_radiusNow = 0;
            m_layer->circle = Circle{corner, 0};
            break;
        case Tool::polygon:
            if (m_draft.size() >= kPolygonLeastPoints && Near(scenePos, m_draft.front())) {
                ClosePolygon();
                break;
            }
            m_draft.push_back(corner);
            if (m_draft.size() >= m_doc.MostPoints()) ClosePolygon();
            break;
        case Tool::outline:
        case Tool::freehand:
            m_tracing.Begin(m_tool == Tool::outline ? OutlineGesture::Kind::outline : OutlineGesture::Kind::freehand,
                            Picture(), PixelOf(scenePos), CornerOf(scenePos));
            m_drag = Drag::trace;
            m_draft = m_tracing.Shown();
            break;
        case Tool::select:
        case Tool::test:
            break;
    }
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
    if (m_drag == Drag::trace) {
        m_tracing.Move(pixel, CornerOf(scenePos));
        m_draft = m_tracing.Shown();
        m_layer->update();
        return;
    }
    DragTo(scenePos);
}

// A drag of the select or a drawing tool goes on to scenePos.
void CanvasView::DragTo(QPointF scenePos) {
    // A move snaps its shapes' points, a band nothing; the rest the pointer's.
    m_dragNow = m_drag == Drag::move || m_drag == Drag::band ? CornerOf(scenePos) : SnappedCorner(scenePos);
    if (m_drag == Drag::circle || m_drag == Drag::radius) {
        // The circle's rim follows the pointer itself, not the nearest
        // corner, unless it snapped.
        const QPointF rim = m_snap.on ? QPointF(m_dragNow.x, m_dragNow.y) : scenePos;
        const Area* selected = m_doc.Find(Selected());
        const CPoint centre = m_drag == Drag::circle || !selected ? m_dragStart : CircleOf(*selected).centre;
        m_radiusNow = static_cast<int>(
            std::min(std::lround(std::hypot(rim.x() - centre.x, rim.y() - centre.y)), long{INT_MAX}));
    }
    if (m_drag == Drag::move) {
        const SnappedMove move =
            SnapMove(m_moving, {m_dragNow.x - m_dragStart.x, m_dragNow.y - m_dragStart.y}, m_snap, m_targets,
                     kGrabDistance / Zoom());
        m_moveBy = move.by;
        m_layer->movingBy = m_moveBy;
        m_layer->snapMark = move.mark;
    } else if (m_drag == Drag::rubber || m_drag == Drag::band)
        m_layer->rubber = Ordered(m_dragStart, m_dragNow);
    else if (m_drag == Drag::circle)
        m_layer->circle = Circle{m_dragStart, m_radiusNow};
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
        if (m_draft.size() > kPolygonLeastPoints && m_draft.back() == m_draft[m_draft.size() - 2])
            m_draft.pop_back();
        if (m_draft.size() >= kPolygonLeastPoints) ClosePolygon();
        return;
    }
    // Its first click outlined the region already.
    if (m_tool == Tool::outline) return;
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
            if (m_selection.IsEmpty()) break;
            const int dx = e->key() == Qt::Key_Left ? -step : e->key() == Qt::Key_Right ? step : 0;
            const int dy = e->key() == Qt::Key_Up ? -step : e->key() == Qt::Key_Down ? step : 0;
            Nudge(dx, dy);
            return;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_tool == Tool::polygon && m_draft.size() >= kPolygonLeastPoints) {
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
                CancelGesture();
                return;
            }
            m_selection.Clear();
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

std::vector<std::pair<QString, QString>> CanvasView::KeyHelp() {
    return {
        {"Arrow keys", "Move the selected hotspots by a picture pixel"},
        {"Shift+arrow keys", "Move the selected hotspots by ten picture pixels"},
        {"Shift+click, Ctrl+click", "Add a hotspot to the selection, or take it out"},
        {"Drag on no hotspot", "Select the hotspots the band encloses; with Shift or Ctrl, add them"},
        {"Ctrl+click a vertex", "Delete that vertex of the selected polygon"},
        {"Space+drag, middle button drag", "Pan the picture"},
        {"Ctrl+wheel", "Zoom about the pointer"},
        {"Return", "Close the polygon being drawn"},
        {"Backspace", "Take back the polygon's last corner"},
        {"Esc", "Cancel the drawing, or select nothing"},
    };
}
