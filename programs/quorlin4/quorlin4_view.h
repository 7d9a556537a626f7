#pragma once
// The view of the polygon hotspot editor: the picture, a polygon entered
// over it point by point (left clicks add points, the right button closes
// it) and tried with clicks in Test mode. Every line inverts the screen, so
// drawing one twice erases it. All state but the rubber line's end lives in
// the document.
#include "quorlin4_doc.h"
#include "suite/picture/picture_view.h"
#include "suite/polygonentry/polygon_entry_view.h"

constexpr unsigned ID_FILE_SAVEHOTSPOT = 32771;
constexpr unsigned ID_EDIT_HOTSPOTS = 32772;
constexpr unsigned ID_MODE_DEFINE = 32773;
constexpr unsigned ID_MODE_TEST = 32774;
constexpr unsigned ID_FILE_NEWHOTSPOT = 32776;

class CQuorlin4View : public CPolygonEntryViewOf<CPictureView> {
   public:
    CQuorlin4View();
    CQuorlin4Doc* GetDocument() const { return dynamic_cast<CQuorlin4Doc*>(CView::GetDocument()); }

    void OnPaint() override;
    void OnDraw(CDC* dc) override;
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

   protected:
    PolygonEntryState EntryState() override;
    PolygonEntryMode EntryMode() override;
};
