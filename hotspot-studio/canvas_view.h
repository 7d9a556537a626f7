#pragma once
// The picture with every area outlined, and the tools that draw and
// change them. The view keeps only what a gesture in progress needs; every
// finished gesture is one change of the document.
#include <QGraphicsView>
#include <array>
#include <functional>
#include <optional>

#include "area_layer.h"
#include "outline_gesture.h"
#include "picture_item.h"
#include "selection.h"
#include "snapping.h"
#include "studio_document.h"


enum class Tool { select, rectangle, polygon, circle, test, outline, freehand };

class CanvasView : public QGraphicsView, public AreaLayerView {
   public:
    explicit CanvasView(StudioDocument& doc, QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return m_picture->Picture(); }
    // After the document changed underneath.
    void Refresh();
    // After these of its areas changed: what they covered and cover drawn again.
    void Refresh(const StudioDocument::Touched& touched);
    // After a reading brought areas in: the scene reaches them too.
    void AreasCameIn();

    void SetTool(Tool tool);
    Tool CurrentTool() const { return m_tool; }
    // The one area selected; 0 when none or several are.
    int Selected() const { return m_selection.Single(); }
    void Select(int id) { m_selection.Set(id); }
    AreaSelection& Selection() { return m_selection; }
    const AreaSelection& Selection() const override { return m_selection; }
    // The vertex last clicked on the selected polygon, or -1.
    int CurrentVertex() const { return m_vertex; }
    const std::vector<CPoint>& Draft() const override { return m_draft; }
    // The outline and freehand tools' gesture, and its colour tolerance.
    OutlineGesture& Tracing() { return m_tracing; }

    double Zoom() const override { return transform().m11(); }
    bool ShowsHandles() const override { return m_tool == Tool::select; }
    static constexpr double kMaxZoom = 32;
    // The pixel grid shows from this zoom on.
    static constexpr double kGridZoom = 8;
    // About the view's centre: the picture pixel there stays there.
    void SetZoom(double zoom);
    void ZoomIn();
    void ZoomOut();
    void ZoomToFit();
    double FitZoom() const;
    // Scrolls the area into sight, zoomed out first if it would not fit.
    void BringIntoView(int id);
    void BringIntoView(const std::vector<int>& ids);

    // Snapping while drawing and dragging (off: the nearest corner alone).
    void SetSnap(const SnapSettings& snap) { m_snap = snap; }
    const SnapSettings& Snap() const { return m_snap; }
    // The keys the canvas takes itself, not through an action: key, what.
    static std::vector<std::pair<QString, QString>> KeyHelp();

    // Told to the window after every change of the selection: the one
    // selected, 0 when none or several are.
    std::function<void(int id)> onSelected;
    // The pixel under the pointer, again after every zoom change.
    std::function<void(std::optional<CPoint> pixel)> onPointer;
    // In test mode: the area under the pointer, 0 for none.
    std::function<void(int id)> onTestHit;
    // What a tool has to say of what it made, for the status bar.
    std::function<void(const QString& note)> onNote;

    // Whether p (picture pixels) lies within a few screen pixels of q.
    bool Near(QPointF p, CPoint q) const;
    CPoint PixelAt(QPoint viewPos) const;

   protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    bool viewportEvent(QEvent* e) override;

   private:
    enum class Drag { none, move, handle, vertex, radius, rubber, circle, pan, band, trace };
    void StartSelectGesture(QPointF scenePos, Qt::KeyboardModifiers modifiers);
    // A drag on no area, or on the default one: the band selects what it
    // encloses, added to `base`.
    void StartBand(CPoint corner, std::vector<int> base);
    void StartMove();
    void FinishBand();
    // The corner a press or drag lands on, snapped; shows the marker.
    CPoint SnappedCorner(QPointF scenePos);
    void Nudge(int dx, int dy);
    void DragTo(QPointF scenePos);
    bool GrabPolygon(int id, const Area& area, QPointF scenePos, CPoint corner,
                     Qt::KeyboardModifiers modifiers);
    bool GrabHandle(const Area& area, QPointF scenePos);
    bool GrabRadius(const Area& area, QPointF scenePos);
    void StartDrawing(QPointF scenePos);
    // The shape the gesture so far makes of the area.
    std::optional<Area> Dragged(const Area& area) const;
    void FinishGesture();
    void CancelGesture();
    void ClosePolygon();
    void UpdatePreview();
    // The picture point under `at` (viewport coordinates; none: the middle
    // of the view, once the scroll bars have come or gone) stays under it.
    void ZoomKeeping(double zoom, std::optional<QPointF> at);
    // Scrolls, beyond the picture where needed, so that the scene point
    // anchor shows at viewPos.
    void PlaceAnchor(QPointF anchor, QPointF viewPos);
    QPoint ViewCentre() const;
    // The picture and the areas, within a margin around the picture.
    QRectF SceneBounds() const;

    StudioDocument& m_doc;
    QGraphicsScene m_scene;
    PictureItem* m_picture = nullptr;
    AreaLayer* m_layer = nullptr;
    Tool m_tool = Tool::select;
    AreaSelection m_selection;
    int m_vertex = -1;
    int m_testHit = 0;

    Drag m_drag = Drag::none;
    CPoint m_dragStart;
    CPoint m_dragNow;
    // For a circle drawn or its radius dragged: the pointer's distance from its centre.
    int m_radiusNow = 0;
    // For a handle: which edges follow the pointer (left, top, right, bottom).
    std::array<bool, 4> m_edges{};
    QPoint m_panFrom;
    bool m_spaceDown = false;
    std::vector<CPoint> m_draft;
    OutlineGesture m_tracing;
    std::optional<QPoint> m_pointer;
    SnapSettings m_snap;
    // What a gesture snaps to, gathered as it starts.
    SnapTargets m_targets;
    // For a move: the points of the moving shapes that snap, and the move so far.
    std::vector<CPoint> m_moving;
    CPoint m_moveBy;
    // For a band: what stays selected besides what it encloses.
    std::vector<int> m_bandBase;
    // Wheel turn not yet a whole zoom step (fine wheels, touchpads).
    int m_wheelRest = 0;
    // The picture point a zoom kept and where: a run of steps at one place
    // keeps that point rather than one moved by each step's rounding.
    struct ZoomAnchor {
        QPointF view, scene;
    };
    std::optional<ZoomAnchor> m_zoomAnchor;
};
