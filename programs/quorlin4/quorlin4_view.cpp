#include "quorlin4_view.h"

#include <algorithm>

#include "platform/ui/window_dc.h"
#include "polygon_outline.h"
#include "quorlin4_app.h"
#include "suite/linkdialogs/link_dialogs.h"

using namespace polygon_hotspots;

namespace {
const CommandEntry<CQuorlin4View> kCommands[] = {
    {ID_MODE_DEFINE, &CQuorlin4View::OnModeDefine, nullptr},
    {ID_MODE_TEST, &CQuorlin4View::OnModeTest, &CQuorlin4View::OnUpdateModeTest},
    {ID_FILE_NEWHOTSPOT, &CQuorlin4View::OnNewHotspot, &CQuorlin4View::OnUpdateNewHotspot},
    {ID_FILE_SAVEHOTSPOT, &CQuorlin4View::OnSaveHotspot, &CQuorlin4View::OnUpdateSaveHotspot},
    {ID_EDIT_HOTSPOTS, &CQuorlin4View::OnEditHotspots, &CQuorlin4View::OnUpdateEditHotspots},
};

int UsedPoints(const PolygonHotspotRecord& r) { return std::clamp(r.pointCount, 0, kMaxPoints); }
}  // namespace

bool CQuorlin4View::OnCmdMsg(unsigned id, CCmdUI* ui) { return DispatchCommand(this, kCommands, id, ui); }

void CQuorlin4View::OnDraw(CDC* dc) {
    if (DrawPicture(dc)) DrawOutline(dc);
}

void CQuorlin4View::DrawInvertedLine(CPoint from, CPoint to, CDC* dc) {
    if (dc) {
        InvertLine(dc, from, to);
        return;
    }
    CClientDC client(this);
    InvertLine(&client, from, to);
}

void CQuorlin4View::DrawOutline(CDC* dc) {
    const PolygonHotspotRecord& r = GetDocument()->m_current;
    if (dc) {
        InvertOutline(dc, r.points.data(), UsedPoints(r));
        return;
    }
    CClientDC client(this);
    InvertOutline(&client, r.points.data(), UsedPoints(r));
}

CPoint CQuorlin4View::LastPoint() const {
    const PolygonHotspotRecord& r = GetDocument()->m_current;
    return r.points[std::max(UsedPoints(r) - 1, 0)];
}

void CQuorlin4View::OnLButtonDown(unsigned, CPoint) { SetCapture(); }

void CQuorlin4View::OnRButtonDown(unsigned, CPoint) { SetCapture(); }

void CQuorlin4View::OnMouseMove(unsigned, CPoint point) {
    CQuorlin4Doc* doc = GetDocument();
    if (!doc->m_defining || doc->m_current.pointCount <= 0) return;
    DrawInvertedLine(LastPoint(), m_lastMouse);
    m_lastMouse = point;
    DrawInvertedLine(LastPoint(), m_lastMouse);
}

void CQuorlin4View::OnLButtonUp(unsigned, CPoint point) {
    ReleaseCapture();
    CQuorlin4Doc* doc = GetDocument();
    if (!doc->m_pictureLoaded) return;
    if (doc->m_mode == HotspotMode::test) {
        const bool hit = doc->m_region && doc->m_region->PtInRegion(point);
        MessageBox(hit ? "A hit!" : "A miss!");
        return;
    }
    if (doc->m_mode != HotspotMode::define) return;
    PolygonHotspotRecord& r = doc->m_current;
    if (!doc->m_defining) {
        if (r.pointCount != 0) {
            MessageBox("Polygon closed - use Test mode to try it out.");
            return;
        }
        doc->m_defining = true;
    }
    if (r.pointCount >= kMaxPoints) return;
    // The rubber line that led here stays on the screen as an edge.
    r.points[r.pointCount++] = point;
    m_lastMouse = point;
    if (r.pointCount == kMaxPoints && CompletePolygon(point))
        MessageBox("Maximum number of points reached - polygon has been completed.");
}

void CQuorlin4View::OnRButtonUp(unsigned, CPoint point) {
    ReleaseCapture();
    CQuorlin4Doc* doc = GetDocument();
    if (doc->m_defining && doc->m_current.pointCount >= kMinPoints) {
        CompletePolygon(point);
        return;
    }
    MessageBox("You must define at least 3 points before completing the polygon.");
    SetCapture();
}

