#pragma once
// The picture with every hotspot outlined, and the tools that draw and
// change them. The view keeps only what a gesture in progress needs; every
// finished gesture is one change of the document.
#include <QGraphicsView>
#include <functional>
#include <optional>

#include "picture_item.h"
#include "studio_document.h"

class HotspotLayer;

enum class Tool { select, rectangle, polygon, test };

class CanvasView : public QGraphicsView {
   public:
    explicit CanvasView(StudioDocument& doc, QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return m_picture->Picture(); }
    // After the document changed underneath.
    void Refresh();
    // After a reading brought hotspots in: the scene reaches them too.
    void HotspotsCameIn();

    void SetTool(Tool tool);
    Tool CurrentTool() const { return m_tool; }
    int Selected() const { return m_selected; }
    void Select(int id);
    // The vertex last clicked on the selected polygon, or -1.
    int CurrentVertex() const { return m_vertex; }
    const std::vector<CPoint>& Draft() const { return m_draft; }

    double Zoom() const { return transform().m11(); }
    static constexpr double kMaxZoom = 32;
    // The pixel grid shows from this zoom on.
    static constexpr double kGridZoom = 8;
    // About the view's centre: the picture pixel there stays there.
    void SetZoom(double zoom);
    void ZoomIn();
    void ZoomOut();
    void ZoomToFit();
    double FitZoom() const;
    // Scrolls the hotspot into sight, zoomed out first if it would not fit.
    void BringIntoView(int id);

    // Told to the window.
    std::function<void(int id)> onSelected;
    // The pixel under the pointer, again after every zoom change.
    std::function<void(std::optional<CPoint> pixel)> onPointer;
    // In test mode: the hotspot under the pointer, 0 for none.
    std::function<void(int id)> onTestHit;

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
    enum class Drag { none, move, handle, vertex, rubber, pan };
    void StartSelectGesture(QPointF scenePos, Qt::KeyboardModifiers modifiers);
    bool GrabPolygon(const StudioHotspot& h, QPointF scenePos, CPoint corner,
                     Qt::KeyboardModifiers modifiers);
    bool GrabHandle(const StudioHotspot& h, QPointF scenePos);
    void FinishGesture();
    void ClosePolygon();
    void UpdatePreview();
    // The picture point under `at` (viewport coordinates; none: the middle
    // of the view, once the scroll bars have come or gone) stays under it.
    void ZoomKeeping(double zoom, std::optional<QPointF> at);
    // Scrolls, beyond the picture where needed, so that the scene point
    // anchor shows at viewPos.
    void PlaceAnchor(QPointF anchor, QPointF viewPos);
    QPoint ViewCentre() const;
    // The picture and the hotspots, within a margin around the picture.
    QRectF SceneBounds() const;

    StudioDocument& m_doc;
    QGraphicsScene m_scene;
    PictureItem* m_picture = nullptr;
    HotspotLayer* m_layer = nullptr;
    Tool m_tool = Tool::select;
    int m_selected = 0;
    int m_vertex = -1;
    int m_testHit = 0;

    Drag m_drag = Drag::none;
    CPoint m_dragStart;
    CPoint m_dragNow;
    // For a handle: which edges follow the pointer (left, top, right, bottom).
    std::array<bool, 4> m_edges{};
    QPoint m_panFrom;
    bool m_spaceDown = false;
    std::vector<CPoint> m_draft;
    std::optional<QPoint> m_pointer;
    // Wheel turn not yet a whole zoom step (fine wheels, touchpads).
    int m_wheelRest = 0;
    // The picture point a zoom kept and where: a run of steps at one place
    // keeps that point rather than one moved by each step's rounding.
    struct ZoomAnchor {
        QPointF view, scene;
    };
    std::optional<ZoomAnchor> m_zoomAnchor;
};
