#pragma once
// The view of the polygon region tester: left clicks add points, the right
// button closes the polygon, Test mode tries clicks against its region.
// Lines invert the screen, so drawing one twice erases it.
#include "platform/ui/view.h"
#include "quorlin3_doc.h"

constexpr unsigned ID_MODE_TEST = 32771;
constexpr unsigned ID_FILE_NEWREGION = 32772;
constexpr unsigned ID_MODE_DEFINE = 32773;

class CQuorlin3View : public CView {
   public:
    CQuorlin3Doc* GetDocument() const { return dynamic_cast<CQuorlin3Doc*>(CView::GetDocument()); }

    void OnDraw(CDC* dc) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnRButtonDown(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnRButtonUp(unsigned flags, CPoint point) override;
    bool OnCmdMsg(unsigned id, CCmdUI* ui) override;

    void OnModeDefine();
    void OnModeTest();
    void OnNewRegion();
    void OnUpdateNeedsRegion(CCmdUI* ui);

    // On `dc`, or without one on the client area at once.
    void DrawInvertedLine(CPoint from, CPoint to, CDC* dc = nullptr);
    // The edges of the points entered and the one back to the first point.
    void DrawOutline(CDC* dc = nullptr);
    // Closes the polygon at `point`; false (with a message) when it gives
    // no region.
    bool CompletePolygon(CPoint point);

    CPoint m_lastMouse{};

   private:
    CPoint LastPoint() const;
};