bool CQuorlin4View::BuildRegion() {
    CQuorlin4Doc* doc = GetDocument();
    doc->m_region = std::make_unique<CRgn>();
    return doc->m_region->CreatePolygonRgn(doc->m_current.points.data(), UsedPoints(doc->m_current),
                                           ALTERNATE);
}

bool CQuorlin4View::CompletePolygon(CPoint point) {
    CQuorlin4Doc* doc = GetDocument();
    doc->m_defining = false;
    if (!BuildRegion()) {
        MessageBox("Could not create region.");
        return false;
    }
    doc->m_regionValid = true;
    // Off with the rubber line, on with the closing edge. The edge runs
    // the way the outline draws it, so that drawing the outline takes
    // every pixel of it off again.
    DrawInvertedLine(LastPoint(), point);
    DrawInvertedLine(LastPoint(), doc->m_current.points[0]);
    return true;
}

void CQuorlin4View::OnModeDefine() {
    CQuorlin4Doc* doc = GetDocument();
    if (doc->m_mode == HotspotMode::test) DrawOutline();
    doc->m_mode = HotspotMode::define;
}

void CQuorlin4View::OnModeTest() {
    CQuorlin4Doc* doc = GetDocument();
    if (doc->m_mode == HotspotMode::define) DrawOutline();
    doc->m_mode = HotspotMode::test;
}

void CQuorlin4View::OnUpdateModeTest(CCmdUI* ui) { ui->Enable(GetDocument()->m_regionValid); }

void CQuorlin4View::OnNewHotspot() {
    CQuorlin4Doc* doc = GetDocument();
    doc->m_defining = false;
    doc->m_mode = HotspotMode::define;
    doc->m_regionValid = false;
    doc->ResetCurrentHotspot();
    // A new polygon must not overwrite the record loaded before.
    doc->m_editRecord.reset();
    InvalidateRect(nullptr, false);
}

void CQuorlin4View::OnUpdateNewHotspot(CCmdUI* ui) {
    ui->Enable(GetDocument()->m_pictureLoaded && !GetDocument()->m_defining);
}

void CQuorlin4View::OnSaveHotspot() {
    CQuorlin4Doc* doc = GetDocument();
    CLinkTextDlg dlg(kQuorlin4LinkDialogs.text);
    dlg.m_strLinkText = doc->m_current.LinkText();
    if (dlg.DoModal() != IDOK) return;
    doc->m_current.SetLinkText(dlg.m_strLinkText);
    // A failed save keeps the hotspot, and its outline with it.
    if (!doc->SaveCurrentHotspot()) return;
    // Test mode hides the outline and a repaint shows it again, so the
    // screen alone knows whether it is there: repaint it without one.
    Invalidate(true);
}

void CQuorlin4View::OnUpdateSaveHotspot(CCmdUI* ui) {
    ui->Enable(GetDocument()->m_regionValid && GetDocument()->HasLinkFile());
}

void CQuorlin4View::OnEditHotspots() {
    CQuorlin4Doc* doc = GetDocument();
    CLinkListDlg dlg(kQuorlin4LinkDialogs.list);
    const int result = dlg.DoModal();
    if (result == IDCANCEL) return;
    if (result != IDOK || dlg.m_nSelection < 0 ||
        static_cast<std::size_t>(dlg.m_nSelection) >= doc->m_listRecords.size()) {
        MessageBox("Nothing Selected");
        return;
    }
    const std::uint32_t k = doc->m_listRecords[dlg.m_nSelection];
    std::optional<PolygonHotspotRecord> record = doc->ReadRecord(k);
    if (!record) return;
    // A damaged record would fill more slots than there are; it stays unloaded.
    if (!record->HasUsablePointCount()) {
        MessageBox("Could not create region.");
        return;
    }
    doc->m_editRecord = k;
    doc->m_current = *record;
    doc->m_defining = false;
    DrawOutline();
    if (!BuildRegion()) {
        MessageBox("Could not create region.");
        doc->m_regionValid = false;
        return;
    }
    doc->m_regionValid = true;
    doc->m_mode = HotspotMode::define;
}

void CQuorlin4View::OnUpdateEditHotspots(CCmdUI* ui) { ui->Enable(GetDocument()->HasLinkFile()); }
