#pragma once
// The view of the polygon hotspot editor: the picture, a polygon entered
// over it point by point (left clicks add points, the right button closes
// it) and tried with clicks in Test mode. Every line inverts the screen, so
// drawing one twice erases it. All state but the rubber line's end lives in
// the document.
#include "quorlin4_doc.h"
#include "suite/picture/picture_view.h"

constexpr unsigned ID_FILE_SAVEHOTSPOT = 32771;
constexpr unsigned ID_EDIT_HOTSPOTS = 32772;
constexpr unsigned ID_MODE_DEFINE = 32773;
constexpr unsigned ID_MODE_TEST = 32774;
constexpr unsigned ID_FILE_NEWHOTSPOT = 32776;

class CQuorlin4View : public CPictureView {
   public:
    CQuorlin4Doc* GetDocument() const { return dynamic_cast<CQuorlin4Doc*>(CView::GetDocument()); }

    void OnDraw(CDC* dc) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnRButtonDown(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnRButtonUp(unsigned flags, CPoint point) override;
    bool OnCmdMsg(unsigned id, CCmdUI* ui) override;

    void OnModeDefine();
    void OnModeTest();
    void OnUpdateModeTest(CCmdUI* ui);
    void OnNewHotspot();
    void OnUpdateNewHotspot(CCmdUI* ui);
    void OnSaveHotspot();
    void OnUpdateSaveHotspot(CCmdUI* ui);
    void OnEditHotspots();
    void OnUpdateEditHotspots(CCmdUI* ui);

    // On `dc`, or without one on the client area at once.
    void DrawInvertedLine(CPoint from, CPoint to, CDC* dc = nullptr);
    // The edges of the current polygon and the one back to its first point.
    void DrawOutline(CDC* dc = nullptr);
    // Closes the polygon at `point`; false (with a message) when it gives
    // no region.
    bool CompletePolygon(CPoint point);

    CPoint m_lastMouse{};

   private:
    // The region of the current polygon, in place of the old one.
    bool BuildRegion();
    CPoint LastPoint() const;
};
