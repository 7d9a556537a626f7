#pragma once
// The view of the polygon region tester: left clicks add points, the right
// button closes the polygon, Test mode tries clicks against its region.
// Lines invert the screen, so drawing one twice erases it.
#include "platform/ui/view.h"
#include "quorlin3_doc.h"
#include "suite/polygonentry/polygon_entry_view.h"

constexpr unsigned ID_MODE_TEST = 32771;
constexpr unsigned ID_FILE_NEWREGION = 32772;
constexpr unsigned ID_MODE_DEFINE = 32773;

class CQuorlin3View : public CPolygonEntryViewOf<CView> {
   public:
    CQuorlin3View();
    CQuorlin3Doc* GetDocument() const { return dynamic_cast<CQuorlin3Doc*>(CView::GetDocument()); }

    void OnDraw(CDC* dc) override;
    bool OnCmdMsg(unsigned id, CCmdUI* ui) override;

    void OnModeDefine();
    void OnModeTest();
    void OnNewRegion();
    void OnUpdateNeedsRegion(CCmdUI* ui);

   protected:
    PolygonEntryState EntryState() override;
    PolygonEntryMode EntryMode() override;
};
